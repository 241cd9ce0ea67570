#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

#include "cdlgsignaltailor.h"
#include "portfixture.h"

namespace {

// A poll period short enough for the 30-tick schedule to run in a moment.
constexpr int kFastPollMs = 5;
// A poll period that never elapses during a case: the test ticks the poll.
constexpr int kNeverMs = 24 * 3600 * 1000;
const QByteArray kQuery("<^CropInput3>");

struct Values
{
    int startX, startY, sizeX, sizeY;
};

Values valuesOf(const CDlgSignalTailor &dialog)
{
    const auto value = [&dialog](const char *name) {
        return dialog.findChild<QSpinBox *>(QLatin1String(name))->value();
    };
    return {value("spinBox_homex"), value("spinBox_homey"), value("spinBox_endx"), value("spinBox_endy")};
}

// One tick of the dialog's poll, as its timer (the one timer of the dialog
// itself) gives it. False when that timer was not found.
bool tick(CDlgSignalTailor &dialog)
{
    const QList<QTimer *> timers = dialog.findChildren<QTimer *>(QString(), Qt::FindDirectChildrenOnly);
    return timers.size() == 1 && QMetaObject::invokeMethod(timers.first(), "timeout");
}

bool operator==(const Values &a, const Values &b)
{
    return a.startX == b.startX && a.startY == b.startY && a.sizeX == b.sizeX && a.sizeY == b.sizeY;
}

char *toString(const Values &v)
{
    return QTest::toString(QStringLiteral("%1,%2,%3,%4").arg(v.startX).arg(v.startY).arg(v.sizeX).arg(v.sizeY));
}

} // namespace

// The crop dialog asks for the input's crop window when it opens, polls the
// gateway's answer list and asks again at ticks 10, 20 and 30 until an
// answer is shown; Apply sends the four values.
class tst_CDlgSignalTailor : public QObject
{
    Q_OBJECT

    PortFixture fixture;

private slots:
    void initTestCase() { QVERIFY(fixture.online()); }
    void init()
    {
        fixture.host->connected = true;
        fixture.device->clearScript();
        fixture.host->cropReplies.clear();
        fixture.startFresh();
    }

    // Device silent: the opening query, one more after the 10th, the 20th
    // and the 30th tick, then polling ends. The test ticks the poll itself;
    // each tick's queries have arrived once a marker written after it has.
    void silentDeviceIsAskedFourTimes()
    {
        CDlgSignalTailor dialog(nullptr, 3, kNeverMs);
        QCOMPARE(fixture.settleQuiet(), kQuery);
        QStringList askedAfter; // the ticks after which a query went out
        int ticks = 0;
        while (ticks < 30 && dialog.isPolling()) {
            const int before = fixture.settleQuiet().count(kQuery);
            QVERIFY(tick(dialog));
            ++ticks;
            const int asked = fixture.settleQuiet().count(kQuery) - before;
            if (asked > 0)
                askedAfter << QStringLiteral("%1 x%2").arg(ticks).arg(asked);
        }
        const QString seen = QStringLiteral("asked after ticks: %1; polling ended after tick %2 of 30")
                                 .arg(askedAfter.join(QStringLiteral(", ")))
                                 .arg(dialog.isPolling() ? QStringLiteral("none") : QString::number(ticks));
        QVERIFY2(askedAfter == QStringList({"10 x1", "20 x1", "30 x1"}) && !dialog.isPolling(), qPrintable(seen));
        QCOMPARE(fixture.settleQuiet(), kQuery.repeated(4));
        QCOMPARE(valuesOf(dialog), (Values{0, 0, 0, 0}));

        // The poll's own timer runs the same schedule.
        fixture.startFresh();
        CDlgSignalTailor timed(nullptr, 3, kFastPollMs);
        QVERIFY2(QTest::qWaitFor([&] { return !timed.isPolling(); }, 30000), fixture.settleQuiet().constData());
        QCOMPARE(fixture.settleQuiet(), kQuery.repeated(4));
    }

    // The real cadence: asked at opening, then no sooner than 1, 2 and 3 s
    // after it (a busy machine may ask later, never earlier), then nothing.
    // The opening is taken before the dialog starts its timer, so a late
    // arrival can only lengthen what is measured.
    void requeryCadenceInRealTime()
    {
        const qint64 opened = fixture.device->elapsedMs();
        CDlgSignalTailor dialog(nullptr, 3);
        QVERIFY2(QTest::qWaitFor([&] { return !dialog.isPolling(); }, 60000), fixture.settleQuiet().constData());
        const QByteArray wire = fixture.settleQuiet();
        const QList<qint64> times = fixture.device->arrivalTimes(kQuery);
        QStringList offsets;
        for (qint64 at : times)
            offsets << QString::number(at - opened);
        const QString seen = QStringLiteral("arrived at %1 ms; the wire: %2")
                                 .arg(offsets.join(QStringLiteral(", ")), QString::fromLatin1(wire));
        QVERIFY2(wire == kQuery.repeated(4) && times.size() == 4, qPrintable(seen));
        for (int i = 0; i < times.size(); ++i) {
            // A coarse 100 ms timer may fire a few milliseconds early.
            QVERIFY2(times.at(i) - opened >= i * 1000 - 50, qPrintable(QStringLiteral("query %1 ").arg(i) + seen));
        }
    }

    // The answer is shown at the tick after it and ends the queries.
    void answerIsShownAndStopsTheQueries()
    {
        fixture.device->addReply("<^CropInput3>", "<^CropInput3,10,20,1920,1080>\r\n");
        CDlgSignalTailor dialog(nullptr, 3, kNeverMs);
        QVERIFY(QTest::qWaitFor([&] { return !fixture.host->cropReplies.isEmpty(); }, 30000));
        QCOMPARE(valuesOf(dialog), (Values{0, 0, 0, 0}));
        QVERIFY(tick(dialog));
        QCOMPARE(valuesOf(dialog), (Values{10, 20, 1920, 1080}));
        QVERIFY(!dialog.isPolling());
        for (int ticks = 2; ticks <= 30; ++ticks)
            QVERIFY(tick(dialog));
        QCOMPARE(fixture.settleQuiet(), kQuery);

        // And so with the poll's own timer.
        fixture.startFresh();
        CDlgSignalTailor timed(nullptr, 3);
        QVERIFY(QTest::qWaitFor([&] { return valuesOf(timed) == Values{10, 20, 1920, 1080}; }, 30000));
        QVERIFY(!timed.isPolling());
    }

    void answerParsing_data()
    {
        QTest::addColumn<QStringList>("replies");
        QTest::addColumn<int>("startX");
        QTest::addColumn<int>("startY");
        QTest::addColumn<int>("sizeX");
        QTest::addColumn<int>("sizeY");
        QTest::newRow("plain") << QStringList{"<^CropInput3,10,20,1920,1080>"} << 10 << 20 << 1920 << 1080;
        QTest::newRow("clamped high") << QStringList{"<^CropInput3,5000,3000,5000,3000>"} << 3840 << 2160 << 3840
                                      << 2160;
        QTest::newRow("clamped low") << QStringList{"<^CropInput3,-5,-1,-5,-1>"} << 0 << 0 << 0 << 0;
        QTest::newRow("another port") << QStringList{"<^CropInput9,1,2,3,4>"} << 1 << 2 << 3 << 4;
        QTest::newRow("last of two wins") << QStringList{"<^CropInput3,1,2,3,4>", "", "<^CropInput3,5,6,7,8>"} << 5
                                          << 6 << 7 << 8;
        QTest::newRow("non-numbers read as 0") << QStringList{"<^CropInput3,a,20,,1080>"} << 0 << 20 << 0 << 1080;
        QTest::newRow("missing fields take the rest") << QStringList{"<^CropInput3,7>"} << 0 << 0 << 0 << 0;
        QTest::newRow("other lines ignored") << QStringList{"<^cropinput3,1,2,3,4>", "<CropInput3,1,2,3,4>"} << 0
                                             << 0 << 0 << 0;
    }
    // Answers already in the list (also left from an earlier query while
    // offline) are applied at the first tick.
    void answerParsing()
    {
        QFETCH(QStringList, replies);
        QFETCH(int, startX);
        QFETCH(int, startY);
        QFETCH(int, sizeX);
        QFETCH(int, sizeY);
        fixture.host->connected = false;
        fixture.host->cropReplies = replies;
        CDlgSignalTailor dialog(nullptr, 3, kNeverMs);
        QVERIFY(fixture.host->cropReplies == replies); // offline: not emptied, no query
        QVERIFY(tick(dialog));
        QCOMPARE(valuesOf(dialog), (Values{startX, startY, sizeX, sizeY}));
        QVERIFY(fixture.nothingSentBefore());
    }

    // Online, answers left from an earlier query are dropped before asking.
    void staleAnswersAreDroppedWhenAsking()
    {
        fixture.host->cropReplies = QStringList{"<^CropInput3,1,2,3,4>"};
        CDlgSignalTailor dialog(nullptr, 3, kNeverMs);
        QVERIFY(fixture.host->cropReplies.isEmpty());
        QVERIFY(tick(dialog));
        QCOMPARE(valuesOf(dialog), (Values{0, 0, 0, 0}));
    }

    // An answer that arrives after the operator typed overwrites the values.
    void lateAnswerOverwritesTypedValues()
    {
        CDlgSignalTailor dialog(nullptr, 3, 50);
        dialog.findChild<QSpinBox *>(QStringLiteral("spinBox_homex"))->setValue(99);
        fixture.device->send("<^CropInput3,10,20,1920,1080>");
        QVERIFY(QTest::qWaitFor([&] { return valuesOf(dialog) == Values{10, 20, 1920, 1080}; }, 30000));
    }

    void applySendsTheValues()
    {
        CDlgSignalTailor dialog(nullptr, 3, 10000);
        fixture.startFresh();
        dialog.findChild<QSpinBox *>(QStringLiteral("spinBox_homex"))->setValue(10);
        dialog.findChild<QSpinBox *>(QStringLiteral("spinBox_homey"))->setValue(20);
        dialog.findChild<QSpinBox *>(QStringLiteral("spinBox_endx"))->setValue(1920);
        dialog.findChild<QSpinBox *>(QStringLiteral("spinBox_endy"))->setValue(1080);
        QSignalSpy echoes(fixture.host, &CBaseHost::si_setMonitorSendCommand);
        auto *apply = dialog.findChild<QPushButton *>(QStringLiteral("Btn_OK"));
        dialog.show();
        QTest::mouseClick(apply, Qt::LeftButton);
        QTest::mouseClick(apply, Qt::LeftButton);
        const QByteArray once("<#CropInput3,10,20,1920,1080>");
        QCOMPARE(fixture.settle(2 * once.size()), once + once);
        QCOMPARE(echoes.count(), 0);
        QVERIFY(dialog.isVisible());

        // Offline, Apply sends nothing.
        fixture.startFresh();
        fixture.host->connected = false;
        QTest::mouseClick(apply, Qt::LeftButton);
        QVERIFY(fixture.nothingSentBefore());
    }

    // Offline at opening, the queries of ticks 10, 20 and 30 still go out
    // once the link is up.
    void linkUpLaterStillQueries()
    {
        fixture.host->connected = false;
        CDlgSignalTailor dialog(nullptr, 4, kFastPollMs);
        fixture.host->connected = true;
        QVERIFY(QTest::qWaitFor([&] { return !dialog.isPolling(); }, 30000));
        QCOMPARE(fixture.settleQuiet(), QByteArray("<^CropInput4>").repeated(3));
    }

    void closeButtonClosesWithoutSending()
    {
        CDlgSignalTailor dialog(nullptr, 3, 10000);
        fixture.startFresh();
        dialog.show();
        QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("btnCloseDialog")), Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
        QVERIFY(fixture.nothingSentBefore());
    }
};

QTEST_MAIN(tst_CDlgSignalTailor)
#include "tst_cdlgsignaltailor.moc"
