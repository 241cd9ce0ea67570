/*
 * Tests CDataBaseProject, a handle on a SQLite project file. It covers building and upgrading the
 * schema, rewriting the wall tables and rolling them back, damaged, read-only and locked files,
 * reuse of one connection across handles, and the notices for failed writes. The file's contents
 * are checked only through Inspector, a separate QSQLITE connection, or through contentOf's raw
 * bytes, so no result rests on the handle's own connection. Building a handle on a path is enough
 * to reach the file, and close() ends its work. Several tests set class-wide state (the read-only
 * project path, the write failure teller, the lock wait count) and clear it again themselves.
 */
#include "cdatabaseproject.h"
#include "readonlypath.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QDateTime>
#include <QDir>
#include <QtTest>

#include <memory>

using Upgrade = void (CDataBaseProject::*)();
// Lets a pointer to an upgrade member function sit in a QTest data column.
Q_DECLARE_METATYPE(Upgrade)

namespace {

// Looks at a project file through a connection of its own, as another
// program would, so the checks do not depend on the handle under test.
class Inspector
{
public:
    // Each Inspector gets a unique connection name from a static counter, so several can be open
    // at once on the same file or on different files. A failed open is not checked here; it shows
    // up later as "error:" rows.
    explicit Inspector(const QString &path)
        : m_name(QStringLiteral("inspect%1").arg(++s_count))
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(path);
        db.open();
    }
    // The queries are local to each method, so no copy of the connection is left in use when it is
    // removed.
    ~Inspector() { QSqlDatabase::removeDatabase(m_name); }

    // Each result row becomes its fields joined by '|', with NULL as empty text. A failed
    // statement gives a single "error: ..." row instead of failing the test.
    QStringList rows(const QString &sql) const
    {
        QStringList result;
        QSqlQuery query(QSqlDatabase::database(m_name));
        if (!query.exec(sql)) {
            result << QStringLiteral("error: ") + query.lastError().text();
            return result;
        }
        while (query.next()) {
            QStringList fields;
            for (int i = 0; i < query.record().count(); ++i)
                fields << query.value(i).toString();
            result << fields.join(QLatin1Char('|'));
        }
        return result;
    }
    // A failing QVERIFY2 returns only from run(), so the calling test goes on after it. The
    // statements run in order and stop at the first failure.
    void run(const QStringList &statements) const
    {
        QSqlQuery query(QSqlDatabase::database(m_name));
        for (const QString &sql : statements)
            QVERIFY2(query.exec(sql), qPrintable(sql + ": " + query.lastError().text()));
    }
    // User tables in creation order, skipping SQLite's own sqlite_ tables.
    QStringList tables() const
    {
        return rows(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' "
                                   "AND name NOT LIKE 'sqlite_%' ORDER BY rowid"));
    }
    // name|type|default of each column, in order.
    QStringList columns(const QString &table) const
    {
        // The default is empty when a column has none, as in "cpjn_SceneName|VCHAR|". SP_MarginPix
        // reads "SP_MarginPix|INTEGER|0".
        return rows(QStringLiteral("SELECT name, type, dflt_value FROM pragma_table_info('%1')").arg(table));
    }
    // Includes indexes and triggers with their SQL, so an equal catalog means no change to the
    // schema.
    QStringList catalog() const { return rows(QStringLiteral("SELECT type, name, sql FROM sqlite_master")); }
    int count(const QString &table) const
    {
        // A failed count yields the "error:" row, which toInt() reads as 0.
        return rows(QStringLiteral("SELECT count(*) FROM %1").arg(table)).value(0).toInt();
    }

private:
    QString m_name;
    static int s_count;
};
int Inspector::s_count = 0;

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    // A missing file reads as "<absent>", so a file that never existed compares equal before and
    // after.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<absent>");
}

bool ownerOnly(const QString &path)
{
    const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup
        | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    // True when no group or other permission bit is set.
    return (QFile::permissions(path) & others) == 0;
}

void makeProject(const QString &path)
{
    CDataBaseProject db(path);
    // One input row named "kept" on port 1; later tests look for it to show that existing rows
    // survive.
    db.execBound(QStringLiteral("INSERT INTO CInputItem (cii_Port, cii_Name) VALUES (?, ?)"),
                 {1, QStringLiteral("kept")});
    db.close();
}

} // namespace

class TstCDataBaseProject : public QObject
{
    Q_OBJECT

private slots:
    void newProjectHoldsTheSchema();
    void missingTableIsCreatedOthersKeepRows();
    void olderProjectGainsColumnsOnce_data();
    void olderProjectGainsColumnsOnce();
    void wallWritersRebuildTheWallTables();
    void failedResetKeepsTheOldRows();
    void awkwardNamesRoundTrip_data();
    void awkwardNamesRoundTrip();
    void unusableFileIsReported_data();
    void unusableFileIsReported();
    void switchingProjectsLeavesTheOldPathAlone();
    void tableLostSinceTheLastOpenIsCreatedAgain_data();
    void tableLostSinceTheLastOpenIsCreatedAgain();
    void connectionGoesOnOnlyWhileTheFileIsUnchanged_data();
    void connectionGoesOnOnlyWhileTheFileIsUnchanged();
    void uncommittedWorkOfAnEndedHandleIsRolledBack_data();
    void uncommittedWorkOfAnEndedHandleIsRolledBack();
    void readRunAgainTakesItsNewValuesAndHoldsNoLockPastTheNextStatement();
    void projectKeptReadOnlyIsReadAndNeverWritten();
    void fileChecksFindWhatIsWrong_data();
    void fileChecksFindWhatIsWrong();
    void failedChangesAreToldOncePerPass_data();
    void failedChangesAreToldOncePerPass();
    void lockedFileIsWaitedForOncePerPass_data();
    void lockedFileIsWaitedForOncePerPass();
    void readRefusedWhileLoadingKeepsTheProjectReadOnly();
};

void TstCDataBaseProject::newProjectHoldsTheSchema()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("vjm0.VJM"));
    {
        CDataBaseProject db(path);
        QCOMPARE(db.open(), QString());
        db.close();
    }
    QVERIFY(ownerOnly(path));

    QFile goldenFile(QFINDTESTDATA("data/project_schema.txt"));
    QVERIFY(goldenFile.open(QIODevice::ReadOnly | QIODevice::Text));
    QStringList golden;
    // Blank lines and lines starting with '#' in the golden file are skipped.
    for (const QString &line : QString::fromUtf8(goldenFile.readAll()).split(QLatin1Char('\n'))) {
        if (!line.isEmpty() && !line.startsWith(QLatin1Char('#')))
            golden << line;
    }

    Inspector inspect(path);
    QStringList actual;
    for (const QString &table : inspect.tables()) {
        const QString sql = inspect.rows(QStringLiteral("SELECT sql FROM sqlite_master WHERE name = '%1'")
                                             .arg(table)).value(0);
        // Each table gives a table line marking AUTOINCREMENT, then one line per table_info column
        // (cid|name|type|notnull|default|pk), then one line per foreign key.
        actual << QStringLiteral("table|%1|%2").arg(table,
                      sql.contains(QLatin1String("AUTOINCREMENT")) ? QStringLiteral("autoincrement") : QString());
        for (const QString &column : inspect.rows(QStringLiteral("PRAGMA table_info(%1)").arg(table)))
            actual << QStringLiteral("column|") + column;
        for (const QString &key : inspect.rows(
                 QStringLiteral("SELECT \"from\", \"table\", \"to\", on_update, on_delete "
                                "FROM pragma_foreign_key_list('%1')").arg(table)))
            actual << QStringLiteral("foreignkey|") + key;
    }
    QCOMPARE(actual, golden);
    QCOMPARE(inspect.tables().size(), 28);

    // Nothing but the tables is written.
    for (const QString &table : inspect.tables())
        QVERIFY2(inspect.count(table) == 0, qPrintable(table));

    // A second handle on the complete file changes nothing.
    const QStringList before = inspect.catalog();
    {
        // A second handle on a complete file must leave the catalog unchanged, byte for byte in
        // its SQL.
        CDataBaseProject db(path);
        QCOMPARE(db.open(), QString());
        db.close();
    }
    QCOMPARE(inspect.catalog(), before);

    // Defaults and affinities that readers rely on.
    inspect.run({QStringLiteral("INSERT INTO CInputItem (cii_Port) VALUES ('42')"),
                 QStringLiteral("INSERT INTO CScreenParameters (SP_ScreenWallNum, SP_Row, SP_Column, "
                                "SP_ResolutionWidth, SP_ResolutionHeight, SP_MarginPix) "
                                "VALUES (1, 4, 4, 1280, 720, 0)")});
    // By column affinity the text '42' is stored as an integer, and cii_Color falls back to its
    // default. The screen parameters row gets three defaults it was not given.
    QCOMPARE(inspect.rows(QStringLiteral("SELECT typeof(cii_Port), cii_Color FROM CInputItem")),
             QStringList{QStringLiteral("integer|#000000")});
    QCOMPARE(inspect.rows(QStringLiteral("SELECT SP_IsOpenWindowModel, SP_OpenWindowZoom, "
                                         "SP_DirectConnectZoom FROM CScreenParameters")),
             QStringList{QStringLiteral("1|20|140")});
}

void TstCDataBaseProject::missingTableIsCreatedOthersKeepRows()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("vjm0.VJM"));
    makeProject(path);
    {
        Inspector inspect(path);
        inspect.run({QStringLiteral("DROP TABLE CTitleMarquee")});
        // With one table dropped the file holds 27.
        QCOMPARE(inspect.tables().size(), 27);
    }
    // The expected columns come from a new file in its own temporary folder, so the test does not
    // write the schema out twice.
    const QStringList expected = [&] {
        QTemporaryDir freshDir;
        const QString fresh = freshDir.filePath(QStringLiteral("fresh.VJM"));
        { CDataBaseProject db(fresh); db.close(); }
        return Inspector(fresh).columns(QStringLiteral("CTitleMarquee"));
    }();
    {
        CDataBaseProject db(path);
        db.close();
    }
    Inspector inspect(path);
    QCOMPARE(inspect.tables().size(), 28);
    // Reopening restores the table with the same columns and no rows, and the input row stays.
    QCOMPARE(inspect.columns(QStringLiteral("CTitleMarquee")), expected);
    QCOMPARE(inspect.count(QStringLiteral("CTitleMarquee")), 0);
    QCOMPARE(inspect.rows(QStringLiteral("SELECT cii_Name FROM CInputItem")), QStringList{QStringLiteral("kept")});
}

void TstCDataBaseProject::olderProjectGainsColumnsOnce_data()
{
    // Each row builds an older table by raw SQL, names the upgrade member to run, and lists the
    // columns it must append as name|type|default, in order.
    QTest::addColumn<QStringList>("olderTable");   // statements building the older table
    QTest::addColumn<Upgrade>("upgrade");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QStringList>("added");         // name|type|default

    const QString oldUser = QStringLiteral("CREATE TABLE CUser (user_ID INTEGER PRIMARY KEY AUTOINCREMENT, "
                                           "user_Name VCHAR, user_Password VCHAR, user_Type VCHAR)");
    const QString userRow = QStringLiteral("INSERT INTO CUser (user_Name) VALUES ('admin')");

    QTest::newRow("open windows without float geometry")
        << QStringList{QStringLiteral("CREATE TABLE CCurOpenWindowItemProperty (cowp_ID INTEGER PRIMARY KEY "
                                      "AUTOINCREMENT, cowp_SceneID INTERGER, cowp_wID INTERGER, cowp_InputID "
                                      "INTERGER, cowp_Level INTERGER, cowp_Top INTERGER, cowp_Left INTERGER, "
                                      "cowp_Width INTERGER, cowp_Height INTERGER, cowp_IsVideo BOOLEAN, "
                                      "cowp_IsLock BOOLEAN)"),
                       QStringLiteral("INSERT INTO CCurOpenWindowItemProperty (cowp_SceneID) VALUES (1)")}
        << &CDataBaseProject::upgradeCurOpenWindowFloatColumns << QStringLiteral("CCurOpenWindowItemProperty")
        << QStringList{QStringLiteral("cowp_fTop|FLOAT|"), QStringLiteral("cowp_fLeft|FLOAT|"),
                       QStringLiteral("cowp_fWidth|FLOAT|"), QStringLiteral("cowp_fHeight|FLOAT|")};
    QTest::newRow("plan windows without float geometry")
        << QStringList{QStringLiteral("CREATE TABLE CPlanJointOpenWindow (cpjow_ID INTEGER PRIMARY KEY "
                                      "AUTOINCREMENT, cpjow_PlanJointName VCHAR, cpjow_SceneID INTERGER)"),
                       QStringLiteral("INSERT INTO CPlanJointOpenWindow (cpjow_SceneID) VALUES (2)")}
        << &CDataBaseProject::upgradePlanJointOpenWindowFloatColumns << QStringLiteral("CPlanJointOpenWindow")
        << QStringList{QStringLiteral("cpjow_fTop|FLOAT|"), QStringLiteral("cpjow_fLeft|FLOAT|"),
                       QStringLiteral("cpjow_fWidth|FLOAT|"), QStringLiteral("cpjow_fHeight|FLOAT|")};
    QTest::newRow("walls without margin")
        << QStringList{QStringLiteral("CREATE TABLE CScreenParameters (ID INTEGER NOT NULL PRIMARY KEY "
                                      "AUTOINCREMENT, SP_ScreenWallNum INTEGER, SP_Row INTEGER, SP_Column INTEGER)"),
                       QStringLiteral("INSERT INTO CScreenParameters (SP_ScreenWallNum) VALUES (1)")}
        << &CDataBaseProject::upgradeScreenParametersMargin << QStringLiteral("CScreenParameters")
        << QStringList{QStringLiteral("SP_MarginPix|INTEGER|0")};
    QTest::newRow("splicing plans without screen or scene names")
        << QStringList{QStringLiteral("CREATE TABLE CPlanJointName (cpjn_ID INTEGER PRIMARY KEY AUTOINCREMENT, "
                                      "cpjn_PlanJointName VCHAR, cpjn_PlanJointID INTERGER)"),
                       QStringLiteral("INSERT INTO CPlanJointName (cpjn_PlanJointName) VALUES ('plan')")}
        << &CDataBaseProject::upgradePlanJointNameSceneColumns << QStringLiteral("CPlanJointName")
        << QStringList{QStringLiteral("cpjn_LeftScreenName|VCHAR|"), QStringLiteral("cpjn_CenterScreenName|VCHAR|"),
                       QStringLiteral("cpjn_RightScreenName|VCHAR|"), QStringLiteral("cpjn_OtherScreenName|VCHAR|"),
                       QStringLiteral("cpjn_SceneName|VCHAR|"), QStringLiteral("cpjn_SceneIndex|INTERGER|")};
    QTest::newRow("splicing plans with screen names but no scene")
        << QStringList{QStringLiteral("CREATE TABLE CPlanJointName (cpjn_ID INTEGER PRIMARY KEY AUTOINCREMENT, "
                                      "cpjn_PlanJointName VCHAR, cpjn_LeftScreenName VCHAR, "
                                      "cpjn_CenterScreenName VCHAR, cpjn_RightScreenName VCHAR, "
                                      "cpjn_OtherScreenName VCHAR)")}
        << &CDataBaseProject::upgradePlanJointNameSceneColumns << QStringLiteral("CPlanJointName")
        << QStringList{QStringLiteral("cpjn_SceneName|VCHAR|"), QStringLiteral("cpjn_SceneIndex|INTERGER|")};
    // The olderTable list is empty, so the handle creates the file itself, and the upgrade still
    // adds these three. The new schema does not hold them.
    QTest::newRow("splicing plan settings, even on a new file")
        << QStringList() << &CDataBaseProject::upgradePlanJointNamePlanColumns << QStringLiteral("CPlanJointName")
        << QStringList{QStringLiteral("cpjn_PlanDescribe|VCHAR|"), QStringLiteral("cpjn_PlanSelect|BOOL|FALSE"),
                       QStringLiteral("cpjn_PlanDelayTime|INTERGER|")};
    QTest::newRow("users without rights")
        << QStringList{oldUser, userRow} << &CDataBaseProject::upgradeUserLimit << QStringLiteral("CUser")
        << QStringList{QStringLiteral("user_Limit|VCHAR|")};
    QTest::newRow("users without tree rights")
        << QStringList{oldUser, userRow} << &CDataBaseProject::upgradeUserTreeLimit << QStringLiteral("CUser")
        << QStringList{QStringLiteral("user_TreeLimit|VCHAR|")};
    QTest::newRow("users without output rights")
        << QStringList{oldUser, userRow} << &CDataBaseProject::upgradeUserOutputLimit << QStringLiteral("CUser")
        << QStringList{QStringLiteral("user_OutputLimit|VCHAR|")};
    // The creation text names user_OutputLimit only in an SQL comment. The upgrade adds nothing
    // here, so it does not decide by searching that text.
    QTest::newRow("users whose creation text mentions output rights")
        << QStringList{QStringLiteral("CREATE TABLE CUser (user_ID INTEGER PRIMARY KEY AUTOINCREMENT, "
                                      "user_Name VCHAR -- user_OutputLimit lives elsewhere\n)"),
                       userRow}
        << &CDataBaseProject::upgradeUserOutputLimit << QStringLiteral("CUser") << QStringList();
}

void TstCDataBaseProject::olderProjectGainsColumnsOnce()
{
    QFETCH(QStringList, olderTable);
    QFETCH(Upgrade, upgrade);
    QFETCH(QString, table);
    QFETCH(QStringList, added);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("old.VJM"));
    // Without older statements the path stays absent until the handle creates it.
    if (!olderTable.isEmpty())
        Inspector(path).run(olderTable);
    {
        CDataBaseProject db(path);   // completes the other tables only
        db.close();
    }
    Inspector inspect(path);
    const QStringList columnsBefore = inspect.columns(table);
    const int rowsBefore = inspect.count(table);

    {
        CDataBaseProject db(path);
        (db.*upgrade)();
        (db.*upgrade)();
        db.close();
    }
    // The new columns are appended exactly once, after the old ones, and no row is lost.
    QCOMPARE(inspect.columns(table), columnsBefore + added);
    QCOMPARE(inspect.count(table), rowsBefore);

    const QStringList catalog = inspect.catalog();
    {
        CDataBaseProject db(path);
        // A third handle on the upgraded file, after a successful open, must leave the whole
        // catalog as it was.
        QCOMPARE(db.open(), QString());
        (db.*upgrade)();
        db.close();
    }
    QCOMPARE(inspect.catalog(), catalog);
}

void TstCDataBaseProject::wallWritersRebuildTheWallTables()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("walls.VJM"));
    {
        Inspector inspect(path);
        // A leftover cell of wall 6 with state 1 must be gone after the reset.
        inspect.run({QStringLiteral("CREATE TABLE CScreenDirectConnection (ID INTEGER NOT NULL PRIMARY KEY "
                                    "AUTOINCREMENT, SDC_ScreenWallNum INTEGER, SDC_ItemRow INTEGER, "
                                    "SDC_ItemColumn INTEGER, SDC_ItemState BOOL DEFAULT false)"),
                     QStringLiteral("INSERT INTO CScreenDirectConnection (SDC_ScreenWallNum, SDC_ItemRow, "
                                    "SDC_ItemColumn, SDC_ItemState) VALUES (6, 9, 9, 1)")});
    }
    CDataBaseProject db(path);
    for (int wall = 1; wall <= 5; ++wall)
        QVERIFY(db.execBound(QStringLiteral("INSERT INTO CScreenParameters (SP_ScreenWallNum) VALUES (?)"), {wall}));
    for (int window = 1; window <= 3; ++window)
        QVERIFY(db.execBound(QStringLiteral("INSERT INTO CCurOpenWindowItemProperty (cowp_SceneID, cowp_wID) "
                                            "VALUES (1, ?)"), {window}));

    // Each wall's square grid is 4, 3, 2, 2 and 1 cells on a side.
    QVERIFY(db.resetScreenDirectConnection({4, 3, 2, 2, 1}, {4, 3, 2, 2, 1}));
    // The arguments are rows, columns and margins per wall, in wall order 1 to 5.
    QVERIFY(db.updateScreenRowsColumns({4, 3, 2, 2, 1}, {5, 3, 1, 2, 1}, {0, 8, 16, 24, 32}));
    // Inside a caller's transaction as well.
    QVERIFY(db.runInTransaction(
        [&] { return db.updateScreenResolutions({1920, 1280, 1024, 800, 640}, {1080, 720, 768, 600, 480}); }));
    db.close();

    Inspector inspect(path);
    // 16 + 9 + 4 + 4 + 1 = 34 cells, each with state 0, and the wall 6 cell is gone.
    QCOMPARE(inspect.count(QStringLiteral("CScreenDirectConnection")), 34);
    QSet<QString> cells;
    for (const QString &row : inspect.rows(QStringLiteral("SELECT SDC_ScreenWallNum, SDC_ItemRow, "
                                                          "SDC_ItemColumn, SDC_ItemState FROM CScreenDirectConnection")))
        cells << row;
    QSet<QString> expected;
    const int sizes[5] = {4, 3, 2, 2, 1};
    for (int wall = 1; wall <= 5; ++wall) {
        for (int r = 0; r < sizes[wall - 1]; ++r) {
            for (int c = 0; c < sizes[wall - 1]; ++c)
                expected << QStringLiteral("%1|%2|%3|0").arg(wall).arg(r).arg(c);
        }
    }
    QCOMPARE(cells, expected);
    // The three open-window rows inserted above are cleared by these writers.
    QCOMPARE(inspect.count(QStringLiteral("CCurOpenWindowItemProperty")), 0);
    // Wall 1 reads rows 4, columns 5 and margin 0 from the second call, and 1920x1080 from the
    // third.
    QCOMPARE(inspect.rows(QStringLiteral("SELECT SP_ScreenWallNum, SP_Row, SP_Column, SP_MarginPix, "
                                         "SP_ResolutionWidth, SP_ResolutionHeight FROM CScreenParameters "
                                         "ORDER BY SP_ScreenWallNum")),
             (QStringList{QStringLiteral("1|4|5|0|1920|1080"), QStringLiteral("2|3|3|8|1280|720"),
                          QStringLiteral("3|2|1|16|1024|768"), QStringLiteral("4|2|2|24|800|600"),
                          QStringLiteral("5|1|1|32|640|480")}));
}

void TstCDataBaseProject::failedResetKeepsTheOldRows()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("walls.VJM"));
    { CDataBaseProject db(path); db.close(); }
    Inspector inspect(path);
    inspect.run({QStringLiteral("INSERT INTO CScreenDirectConnection (SDC_ScreenWallNum, SDC_ItemRow, "
                                "SDC_ItemColumn, SDC_ItemState) VALUES (1, 0, 0, 1)"),
                 QStringLiteral("INSERT INTO CCurOpenWindowItemProperty (cowp_SceneID, cowp_wID) VALUES (1, 1)"),
                 // The disk fills up (or the file breaks) halfway through wall 3.
                 QStringLiteral("CREATE TRIGGER fail_wall3 BEFORE INSERT ON CScreenDirectConnection "
                                "WHEN NEW.SDC_ScreenWallNum = 3 BEGIN SELECT RAISE(ABORT, 'disk full'); END")});
    // The trigger aborts every insert for wall 3, so the reset fails after it has already written
    // walls 1 and 2.
    const QStringList cellsBefore = inspect.rows(QStringLiteral("SELECT * FROM CScreenDirectConnection"));

    CDataBaseProject db(path);
    QVERIFY(!db.resetScreenDirectConnection({4, 3, 2, 2, 1}, {4, 3, 2, 2, 1}));
    // No transaction is left open behind the failure.
    QVERIFY(db.database.transaction());
    QVERIFY(db.database.commit());
    db.close();

    // The old cell and the open-window row are back as before: walls 1 and 2 were rolled back as
    // well.
    QCOMPARE(inspect.rows(QStringLiteral("SELECT * FROM CScreenDirectConnection")), cellsBefore);
    QCOMPARE(inspect.count(QStringLiteral("CCurOpenWindowItemProperty")), 1);
}

void TstCDataBaseProject::awkwardNamesRoundTrip_data()
{
    QTest::addColumn<QString>("name");
    // Quotes, placeholder-like text (%1, ?, :name) and non-ASCII characters, each of which string
    // formatting or binding could garble.
    QTest::newRow("quotes") << QStringLiteral("O'Brien's \"main\" wall");
    QTest::newRow("placeholders") << QStringLiteral("%1 and %2 ? :name");
    QTest::newRow("chinese") << QStringLiteral("大屏幕 一号 '%1'");
}

void TstCDataBaseProject::awkwardNamesRoundTrip()
{
    QFETCH(QString, name);

    // Each writer stores the name in every text column it fills, then reads one back by name.
    struct Writer
    {
        const char *insert;
        const char *select;
    };
    // Every '?' of an insert is bound to the name, so the password and the plan description
    // columns hold it too.
    const Writer writers[] = {
        {"INSERT INTO CInputItem (cii_Port, cii_Name) VALUES (1, ?)", "SELECT cii_Name FROM CInputItem WHERE cii_Name = ?"},
        {"INSERT INTO CUser (user_Name, user_Password, user_Type) VALUES (?, ?, 'admin')",
         "SELECT user_Password FROM CUser WHERE user_Name = ?"},
        {"INSERT INTO CTitleMarquee (ctm_Text, ctm_Speed) VALUES (?, 3)", "SELECT ctm_Text FROM CTitleMarquee WHERE ctm_Text = ?"},
        {"INSERT INTO CPlanJointName (cpjn_PlanJointName, cpjn_PlanDescribe) VALUES (?, ?)",
         "SELECT cpjn_PlanDescribe FROM CPlanJointName WHERE cpjn_PlanJointName = ?"},
        {"INSERT INTO CCentralControlData (ID, Type, Name, Cmd) VALUES (1, 0, ?, ?)",
         "SELECT Cmd FROM CCentralControlData WHERE Name = ?"},
    };

    QTemporaryDir dir;
    // The name is also the file name, so the path itself holds these characters.
    const QString path = dir.filePath(name + QStringLiteral(".VJM"));
    {
        CDataBaseProject db(path);
        QCOMPARE(db.open(), QString());
        // These two calls come before the inserts that use CTitleMarquee and cpjn_PlanDescribe.
        db.createTitleMarqueeTable();
        db.upgradePlanJointNamePlanColumns();
        for (const Writer &writer : writers) {
            const QString insert = QLatin1String(writer.insert);
            QVariantList values;
            for (int i = 0; i < insert.count(QLatin1Char('?')); ++i)
                values << name;
            QVERIFY2(db.execBound(insert, values), qPrintable(db.query->lastError().text()));
        }
        db.close();
    }
    QVERIFY(QFileInfo::exists(path));
    QVERIFY(ownerOnly(path));

    CDataBaseProject db(path);
    QCOMPARE(db.open(), QString());
    for (const Writer &writer : writers) {
        // Each select binds the name and must find exactly one row whose value equals it.
        QVERIFY(db.execBound(QLatin1String(writer.select), {name}));
        QVERIFY2(db.query->next(), writer.select);
        QCOMPARE(db.query->value(0).toString(), name);
        QVERIFY(!db.query->next());
    }
    db.close();
}

void TstCDataBaseProject::unusableFileIsReported_data()
{
    QTest::addColumn<QString>("kind");
    // driverText is part of the error text that open() returns, compared without regard to case.
    QTest::addColumn<QString>("driverText");
    QTest::newRow("not SQLite") << "text" << "file is not a database";
    QTest::newRow("truncated") << "truncated" << "malformed";
    QTest::newRow("read-only") << "readonly" << "readonly";
    QTest::newRow("missing folder") << "nofolder" << "unable to open";
}

void TstCDataBaseProject::unusableFileIsReported()
{
    QFETCH(QString, kind);
    QFETCH(QString, driverText);

    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("bad.VJM"));
    QScopedPointer<ReadOnlyPath> readOnly;
    if (kind == QLatin1String("text")) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Fifty lines of plain text, which is not a SQLite file.
        for (int i = 0; i < 50; ++i)
            file.write("Lumarion wall names, not a project\n");
    } else if (kind == QLatin1String("truncated")) {
        makeProject(path);
        QFile file(path);
        // Half the bytes of a real project are cut off.
        QVERIFY(file.resize(file.size() / 2));
    } else if (kind == QLatin1String("readonly")) {
        makeProject(path);
        readOnly.reset(new ReadOnlyPath(path, ReadOnlyPath::File));
        if (!readOnly->isReadOnly())
            QSKIP("this file system cannot make a file read-only for this user");
    } else {
        // A path inside a folder that does not exist.
        path = dir.filePath(QStringLiteral("missing/bad.VJM"));
    }
    const QByteArray before = contentOf(path);

    {
        CDataBaseProject db(path);
        const QString error = db.open();
        QVERIFY2(error.contains(driverText, Qt::CaseInsensitive), qPrintable(error));
        // After a failed open, the upgrade and the reset must change nothing, and the reset
        // reports false.
        db.upgradeCurOpenWindowFloatColumns();
        QVERIFY(!db.resetScreenDirectConnection({1, 1, 1, 1, 1}, {1, 1, 1, 1, 1}));
        db.close();
    }
    QCOMPARE(contentOf(path), before);
    // Fails only for the missing-folder case, and only if the handle created that folder.
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("missing"))) || kind != QLatin1String("nofolder"));

    // The shared connection is not stuck on the bad file.
    const QString good = dir.filePath(QStringLiteral("good.VJM"));
    // A good file still opens with no error right after the bad one.
    CDataBaseProject db(good);
    QCOMPARE(db.open(), QString());
    db.close();
}

void TstCDataBaseProject::switchingProjectsLeavesTheOldPathAlone()
{
    QTemporaryDir dir;
    const QString previous = dir.filePath(QStringLiteral("previous.VJM"));
    makeProject(previous);
    // Opening another project must not create the deleted file again.
    QVERIFY(QFile::remove(previous));   // the user deleted or moved it

    CDataBaseProject db(dir.filePath(QStringLiteral("next.VJM")));
    QCOMPARE(db.open(), QString());
    db.close();
    QVERIFY(!QFileInfo::exists(previous));
}

// A handle opened on an unchanged project skips the schema step; a table
// lost in between, right after the last open or with the whole file
// replaced, must come back all the same.
void TstCDataBaseProject::tableLostSinceTheLastOpenIsCreatedAgain_data()
{
    QTest::addColumn<bool>("replaceFile");
    QTest::newRow("dropped in place") << false;
    QTest::newRow("file replaced by a copy without it") << true;
}

void TstCDataBaseProject::tableLostSinceTheLastOpenIsCreatedAgain()
{
    QFETCH(bool, replaceFile);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("vjm0.VJM"));
    const QString copy = dir.filePath(QStringLiteral("copy.VJM"));
    makeProject(path);
    { CDataBaseProject db(path); db.close(); }   // the step has run on this very file
    // The whole file is replaced at the same path by a copy that lacks the table.
    if (replaceFile) {
        QVERIFY(QFile::copy(path, copy));
        Inspector(copy).run({QStringLiteral("DROP TABLE CTitleMarquee")});
        QVERIFY(QFile::remove(path));
        QVERIFY(QFile::rename(copy, path));
    } else {
        Inspector(path).run({QStringLiteral("DROP TABLE CTitleMarquee")});
    }
    // Confirms the loss before the next handle sees it.
    QCOMPARE(Inspector(path).tables().size(), 27);

    { CDataBaseProject db(path); db.close(); }
    Inspector inspect(path);
    QCOMPARE(inspect.tables().size(), 28);
    QCOMPARE(inspect.rows(QStringLiteral("SELECT cii_Name FROM CInputItem")), QStringList{QStringLiteral("kept")});
}

// A handle ends its work without closing the connection; the next handle
// on the same file goes on with it only while nothing else touched the file.
// A temporary table lives exactly as long as its connection, so it shows
// whether the connection was opened again.
void TstCDataBaseProject::connectionGoesOnOnlyWhileTheFileIsUnchanged_data()
{
    QTest::addColumn<QString>("between");
    QTest::addColumn<bool>("sameConnection");
    QTest::newRow("nothing") << "nothing" << true;
    QTest::newRow("a write from another connection") << "write" << false;
    QTest::newRow("replaced by an identical copy") << "replace" << false;
    QTest::newRow("made read-only") << "read-only" << false;
    QTest::newRow("another project in between") << "other" << false;
}

void TstCDataBaseProject::connectionGoesOnOnlyWhileTheFileIsUnchanged()
{
    QFETCH(QString, between);
    QFETCH(bool, sameConnection);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("vjm0.VJM"));
    makeProject(path);
    std::unique_ptr<ReadOnlyPath> readOnly;
    {
        CDataBaseProject db(path);
        // The marker exists only on this connection, and close() leaves the connection open.
        QVERIFY(db.query->exec(QStringLiteral("CREATE TEMP TABLE marker (x INTEGER)")));
        db.close();
    }
    if (between == QLatin1String("write")) {
        Inspector(path).run({QStringLiteral("INSERT INTO CInputItem (cii_Port, cii_Name) VALUES (2, 'other')")});
    } else if (between == QLatin1String("replace")) {
        const QString copy = dir.filePath(QStringLiteral("copy.VJM"));
        QVERIFY(QFile::copy(path, copy));
        QVERIFY(QFile::remove(path));
        QVERIFY(QFile::rename(copy, path));
    } else if (between == QLatin1String("read-only")) {
        readOnly.reset(new ReadOnlyPath(path, ReadOnlyPath::File));
        if (!readOnly->isReadOnly())
            QSKIP("the file system cannot make the project read-only here");
    } else if (between == QLatin1String("other")) {
        // A handle on another project in between moves the shared connection away from this file.
        CDataBaseProject other(dir.filePath(QStringLiteral("other.VJM")));
        other.close();
    }

    CDataBaseProject db(path);
    // The marker is found only when the same connection carried on.
    QCOMPARE(db.query->exec(QStringLiteral("SELECT count(*) FROM temp.marker")), sameConnection);
    const bool written = db.execBound(QStringLiteral("INSERT INTO CInputItem (cii_Port, cii_Name) VALUES (?, ?)"),
                                      {3, QStringLiteral("new")});
    // Only the read-only case refuses the handle's insert.
    const bool refused = readOnly != nullptr;
    QCOMPARE(written, !refused);
    db.close();
    // The count is the kept row, plus one for the other write, plus one for this insert when it
    // was stored. "write" gives 1+1+1=3 and "read-only" gives 1+0+0=1.
    QCOMPARE(Inspector(path).count(QStringLiteral("CInputItem")),
             1 + (between == QLatin1String("write")) + !refused);
}

void TstCDataBaseProject::uncommittedWorkOfAnEndedHandleIsRolledBack_data()
{
    QTest::addColumn<bool>("closed");
    QTest::newRow("closed") << true;
    QTest::newRow("dropped") << false;
}

void TstCDataBaseProject::uncommittedWorkOfAnEndedHandleIsRolledBack()
{
    QFETCH(bool, closed);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("vjm0.VJM"));
    makeProject(path);
    {
        CDataBaseProject db(path);
        // The delete is left uncommitted, and the handle is then closed or simply destroyed.
        QVERIFY(db.database.transaction());
        QVERIFY(db.execBound(QStringLiteral("DELETE FROM CInputItem")));
        if (closed)
            db.close();
    }
    // Another connection can write at once: nothing holds the file.
    Inspector(path).run({QStringLiteral("INSERT INTO CInputItem (cii_Port, cii_Name) VALUES (2, 'other')")});
    CDataBaseProject db(path);
    QVERIFY(db.query->exec(QStringLiteral("SELECT cii_Name FROM CInputItem ORDER BY cii_Port")));
    QStringList names;
    while (db.query->next())
        names << db.query->value(0).toString();
    // "kept" is still there, so the delete was rolled back; "other" is the write made meanwhile.
    QCOMPARE(names, QStringList({QStringLiteral("kept"), QStringLiteral("other")}));
}

void TstCDataBaseProject::readRunAgainTakesItsNewValuesAndHoldsNoLockPastTheNextStatement()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("vjm0.VJM"));
    makeProject(path);
    // Ports 1, 2 and 3 now exist.
    Inspector(path).run({QStringLiteral("INSERT INTO CInputItem (cii_Port, cii_Name) VALUES (2, 'second'), "
                                        "(3, 'third')")});
    const QString byPort = QStringLiteral("SELECT cii_Name FROM CInputItem WHERE cii_Port >= ? ORDER BY cii_Port");
    const auto names = [](CDataBaseProject &db) {
        QStringList read;
        while (db.query->next())
            read << db.query->value(0).toString();
        return read;
    };
    // Another program's write, which must not wait for a lock of the handle.
    Inspector writer(path);
    const auto otherProgramWrites = [&writer](const QString &name) {
        // With a zero busy timeout a locked file refuses at once instead of waiting. A refusal
        // gives an "error:" row, while a stored insert gives no rows at all.
        writer.run({QStringLiteral("PRAGMA busy_timeout = 0")});
        return writer.rows(QStringLiteral("INSERT INTO CInputItem (cii_Port, cii_Name) VALUES (9, '%1')").arg(name));
    };

    CDataBaseProject db(path);
    // The same statement text, executed again with another bound value, returns the new result.
    QVERIFY(db.execBound(byPort, {2}));
    QCOMPARE(names(db), QStringList({QStringLiteral("second"), QStringLiteral("third")}));
    // The same read again, straight after, with other values.
    QVERIFY(db.execBound(byPort, {3}));
    QCOMPARE(names(db), QStringList({QStringLiteral("third")}));
    // Left with rows unread, it holds the file until the next statement...
    QVERIFY(db.execBound(byPort, {1}));
    QVERIFY(db.query->next());
    QVERIFY(!otherProgramWrites(QStringLiteral("blocked")).isEmpty());
    // ...and no longer (the next one read to its end).
    QVERIFY(db.execBound(QStringLiteral("SELECT count(*) FROM CUser")));
    QCOMPARE(names(db).size(), 1);
    QCOMPARE(otherProgramWrites(QStringLiteral("written")), QStringList());
    // The handle sees the row the other program wrote.
    QVERIFY(db.execBound(byPort, {9}));
    QCOMPARE(names(db), QStringList({QStringLiteral("written")}));
    db.close();
}

// The suite runs as root and the file is the owner's to write: only the
// read-only keeping stands between the handle and the file.
void TstCDataBaseProject::projectKeptReadOnlyIsReadAndNeverWritten()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("kept.VJM"));
    makeProject(path);
    {
        // A connection left open read-write by an earlier handle.
        CDataBaseProject earlier(path);
        earlier.close();
    }
    const QByteArray before = contentOf(path);

    // Marks this one path read-only for the whole class; no other path is marked.
    CDataBaseProject::setReadOnlyProject(path);
    QVERIFY(CDataBaseProject::isReadOnlyProject(path));
    QVERIFY(!CDataBaseProject::isReadOnlyProject(dir.filePath(QStringLiteral("other.VJM"))));
    {
        CDataBaseProject db(path);
        QCOMPARE(db.open(), QString());
        // Reads still work on a path kept read-only.
        QVERIFY(db.execBound(QStringLiteral("SELECT cii_Name FROM CInputItem")));
        QVERIFY(db.query->next());
        QCOMPARE(db.query->value(0).toString(), QStringLiteral("kept"));

        QVERIFY(!db.execBound(QStringLiteral("INSERT INTO CInputItem (cii_Port, cii_Name) VALUES (?, ?)"),
                              {2, QStringLiteral("lost")}));
        QCOMPARE(CDataBaseProject::failureReason(db.query->lastError()),
                 QStringLiteral("the project file or its folder is read-only"));
        QVERIFY(CDataBaseProject::refusesEveryWrite(db.query->lastError()));
        // The wall writers are refused as well. The schema calls, upgrades and commit still run
        // but store nothing.
        QVERIFY(!db.resetScreenDirectConnection({1, 1, 1, 1, 1}, {1, 1, 1, 1, 1}));
        QVERIFY(!db.updateScreenRowsColumns({2, 2, 2, 2, 2}, {2, 2, 2, 2, 2}, {0, 0, 0, 0, 0}));
        db.createTitleMarqueeTable();
        db.upgradeUserLimit();
        db.database.commit();
        db.close();
    }
    // Not a byte changed, and no journal file was left.
    QVERIFY(contentOf(path) == before);
    QVERIFY(!QFileInfo::exists(path + QStringLiteral("-journal")));

    // Kept no longer: written again.
    CDataBaseProject::setReadOnlyProject(QString());
    {
        CDataBaseProject db(path);
        QVERIFY(db.execBound(QStringLiteral("INSERT INTO CInputItem (cii_Port, cii_Name) VALUES (?, ?)"),
                             {2, QStringLiteral("written")}));
        db.close();
    }
    // The kept row plus the one just written.
    QCOMPARE(Inspector(path).count(QStringLiteral("CInputItem")), 2);
}

void TstCDataBaseProject::fileChecksFindWhatIsWrong_data()
{
    QTest::addColumn<QString>("kind");
    // Missing and empty files have no damage, and the empty path case is the unreadable one.
    QTest::addColumn<QString>("damage");  // part of the driver's text; "" when sound
    QTest::addColumn<QString>("refusal"); // the reason the user reads; "" when writable
    QTest::addColumn<QString>("unreadable"); // why it cannot be read now; "" when it can

    const QString inUse = QStringLiteral("the project file is in use by another program");
    QTest::newRow("sound project") << "sound" << "" << "" << "";
    QTest::newRow("no file yet") << "missing" << "" << "" << "";
    QTest::newRow("empty file") << "empty" << "" << "" << "";
    QTest::newRow("cut to half") << "truncated" << "malformed" << "" << "";
    QTest::newRow("not SQLite") << "text" << "file is not a database" << "" << "";
    // An overwritten page is reported as damage naming the main database.
    QTest::newRow("a table's page overwritten") << "overwritten" << "in database main" << "" << "";
    QTest::newRow("read-only file") << "readonly" << "" << "the project file or its folder is read-only" << "";
    // A folder that cannot take the journal refuses writes with its own reason.
    QTest::newRow("folder that takes no journal")
        << "readonlyfolder" << "" << "the project file or its folder cannot be written" << "";
    // An IMMEDIATE lock lets reads go on but refuses writes.
    QTest::newRow("written by another program") << "locked" << "" << inUse << "";
    // Neither sound and writable nor damaged: in use.
    QTest::newRow("committing in another program") << "lockedexclusive" << "" << inUse << inUse;
}

void TstCDataBaseProject::fileChecksFindWhatIsWrong()
{
    QFETCH(QString, kind);
    QFETCH(QString, damage);
    QFETCH(QString, refusal);
    QFETCH(QString, unreadable);

    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("site"));
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/site.VJM");
    // Missing, empty and text files get no project. Every other kind gets one with 400 more input
    // rows.
    if (kind != QLatin1String("missing") && kind != QLatin1String("empty") && kind != QLatin1String("text")) {
        makeProject(path);
        // Enough rows that the input table spans pages of its own.
        Inspector(path).run({QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                                            "WHERE i < 400) INSERT INTO CInputItem (cii_Port, cii_Name) "
                                            "SELECT i, printf('input %d', i) FROM n")});
    }
    QScopedPointer<ReadOnlyPath> readOnly;
    QScopedPointer<Inspector> holder;
    QFile file(path);
    if (kind == QLatin1String("empty")) {
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
    } else if (kind == QLatin1String("text")) {
        QVERIFY(file.open(QIODevice::WriteOnly));
        for (int i = 0; i < 50; ++i)
            file.write("Lumarion wall names, not a project\n");
        file.close();
    } else if (kind == QLatin1String("truncated")) {
        QVERIFY(file.resize(file.size() / 2));
    } else if (kind == QLatin1String("overwritten")) {
        // The last page holds input rows; garbage over its header.
        QVERIFY(file.open(QIODevice::ReadWrite));
        // Overwrites 64 bytes at the start of the last 4096 bytes of the file.
        QVERIFY(file.seek(file.size() - 4096));
        file.write(QByteArray(64, '\x5a'));
        file.close();
    } else if (kind == QLatin1String("readonly") || kind == QLatin1String("readonlyfolder")) {
        const bool wholeFolder = kind == QLatin1String("readonlyfolder");
        readOnly.reset(new ReadOnlyPath(wholeFolder ? folder : path,
                                        wholeFolder ? ReadOnlyPath::Folder : ReadOnlyPath::File));
        if (!readOnly->isReadOnly())
            QSKIP("this file system cannot refuse writes to this user here");
    } else if (kind == QLatin1String("locked")) {
        // Each holder keeps its transaction open with a pending delete, so the lock lasts through
        // every check below.
        holder.reset(new Inspector(path));
        holder->run({QStringLiteral("BEGIN IMMEDIATE"), QStringLiteral("DELETE FROM CInputItem")});
    } else if (kind == QLatin1String("lockedexclusive")) {
        holder.reset(new Inspector(path));
        holder->run({QStringLiteral("BEGIN EXCLUSIVE"), QStringLiteral("DELETE FROM CInputItem")});
    }
    const QByteArray before = contentOf(path);

    QSqlError refusedRead;
    // damageOf returns the damage it found, empty when there is none, and puts a refused read into
    // refusedRead.
    const QString found = CDataBaseProject::damageOf(path, &refusedRead);
    // readFailureReason is asked only when the read was refused. Otherwise the expected reason is
    // empty.
    QCOMPARE(refusedRead.isValid() ? CDataBaseProject::readFailureReason(refusedRead) : QString(), unreadable);
    // isInUse is true exactly in the case whose read was refused.
    QCOMPARE(CDataBaseProject::isInUse(refusedRead), !unreadable.isEmpty());
    if (damage.isEmpty())
        QVERIFY2(found.isEmpty(), qPrintable(found));
    else
        QVERIFY2(found.contains(damage, Qt::CaseInsensitive), qPrintable(found));
    // The write check runs only on files without damage. Its reason must match, and
    // refusesEveryWrite must agree with it.
    if (damage.isEmpty()) {
        const QSqlError error = CDataBaseProject::writeRefusalOf(path);
        QCOMPARE(error.isValid() ? CDataBaseProject::failureReason(error) : QString(), refusal);
        QCOMPARE(CDataBaseProject::refusesEveryWrite(error), !refusal.isEmpty());
    }
    // Neither check leaves a trace (the journal of a lock is the holder's).
    QVERIFY(contentOf(path) == before);
    // A journal may exist only when a holder made one.
    QVERIFY(holder || !QFileInfo::exists(path + QStringLiteral("-journal")));
}


void TstCDataBaseProject::failedChangesAreToldOncePerPass_data()
{
    QTest::addColumn<QString>("cause");
    // told is the start of the single notice each pass must give.
    QTest::addColumn<QString>("told"); // the start of the one notice per pass; "" for none

    const QString notice = QStringLiteral("The change was not stored in the project: ");
    QTest::newRow("kept read-only, rows of two tables") << "kept" << notice + "it was opened read-only.";
    QTest::newRow("a query of the caller's own") << "own query" << notice + "it was opened read-only.";
    QTest::newRow("the wall writers") << "wall writers" << notice + "it was opened read-only.";
    QTest::newRow("another program's lock")
        << "locked" << notice + "the project file is in use by another program.";
    // Every statement runs; the commit at the end is what the file refuses.
    QTest::newRow("another program reading, the commit refused")
        << "reading" << notice + "the project file is in use by another program.";
    QTest::newRow("full disk") << "full" << notice + "the disk is full.";
    QTest::newRow("a statement's own fault") << "statement" << notice + "the database reported: ";
    // The file's refusal tells more than a statement's fault before it.
    QTest::newRow("a statement's fault, then the file's") << "statement, kept" << notice + "it was opened read-only.";
    // The caller takes the pending reason through withWriteFailure, so no notice is given for that
    // pass.
    QTest::newRow("told by the caller") << "taken" << "";
    // QuietWrites, failed reads and failures on another database give no notice.
    QTest::newRow("quiet writes") << "quiet" << "";
    QTest::newRow("failed reads") << "read" << "";
    QTest::newRow("another database") << "other database" << "";
}

void TstCDataBaseProject::failedChangesAreToldOncePerPass()
{
    QFETCH(QString, cause);
    QFETCH(QString, told);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("told.VJM"));
    makeProject(path);
    QScopedPointer<Inspector> holder;
    if (cause == QLatin1String("locked")) {
        holder.reset(new Inspector(path));
        holder->run({QStringLiteral("BEGIN IMMEDIATE")});
    } else if (cause == QLatin1String("reading")) {
        holder.reset(new Inspector(path));
        holder->run({QStringLiteral("BEGIN"), QStringLiteral("SELECT count(*) FROM CInputItem")});
    }
    const QByteArray before = contentOf(path);
    QStringList notices;
    // Every notice given is collected here.
    CDataBaseProject::setWriteFailureTeller([&notices](const QString &text) { notices << text; });

    const QString insert = QStringLiteral("INSERT INTO CInputItem (cii_Port, cii_Name) VALUES (?, ?)");
    const auto oneAction = [&] {
        // A failed insert into a missing column. "statement, kept" then goes on to the read-only
        // path below in the same pass.
        if (cause.startsWith(QLatin1String("statement"))) {
            CDataBaseProject db(path);
            QVERIFY(!db.execBound(QStringLiteral("INSERT INTO CInputItem (no_such_column) VALUES (?)"), {1}));
            db.close();
            if (cause == QLatin1String("statement"))
                return;
        }
        if (cause == QLatin1String("locked")) {
            CDataBaseProject db(path);
            QVERIFY(!db.execBound(insert, {2, QStringLiteral("lost")}));
            db.close();
            return;
        }
        if (cause == QLatin1String("reading")) {
            CDataBaseProject db(path);
            // Every statement runs, and the commit is refused while the other program reads.
            QVERIFY(!db.runInTransaction([&] { return db.execBound(insert, {2, QStringLiteral("lost")}); }));
            // The caller finds why where a failed statement leaves it.
            QVERIFY2(CDataBaseProject::refusesEveryWrite(db.query->lastError()),
                     qPrintable(db.query->lastError().text()));
            db.close();
            return;
        }
        if (cause == QLatin1String("full")) {
            CDataBaseProject db(path);
            // max_page_count is set to the current page count, so no page can be added. 200 rows
            // of 200 characters cannot fit, and the transaction fails.
            QVERIFY(db.execBound(QStringLiteral("PRAGMA page_count")) && db.query->next());
            QVERIFY(db.execBound(QStringLiteral("PRAGMA max_page_count = %1").arg(db.query->value(0).toInt())));
            QVERIFY(!db.runInTransaction([&] {
                for (int port = 0; port < 200; ++port) {
                    if (!db.execBound(insert, {port, QString(200, QLatin1Char('x'))}))
                        return false;
                }
                return true;
            }));
            db.close();
            return;
        }
        // All remaining causes run with this path kept read-only.
        CDataBaseProject::setReadOnlyProject(path);
        CDataBaseProject db(path);
        if (cause == QLatin1String("own query")) {
            QSqlQuery own(db.database);
            // The static execBound on a query the caller built itself is watched too.
            QVERIFY(!CDataBaseProject::execBound(own, insert, {2, QStringLiteral("lost")}));
        } else if (cause == QLatin1String("wall writers")) {
            QVERIFY(!db.resetScreenDirectConnection({1, 1, 1, 1, 1}, {1, 1, 1, 1, 1}));
            QVERIFY(!db.updateScreenRowsColumns({2, 2, 2, 2, 2}, {2, 2, 2, 2, 2}, {0, 0, 0, 0, 0}));
        } else if (cause == QLatin1String("read")) {
            QVERIFY(!db.execBound(QStringLiteral("SELECT no_such_column FROM CInputItem")));
        } else if (cause == QLatin1String("other database")) {
            {
                // An in-memory database that lacks the table; its failure is not the project's.
                QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
                other.setDatabaseName(QStringLiteral(":memory:"));
                QVERIFY(other.open());
                QSqlQuery query(other);
                QVERIFY(!CDataBaseProject::execBound(query, insert, {2, QStringLiteral("elsewhere")}));
            }
            // Removed only after its query and handle have left the block.
            QSqlDatabase::removeDatabase(QStringLiteral("other"));
        } else {
            // QuietWrites is built only for the "quiet" row, and is null otherwise.
            QScopedPointer<CDataBaseProject::QuietWrites> quiet(
                cause == QLatin1String("quiet") ? new CDataBaseProject::QuietWrites : nullptr);
            QVERIFY(!db.execBound(insert, {2, QStringLiteral("lost")}));
            QVERIFY(!db.execBound(QStringLiteral("UPDATE CUser SET user_Password = ?"), {QStringLiteral("lost")}));
        }
        if (cause == QLatin1String("taken")) {
            // withWriteFailure appends the pending reason once and then returns the text
            // unchanged.
            QCOMPARE(CDataBaseProject::withWriteFailure(QStringLiteral("Not saved.")),
                     QStringLiteral("Not saved.\nThe change was not stored in the project: it was opened read-only."));
            QCOMPARE(CDataBaseProject::withWriteFailure(QStringLiteral("Nothing more.")), QStringLiteral("Nothing more."));
        }
        db.close();
        // The read-only keeping ends with each action.
        CDataBaseProject::setReadOnlyProject(QString());
    };

    // One notice for each pass of the event loop in which changes failed,
    // however many; the next pass tells its own.
    for (int pass = 1; pass <= 2; ++pass) {
        oneAction();
        // The notice is queued, not given during the action. Pass 2 sees 1 before processEvents()
        // and 2 after it.
        QCOMPARE(notices.size(), told.isEmpty() ? 0 : pass - 1);
        QCoreApplication::processEvents();
        QCOMPARE(notices.size(), told.isEmpty() ? 0 : pass);
    }
    // Removing the teller keeps later tests from feeding this list.
    CDataBaseProject::setWriteFailureTeller(nullptr);
    for (const QString &text : qAsConst(notices))
        QVERIFY2(text.startsWith(told), qPrintable(text));
    // Apart from these two causes, the file's bytes are unchanged.
    if (cause != QLatin1String("statement") && cause != QLatin1String("full"))
        QVERIFY(contentOf(path) == before);
}

// Another program's lock on the project: the first statement of a pass
// waits for it to go, the rest of the pass fails at once, however it
// reaches the file; the next pass waits again. Nothing of a refused pass
// stays pending on the connection.
void TstCDataBaseProject::lockedFileIsWaitedForOncePerPass_data()
{
    QTest::addColumn<QStringList>("lock");
    // Writes are refused, reads go on.
    QTest::newRow("another program writing") << QStringList{QStringLiteral("BEGIN IMMEDIATE")};
    // Every statement runs; its commit is refused.
    QTest::newRow("another program reading")
        << QStringList{QStringLiteral("BEGIN"), QStringLiteral("SELECT count(*) FROM CInputItem")};
    // Reads are refused as well, the schema step of a handle included.
    QTest::newRow("another program holding the file") << QStringList{QStringLiteral("BEGIN EXCLUSIVE")};
}

void TstCDataBaseProject::lockedFileIsWaitedForOncePerPass()
{
    QFETCH(QStringList, lock);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("locked.VJM"));
    makeProject(path);
    const QString insert = QStringLiteral("INSERT INTO CInputItem (cii_Port, cii_Name) VALUES (?, ?)");
    const QString select = QStringLiteral("SELECT cii_Name FROM CInputItem");
    {
        // The waits are counted, not timed: a short one will do.
        CDataBaseProject db(path);
        // Set through one handle, the 200 ms timeout stays on the connection that later handles on
        // this file reuse.
        QVERIFY(db.execBound(QStringLiteral("PRAGMA busy_timeout = 200")));
        db.close();
    }
    Inspector holder(path);
    holder.run(lock);
    // Only the EXCLUSIVE lock refuses reads.
    const bool readsRefused = lock.first().contains(QLatin1String("EXCLUSIVE"));
    const QByteArray before = contentOf(path);
    // The next handle opens the connection again and runs the schema step.
    const auto changeTime = [&] {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(file.fileTime(QFileDevice::FileModificationTime).addSecs(-60),
                                 QFileDevice::FileModificationTime));
    };

    // One action of many statements, as the windows run them: rows one by
    // one, a rewrite in a transaction, a query of the caller's own, the wall
    // writers, reads, and a handle that opens the connection again on a
    // file changed meanwhile.
    const auto oneAction = [&] {
        CDataBaseProject db(path);
        for (int port = 2; port <= 4; ++port)
            QVERIFY(!db.execBound(insert, {port, QStringLiteral("lost")}));
        QVERIFY(!db.runInTransaction([&] { return db.execBound(insert, {5, QStringLiteral("lost")}); }));
        QSqlQuery own(db.database);
        QVERIFY(!CDataBaseProject::execBound(own, insert, {6, QStringLiteral("lost")}));
        QVERIFY(!db.resetScreenDirectConnection({1, 1, 1, 1, 1}, {1, 1, 1, 1, 1}));
        // The read fails only when the lock refuses reads.
        QCOMPARE(db.execBound(select), !readsRefused);
        db.close();

        changeTime();
        CDataBaseProject reopened(path);
        QVERIFY(!reopened.execBound(insert, {7, QStringLiteral("lost")}));
        QCOMPARE(reopened.execBound(select), !readsRefused);
        reopened.close();
    };

    // lockWaits counts for the whole class, so only the difference matters. It must equal the pass
    // number: one wait per pass.
    const int waitsBefore = CDataBaseProject::lockWaits();
    for (int pass = 1; pass <= 2; ++pass) {
        // processEvents() starts a new pass.
        if (pass > 1)
            QCoreApplication::processEvents();
        oneAction();
        QCOMPARE(CDataBaseProject::lockWaits() - waitsBefore, pass);
    }
    QVERIFY(contentOf(path) == before);

    // Still in the second pass, a handle built on the locked file, whose
    // schema step may be refused, leaves nothing open: once the lock is
    // gone, its statement is stored by itself.
    changeTime();
    {
        CDataBaseProject db(path);
        // The lock goes only after the handle was built on the locked file.
        holder.run({QStringLiteral("ROLLBACK")});
        QVERIFY(db.execBound(insert, {8, QStringLiteral("stored")}));
        db.close();
    }
    // Only the kept row and port 8 exist; none of the rows marked "lost" were stored.
    QCOMPARE(holder.rows(QStringLiteral("SELECT cii_Port, cii_Name FROM CInputItem ORDER BY cii_Port")),
             (QStringList{QStringLiteral("1|kept"), QStringLiteral("8|stored")}));
    // That store counted no further wait.
    QCOMPARE(CDataBaseProject::lockWaits() - waitsBefore, 2);
    // And the next pass waits for a lock as before.
    QCoreApplication::processEvents();
    CDataBaseProject db(path);
    QVERIFY(db.execBound(QStringLiteral("PRAGMA busy_timeout")) && db.query->next());
    // The handle of this new pass has a nonzero busy timeout again.
    QVERIFY(db.query->value(0).toInt() > 0);
}

// A load that meets a file it cannot read (here another program's lock)
// would fill the console with defaults; the project stays read-only from
// then on, on the connection in use as well, so no save stores them. Outside
// a load, or for a read that fails by itself, nothing changes.
void TstCDataBaseProject::readRefusedWhileLoadingKeepsTheProjectReadOnly()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("loaded.VJM"));
    makeProject(path);
    // Clears the read-only marking even when a check fails early.
    const auto writableAgain = qScopeGuard([] { CDataBaseProject::setReadOnlyProject(QString()); });
    const QString select = QStringLiteral("SELECT cii_Name FROM CInputItem");
    const QString insert = QStringLiteral("INSERT INTO CInputItem (cii_Port, cii_Name) VALUES (?, ?)");

    {
        CDataBaseProject::WholeLoad loading;
        CDataBaseProject db(path);
        // A read failing by its own fault, on a missing column, during a load marks nothing, and
        // gives no refusal or notice.
        QVERIFY(!db.execBound(QStringLiteral("SELECT no_such_column FROM CInputItem")));
        db.close();
        QVERIFY(!loading.refusal().isValid());
        QVERIFY(loading.notice().isEmpty());
    }
    QVERIFY(!CDataBaseProject::isReadOnlyProject(path));

    auto holder = std::make_unique<Inspector>(path);
    // The EXCLUSIVE lock refuses reads.
    holder->run({QStringLiteral("BEGIN EXCLUSIVE")});
    const QByteArray before = contentOf(path);
    {
        CDataBaseProject::WholeLoad loading;
        CDataBaseProject db(path);
        QVERIFY(!db.execBound(select));
        // A read refused during the load marks the path read-only at once.
        QVERIFY(CDataBaseProject::isReadOnlyProject(path));
        QCOMPARE(loading.notice(),
                 QStringLiteral("The project could not be read whole: the project file is in use by another "
                                "program.\nIt stays read-only in this session, so that nothing is written over "
                                "it. Start the console again once the file can be read."));
        // The other program lets go: the load reads again, and still
        // stores none of what it filled in meanwhile.
        holder.reset();
        // Once the holder is gone reads work again, yet writes stay refused.
        QVERIFY2(db.execBound(select), qPrintable(db.query->lastError().text()));
        QVERIFY(!db.execBound(insert, {2, QStringLiteral("default")}));
        db.close();
    }
    {
        CDataBaseProject db(path);
        QVERIFY(!db.execBound(insert, {3, QStringLiteral("later")}));
        // A later handle outside the load is still refused. failureReason, given the path, names
        // why.
        QCOMPARE(CDataBaseProject::failureReason(db.query->lastError(), path),
                 QStringLiteral("it could not be read whole (the project file is in use by another program), so it "
                                "stays read-only in this session"));
        db.close();
    }
    QVERIFY(contentOf(path) == before);
    QVERIFY(!QFileInfo::exists(path + QStringLiteral("-journal")));
}

// Builds a QCoreApplication without widgets, whose event loop the pass-based tests drive through
// processEvents().
QTEST_GUILESS_MAIN(TstCDataBaseProject)
#include "tst_cdatabaseproject.moc"
