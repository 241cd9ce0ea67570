// The live preview end to end: the main window linked to the fake device,
// Debian's RTSP server on loopback, and the preview card's address from the
// project. Nothing is pulled before the device has answered and reported a
// preview card; then the four streams' sessions come up over TCP and the
// colour bars reach the first preview cell.

#include "mainwindowfixture.h"
#include "../link/wirefixture.h"

#include "cdatabaseproject.h"
#include "cdlgpreviewcardsetup.h"
#include "cvideopreviewitem.h"
#include "cvideopreviewwidget.h"
#include "devicesession.h"
#include "mainwindowaccess.h"
#include "rtsptestserver.h"

#include <QGroupBox>

namespace {

void pointCardAtTheServer()
{
    CDataBaseProject project(currentProjectPath);
    QVERIFY(project.execBound(QStringLiteral("UPDATE CPreviewCardIP SET IP_Field = ?"),
                              {QLatin1String(RtspTestServer::kAddress)}));
    project.close();
}

void closeWindow(std::unique_ptr<Widget> &window)
{
    CBaseHost *host = CBaseHost::instance();
    host->connected = false;
    host->deviceAlive = false;
    host->previewCardPresent = false;
    linkConnected = false;
    host->setLink(nullptr);
    g_pMainWidget = nullptr;
    window.reset();
}

} // namespace

class TestWidgetLivePreview : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { MainWindowFixture::initResources(); }

    void previewStreamsStartOnceTheCardIsReportedAndReachTheFirstCell()
    {
        RtspTestServer server;
        QVERIFY(server.start(322, 240));
        RunRegistries run;
        DeviceSession::instance()->clearDatabaseFlags();
        FakeDevice device;
        QVERIFY(device.start(false));
        device.addReply("/^Protocol;", "<Protocol-Ver 1.3>\r\n");
        TestAppFolder folder(device.port());
        QVERIFY(folder.isValid());
        folder.applyToProcess();
        pointCardAtTheServer();
        std::unique_ptr<Widget> window(new Widget);
        g_pMainWidget = window.get();

        window->findChild<QPushButton *>(QStringLiteral("connectCPUButton"))->click();
        QVERIFY2(device.waitForReceived("<^MARGIN>", 1), device.receivedCommands().constData());
        QTRY_VERIFY_WITH_TIMEOUT(window->isConnected(), 30000);
        QTest::qWait(500);
        QCOMPARE(server.totalSessions(), 0);

        // The device answers a heartbeat and lists its preview card.
        device.send("<HeartBeat>\r\n");
        QTRY_VERIFY_WITH_TIMEOUT(CBaseHost::instance()->deviceAlive.load(), 30000);
        QTest::qWait(500);
        QCOMPARE(server.totalSessions(), 0);
        device.send("<Port/StartScanning>\r\n<Port /1/In/HDMI/V1/V2>\r\n<Port /33/Out/Browse/V1/V2>\r\n"
                    "<Port/StopScanning>\r\n");
        QTRY_VERIFY2_WITH_TIMEOUT(server.everyStreamSetUpSince(), qPrintable(server.setupsText()), 60000);
        QStringList paths;
        for (const QString &setup : server.setups()) {
            QVERIFY2(setup.contains(QLatin1String("RTP/AVP/TCP;unicast;interleaved")), qPrintable(setup));
            paths << setup.section(QLatin1Char(' '), 1, 1).section(QLatin1Char('/'), 1, 1);
        }
        paths.sort();
        paths.removeDuplicates();
        QCOMPARE(paths, (QStringList{"stream1", "stream2", "stream3", "stream4"}));

        window->showPreviewPanel(true);
        CVideoPreviewItem *cell = window->getVideoPreviewWidget()->items.at(0);
        QTRY_VERIFY_WITH_TIMEOUT(cell->lastFrame.size() == QSize(322, 240), 60000);
        const QColor bars[] = {Qt::white, Qt::yellow, Qt::cyan, Qt::green, Qt::magenta, Qt::red, Qt::blue};
        for (int row : {20, 120, 220}) {
            for (int bar = 0; bar < 7; ++bar) {
                const QColor seen = cell->lastFrame.pixelColor((2 * bar + 1) * 322 / 14, row);
                QVERIFY2(qAbs(seen.red() - bars[bar].red()) < 40 && qAbs(seen.green() - bars[bar].green()) < 40
                             && qAbs(seen.blue() - bars[bar].blue()) < 40,
                         qPrintable(QStringLiteral("bar %1 row %2: %3").arg(bar).arg(row).arg(seen.name())));
            }
        }

        closeWindow(window);
    }

    // A device that takes its time to list its ports: the scan's replies
    // come over 3 s, long after the queries that follow a connection are
    // done. The panel comes up when the scan's end arrives, and nothing is
    // pulled before: the card is listed late in the scan, but no panel shows
    // its streams yet.
    void slowScanStillPutsThePanelUp()
    {
        RtspTestServer server;
        QVERIFY(server.start(322, 240));
        RunRegistries run;
        DeviceSession::instance()->clearDatabaseFlags();
        FakeDevice device;
        QVERIFY(device.start(false));
        device.addReply("/^Protocol;", "<Protocol-Ver 1.3>\r\n");
        device.answerHeartbeats();
        // The card is listed 2.25 s after the scan began, the end comes at 3 s.
        const QByteArray lines[] = {"<Port/StartScanning>\r\n", "<Port /1/In/HDMI/V1/V2>\r\n",
                                    "<Port /2/In/HDMI/V1/V2>\r\n", "<Port /33/Out/Browse/V1/V2>\r\n",
                                    "<Port/StopScanning>\r\n"};
        QByteArray scan;
        QList<int> cuts;
        for (const QByteArray &line : lines) {
            scan += line;
            cuts << scan.size();
        }
        device.addReply("/:ScanPortType;", scan);
        // Each line 750 ms after the one before: the end 3 s after the first.
        // (The other replies are shorter than the first cut and go whole.)
        device.setSplitPoints(cuts, 750);
        TestAppFolder folder(device.port());
        QVERIFY(folder.isValid());
        folder.applyToProcess();
        pointCardAtTheServer();
        std::unique_ptr<Widget> window(new Widget);
        g_pMainWidget = window.get();
        auto *panel = window->findChild<QGroupBox *>(QStringLiteral("gb_4_ov"));
        auto *panelButton = window->findChild<QGroupBox *>(QStringLiteral("gb_show_ov"));
        QVERIFY(panel && panelButton);

        // Watched all along, on the fake's clock (the queries after the
        // connection wait with nested event loops, so this test's own waits
        // may return late): the panel before the scan's end has surely come
        // (the fake's timers may fire up to 5 % early), and any stream
        // pulled while no panel is up.
        bool shownBeforeTheEnd = false;
        bool pulledWithoutPanel = false;
        // From the sending of the scan's query, which a late arrival at the
        // fake would move on.
        const SendTimes sending(&device);
        QTimer probe;
        connect(&probe, &QTimer::timeout, this, [&] {
            const qint64 asked = sending.of(QStringLiteral("/:ScanPortType;"));
            if (asked >= 0 && device.elapsedMs() < asked + 2700 && !panel->isHidden())
                shownBeforeTheEnd = true;
            if (panel->isHidden() && server.totalSessions() > 0)
                pulledWithoutPanel = true;
        });
        probe.start(10);

        window->findChild<QPushButton *>(QStringLiteral("connectCPUButton"))->click();
        QVERIFY2(device.waitForReceived("/:ScanPortType;"), device.receivedCommands().constData());
        const qint64 scanAsked = sending.of(QStringLiteral("/:ScanPortType;"));
        QVERIFY(scanAsked >= 0);
        QTRY_VERIFY_WITH_TIMEOUT(!panel->isHidden(), 60000);
        QVERIFY(!panelButton->isHidden());
        QVERIFY2(device.elapsedMs() >= scanAsked + 2800,
                 qPrintable(QStringLiteral("panel up %1 ms after the scan was asked")
                                .arg(device.elapsedMs() - scanAsked)));
        QVERIFY(!shownBeforeTheEnd);
        QTRY_VERIFY2_WITH_TIMEOUT(server.everyStreamSetUpSince(), qPrintable(server.setupsText()), 60000);
        CVideoPreviewItem *cell = window->getVideoPreviewWidget()->items.at(0);
        QTRY_VERIFY_WITH_TIMEOUT(cell->lastFrame.size() == QSize(322, 240), 60000);
        probe.stop();
        QVERIFY(!pulledWithoutPanel);

        closeWindow(window);
    }
};

QTEST_MAIN(TestWidgetLivePreview)
#include "tst_widgetlivepreview.moc"
