// The widget-free part of the device database copy: reading the local copy,
// matching port names to the last port scan, the user import and the
// version count, against a real SQLite file built from the fixture.

#include "cdatabaseproject.h"
#include "devicedatabasecopy.h"
#include "devicedbfixture.h"
#include "testappfolder.h"

#include <QFileInfo>
#include <QtTest>

#include <memory>

using namespace DeviceDatabaseCopy;

// init gives each test a fresh temporary folder, so a table dropped or a row added by one test
// never reaches another. The device file exists only once buildDevice has run.
class TestDeviceDatabaseCopy : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestAppFolder> folder;
    QString devicePath;
    QString projectPath;

    // The extra statements run after the fixture, so they can drop its tables or add rows to them.
    // A failing QVERIFY2 marks the test failed but returns from this helper only.
    void buildDevice(const QStringList &extra = {})
    {
        QString error;
        QVERIFY2(testdb::exec(devicePath, testdb::fixtureStatements(QFINDTESTDATA("data/devicedb.sql")) + extra, &error),
                 qPrintable(error));
    }

private slots:
    void init()
    {
        folder.reset(new TestAppFolder);
        QVERIFY(folder->isValid());
        devicePath = folder->filePath("kelvor.vjm");
        projectPath = folder->filePath("project.VJM");
    }
    void cleanup()
    {
        folder.reset();
    }

    // Rows are taken by port; a port without row keeps its place in the count.
    void portNamesFollowTheScan()
    {
        const QList<IdName> rows{{"1", "one"}, {"2", "two"}, {"3", "three"}};
        // The entries are scanned ports in the form "<Port /number/In or Out/type/…>"; the rows
        // are looked up by port number used as id.
        const QStringList entries{"<Port /3/In/HDMI/V1/V2>", "<Port /2/Out/DVI/V1/V2>", "<Port /9/In/SDI/V1/V2>",
                                  "<Port /5/Out/PJ-HDMI/V1/V2>", "<Port /1/In/VGA/V1/V2>", "<Port /6/Out/Browse/V1/V2>",
                                  "<Port /0/In/VGA/V1/V2>", "<Port /7/Out/Unknown/V1/V2>", "<Port /3/Out/HDMI/V1/V2>"};

        // The inputs come in the order 3, 9, 1, 0. Port 3 finds "three" at place 0, port 9 has no
        // row but takes place 1, and port 1 finds "one" at place 2. Port 0 has no row either, so
        // only two names come back.
        const QList<PortName> inputs = inputNames(entries, rows);
        QCOMPARE(inputs.size(), 2);
        QCOMPARE(inputs.at(0).index, 0);
        QCOMPARE(inputs.at(0).row.name, QStringLiteral("three"));
        QCOMPARE(inputs.at(1).index, 2); // port 9 had no row but holds place 1
        QCOMPARE(inputs.at(1).row.name, QStringLiteral("one"));

        // Splice, preview and unknown outputs neither get a name nor count.
        const QList<PortName> outputs = outputNames(entries, rows);
        // The outputs that count are port 2 (DVI) at place 0 and port 3 (HDMI) at place 1. The
        // PJ-HDMI, Browse and Unknown entries in between do not move port 3 to a later place.
        QCOMPARE(outputs.size(), 2);
        QCOMPARE(outputs.at(0).index, 0);
        QCOMPARE(outputs.at(0).row.name, QStringLiteral("two"));
        QCOMPARE(outputs.at(1).index, 1);
        QCOMPARE(outputs.at(1).row.id, QStringLiteral("3"));
    }

    void readsEveryTable()
    {
        buildDevice();
        const Contents device = read(devicePath);
        // Table::None means every table was read; the names with quotes check that quoted text
        // from the fixture comes back intact.
        QCOMPARE(int(device.failed), int(Table::None));
        QCOMPARE(device.inputs.size(), 3);
        QCOMPARE(device.inputs.at(0).name, QStringLiteral("Camera 'North'"));
        QCOMPARE(device.matrixPlans.size(), 3);
        QCOMPARE(device.splicePlans.size(), 4);
        QCOMPARE(device.splicePlans.at(2).wall, 2);
        QCOMPARE(device.controlCommands.at(0).name, QStringLiteral("Projector 'on'"));
        QCOMPARE(device.ipSources.at(1).url, QStringLiteral("rtsp://127.0.0.1:8554/dock"));
        QCOMPARE(device.users.at(1).name, QStringLiteral("O'Brien"));
    }

    void readingStopsAtTheFirstMissingTable_data()
    {
        QTest::addColumn<QString>("dropped");
        QTest::addColumn<int>("failed");
        QTest::addColumn<QString>("statement");
        // Each row lists the dropped table, the table that read() should report as failed, and the
        // failed statement text. Only the third-wall row expects that text; the others expect it
        // empty.
        QTest::newRow("inputs") << "input_msg" << int(Table::Inputs) << QString();
        QTest::newRow("matrix plans") << "matrix_plan" << int(Table::MatrixPlans) << QString();
        QTest::newRow("third wall") << "splice_3_plan" << int(Table::SplicePlans) << "SELECT * FROM splice_3_plan";
        QTest::newRow("ip sources") << "ipc_msg" << int(Table::IpSources) << QString();
    }
    void readingStopsAtTheFirstMissingTable()
    {
        QFETCH(QString, dropped);
        QFETCH(int, failed);
        QFETCH(QString, statement);
        buildDevice({"DROP TABLE " + dropped});
        const Contents device = read(devicePath);
        QCOMPARE(int(device.failed), failed);
        QCOMPARE(device.failedStatement, statement);
        // The Table values follow the reading order, so the table just before the failed one has
        // been read. In every row the users stay empty, because reading never gets past the
        // failing table.
        QVERIFY(!device.has(Table(failed)));
        QVERIFY(device.has(Table(failed - 1)));
        QVERIFY(device.users.isEmpty());
    }

    void missingCopyIsNeitherReadNorCreated()
    {
        // With no file present, every call fails without creating it, where an SQLite open would
        // otherwise leave an empty file behind.
        QCOMPARE(int(read(devicePath).failed), int(Table::LocalCopy));
        QList<DeviceUser> users;
        QVERIFY(!readUsers(devicePath, &users));
        QCOMPARE(int(addToVersion(devicePath, 3)), int(VersionUpdate::NotOpened));
        QVERIFY(!QFileInfo::exists(devicePath));
    }

    void versionAddsTheIncrement()
    {
        buildDevice();
        int version = 0;
        // The fixture stores version 7, and 7 + 3 = 10; the new value both comes back through the
        // pointer and is written to row 1.
        QCOMPARE(int(addToVersion(devicePath, 3, &version)), int(VersionUpdate::Updated));
        QCOMPARE(version, 10);
        QCOMPARE(testdb::rows(devicePath, "SELECT version FROM database_ver WHERE id = 1"), QStringList{"10"});
        // Nothing to add: the file is not even opened.
        QCOMPARE(int(addToVersion(folder->filePath("absent.vjm"), 0)), int(VersionUpdate::Unchanged));

        // Once the version table is dropped, the file still opens but cannot be read, which is
        // reported as Unreadable rather than NotOpened.
        QVERIFY(testdb::exec(devicePath, {"DROP TABLE database_ver"}));
        QCOMPARE(int(addToVersion(devicePath, 1)), int(VersionUpdate::Unreadable));
    }

    // The remembered user stays remembered; user 1 is the administrator.
    void usersReplaceTheProjectUsers_data()
    {
        // The last column is user_MemoryPassword. It is 1 for user 2 only when the project's old
        // user 2 was remembered, and it is always 0 for the administrator.
        QTest::addColumn<QString>("remembered");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("user 2 remembered")
            << "2" << QStringList{"1|admin|pw'1|Administrators|1,1,1|1,2|1,2|0", "2|O'Brien|secret|User|1,0|1|2|1"};
        QTest::newRow("nobody remembered")
            << "0" << QStringList{"1|admin|pw'1|Administrators|1,1,1|1,2|1,2|0", "2|O'Brien|secret|User|1,0|1|2|0"};
    }
    void usersReplaceTheProjectUsers()
    {
        QFETCH(QString, remembered);
        QFETCH(QStringList, expected);
        buildDevice();
        {
            // The inner scope closes and destroys the project before testdb::rows opens the same
            // file read-only. User 7 must be gone afterwards, since the import replaces every
            // project user.
            CDataBaseProject project(projectPath);
            QVERIFY(project.execBound("INSERT INTO CUser (user_ID, user_Name, user_MemoryPassword) VALUES (?, ?, ?)",
                                      {2, "old", remembered == "2" ? 1 : 0}));
            QVERIFY(project.execBound("INSERT INTO CUser (user_ID, user_Name) VALUES (?, ?)", {7, "gone"}));
            QList<DeviceUser> users;
            QVERIFY(readUsers(devicePath, &users));
            QVERIFY(importUsers(project, users));
            project.close();
        }
        QCOMPARE(testdb::rows(projectPath, "SELECT user_ID, user_Name, user_Password, user_Type, user_Limit, "
                                           "user_TreeLimit, user_OutputLimit, user_MemoryPassword FROM CUser "
                                           "ORDER BY user_ID"),
                 expected);
    }

    // A user the project refuses leaves the old users in place.
    void refusedUserKeepsTheOldUsers()
    {
        // The extra row repeats user id 2, so three users are read, the import is refused as a
        // whole, and "keeper" survives.
        buildDevice({"INSERT INTO user_msg VALUES (2, 'twin', 'x', '', '', '')"});
        CDataBaseProject project(projectPath);
        QVERIFY(project.execBound("INSERT INTO CUser (user_ID, user_Name) VALUES (?, ?)", {5, "keeper"}));
        QList<DeviceUser> users;
        QVERIFY(readUsers(devicePath, &users));
        QCOMPARE(users.size(), 3);
        QVERIFY(!importUsers(project, users));
        project.close();
        QCOMPARE(testdb::rows(projectPath, "SELECT user_ID, user_Name FROM CUser"), QStringList{"5|keeper"});
    }

    void onlyProjectTablesAreEmptied()
    {
        CDataBaseProject project(projectPath);
        QVERIFY(project.execBound("INSERT INTO CIPControlData (ID, Name, URL) VALUES (?, ?, ?)", {1, "a", "b"}));
        // A name carrying further SQL and the SQLite catalogue are both refused. Only the project
        // table is emptied, and CUser still answers a count of 0, where a dropped table would give
        // an "ERROR" row instead.
        QVERIFY(!clearTable(*project.query, "CIPControlData where 1=0; DROP TABLE CUser"));
        QVERIFY(!clearTable(*project.query, "sqlite_master"));
        QVERIFY(clearTable(*project.query, "CIPControlData"));
        project.close();
        QVERIFY(testdb::rows(projectPath, "SELECT * FROM CIPControlData").isEmpty());
        QVERIFY(testdb::rows(projectPath, "SELECT count(*) FROM CUser") == QStringList{"0"});
    }
};

QTEST_MAIN(TestDeviceDatabaseCopy)
#include "tst_devicedatabasecopy.moc"
