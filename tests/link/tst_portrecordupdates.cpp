/*
 * Tests the port record update functions against a SQLite project kept in a temporary directory.
 * init creates the project with rows for ports 3 and 4 in the input and output tables, and makes
 * it the current project. rows reads results back through a separate connection. The cases check
 * that an update changes only its port's row and stores the text as given, and that a read-only
 * project or a reader holding the file makes the update report failure with the row unchanged.
 */
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>

#include "apppaths.h"
#include "cdatabaseproject.h"
#include "portrecordupdates.h"
#include "sqlitefilehold.h"

// The device's port reports stored in the project: only the named port's
// row changes, and the reported text is stored exactly as it came.
class tst_PortRecordUpdates : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void updatesOnlyTheNamedPort();
    void refusedUpdateIsNoSuccess_data();
    void refusedUpdateIsNoSuccess();

private:
    QStringList rows(const QString &sql);

    QTemporaryDir m_dir;
};

void tst_PortRecordUpdates::init()
{
    QVERIFY(m_dir.isValid());
    // The update functions receive only a port and a value, so this global path selects the file
    // they change.
    currentProjectPath = m_dir.filePath(QStringLiteral("ports.VJM"));
    CDataBaseProject project(currentProjectPath);
    QVERIFY(project.open().isEmpty());
    for (int port : {3, 4}) {
        QVERIFY(project.execBound(QStringLiteral("INSERT INTO CInputItem (cii_Port, cii_Resolution, cii_Temperature) "
                                                 "VALUES (?, 'old', '0')"),
                                  {port}));
        QVERIFY(project.execBound(QStringLiteral("INSERT INTO COutMatrix (com_PortOut, com_Resolution, com_Temperature) "
                                                 "VALUES (?, 'old', '0')"),
                                  {port}));
    }
    project.database.commit();
    project.close();
}

void tst_PortRecordUpdates::cleanup()
{
    currentProjectPath.clear();
}

QStringList tst_PortRecordUpdates::rows(const QString &sql)
{
    QStringList result;
    {
        // The inner scope destroys the query and database handles before removeDatabase, since Qt
        // warns when a connection is removed while still in use.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("inspect"));
        db.setDatabaseName(currentProjectPath);
        db.open();
        QSqlQuery query(db);
        query.exec(sql);
        while (query.next())
            result << query.value(0).toString() + QLatin1Char('|') + query.value(1).toString();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("inspect"));
    return result;
}

void tst_PortRecordUpdates::updatesOnlyTheNamedPort()
{
    // The text holds a quote, an SQL comment and a "%1", yet must come back unchanged in port 3's
    // row alone.
    const QString tricky = QStringLiteral("1920x1080x60Hz' WHERE 1=1 --%1");
    QVERIFY(updateOutputResolutionRecord(3, tricky));
    QVERIFY(updateOutputTemperatureRecord(4, 41.5f));
    QVERIFY(updateInputResolutionRecord(4, QStringLiteral("noinput")));
    QVERIFY(updateInputTemperatureRecord(3, 38.0f));

    QCOMPARE(rows("SELECT com_PortOut, com_Resolution FROM COutMatrix ORDER BY com_PortOut"),
             (QStringList{"3|" + tricky, "4|old"}));
    // 41.5f reads back as "41.5", and 38.0f below reads back as "38".
    QCOMPARE(rows("SELECT com_PortOut, com_Temperature FROM COutMatrix ORDER BY com_PortOut"),
             (QStringList{"3|0", "4|41.5"}));
    QCOMPARE(rows("SELECT cii_Port, cii_Resolution FROM CInputItem ORDER BY cii_Port"),
             (QStringList{"3|old", "4|noinput"}));
    QCOMPARE(rows("SELECT cii_Port, cii_Temperature FROM CInputItem ORDER BY cii_Port"),
             (QStringList{"3|38", "4|0"}));
}

// A report the project does not take says so and leaves the row as it was.
void tst_PortRecordUpdates::refusedUpdateIsNoSuccess_data()
{
    QTest::addColumn<QString>("cause");
    QTest::newRow("read-only project") << "kept";
    // The statement runs; another program reading the file refuses its
    // commit.
    QTest::newRow("the commit refused") << "reading";
}

void tst_PortRecordUpdates::refusedUpdateIsNoSuccess()
{
    QFETCH(QString, cause);
    std::optional<SqliteFileHold> hold;
    if (cause == QLatin1String("kept")) {
        CDataBaseProject::setReadOnlyProject(currentProjectPath);
    } else {
        hold.emplace(currentProjectPath, SqliteFileHold::Reading);
        QVERIFY(hold->isHeld());
    }
    const QString select = QStringLiteral("SELECT com_PortOut, com_Resolution FROM COutMatrix ORDER BY com_PortOut");
    const QStringList before = rows(select);
    QVERIFY(before.contains(QStringLiteral("3|old")));
    const bool stored = updateOutputResolutionRecord(3, QStringLiteral("lost"));
    // The hold and the read-only flag are released before the checks, because a failed QVERIFY
    // returns at once and would otherwise leave them set for later cases.
    hold.reset();
    CDataBaseProject::setReadOnlyProject(QString());
    QVERIFY(!stored);
    QCOMPARE(rows(select), before);
}

QTEST_GUILESS_MAIN(tst_PortRecordUpdates)
#include "tst_portrecordupdates.moc"
