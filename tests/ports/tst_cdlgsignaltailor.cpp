#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

#include "cdlgsignaltailor.h"
#include "portfixture.h"

namespace {

// A poll period short enough for the 30-tick schedule to run in a moment.
constexpr int kFastPollMs = 5;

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

    // Device silent: the opening query and three more, then polling ends.
    void silentDeviceIsAskedFourTimes()
    {
        CDlgSignalTailor dialog(nullptr, 3, kFastPollMs);
        QVERIFY(QTest::qWaitFor([&] { return !dialog.isPolling(); }, 3000));
        CBaseHost::waitMs(20 * kFastPollMs);
        QCOMPARE(fixture.device->receivedCommands(), QByteArray("<^CropInput3>").repeated(4));
        QCOMPARE(valuesOf(dialog), (Values{0, 0, 0, 0}));
    }

    // The real cadence: at 0, about 1, 2 and 3 s, then nothing.
    void requeryCadenceInRealTime()
    {
        const qint64 opened = fixture.device->elapsedMs();
        CDlgSignalTailor dialog(nullptr, 3);
        QVERIFY(QTest::qWaitFor([&] { return !dialog.isPolling(); }, 5000));
        CBaseHost::waitMs(600);
        const QList<qint64> times = fixture.device->arrivalTimes("<^CropInput3>");
        QCOMPARE(times.size(), 4);
        for (int i = 0; i < times.size(); ++i) {
            const qint64 offset = times.at(i) - opened;
            QVERIFY2(offset >= i * 1000 - 50 && offset <= i * 1000 + 400, qPrintable(QString::number(offset)));
        }
    }

    // The answer is shown within a tick and ends the queries.
    void answerIsShownAndStopsTheQueries()
    {
        fixture.device->addReply("<^CropInput3>", "<^CropInput3,10,20,1920,1080>\r\n");
        CDlgSignalTailor dialog(nullptr, 3);
        QVERIFY(QTest::qWaitFor([&] { return valuesOf(dialog) == Values{10, 20, 1920, 1080}; }, 2000));
        QVERIFY(!dialog.isPolling());
        CBaseHost::waitMs(1200);
        QCOMPARE(fixture.device->count("<^CropInput3>"), 1);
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
        CDlgSignalTailor dialog(nullptr, 3, kFastPollMs);
        QVERIFY(fixture.host->cropReplies == replies); // offline: not emptied, no query
        CBaseHost::waitMs(3 * kFastPollMs);
        QCOMPARE(valuesOf(dialog), (Values{startX, startY, sizeX, sizeY}));
        QVERIFY(fixture.nothingSentBefore());
    }

    // Online, answers left from an earlier query are dropped before asking.
    void staleAnswersAreDroppedWhenAsking()
    {
        fixture.host->cropReplies = QStringList{"<^CropInput3,1,2,3,4>"};
        CDlgSignalTailor dialog(nullptr, 3, kFastPollMs);
        QVERIFY(fixture.host->cropReplies.isEmpty());
        CBaseHost::waitMs(3 * kFastPollMs);
        QCOMPARE(valuesOf(dialog), (Values{0, 0, 0, 0}));
    }

    // An answer that arrives after the operator typed overwrites the values.
    void lateAnswerOverwritesTypedValues()
    {
        CDlgSignalTailor dialog(nullptr, 3, 50);
        dialog.findChild<QSpinBox *>(QStringLiteral("spinBox_homex"))->setValue(99);
        fixture.device->send("<^CropInput3,10,20,1920,1080>");
        QVERIFY(QTest::qWaitFor([&] { return valuesOf(dialog) == Values{10, 20, 1920, 1080}; }, 2000));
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
        QVERIFY(QTest::qWaitFor([&] { return !dialog.isPolling(); }, 3000));
        QCOMPARE(fixture.settle(3 * 13), QByteArray("<^CropInput4>").repeated(3));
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
