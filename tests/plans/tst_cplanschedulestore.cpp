// The plans database on a temporary application folder: opening, the row
// writes (all bound), loading back into schedule records, and a console run
// that never touches it.

#include "cplanschedulestore.h"
#include "runtimestate.h"
#include "sharedtypes.h"
#include "testappfolder.h"
#include "widget.h"

#include <QFileInfo>
#include <QSqlDatabase>
#include <QtTest>

#include <memory>

namespace {

// Builds one row of exactly 11 values in the store's column order: id, plans, delays, start and
// end date-time text, scene, two clock times, week, mode 1 and name. Tests below edit it by index
// (3 and 4 are the date-times, 9 is the mode), so the order here must stay in step with the store.
QVariantList row(int id, const QString &name, int scene = 1, const QString &plans = QStringLiteral("1/2"),
                 const QString &delays = QStringLiteral("5/6"), const QString &week = QString())
{
    return {id, plans, delays, QStringLiteral("2024-05-01_09:30"), QStringLiteral("2024-05-01_10:30"), scene,
            QStringLiteral("09:00"), QStringLiteral("15:00"), week, 1, name};
}

} // namespace

class TestCPlanScheduleStore : public QObject
{
    Q_OBJECT

private:
    // Replaced in init() and dropped in cleanup(), so each test starts on an empty temporary
    // folder with no plans file.
    std::unique_ptr<TestAppFolder> folder;

    // Where the store's file is expected to appear; tests check its absence to show that nothing
    // opened the database.
    QString plansFile() const { return folder->filePath(QStringLiteral("Project/Plans/plans")); }

private slots:
    void initTestCase()
    {
        Q_INIT_RESOURCE(resources);
        Q_INIT_RESOURCE(translations);
        registerSharedMetaTypes();
    }
    void init()
    {
        folder.reset(new TestAppFolder);
        QVERIFY(folder->isValid());
        // Must run before any store is built, so that the file the store creates is the one
        // plansFile() points at.
        folder->applyToProcess();
    }
    void cleanup()
    {
        // Drops the named connection a test may leave behind before the folder goes, so the next
        // test's open() starts from nothing; the check skips connections that close() already
        // removed.
        if (QSqlDatabase::contains(CPlanScheduleStore::kConnectionName))
            QSqlDatabase::removeDatabase(CPlanScheduleStore::kConnectionName);
        folder.reset();
    }

    void closedStoreRunsNothing()
    {
        CPlanScheduleStore store;
        QVERIFY(!store.isOpened());
        // On a store that was never opened, every call that has rows or ids to write returns
        // false.
        QVERIFY(!store.insertOrReplace(0, {row(1, QStringLiteral("a"))}));
        QVERIFY(!store.updateSchedule(0, "1", "5", "", "", "", "", "", 0, 1));
        QVERIFY(!store.rename(0, QStringLiteral("b"), 1));
        QVERIFY(!store.deleteById(0, 1));
        QVERIFY(!store.deleteAll(1));
        QVERIFY(store.insertOrReplace(0, {}));
        // The list is seeded with one record so that an empty result proves loadSchedules() clears
        // its output even when closed.
        QList<PlanSchedule> schedules{PlanSchedule()};
        store.loadSchedules(0, schedules);
        QVERIFY(schedules.isEmpty());
        QVERIFY(!QFileInfo::exists(plansFile()));
    }

    void openCreatesTheFileAndBothTables()
    {
        CPlanScheduleStore store;
        QVERIFY(store.open());
        QVERIFY(store.isOpened());
        QVERIFY(QFileInfo(plansFile()).isFile());
        const QStringList tables = QSqlDatabase::database(CPlanScheduleStore::kConnectionName).tables();
        QVERIFY(tables.contains(QStringLiteral("joint_plans")));
        QVERIFY(tables.contains(QStringLiteral("matrix_plans")));
        // tableName() maps 1 to matrix_plans and every other value, here 0 and 2, to joint_plans.
        QCOMPARE(store.tableName(1), QStringLiteral("matrix_plans"));
        QCOMPARE(store.tableName(0), QStringLiteral("joint_plans"));
        QCOMPARE(store.tableName(2), QStringLiteral("joint_plans"));

        // A second store reuses the open connection.
        CPlanScheduleStore second;
        QVERIFY(second.open());
        // The second store writes through the shared connection, and the first store reads the row
        // back.
        QVERIFY(second.insertOrReplace(1, {row(4, QStringLiteral("m"))}));
        QCOMPARE(store.queryRows(QStringLiteral("SELECT name FROM matrix_plans"), 1),
                 (QList<QVariantList>{{QStringLiteral("m")}}));
        // Closing one store removes the shared connection, so the other store's calls fail from
        // then on.
        store.close();
        QVERIFY(!QSqlDatabase::contains(CPlanScheduleStore::kConnectionName));
        QVERIFY(!second.rename(1, QStringLiteral("x"), 4));
    }

    void rowsAreWrittenAsGiven()
    {
        CPlanScheduleStore store;
        QVERIFY(store.open());
        // Rows of the wrong length are skipped; none left is a failure.
        QVariantList ten = row(9, QStringLiteral("ten"));
        ten.removeLast();
        // Ten values instead of 11 leaves nothing to write, so the call reports failure.
        QVERIFY(!store.insertOrReplace(0, {ten}));
        QVariantList twelve = row(10, QStringLiteral("twelve"));
        twelve << 0;
        QVERIFY(store.insertOrReplace(
            0, {row(1, QStringLiteral("Ann's %1")), twelve, row(2, QStringLiteral("Schedule_2"), 3)}));
        QCOMPARE(store.queryRows(QStringLiteral("SELECT id,name,scene FROM joint_plans ORDER BY id"), 3),
                 (QList<QVariantList>{{1, QStringLiteral("Ann's %1"), 1}, {2, QStringLiteral("Schedule_2"), 3}}));

        // The same id replaces the whole row.
        QVERIFY(store.insertOrReplace(0, {row(2, QStringLiteral("renewed"), 5)}));
        QCOMPARE(store.queryRows(QStringLiteral("SELECT name,scene FROM joint_plans WHERE id=2"), 2),
                 (QList<QVariantList>{{QStringLiteral("renewed"), 5}}));

        QVERIFY(store.updateSchedule(0, "3/4", "7/8", "", "", "10:00", "11:00", "", 0, 2));
        // Updating id 99, which has no row, still returns true: success means the statement ran,
        // not that a row changed.
        QVERIFY(store.updateSchedule(0, "3/4", "7/8", "", "", "10:00", "11:00", "", 0, 99));
        // Written into a pasted WHERE clause, this name would match every row; row 2 keeping
        // "renewed" shows only id 1 was renamed.
        QVERIFY(store.rename(0, QStringLiteral("x' OR '1'='1"), 1));
        QCOMPARE(store.queryRows(QStringLiteral("SELECT id,name,plans,scene FROM joint_plans ORDER BY id"), 4),
                 (QList<QVariantList>{{1, QStringLiteral("x' OR '1'='1"), QStringLiteral("1/2"), 1},
                                      {2, QStringLiteral("renewed"), QStringLiteral("3/4"), 5}}));

        QVERIFY(store.deleteById(0, 1));
        QCOMPARE(store.queryRows(QStringLiteral("SELECT id FROM joint_plans"), 1), (QList<QVariantList>{{2}}));
        // tableName(2) is joint_plans, so this empties the table the rows were written to.
        QVERIFY(store.deleteAll(2));
        QVERIFY(store.queryRows(QStringLiteral("SELECT id FROM joint_plans"), 1).isEmpty());
        store.close();
    }

    void loadingReadsTheRecords()
    {
        CPlanScheduleStore store;
        QVERIFY(store.open());
        const QString week = QStringLiteral("0000011/09:00/09:00/09:00/09:00/09:00/10:00/10:00/"
                                            "15:00/15:00/15:00/15:00/15:00/10:01/12:00");
        QVariantList once = row(3, QStringLiteral("Schedule_3"), 2, QStringLiteral("2/5"), QString(), week);
        once[3] = QStringLiteral("2024-05-02_10:00"); // reversed, tidied on reading
        once[4] = QStringLiteral("2024-05-01_10:00");
        once[9] = 7;                                   // an unknown mode reads as once
        QVERIFY(store.insertOrReplace(0, {once, row(8, QStringLiteral("plain"))}));

        QList<PlanSchedule> schedules;
        store.loadSchedules(0, schedules);
        QCOMPARE(schedules.size(), 2);
        const PlanSchedule &first = schedules.at(0);
        QCOMPARE(first.id, 3);
        QCOMPARE(first.name, QStringLiteral("Schedule_3"));
        QCOMPARE(first.scene, 2);
        QCOMPARE(first.mode, 0);
        // With the delays column empty, each step of "2/5" reads with a delay of 10.
        QCOMPARE(first.plans, (QList<PlanStep>{{2, 10}, {5, 10}}));
        QCOMPARE(PlanSchedule::dateTimeText(first.start), QStringLiteral("2024-05-01_10:00"));
        QCOMPARE(first.week.ends[5], QTime(10, 2));
        QVERIFY(first.week.days[6]);
        // An empty week column leaves the week reset.
        QVERIFY(!schedules.at(1).week.starts[0].isValid());
        QCOMPARE(schedules.at(1).mode, 1);
        store.close();
    }

    // The console itself never opens the plans database.
    void consoleRunLeavesNoPlansFile()
    {
        RuntimeState state;
        // The widget reads these globals, so they are set before it is built and cleared
        // afterwards.
        g_pRuntimeState = &state;
        {
            Widget window;
            g_pMainWidget = &window;
            window.show();
            // Lets the shown window handle events for 50 ms before it is destroyed at the end of
            // the block.
            QTest::qWait(50);
            g_pMainWidget = nullptr;
        }
        g_pRuntimeState = nullptr;
        QVERIFY(!QFileInfo::exists(plansFile()));
        QVERIFY(!QSqlDatabase::contains(CPlanScheduleStore::kConnectionName));
    }
};

QTEST_MAIN(TestCPlanScheduleStore)
#include "tst_cplanschedulestore.moc"
