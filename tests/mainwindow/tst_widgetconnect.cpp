// The main window against the fake device: the queries after a connect,
// the refresh with its database download and copy (and the tour dialog
// that follows it), the re-read after the link comes back by itself, the
// refusals, the refresh lock-out and the link state shown by the buttons.

#include "apppaths.h"
#include "cbasehost.h"
#include "cdlgcommunicate.h"
#include "cdlgpoll.h"
#include "cplanmgr.h"
#include "ctcpclient.h"
#include "ctreewidgetplan.h"
#include "singleplanloophelper.h"
#include "devicedbfixture.h"
#include "devicesession.h"
#include "fakedevice.h"
#include "linkevents.h"
#include "linkstate.h"
#include "menubuttonwidget.h"
#include "runtimestate.h"
#include "testappfolder.h"
#include "widget.h"
#include "../link/wirefixture.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

// Each case builds a fake device on a local port, a test app folder pointed at that port, and a
// new main window, and may connect through the connect button. The checks read what the device
// received and when it arrived, and commandsFrom cuts that down to the command sequence by
// dropping heartbeats. init resets the process-wide link and session flags, and cleanup takes
// everything down in a fixed order: tours, window, plan registry, host link, folder, device. Cases
// set the runtime state's output count to steer the refresh lock-out period.
const QByteArray kHeartBeat = "/:HeartBeat;";

// The wire from `from` on, without the link's own heartbeats.
QByteArray commandsFrom(const QByteArray &wire, const QByteArray &from)
{
    // An empty `from` is found at 0 and so keeps the whole wire; a `from` that never arrived gives
    // an empty array, which then fails any comparison with expected bytes.
    const int start = wire.indexOf(from);
    if (start < 0)
        return QByteArray();
    QByteArray commands = wire.mid(start);
    // Every heartbeat in the kept part is removed, even those between commands, so the result is
    // the command order alone.
    return commands.replace(kHeartBeat, QByteArray());
}

// From the sending of `from` to the arrival of `to`, as a failure shows it.
QString pauseText(qint64 pause, const char *from, const char *to)
{
    // For example, 320, "Status." and "/:ScanPortResolution;" give "320 ms from sending Status. to
    // the arrival of /:ScanPortResolution;".
    return QStringLiteral("%1 ms from sending %2 to the arrival of %3").arg(pause).arg(from, to);
}

} // namespace

class TestWidgetConnect : public QObject
{
    Q_OBJECT

private:
    // cleanup destroys the window, registry, folder and device in that order.
    std::unique_ptr<FakeDevice> device;
    std::unique_ptr<TestAppFolder> folder;
    std::unique_ptr<Widget> window;
    // The plan registry of a case that needs one; it outlives the window.
    std::unique_ptr<CPlanMgr> plans;
    // Its address is the runtime-state global for the whole run; init sets its output count back
    // to 289 before each case.
    RuntimeState state;

    template <typename T = QWidget>
    T *child(const char *name) const
    {
        // Searches the window, so it is usable only after build.
        return window->findChild<T *>(QLatin1String(name));
    }

    // The device is started first because the folder is made with its port, and the folder is
    // applied to the process before the Widget is constructed so the window connects there. A
    // failing QVERIFY here returns only from build.
    void build()
    {
        device.reset(new FakeDevice);
        QVERIFY(device->start());
        folder.reset(new TestAppFolder(device->port()));
        QVERIFY(folder->isValid());
        folder->applyToProcess();
        window.reset(new Widget);
    }

    // Connects through the connect button; the device answers the
    // protocol query, which starts the post-connect queries.
    void connectToDevice()
    {
        // The protocol answer is what starts the post-connect queries, and answered heartbeats
        // keep the link alive while the case runs.
        device->addReply("/^Protocol;", "<Protocol-Ver 1.3>\r\n");
        device->answerHeartbeats();
        child<QPushButton>("connectCPUButton")->click();
        QVERIFY(device->waitForReceived("<^CardType>", 1));
        QVERIFY(device->waitForReceived(kHeartBeat, 1));
        QVERIFY(device->waitForReceived("<^MARGIN>", 1)); // the wall queries follow the burst
        // The window's connected state may lag behind the traffic, so it is polled for up to 30 s.
        QTRY_VERIFY_WITH_TIMEOUT(window->isConnected(), 30000);
    }

private slots:
    void initTestCase()
    {
        Q_INIT_RESOURCE(resources);
        registerSharedMetaTypes();
        g_pRuntimeState = &state;
    }
    void init()
    {
        // A window built later must not take the link for live from an earlier case.
        linkConnected = false; // no live link is left from an earlier case
        DeviceSession::instance()->clearDatabaseFlags();
        DeviceSession::instance()->manualRefresh = false;
        // 289 is the largest output count in the lock-out table, giving a 40000 ms period, unless
        // a case sets another.
        state.outputCountPlusOne = 289;
    }
    // Whatever a case left, failed or not: a running tour stops before its
    // window goes, and the plan registry after it.
    void cleanup()
    {
        // A case may fail before build, so there may be no window, and no tour, to stop.
        if (window)
            window->getDlgPoll()->stopTours();
        window.reset();
        // The global is cleared before the registry it points at is destroyed.
        g_pPlanMgr = nullptr;
        plans.reset();
        // The host is a process-wide singleton, so its link is cleared before the next case builds
        // a new window.
        CBaseHost::instance()->setLink(nullptr);
        folder.reset();
        device.reset();
    }
    void cleanupTestCase()
    {
        g_pRuntimeState = nullptr;
    }

    void connectSendsTheQueryBurst()
    {
        build();
        // Made before the connect, so the send times of the whole burst are recorded.
        const SendTimes sent(device.get());
        connectToDevice();
        const QByteArray burst = "<^CardType>/*Type;/:ScanPortType;Status./:ScanPortResolution;AllTemperatureIn!"
                                 "AllTemperatureOut!CheckPJ.<^ViewIP><^ViewSplit><^Max_Chan><^LoopSplit>"
                                 "<^EchoSplit><^EchoArray><^EchoState>/:HeartBeat;";
        const QByteArray wire = device->received();
        // The burst must follow the first card-type query directly and in this order; the whole
        // wire is printed on failure.
        QVERIFY2(wire.mid(wire.indexOf("<^CardType>")).startsWith(burst), wire.constData());

        // The pauses: 300 ms after "Status.", after the resolution scan and
        // before the heartbeat.
        const struct
        {
            const char *sent;
            const char *next;
        } pauses[] = {{"Status.", "/:ScanPortResolution;"},
                      {"/:ScanPortResolution;", "AllTemperatureIn!"},
                      {"<^EchoState>", "/:HeartBeat;"}};
        for (const auto &pause : pauses) {
            // A pause is the next command's arrival less the previous one's send time. A send that
            // was never seen gives a negative time, which the check rejects; a missing arrival
            // gives 0 and so a negative pause.
            const qint64 took = device->arrivalTimes(pause.next).value(0) - sent.of(QLatin1String(pause.sent));
            QVERIFY2(sent.of(QLatin1String(pause.sent)) >= 0 && took >= 300,
                     qPrintable(pauseText(took, pause.sent, pause.next)));
        }

        QVERIFY(CBaseHost::instance()->deviceAlive);
        QVERIFY(CBaseHost::instance()->connected);
        QVERIFY(!child(("connectCPUButton"))->isEnabled());
        QVERIFY(child("disconnectCPUButton")->isEnabled());
        // Connecting locks the first connection tab and leaves the second one free.
        QVERIFY(child<MenuButtonWidget>("tab_cxn_1")->locked);
        QVERIFY(!child<MenuButtonWidget>("tab_cxn_2")->locked);
        QVERIFY(child<QLabel>("label_windowTitle")->text().endsWith("(Connected)"));
    }

    // The full refresh: queries in order with their pauses, the version
    // request answered by a download, and the copy of the downloaded file.
    void refreshDownloadsAndCopiesTheDatabase()
    {
        // The device database is made from the fixture SQL in the folder and read back as bytes,
        // which the device then serves between the start and end markers when the file is
        // requested.
        build();
        QByteArray file;
        {
            const QString source = folder->filePath("device.db");
            QVERIFY(testdb::exec(source, testdb::fixtureStatements(QFINDTESTDATA("data/devicedb.sql"))));
            QFile db(source);
            QVERIFY(db.open(QIODevice::ReadOnly));
            file = db.readAll();
        }
        device->addReply("<SQ_Ver>", "<^SQ_Ver/9>");
        device->addReply("<Get_SQ_File>", "<SQ_Start>" + file + "<SQ_End>");
        connectToDevice();
        state.outputCountPlusOne = 37;
        // Cleared after the connect, so the comparison starts from the refresh's first command.
        device->clearReceived();

        QPushButton *refresh = child<QPushButton>("btnRefresh");
        bool enabledDuringDownload = true;
        bool refreshingDuringDownload = false;
        bool busyDuringDownload = false;
        QObject watch; // ends the connection with this function
        // The window's flags are sampled when the version request reaches the device, in the
        // middle of the refresh. The watch object is the context, so the connection ends when the
        // function returns.
        connect(device.get(), &FakeDevice::bytesArrived, &watch, [&](int, const QByteArray &bytes) {
            if (bytes.contains("<SQ_Ver>")) {
                enabledDuringDownload = refresh->isEnabled();
                refreshingDuringDownload = window->isRefreshing();
                busyDuringDownload = window->isBusy();
            }
        });
        const SendTimes sent(device.get());
        QElapsedTimer clock;
        clock.start();
        // The click comes back only after the whole refresh, so the time measured around it covers
        // the entire refresh.
        refresh->click();
        const qint64 took = clock.elapsed();

        const QByteArray expected = "<^EchoSplit><^EchoArray><^EchoState><^CardType>/:ScanPortType;<^LoopSplit>"
                                    "Status./*Type;<^VIR><^SIZE><^LOGICVIR><^JOINT><^MAP><^Pic_Sta><^MARGIN>"
                                    "/:ScanPortResolution;AllTemperatureIn!AllTemperatureOut!CheckPJ."
                                    "<SQ_Ver><Get_SQ_File>";
        QCOMPARE(commandsFrom(device->received(), "<^EchoSplit>"), expected);
        const qint64 cardType = sent.of(QStringLiteral("<^CardType>"));
        QVERIFY(cardType >= 0);
        const qint64 scanType = device->arrivalTimes("/:ScanPortType;").value(0) - cardType;
        QVERIFY2(scanType >= 500, qPrintable(pauseText(scanType, "<^CardType>", "/:ScanPortType;")));
        // 500 + 3000 + 1000 + 1000 ms of waits lie before the version request.
        const qint64 versionRequest = device->arrivalTimes("<SQ_Ver>").value(0) - cardType;
        QVERIFY2(versionRequest >= 5500, qPrintable(pauseText(versionRequest, "<^CardType>", "<SQ_Ver>")));
        QVERIFY2(took >= 11400, qPrintable(QString::number(took)));

        QVERIFY(!enabledDuringDownload);
        QVERIFY(refreshingDuringDownload);
        QVERIFY(busyDuringDownload);
        QVERIFY(refresh->isEnabled());
        QVERIFY(!window->isRefreshing());
        QVERIFY(!window->isBusy());
        QVERIFY(!DeviceSession::instance()->manualRefresh);
        // After the copy, the manual-refresh flag and the saved-database flag are both clear
        // again.
        QVERIFY(!DeviceSession::instance()->databaseSaved());
        // The project now holds the device's plan and user rows, with the apostrophe, the percent
        // sign and the Chinese name kept as they were.
        QCOMPARE(testdb::rows(currentProjectPath, "SELECT cpomn_PlanName FROM CPlanOutMatrixName ORDER BY cpomn_ID"),
                 (QStringList{"Morning's plan", "Plan %1", QString::fromUtf8("会议")}));
        QCOMPARE(testdb::rows(currentProjectPath, "SELECT user_Name FROM CUser ORDER BY user_ID"),
                 (QStringList{"admin", "O'Brien"}));
    }

    // Refresh; during its waits the user opens the matrix plans' tour,
    // checks them all and presses Start, which a running copy refuses. The
    // copy replaces the project's five plans with the device's three: the
    // open dialog then lists those, keeps the tick of the one plan still
    // there, and a tour started from it recalls only the device's plans,
    // each for its dwell.
    void refreshThenStartToursOnlyTheDevicesPlans()
    {
        // The registry is made before the window, and the global points at it for the window's
        // use.
        plans.reset(new CPlanMgr);
        g_pPlanMgr = plans.get();
        build();
        // Five plans are put in the project first and the tree reloaded, so the dialog lists five
        // until the copy replaces them.
        QVERIFY(testdb::exec(currentProjectPath,
                             {"INSERT INTO CPlanOutMatrixName (cpomn_ID, cpomn_PlanName) VALUES (1, 'Morning''s plan')",
                              "INSERT INTO CPlanOutMatrixName (cpomn_ID, cpomn_PlanName) VALUES (2, 'Old two')",
                              "INSERT INTO CPlanOutMatrixName (cpomn_ID, cpomn_PlanName) VALUES (3, 'Old three')",
                              "INSERT INTO CPlanOutMatrixName (cpomn_ID, cpomn_PlanName) VALUES (4, 'Old four')",
                              "INSERT INTO CPlanOutMatrixName (cpomn_ID, cpomn_PlanName) VALUES (5, 'Old five')"}));
        window->getPlanTreeWidget()->reloadPlans();
        const QString source = folder->filePath("device.db");
        QVERIFY(testdb::exec(source, testdb::fixtureStatements(QFINDTESTDATA("data/devicedb.sql"))));
        QFile db(source);
        QVERIFY(db.open(QIODevice::ReadOnly));
        device->addReply("<SQ_Ver>", "<^SQ_Ver/9>");
        device->addReply("<Get_SQ_File>", "<SQ_Start>" + db.readAll() + "<SQ_End>");
        connectToDevice();

        CDlgPoll *poll = window->getDlgPoll();
        // The dialog builds its form when it is first shown.
        const auto pollChild = [poll](const char *name) { return poll->findChild<QWidget *>(QLatin1String(name)); };
        const auto box = [&](int row) {
            return qobject_cast<QCheckBox *>(qobject_cast<QTableWidget *>(pollChild("tblPoll"))->cellWidget(row, 0));
        };
        const auto boxTexts = [&] {
            QStringList texts;
            for (int row = 0; row < poll->plans().size(); ++row)
                texts.append(box(row)->text());
            return texts;
        };
        const auto startOrStop = [&] { qobject_cast<QPushButton *>(pollChild("m_pBtnBeginOrStop"))->click(); };
        NoticeCatcher catcher;
        QStringList listedDuringCopy;
        QObject user; // ends the timer with this function
        // The click below blocks for the whole refresh, so this timer fires inside the refresh's
        // waits and plays the user. The user object is its context, so it cannot fire after the
        // function ends.
        QTimer::singleShot(1000, &user, [&] {
            child<QPushButton>("btnPollMatrixPlan")->click();
            listedDuringCopy = poll->plans();
            qobject_cast<QPushButton *>(pollChild("btn_check_all_poll"))->click();
            startOrStop();
        });
        child<QPushButton>("btnRefresh")->click();
        // Opened before the copy had finished, the dialog still listed the project's five plans.
        QCOMPARE(listedDuringCopy.size(), 5);
        QCOMPARE(catcher.notices,
                 QStringList{"Information|A copy of the device's data is running, the tour cannot start until it has "
                             "finished!"});
        QVERIFY(!poll->isTourRunning());
        QVERIFY(poll->isVisible());
        QCOMPARE(poll->plans(), (QStringList{QString::fromUtf8("预案1：Morning's plan"), QString::fromUtf8("预案2：Plan %1"),
                                             QString::fromUtf8("预案3：会议")}));
        // Only the first box keeps its text, since the first plan is the only one still there
        // after the copy.
        QCOMPARE(boxTexts(), (QStringList{"1", "", ""}));

        // With the third plan also checked, the tour recalls plans 1 and 3.
        box(2)->setChecked(true);
        QElapsedTimer clock;
        clock.start();
        QList<QPair<QString, qint64>> recalls;
        QObject listener;
        // Empty notices are ignored, so only plan recalls are timed.
        connect(poll->tourRunner(), &SinglePlanLoopHelper::si_update_notice, &listener, [&](const QString &plan) {
            if (!plan.isEmpty())
                recalls.append({plan, clock.elapsed()});
        });
        device->clearReceived();
        startOrStop();
        QVERIFY(poll->isTourRunning());
        QVERIFY(device->waitForReceived("Recall3.", 1, 60000));
        startOrStop();
        // The wire was cleared just before Start and heartbeats are stripped, so it holds exactly
        // the two recalls in order.
        QCOMPARE(commandsFrom(device->received(), ""), QByteArray("Recall1.Recall3."));
        QCOMPARE(recalls.size(), 2);
        QCOMPARE(recalls.at(0).first, QString::fromUtf8("预案1：Morning's plan"));
        // The first plan's dwell, 5 s, in real time.
        QVERIFY2(recalls.at(1).second - recalls.at(0).second >= 4990,
                 qPrintable(QString::number(recalls.at(1).second - recalls.at(0).second)));
    }

    // The device killed and started again, twice: each time the supervision
    // reconnects, the console asks for the protocol once on the new
    // connection, and its answer re-reads the ports and the walls as a
    // connect does.
    void reconnectAfterAnOutageReadsTheDeviceAgain()
    {
        build();
        LinkTimings fast;
        fast.heartbeatMs = 300;
        fast.supervisionMs = 400;
        fast.connectWaitMs = 50;
        // Short heartbeat and supervision times let the window notice an outage and reconnect
        // within the test's waits.
        window->findChild<CDlgCommunicate *>()->liveClient()->setTimings(fast);
        connectToDevice();
        QCOMPARE(device->count("/^Protocol;"), 1);

        for (int outage = 1; outage <= 2; ++outage) {
            // The connection count is taken before the stop; the reconnect must then bring exactly
            // one more.
            const int connections = device->connectionCount();
            device->stop();
            QTRY_VERIFY_WITH_TIMEOUT(!window->isConnected(), 60000);
            QVERIFY(!CBaseHost::instance()->deviceAlive);
            QVERIFY(device->restart());
            QVERIFY2(device->waitForConnections(connections + 1),
                     qPrintable(QStringLiteral("outage %1: %2 connections, %3 expected")
                                    .arg(outage)
                                    .arg(device->connectionCount())
                                    .arg(connections + 1)));
            const int connection = device->connectionCount();
            // What the new connection carried, heartbeats counted apart.
            const auto seen = [&] {
                const QByteArray wire = device->receivedOn(connection);
                return QStringLiteral("outage %1, connection %2 held %3 heartbeats and: %4")
                    .arg(outage)
                    .arg(connection)
                    .arg(wire.count(kHeartBeat))
                    .arg(QString::fromLatin1(commandsFrom(wire, QByteArray())));
            };
            // Waits until the new connection has carried both the echo and the wall queries, then
            // prints what it did carry if that never happens.
            QVERIFY2(CBaseHost::waitMs(60000,
                                       [&] {
                                           const QByteArray wire = device->receivedOn(connection);
                                           return wire.contains("<^EchoState>") && wire.contains("<^MARGIN>");
                                       }),
                     qPrintable(seen()));
            // Heartbeats go on and are answered: nothing asks again.
            const auto beats = [&] { return device->receivedOn(connection).count(kHeartBeat); };
            const int before = beats();
            // Three further heartbeats show the link has settled, so a second protocol request
            // would have been seen by now.
            QVERIFY2(CBaseHost::waitMs(60000, [&] { return beats() >= before + 3; }), qPrintable(seen()));
            const QByteArray wire = device->receivedOn(connection);
            QVERIFY2(wire.count("/^Protocol;") == 1, qPrintable(seen()));
            // The protocol request comes before the port scan, because its answer is what starts
            // the re-read.
            QVERIFY2(wire.indexOf("/^Protocol;") < wire.indexOf("/:ScanPortType;"), qPrintable(seen()));
            for (const QByteArray &query : {QByteArray("<^CardType>"), QByteArray("/:ScanPortType;"),
                                            QByteArray("/:ScanPortResolution;"),
                                            QByteArray("<^VIR><^SIZE><^LOGICVIR><^JOINT><^MAP><^Pic_Sta><^MARGIN>")})
                QVERIFY2(wire.count(query) == 1, qPrintable(query + " once, but " + seen()));
            QVERIFY(window->isConnected());
            QVERIFY(CBaseHost::instance()->deviceAlive);
        }
    }

    void refreshIsRefused_data()
    {
        QTest::addColumn<bool>("connected");
        QTest::addColumn<QString>("notice");
        QTest::newRow("no link") << false
                                 << "Warning|No connection to the host device to refresh!Please connect host devices.";
        QTest::newRow("tour running")
            << true << "Information|Matrix or Splicing Plan is under a state of round tour, can't do this!";
    }
    // In both rows the refresh shows only its notice: nothing reaches the device within 200 ms,
    // and the button stays enabled.
    void refreshIsRefused()
    {
        QFETCH(bool, connected);
        QFETCH(QString, notice);
        build();
        if (connected) {
            connectToDevice();
            window->getDlgPoll()->tourRunner()->startOrStop({{QStringLiteral("预案1：A"), 5, 1, 1}}, true, 0, false);
        }
        device->clearReceived();
        NoticeCatcher catcher;
        child<QPushButton>("btnRefresh")->click();
        QCOMPARE(catcher.notices, QStringList{notice});
        CBaseHost::waitMs(200);
        QCOMPARE(commandsFrom(device->received(), ""), QByteArray());
        QVERIFY(child("btnRefresh")->isEnabled());
    }

    // The period comes from the output count plus one: 19 gives 5000 ms, 37 gives 8000, 73 gives
    // 10000, 145 gives 20000 and 289 gives 40000.
    void lockoutPeriodFollowsTheOutputCount_data()
    {
        QTest::addColumn<int>("outputsPlusOne");
        QTest::addColumn<int>("period");
        QTest::newRow("36 outputs") << 37 << 8000;
        QTest::newRow("72 outputs") << 73 << 10000;
        QTest::newRow("144 outputs") << 145 << 20000;
        QTest::newRow("288 outputs") << 289 << 40000;
        QTest::newRow("18 outputs") << 19 << 5000;
    }
    void lockoutPeriodFollowsTheOutputCount()
    {
        QFETCH(int, outputsPlusOne);
        QFETCH(int, period);
        build();
        state.outputCountPlusOne = outputsPlusOne;
        emit window->si_updateBtnRefreshTimer();
        QVERIFY(!child("btnRefresh")->isEnabled());
        QTimer *lockout = nullptr;
        // The lock-out timer has no name, so it is the active timer with the expected interval; if
        // there are several, the last one found is used.
        for (QTimer *timer : window->findChildren<QTimer *>()) {
            if (timer->isActive() && timer->interval() == period)
                lockout = timer;
        }
        QVERIFY(lockout);
        // The lock-out is a repeating timer, not a single-shot.
        QVERIFY(!lockout->isSingleShot());
    }

    // The period runs in real time.
    void lockoutEndsAfterItsPeriod()
    {
        // 19 gives the 5000 ms period, and 4750 is 95 % of it.
        build();
        state.outputCountPlusOne = 19;
        QElapsedTimer clock;
        clock.start();
        emit window->si_updateBtnRefreshTimer();
        QPushButton *refresh = child<QPushButton>("btnRefresh");
        QVERIFY(!refresh->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(refresh->isEnabled(), 60000);
        // A coarse timer may fire up to 5 % early.
        QVERIFY2(clock.elapsed() >= 4750, qPrintable(QString::number(clock.elapsed())));
    }

    // The title is only shown: the connected flag follows the link state.
    void titleIsOnlyADisplay()
    {
        // Setting a title that ends in the connected text leaves the host's connected flag alone;
        // only the link event sets it, and a false event also clears the device-alive flag and
        // enables the connect button again.
        build();
        CBaseHost *host = CBaseHost::instance();
        host->connected = false;
        window->setWindowTitleText("Lumarion_4WP V4.2.4(0728)(Connected)");
        QCOMPARE(child<QLabel>("label_windowTitle")->text(), QStringLiteral("Lumarion_4WP V4.2.4(0728)(Connected)"));
        QVERIFY(!host->connected);

        emit LinkEvents::instance()->si_connectedChanged(true);
        QVERIFY(host->connected);
        QVERIFY(window->isConnected());
        host->deviceAlive = true;
        emit LinkEvents::instance()->si_connectedChanged(false);
        QVERIFY(!host->connected);
        QVERIFY(!host->deviceAlive);
        QVERIFY(child("connectCPUButton")->isEnabled());
        QVERIFY(!child("disconnectCPULabel")->isEnabled());
    }

    // The disconnect drops the link and adds the edits to the local copy's version.
    void disconnectAddsTheEditsToTheVersion()
    {
        // The storage database is seeded from the fixture, and three edits are counted before the
        // disconnect.
        build();
        QVERIFY(testdb::exec(storageDatabasePath, testdb::fixtureStatements(QFINDTESTDATA("data/devicedb.sql"))));
        connectToDevice();
        window->addDeviceDataChanges(3);
        child<QPushButton>("disconnectCPUButton")->click();
        QTRY_VERIFY_WITH_TIMEOUT(!window->isConnected(), 30000);
        QVERIFY(!linkConnected);
        QCOMPARE(window->deviceDataChanges(), 0);
        // After the disconnect the edit count is 0 and the stored version reads "10".
        QCOMPARE(testdb::rows(storageDatabasePath, "SELECT version FROM database_ver"), QStringList{"10"});
        QVERIFY(child("connectCPUButton")->isEnabled());
    }

    // The IP and user labels add their fixed prefixes and spacing to the values given.
    void labelsOfTheLoginAndUser()
    {
        build();
        window->setCurrentIPLabel("127.0.0.1", "6000");
        QCOMPARE(child<QLabel>("label_CurrentIP")->text(), QStringLiteral("   IP: 127.0.0.1  Port: 6000"));
        emit window->si_setLblCurrentUser("ADMIN");
        QCOMPARE(child<QLabel>("lblCurrentUser")->text(), QStringLiteral("  Current User:ADMIN"));
        // Marking the connect button as connected disables it, selects the first connection tab
        // and gives the button the connect icon.
        window->setConnectButtonConnected();
        QVERIFY(!child("connectCPUButton")->isEnabled());
        QVERIFY(child<MenuButtonWidget>("tab_cxn_1")->selected);
        QVERIFY(child("connectCPUButton")->styleSheet().contains(":/images/icon/connect/connect.png"));
    }
};

QTEST_MAIN(TestWidgetConnect)
#include "tst_widgetconnect.moc"
