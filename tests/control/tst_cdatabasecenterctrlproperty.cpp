/*
 * Tests CDataBaseCenterCtrlProperty, the registry of central-control projects, on a real SQLite
 * file. A new file gets its table, and reopening the file keeps the old rows. Project names act as
 * keys: adding a name twice is refused, while updating or deleting a name with no row still
 * returns true. Quotes in names and values are stored exactly as given. A handle with no file, or
 * with a path whose folders do not exist, refuses every call.
 */
#include <QtTest>

#include "cdatabasecenterctrlproperty.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

// The registry of central-control projects on a real SQLite file.
class tst_CDataBaseCenterCtrlProperty : public QObject
{
    Q_OBJECT

private:
    // "name|host|device" per row, read on a connection of the test's own.
    static QStringList rowsOf(const QString &path)
    {
        QStringList rows;
        {
            // The connection has its own name, so reading does not use the registry's connection.
            // The inner block destroys `db` and `query` before removeDatabase, which Qt needs so
            // that the connection is no longer in use.
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "registryReader");
            db.setDatabaseName(path);
            if (db.open()) {
                QSqlQuery query(db);
                // Ordering by cccp_ID gives the rows in insertion order, so updates do not reorder
                // the expected list.
                query.exec("SELECT cccp_ProjectName, cccp_HostIP, cccp_DeviceID FROM CCenterCtrlProperty ORDER BY cccp_ID");
                while (query.next())
                    rows << query.value(0).toString() + "|" + query.value(1).toString() + "|" + query.value(2).toString();
            }
        }
        // Removing the name lets the next call add a connection with the same name again.
        QSqlDatabase::removeDatabase("registryReader");
        return rows;
    }

private slots:
    void newFileGetsTheTableAndKeepsItsRows();
    void namesAreKeysAndQuotesStay();
    void handleWithoutFileRefusesEverything();
};

void tst_CDataBaseCenterCtrlProperty::newFileGetsTheTableAndKeepsItsRows()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("registry.db");
    {
        CDataBaseCenterCtrlProperty registry(path);
        // The constructor alone creates the file, before any row is added.
        QVERIFY(QFileInfo::exists(path));
        QVERIFY(registry.addProject("Hall", "127.0.0.1", "7"));
        registry.close();
    }
    // Reopened: the failing CREATE TABLE is ignored and the row stays.
    CDataBaseCenterCtrlProperty again(path);
    // The second handle appends to the table the first handle made.
    QVERIFY(again.addProject("Lobby", "127.0.0.2", "8"));
    again.close();
    QCOMPARE(rowsOf(path), (QStringList{"Hall|127.0.0.1|7", "Lobby|127.0.0.2|8"}));
}

void tst_CDataBaseCenterCtrlProperty::namesAreKeysAndQuotesStay()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("registry.db");
    CDataBaseCenterCtrlProperty registry(path);
    // The apostrophes check that names reach the database intact rather than breaking the
    // statement text.
    const QString tricky = QStringLiteral("O'Neil's rig");
    QVERIFY(registry.addProject(tricky, "127.0.0.1", "1"));
    QVERIFY(registry.addProject("Hall", "127.0.0.9", "9"));
    QVERIFY(!registry.addProject(tricky, "127.0.0.5", "5"));   // already registered
    QVERIFY(registry.setProjectHostIP(tricky, "127.0.0.3"));
    QVERIFY(registry.setProjectDeviceID(tricky, "it's 3"));
    // A name with no row counts as success, the same as for deleting "Nobody" below.
    QVERIFY(registry.setProjectHostIP("Nobody", "127.0.0.4")); // no row: still true
    QVERIFY(registry.setProjectDeviceID("Nobody", "4"));
    QVERIFY(registry.deleteProject("Nobody"));
    QCOMPARE(rowsOf(path), (QStringList{tricky + "|127.0.0.3|it's 3", "Hall|127.0.0.9|9"}));
    QVERIFY(registry.deleteProject(tricky));
    QCOMPARE(rowsOf(path), QStringList{"Hall|127.0.0.9|9"});
    registry.close();
}

void tst_CDataBaseCenterCtrlProperty::handleWithoutFileRefusesEverything()
{
    // Built from a null parent instead of a path, so the handle has no database at all.
    CDataBaseCenterCtrlProperty empty(static_cast<QObject *>(nullptr));
    QVERIFY(!empty.addProject("a", "b", "c"));
    QVERIFY(!empty.deleteProject("a"));
    QVERIFY(!empty.setProjectHostIP("a", "b"));
    QVERIFY(!empty.setProjectDeviceID("a", "b"));

    QTemporaryDir dir;
    // The parent folders are missing, so the file cannot be created and every call fails.
    CDataBaseCenterCtrlProperty unreachable(dir.filePath("missing/folder/registry.db"));
    QVERIFY(!unreachable.addProject("a", "b", "c"));
    QVERIFY(!unreachable.deleteProject("a"));
}

QTEST_GUILESS_MAIN(tst_CDataBaseCenterCtrlProperty)
#include "tst_cdatabasecenterctrlproperty.moc"
