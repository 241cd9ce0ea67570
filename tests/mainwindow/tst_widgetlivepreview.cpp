// The live preview end to end: the main window linked to the fake device,
// Debian's RTSP server on loopback, and the preview card's address from the
// project. Nothing is pulled before the device has answered and reported a
// preview card; then the four streams' sessions come up over TCP and the
// colour bars reach the first preview cell.

#include "mainwindowfixture.h"

#include "cdatabaseproject.h"
#include "cdlgpreviewcardsetup.h"
#include "cvideopreviewitem.h"
#include "cvideopreviewwidget.h"
#include "devicesession.h"
#include "mainwindowaccess.h"
#include "rtsptestserver.h"

#include <QGroupBox>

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
        {
            CDataBaseProject project(currentProjectPath);
            QVERIFY(project.execBound(QStringLiteral("UPDATE CPreviewCardIP SET IP_Field = ?"),
                                      {QLatin1String(RtspTestServer::kAddress)}));
            project.close();
        }
        std::unique_ptr<Widget> window(new Widget);
        g_pMainWidget = window.get();

        window->findChild<QPushButton *>(QStringLiteral("connectCPUButton"))->click();
        QVERIFY(device.waitForReceived("<^MARGIN>", 1, 5000));
        QTRY_VERIFY(window->isConnected());
        QTest::qWait(500);
        QCOMPARE(server.totalSessions(), 0);

        // The device answers a heartbeat and lists its preview card.
        device.send("<HeartBeat>\r\n");
        QTRY_VERIFY(CBaseHost::instance()->deviceAlive.load());
        QTest::qWait(500);
        QCOMPARE(server.totalSessions(), 0);
        device.send("<Port/StartScanning>\r\n<Port /1/In/HDMI/V1/V2>\r\n<Port /33/Out/Browse/V1/V2>\r\n"
                    "<Port/StopScanning>\r\n");
        QTRY_COMPARE_WITH_TIMEOUT(server.totalSessions(), 4, 15000);
        QStringList paths;
        for (const QString &setup : server.setups()) {
            QVERIFY2(setup.contains(QLatin1String("RTP/AVP/TCP;unicast;interleaved")), qPrintable(setup));
            paths << setup.section(QLatin1Char(' '), 1, 1).section(QLatin1Char('/'), 1, 1);
        }
        paths.sort();
        QCOMPARE(paths, (QStringList{"stream1", "stream2", "stream3", "stream4"}));

        window->showPreviewPanel(true);
        CVideoPreviewItem *cell = window->getVideoPreviewWidget()->items.at(0);
        QTRY_VERIFY_WITH_TIMEOUT(cell->lastFrame.size() == QSize(322, 240), 15000);
        const QColor bars[] = {Qt::white, Qt::yellow, Qt::cyan, Qt::green, Qt::magenta, Qt::red, Qt::blue};
        for (int row : {20, 120, 220}) {
            for (int bar = 0; bar < 7; ++bar) {
                const QColor seen = cell->lastFrame.pixelColor((2 * bar + 1) * 322 / 14, row);
                QVERIFY2(qAbs(seen.red() - bars[bar].red()) < 40 && qAbs(seen.green() - bars[bar].green()) < 40
                             && qAbs(seen.blue() - bars[bar].blue()) < 40,
                         qPrintable(QStringLiteral("bar %1 row %2: %3").arg(bar).arg(row).arg(seen.name())));
            }
        }

        CBaseHost *host = CBaseHost::instance();
        host->connected = false;
        host->deviceAlive = false;
        host->previewCardPresent = false;
        linkConnected = false;
        host->setLink(nullptr);
        g_pMainWidget = nullptr;
        window.reset();
    }
};

QTEST_MAIN(TestWidgetLivePreview)
#include "tst_widgetlivepreview.moc"
