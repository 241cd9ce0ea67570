// The main window wired to the pieces below it, driven through the real
// link by the fake device: window echoes reach the wall view, base-map
// replies reach the resolution dialog once, video switch echoes reach the
// preview cells, the gateway's answers reach their dialogs, and a login
// reaches the window.

#include "apppaths.h"
#include "carrangeview.h"
#include "cbasehost.h"
#include "cdlgcentercontrolsetting.h"
#include "cdlgipcardsetting.h"
#include "cdlgipcardsettings.h"
#include "cdlglogin.h"
#include "cdlgpreviewcardsetup.h"
#include "cdlgsplicesetresolution.h"
#include "citemopenwindow.h"
#include "csceneopenwindow.h"
#include "cscreenlayoutmgr.h"
#include "cvideopreviewitem.h"
#include "cvideopreviewwidget.h"
#include "devicedbfixture.h"
#include "devicesession.h"
#include "loginevents.h"
#include "mainwindowaccess.h"
#include "mainwindowfixture.h"
#include "menubuttonwidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTableWidget>

#include <algorithm>

namespace {

const QString kAdminPassword = QStringLiteral("qubex507");

// A wall's windows as "ID@x,y,WxH/layer", by ID.
QString describeWall(int wall)
{
    CItemOpenWindowMgr *manager = g_pItemOpenWindowTotalMgr->findWindowMgr(wall);
    if (!manager)
        return QStringLiteral("no manager");
    QList<CItemOpenWindow *> windows = manager->windows();
    std::sort(windows.begin(), windows.end(),
              [](const CItemOpenWindow *a, const CItemOpenWindow *b) { return a->windowId() < b->windowId(); });
    QStringList parts;
    for (const CItemOpenWindow *window : windows) {
        const QRectF rect = window->geometry();
        parts << QStringLiteral("%1@%2,%3,%4x%5/%6")
                     .arg(window->windowId())
                     .arg(rect.x())
                     .arg(rect.y())
                     .arg(rect.width())
                     .arg(rect.height())
                     .arg(window->layer());
    }
    return parts.join(QLatin1Char(' '));
}

// Collects the log lines that contain `part` while it lives.
class LogLines
{
public:
    explicit LogLines(const QString &part)
    {
        s_part = part;
        s_lines.clear();
        m_previous = qInstallMessageHandler(&LogLines::handle);
    }
    ~LogLines() { qInstallMessageHandler(m_previous); }
    QStringList lines() const { return s_lines; }

private:
    static void handle(QtMsgType, const QMessageLogContext &, const QString &text)
    {
        if (text.contains(s_part))
            s_lines << text;
    }
    static inline QString s_part;
    static inline QStringList s_lines;
    QtMessageHandler m_previous = nullptr;
};

} // namespace

class TestWidgetWiring : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<RunRegistries> run;
    std::unique_ptr<FakeDevice> device;
    std::unique_ptr<TestAppFolder> folder;
    std::unique_ptr<Widget> window;
    int sentinel = 0;

    template <typename T = QWidget>
    T *child(const char *name) const
    {
        return window->findChild<T *>(QLatin1String(name));
    }
    template <typename T>
    T *dialog() const
    {
        const QList<T *> found = window->findChildren<T *>();
        return found.size() == 1 ? found.first() : nullptr;
    }

    // Sends a preview split answer of the gateway now: once it has landed,
    // everything the device sent before it has been handled too.
    void settle()
    {
        const int mark = ++sentinel + 100;
        device->send("<ViewSplit" + QByteArray::number(mark) + ">\r\n");
        CDlgPreviewCardSetUp *preview = dialog<CDlgPreviewCardSetUp>();
        // The dialog keeps the split as value + 2.
        QTRY_COMPARE_WITH_TIMEOUT(preview->previewSplit(), mark + 2, 30000);
    }

    // Sends `bytes` as the device would and waits until they are handled.
    void sendAndSettle(const QByteArray &bytes)
    {
        device->send(bytes);
        settle();
    }

private slots:
    void initTestCase()
    {
        MainWindowFixture::initResources();
        run.reset(new RunRegistries);
        DeviceSession::instance()->clearDatabaseFlags();
        device.reset(new FakeDevice);
        QVERIFY(device->start(false));
        device->addReply("/^Protocol;", "<Protocol-Ver 1.3>\r\n");
        device->answerHeartbeats();
        folder.reset(new TestAppFolder(device->port()));
        QVERIFY(folder->isValid());
        folder->applyToProcess();
        window.reset(new Widget);
        g_pMainWidget = window.get();

        child<QPushButton>("connectCPUButton")->click();
        QVERIFY(device->waitForReceived("<^MARGIN>", 1)); // the end of the post-connect queries
        QVERIFY(device->waitForReceived("/:HeartBeat;", 1));
        QTRY_VERIFY_WITH_TIMEOUT(window->isConnected(), 30000);
    }
    void cleanupTestCase()
    {
        MainWindowAccess::setWindow(nullptr);
        g_pMainWidget = nullptr;
        window.reset();
        CBaseHost::instance()->setLink(nullptr);
        linkConnected = false;
        folder.reset();
        device.reset();
        run.reset();
    }

    // The device's own window changes, applied on the wall view without a
    // command going back.
    void windowEchoesReachTheWallView_data()
    {
        QTest::addColumn<QByteArray>("echo");
        QTest::addColumn<QString>("expected");
        const QString seeded = QStringLiteral("7@0,0,320x180/1 8@320,0,320x180/2 9@0,180,320x180/3");
        QTest::newRow("move, pixels to quarters")
            << QByteArray("<MOVE2,7,1283,722>") << "7@320,180,320x180/1 8@320,0,320x180/2 9@0,180,320x180/3";
        QTest::newRow("resize") << QByteArray("<RESIZE2,8,400,400,800,400>")
                                << "7@0,0,320x180/1 8@100,100,200x100/2 9@0,180,320x180/3";
        QTest::newRow("layer to the top") << QByteArray("<LAYER2,7,3>")
                                          << "7@0,0,320x180/3 8@320,0,320x180/1 9@0,180,320x180/2";
        QTest::newRow("layer one step down")
            << QByteArray("<LAYER2,9,2>") << "7@0,0,320x180/1 8@320,0,320x180/3 9@0,180,320x180/2";
        QTest::newRow("close, the layers above move down")
            << QByteArray("<CLOSE2,8>") << "7@0,0,320x180/1 9@0,180,320x180/2";
        QTest::newRow("close all") << QByteArray("<CLOSEALL2>") << QString();
        QTest::newRow("window the wall does not have") << QByteArray("<MOVE2,5,40,40>") << seeded;
        QTest::newRow("another wall") << QByteArray("<CLOSEALL3>") << seeded;
    }
    void windowEchoesReachTheWallView()
    {
        QFETCH(QByteArray, echo);
        QFETCH(QString, expected);
        CArrangeView *view = window->getJointView();
        view->clearWallWindows(2);
        CSceneOpenWindow *scene = view->openWindowScene(2);
        // The wall's physical screens as the device reports them: one
        // window per screen stays within the layer limit.
        CScreenLayoutMgr::instance()->setRealRowsColumns(2, 3, 3);
        CScreenLayoutMgr::instance()->setUniformScreenSize(2, 1280, 720);
        QVERIFY(scene->restoreWindow({"2", "7", "1", "1", "0", "0", "1280", "720"}, 1));
        QVERIFY(scene->restoreWindow({"2", "8", "2", "2", "1280", "0", "1280", "720"}, 1));
        QVERIFY(scene->restoreWindow({"2", "9", "3", "3", "0", "720", "1280", "720"}, 1));

        settle();
        device->clearReceived();

        // In the same read as a heartbeat answer, as the device's replies
        // often come.
        sendAndSettle("<HeartBeat>\r\n" + echo + "\r\n");
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(describeWall(2), expected);
        QVERIFY2(!device->received().contains("<#"), device->received().constData());
    }

    // Descriptions of windows the device holds on wall 1 (4 x 4 screens of
    // 1920 x 1080) when the wall no longer covers them: one partly off is put
    // back on the wall and the device told; those wholly off the wall are
    // not shown, logged once each however often the device repeats them,
    // and nothing goes back.
    void windowDescriptionsBeyondTheWall()
    {
        CArrangeView *view = window->getJointView();
        view->clearWallWindows(1);
        CSceneOpenWindow *scene = view->openWindowScene(1);
        scene->setRowCount(4);
        scene->setColumnCount(4);
        scene->setScreenResolution(1920, 1080);
        scene->buildScreenCells();
        CScreenLayoutMgr::instance()->setRealRowsColumns(1, 4, 4);
        CScreenLayoutMgr::instance()->setUniformScreenSize(1, 1920, 1080);
        run->state.spliceCardPresent = true;
        LogLines skipped(QStringLiteral("lies off the wall"));
        device->clearReceived();

        const QByteArray offTheWall("<OPEN1,1,1,1,0,4320,1920,1080>\r\n"   // just below
                                    "<OPEN1,2,2,2,0,5400,1920,1080>\r\n"   // further below
                                    "<OPEN1,3,3,3,9600,0,1920,1080>\r\n"   // right of it
                                    "<OPEN1,5,5,5,-2000,0,1920,1080>\r\n"  // left of it
                                    "<OPEN1,6,6,6,0,0,0,1080>\r\n");       // of no width
        // Descriptions come through the reply-analysis thread, in order: a
        // window that appears marks the ones before it as handled.
        device->send(offTheWall + "<OPEN1,4,4,4,7000,4000,1920,1080>\r\n");
        QTRY_COMPARE_WITH_TIMEOUT(describeWall(1), QStringLiteral("4@1750,1000,170x80/4"), 30000);
        device->send(offTheWall + offTheWall + "<OPEN1,7,7,7,0,0,1920,1080>\r\n");
        QTRY_COMPARE_WITH_TIMEOUT(describeWall(1), QStringLiteral("4@1750,1000,170x80/4 7@0,0,480x270/7"),
                                  30000);

        static const QByteArray marker("<#END>");
        CBaseHost::instance()->writeBytes(marker);
        QVERIFY(device->waitForReceived(marker));
        QCOMPARE(device->commandsBefore(marker), QByteArray("<#RESIZE1,4,7000,4000,680,320>"));
        QCOMPARE(skipped.lines().size(), 5);

        // The device did not echo the correction: nothing of it stays pending.
        CBaseHost::instance()->resizePending = false;
        run->state.spliceCardPresent = false;
        view->clearWallWindows(1);
    }

    // The windows of a wall that is not shown close on their own wall; the
    // shown wall keeps its windows.
    void closingTheWindowsOfAnotherWall()
    {
        CArrangeView *view = window->getJointView();
        view->clearWallWindows(1);
        view->clearWallWindows(2);
        run->state.setCurrentWall(1);
        run->state.spliceCardPresent = true;
        view->openWindowScene(2)->openWindow(QRectF(0, 0, 40, 40), 3);
        view->openWindowScene(2)->openWindow(QRectF(40, 0, 40, 40), 4);
        view->openWindowScene(1)->openWindow(QRectF(0, 0, 40, 40), 5);
        QVERIFY(device->waitForReceived("<#OPEN1,1,5,1,0,0,160,160>", 1));
        device->clearReceived();

        window->closeWallWindows(2);
        QVERIFY(device->waitForReceived("<#CLOSE2,2>", 1));
        QCOMPARE(device->receivedCommands(), QByteArray("<#CLOSE2,1><#CLOSE2,2>"));
        QVERIFY(g_pItemOpenWindowTotalMgr->findWindowMgr(2)->windows().isEmpty());
        QCOMPARE(view->openWindowScene(2)->items().size(), 0);
        QCOMPARE(g_pItemOpenWindowTotalMgr->findWindowMgr(1)->windows().size(), 1);
        run->state.spliceCardPresent = false;
        view->clearWallWindows(1);
    }

    // "<MAP" and "<SIZE" come through the reply relay, "<PIC_" through the
    // port applier: each reaches the resolution dialog, in reply order.
    void baseMapRepliesReachTheResolutionDialog()
    {
        CDlgSpliceSetResolution *resolution = dialog<CDlgSpliceSetResolution>();
        QVERIFY(resolution);
        CBaseHost *host = CBaseHost::instance();
        host->wallRows[0] = 2;
        host->wallColumns[0] = 2;
        resolution->refreshAll();

        device->send("<MAP1,2,5>\r\n");
        QTRY_VERIFY_WITH_TIMEOUT(resolution->wallTable(0)->item(0, 1), 30000);
        QCOMPARE(resolution->wallTable(0)->item(0, 1)->text(), QStringLiteral("Out5"));

        device->send("<SIZE1,1280,720>\r\n");
        QTRY_COMPARE_WITH_TIMEOUT(resolution->screenTypes[0], QStringLiteral("LCD"), 30000);
        QCOMPARE(resolution->lcdSizes[0], QSize(1280, 720));

        // A close right after an open leaves the wall off only when both
        // arrive, and in order.
        device->send("<PIC_OPEN3><MAP1,3,6>\r\n");
        QTRY_VERIFY_WITH_TIMEOUT(resolution->wallTable(0)->item(1, 0), 30000);
        QVERIFY(resolution->wallOn[2]);
        device->send("<PIC_CLOSE3><MAP1,4,7>\r\n");
        QTRY_VERIFY_WITH_TIMEOUT(resolution->wallTable(0)->item(1, 1), 30000);
        QVERIFY(!resolution->wallOn[2]);
    }

    // Every port scan hands its preview outputs to the cells from cell 0 on;
    // a video switch echo then lands on the cell its output feeds, and only
    // an output without such a cell reaches the matrix.
    void videoSwitchEchoLandsOnThePreviewCellOrTheMatrix()
    {
        CVideoPreviewWidget *panel = window->getVideoPreviewWidget();
        QCOMPARE(panel->items.size(), 4);
        const QByteArray scan = "<Port/StartScanning>\r\n<Port /2/In/HDMI/V1/V2>\r\n<Port /33/Out/Browse/V1/V2>\r\n"
                                "<Port /34/Out/Browse/V1/V2>\r\n<Port /35/Out/Browse/V1/V2>\r\n<Port/StopScanning>\r\n";
        auto outputs = [panel] {
            QList<int> ports;
            for (const CVideoPreviewItem *cell : panel->items)
                ports << cell->outputPort;
            return ports;
        };
        sendAndSettle(scan);
        sendAndSettle(scan);
        // The echo travels the scan replies' road (the analysis thread, then
        // queued to the window): once it has landed, both scans have too.
        QSignalSpy matrix(window.get(), &Widget::si_updateOutInterface);
        device->send("V:3->35;\r\n");
        QTRY_COMPARE_WITH_TIMEOUT(panel->items.at(2)->inputPort, 3, 30000);
        QCOMPARE(outputs(), (QList<int>{33, 34, 35, 0}));
        QCOMPARE(panel->items.at(2)->nameText(), g_pTreeWidgetSignalMgr->nameOfPort(3));

        device->send("V:3->12;\r\n");
        QTRY_COMPARE_WITH_TIMEOUT(matrix.count(), 1, 30000);
        QCOMPARE(matrix.first(), (QList<QVariant>{3, 12}));
        QCOMPARE(panel->items.at(2)->inputPort, 3);
    }

    void gatewayAnswersReachTheirDialogs_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("preview channel count") << QByteArray("<^Max_Chan16>") << "maxChannel" << QVariant(16);
        QTest::newRow("central control port") << QByteArray("<Cmd_Port2>") << "portIndex" << QVariant(2);
        QTest::newRow("central control baud") << QByteArray("<Cmd_Baud3>") << "baudIndex" << QVariant(3);
        QTest::newRow("IP card answer") << QByteArray("<SetCardMode1>") << "cardReply" << QVariant("DualPort");
    }
    void gatewayAnswersReachTheirDialogs()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QString, field);
        QFETCH(QVariant, expected);
        sendAndSettle(answer + "\r\n");
        if (QTest::currentTestFailed())
            return;
        QVariant value;
        if (field == QLatin1String("maxChannel"))
            value = dialog<CDlgPreviewCardSetUp>()->maxChannel();
        else if (field == QLatin1String("portIndex"))
            value = dialog<CDlgCenterControlSetting>()->portIndex();
        else if (field == QLatin1String("baudIndex"))
            value = dialog<CDlgCenterControlSetting>()->baudIndex();
        else
            value = dialog<CDlgIPCardSettings>()->findChild<QComboBox *>("comboBox_SetPortMode")->currentText();
        QCOMPARE(value.toString(), expected.toString());
    }

    // The IP card's local network answers fill the IP port dialog too (its
    // local Set needs the hardware address), and "<^NetAuto>" marks it.
    void ipPortDialogTakesTheCardAnswers()
    {
        CDlgIpCardSetting *ipPort = window->getDlgIpCardSetting();
        ipPort->setOutputPort(7);
        QVERIFY(!ipPort->autoSearch);
        device->send("<LocalSIPR127,100,0,7>\r\n<LocalSUBR255,255,255,0>\r\n<LocalGAR127,0,0,1>\r\n"
                     "<LocalSHAR1,2,3,4,5,6>\r\n<^NetAuto>\r\n");
        const auto text = [ipPort](const char *name) {
            return ipPort->findChild<QLineEdit *>(QLatin1String(name))->text();
        };
        // The answers take more than one queued hop to the window.
        QTRY_VERIFY_WITH_TIMEOUT(ipPort->autoSearch, 30000);
        QTRY_COMPARE_WITH_TIMEOUT(text("ip1"), QStringLiteral("127.100.0.7"), 30000);
        QTRY_COMPARE_WITH_TIMEOUT(text("mask1"), QStringLiteral("255.255.255.0"), 30000);
        QTRY_COMPARE_WITH_TIMEOUT(text("gateway1"), QStringLiteral("127.0.0.1"), 30000);
        QTRY_COMPARE_WITH_TIMEOUT(text("mac1"), QStringLiteral("01:02:03:04:05:06"), 30000);
    }

    // The input-port model sits below the preview-card dialog; the window
    // passes on that a scan rebuilt the inputs while the link was up.
    void rebuiltInputsReachThePreviewCardDialog()
    {
        QSignalSpy told(dialog<CDlgPreviewCardSetUp>(), &CDlgPreviewCardSetUp::UpdateDeviceList);
        sendAndSettle("<Port/StartScanning>\r\n<Port /1/In/HDMI/V1/V2>\r\n<Port/StopScanning>\r\n");
        QTRY_COMPARE_WITH_TIMEOUT(told.count(), 1, 30000);
    }

    // Runs last: the login applies a user once per run and the window goes
    // at its end.
    void loginReachesTheWindow()
    {
        MainWindowAccess::setWindow(window.get());
        auto *connectButton = child<QPushButton>("connectCPUButton");
        auto *connectTile = child<MenuButtonWidget>("tab_cxn_1");
        connectButton->setEnabled(true);
        connectTile->selected = false;

        // Offline, as the administrator the project holds.
        CDlgLogin login;
        login.findChild<QCheckBox *>(QStringLiteral("Check_OfflineLogin"))->setChecked(true);
        login.findChild<QLineEdit *>(QStringLiteral("etUserName"))->setText(QStringLiteral("ADMIN"));
        login.findChild<QLineEdit *>(QStringLiteral("etPassword"))->setText(kAdminPassword);
        login.on_btnLogin_clicked();
        QCOMPARE(window->currentUserName(), QStringLiteral("ADMIN"));
        QVERIFY(!connectButton->isEnabled());
        QVERIFY(connectTile->selected);

        emit LoginEvents::instance()->si_deviceAddress(QStringLiteral("127.0.0.1"), QStringLiteral("5000"));
        const QString address = child<QLabel>("label_CurrentIP")->text();
        QVERIFY2(address.contains(QLatin1String("127.0.0.1")) && address.contains(QLatin1String("5000")),
                 qPrintable(address));

        // The login's import of a downloaded database's users runs on the
        // window, and never on a window that is gone.
        const auto &import = LoginEvents::instance()->importDeviceUsers;
        QVERIFY(import);
        QVERIFY(testdb::exec(storageDatabasePath, testdb::fixtureStatements(QFINDTESTDATA("data/devicedb.sql"))));
        QVERIFY(import());
        QVERIFY(testdb::rows(currentProjectPath, QStringLiteral("SELECT user_Name FROM CUser"))
                    .contains(QStringLiteral("O'Brien")));
        MainWindowAccess::setWindow(nullptr);
        g_pMainWidget = nullptr;
        window.reset();
        QVERIFY(!import());
    }
};

QTEST_MAIN(TestWidgetWiring)
#include "tst_widgetwiring.moc"
