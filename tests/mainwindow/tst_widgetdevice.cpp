// The main window's copy of the device database into the project: which
// project tables it fills from the fixture, where a broken table stops it,
// that a running tour refuses it, and how the console's own edits raise the
// local copy's version.

#include "apppaths.h"
#include "cbasehost.h"
#include "cdlgpoll.h"
#include "ctreewidgetsignal.h"
#include "devicedbfixture.h"
#include "devicesession.h"
#include "mainwindowfixture.h"
#include "runtimestate.h"
#include "testappfolder.h"
#include "widget.h"

#include <QLineEdit>
#include <QtTest>

#include <memory>

// Each test gets a fresh application folder and main window from init; cleanup deletes the window
// before the folder, so the window never outlives the files it was built on.
class TestWidgetDevice : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestAppFolder> folder;
    std::unique_ptr<Widget> window;
    // Owned by the fixture for the whole run; the global runtime-state pointer is aimed at it in
    // initTestCase and cleared only in cleanupTestCase.
    RuntimeState state;

    // Loads the fixture SQL into the local device copy at storageDatabasePath, then runs `extra`;
    // for example, {"DROP TABLE user_msg"} drops that table only after the fixture has created it.
    // On failure the message carries the error text that testdb::exec filled in.
    void buildDevice(const QStringList &extra = {})
    {
        QString error;
        QVERIFY2(testdb::exec(storageDatabasePath,
                              testdb::fixtureStatements(QFINDTESTDATA("data/devicedb.sql")) + extra, &error),
                 qPrintable(error));
    }
    // Rows come back as column values joined by '|', as the expected lists show: "1|Morning's
    // plan" is cpomn_ID 1 and its name.
    QStringList project(const QString &statement) const
    {
        return testdb::rows(currentProjectPath, statement);
    }
    // Project rows the copy must replace.
    void seedProject()
    {
        // Every seeded row is marked 'stale' (the user is 'old' with ID 2), so a test can tell
        // whether the copy reached a table by checking whether that marker is still there.
        QVERIFY(testdb::exec(currentProjectPath,
                             {"INSERT INTO CPlanOutMatrixName (cpomn_ID, cpomn_PlanName) VALUES (9, 'stale')",
                              "INSERT INTO CPlanJointName (cpjn_PlanJointName) VALUES ('stale')",
                              "INSERT INTO CCentralControlData (ID, Name) VALUES (9, 'stale')",
                              "INSERT INTO CIPControlData (ID, Name) VALUES (9, 'stale')",
                              "INSERT INTO CUser (user_ID, user_Name, user_MemoryPassword) VALUES (2, 'old', 1)"}));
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
        // The folder is applied to the process before the Widget is built, so the window is
        // created against this test's folder.
        folder.reset(new TestAppFolder);
        QVERIFY(folder->isValid());
        folder->applyToProcess();
        window.reset(new Widget);
        // The host's port list and the session's database flags are singletons, so they are reset
        // here to keep one test's ports or saved flag from reaching the next.
        CBaseHost::instance()->portEntries.clear();
        DeviceSession::instance()->clearDatabaseFlags();
    }
    void cleanup()
    {
        window.reset();
        folder.reset();
    }
    void cleanupTestCase()
    {
        g_pRuntimeState = nullptr;
    }

    void copyFillsTheProjectTables()
    {
        buildDevice();
        seedProject();
        // The saved flag is raised first, so the assertion after the copy can show that the copy
        // clears it.
        DeviceSession::instance()->markDatabaseSaved();
        NoticeCatcher notices;
        window->syncDeviceDatabase();

        QVERIFY(notices.notices.isEmpty());
        QVERIFY(!DeviceSession::instance()->databaseSaved()); // each download is copied once
        // The expected names include an apostrophe, a literal "%1" and non-ASCII text, so the copy
        // must carry them into the project unchanged.
        QCOMPARE(project("SELECT cpomn_ID, cpomn_PlanName FROM CPlanOutMatrixName ORDER BY cpomn_ID"),
                 (QStringList{"1|Morning's plan", "2|Plan %1", QString::fromUtf8("3|会议")}));
        QCOMPARE(project("SELECT cpjn_PlanJointName, cpjn_PlanJointID, cpjn_SceneName, cpjn_SceneIndex "
                         "FROM CPlanJointName ORDER BY cpjn_ID"),
                 (QStringList{"Wall one's plan|1|Screen Wall1|1", "Second|2|Screen Wall1|1",
                              "Two A|4|Screen Wall2|2", "Four|5|Screen Wall4|4"}));
        QCOMPARE(project("SELECT ID, Type, Name, Cmd FROM CCentralControlData ORDER BY ID"),
                 (QStringList{"1|0|Projector 'on'|PWR ON", "2|1|Lights|0xFF,0x01"}));
        QCOMPARE(project("SELECT ID, Name, URL FROM CIPControlData ORDER BY ID"),
                 (QStringList{"1|Gate cam|rtsp://127.0.0.1:8554/gate", "2|Dock's cam|rtsp://127.0.0.1:8554/dock"}));
        // User 2 was seeded as 'old', so "O'Brien" here shows the copy replaced the seeded row
        // rather than adding next to it.
        QCOMPARE(project("SELECT user_ID, user_Name, user_Type, user_MemoryPassword FROM CUser ORDER BY user_ID"),
                 (QStringList{"1|admin|Administrators|0", "2|O'Brien|User|1"}));
    }

    // Wall 2 without a name: its plans and those of the walls after it stay out.
    void unnamedWallEndsTheSplicePlans()
    {
        buildDevice();
        // Emptying this field is the only difference from the full copy; of the four splice rows
        // there, only the two with scene index 1 remain.
        window->findChild<QLineEdit *>("m_pLEdtCenterScreen")->setText(QString());
        window->syncDeviceDatabase();
        QCOMPARE(project("SELECT cpjn_PlanJointName, cpjn_SceneIndex FROM CPlanJointName ORDER BY cpjn_ID"),
                 (QStringList{"Wall one's plan|1", "Second|1"}));
    }

    // Where a table cannot be read the copy stops, with or without a notice,
    // and the tables it did not reach keep their rows.
    void brokenTableStopsTheCopy_data()
    {
        // Each row drops one device table and gives the expected notices as "Title|text", plus the
        // matrix plan and user rows that must remain. Whether matrix plans are still 'stale' or
        // already new shows whether the copy stopped before or after that table.
        QTest::addColumn<QString>("dropped");
        QTest::addColumn<QStringList>("notices");
        QTest::addColumn<QStringList>("matrixPlans");
        QTest::addColumn<QStringList>("users");
        const QStringList stalePlans{"9|stale"};
        const QStringList newPlans{"1|Morning's plan", "2|Plan %1", QString::fromUtf8("3|会议")};
        const QStringList oldUsers{"2|old"};
        QTest::newRow("inputs") << "input_msg" << QStringList{"Warning|INPUT_MSG SQL ERROR "} << stalePlans
                                << oldUsers;
        QTest::newRow("outputs") << "output_msg" << QStringList{"Warning|OUTPUT_MSG SQL ERROR "} << stalePlans
                                 << oldUsers;
        QTest::newRow("matrix plans") << "matrix_plan" << QStringList{"Warning|MATRIX_PLAN SQL ERROR "}
                                      << stalePlans << oldUsers;
        // Here matrix plans are already new, so they are written before the wall-4 splice plans
        // are read; the notice quotes the failing query rather than a fixed message.
        QTest::newRow("splice plans of wall 4")
            << "splice_4_plan" << QStringList{"Warning|SELECT * FROM splice_4_plan"} << newPlans << oldUsers;
        // Both the IP sources row and the users row expect new plans, old users and no notice: the
        // copy stops without telling the user.
        QTest::newRow("ip sources, silently") << "ipc_msg" << QStringList() << newPlans << oldUsers;
        QTest::newRow("users, silently") << "user_msg" << QStringList() << newPlans << oldUsers;
    }
    void brokenTableStopsTheCopy()
    {
        QFETCH(QString, dropped);
        QFETCH(QStringList, notices);
        QFETCH(QStringList, matrixPlans);
        QFETCH(QStringList, users);
        buildDevice({"DROP TABLE " + dropped});
        seedProject();
        NoticeCatcher catcher;
        window->syncDeviceDatabase();
        QCOMPARE(catcher.notices, notices);
        QCOMPARE(project("SELECT cpomn_ID, cpomn_PlanName FROM CPlanOutMatrixName ORDER BY cpomn_ID"), matrixPlans);
        QCOMPARE(project("SELECT user_ID, user_Name FROM CUser"), users);
        // Only the splice case checks these tables: even though walls before wall 4 read fine, the
        // joint and central-control tables keep their 'stale' rows.
        if (dropped == "splice_4_plan") {
            QCOMPARE(project("SELECT cpjn_PlanJointName FROM CPlanJointName"), QStringList{"stale"});
            QCOMPARE(project("SELECT Name FROM CCentralControlData"), QStringList{"stale"});
        }
    }

    // A copy that finds a tour running is refused before it changes
    // anything: the tour recalls the plans of the tree, which must go on
    // matching the plan tables.
    void copyDuringATourChangesNothing()
    {
        buildDevice();
        seedProject();
        // Five known plans (IDs 11 to 15) replace the seeded one, so the plan tree can be checked
        // for exactly five items before the tour starts.
        QVERIFY(testdb::exec(currentProjectPath,
                             {"DELETE FROM CPlanOutMatrixName",
                              "INSERT INTO CPlanOutMatrixName (cpomn_ID, cpomn_PlanName) VALUES (11, 'A'), (12, 'B'), "
                              "(13, 'C'), (14, 'D'), (15, 'E')"}));
        const QStringList tables{"CPlanOutMatrixName", "CPlanJointName", "CCentralControlData", "CIPControlData",
                                 "CUser", "CInputItem"};
        // A snapshot of every table the copy could touch, one line per table, so a single
        // comparison detects any change.
        auto contents = [&] {
            QStringList rows;
            for (const QString &table : tables)
                rows << table + ": " + project("SELECT * FROM " + table + " ORDER BY rowid").join(" / ");
            return rows;
        };
        // The window is destroyed before RunRegistries exists and rebuilt inside its scope, so the
        // new window's plan tree registers its plans there.
        window.reset();
        {
            RunRegistries run; // the plan tree keeps its plans in the registry
            window.reset(new Widget);
            // The copy would name input 1 after the device's first input.
            CBaseHost::instance()->portEntries = QStringList{"<Port /1/In/HDMI/V1/V2>"};
            auto labels = [] {
                QStringList texts;
                for (const QTreeWidgetItem *item : g_pPlanMgr->matrixPlanItems)
                    texts << item->text(0);
                return texts;
            };
            QCOMPARE(labels().size(), 5);

            linkConnected = true;
            // Selecting all plans and pressing start runs a tour over the five matrix plans; the
            // assertion below makes sure it is running before the copy is tried.
            window->findChild<QPushButton *>("btnPollMatrixPlan")->click();
            CDlgPoll *poll = window->getDlgPoll();
            poll->findChild<QPushButton *>("btn_check_all_poll")->click();
            poll->findChild<QPushButton *>("m_pBtnBeginOrStop")->click();
            QVERIFY(poll->isTourRunning());

            const QStringList before = contents();
            const QStringList labelsBefore = labels();
            // Because the port list would rename input 1, checking this label afterwards shows
            // that the refusal also leaves the signal tree alone.
            const QString firstInput = window->getSignalTreeWidget()->topLevelItem(0)->text(0);
            // The saved flag is set as in the full copy, so the refusal cannot be put down to a
            // copy that was never due.
            DeviceSession::instance()->markDatabaseSaved();
            NoticeCatcher notices;
            window->syncDeviceDatabase();

            QCOMPARE(notices.notices,
                     QStringList{"Information|Matrix or Splicing Plan is under a state of round tour, can't do this!"});
            QCOMPARE(contents(), before);
            QCOMPARE(labels(), labelsBefore);
            QCOMPARE(window->getSignalTreeWidget()->topLevelItem(0)->text(0), firstInput);

            // The tour is stopped and the window destroyed while still inside the scope, before
            // RunRegistries is torn down.
            poll->stopTours();
            poll->hide();
            linkConnected = false;
            CBaseHost::instance()->portEntries.clear();
            window.reset();
        }
        // Points the global back at the fixture's state after the scope, so later tests run
        // against it again.
        g_pRuntimeState = &state;
    }

    // No device copy is built here: the sync shows no notice, leaves the project as seeded, does
    // not create the file, and importing users reports failure.
    void missingLocalCopyShowsNothing()
    {
        seedProject();
        NoticeCatcher catcher;
        window->syncDeviceDatabase();
        QVERIFY(catcher.notices.isEmpty());
        QCOMPARE(project("SELECT cpomn_PlanName FROM CPlanOutMatrixName"), QStringList{"stale"});
        QVERIFY(!QFileInfo::exists(storageDatabasePath));
        QVERIFY(!window->importDeviceUsers());
    }

    // Each edit raises the version once, whether the save, the disconnect
    // or both add the count.
    void editsRaiseTheVersionOnce()
    {
        buildDevice();
        auto version = [] { return testdb::rows(storageDatabasePath, "SELECT version FROM database_ver"); };
        // Worked through: with the fixture at version 9, a count of 3 committed once gives 10, not
        // 12, and resets the count to 0; a second commit with a zero count leaves 10; one more
        // edit and commit gives 11.
        window->addDeviceDataChanges(3);
        window->commitDeviceDataChanges(); // a project save
        QCOMPARE(version(), QStringList{"10"});
        QCOMPARE(window->deviceDataChanges(), 0);
        window->commitDeviceDataChanges(); // the disconnect after it
        QCOMPARE(version(), QStringList{"10"});
        window->addDeviceDataChanges();
        window->commitDeviceDataChanges();
        QCOMPARE(version(), QStringList{"11"});
    }

    // A copy whose version cannot be written keeps the count for later.
    void unreadableVersionKeepsTheCount()
    {
        // Without the version table the commit cannot raise the version, so it warns and keeps the
        // count of 2 for a later commit.
        buildDevice({"DROP TABLE database_ver"});
        NoticeCatcher catcher;
        window->addDeviceDataChanges(2);
        window->commitDeviceDataChanges();
        QCOMPARE(catcher.notices, QStringList{"Warning|Cannot obtain version infomation from the database"});
        QCOMPARE(window->deviceDataChanges(), 2);
    }

    void clearTableEmptiesOnlySchemaTables()
    {
        seedProject();
        window->clearTable("CIPControlData");
        // A name that is not a schema table, such as one carrying a second statement, empties
        // nothing: CUser keeps 'old' and CPlanJointName is not dropped.
        window->clearTable("CUser; DROP TABLE CPlanJointName");
        QVERIFY(project("SELECT * FROM CIPControlData").isEmpty());
        QCOMPARE(project("SELECT user_Name FROM CUser"), QStringList{"old"});
        QCOMPARE(project("SELECT cpjn_PlanJointName FROM CPlanJointName"), QStringList{"stale"});
    }
};

QTEST_MAIN(TestWidgetDevice)
#include "tst_widgetdevice.moc"
