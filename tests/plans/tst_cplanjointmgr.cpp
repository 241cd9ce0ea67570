// The splicing plans of one wall: look-ups across the two languages'
// labels, the 40-byte limits of the label list, and who deletes what (a plan
// reachable under two labels is deleted once; destructors delete nothing).

#include "cplanjointmgr.h"
#include "cplanmgr.h"
#include "citemopenwindow.h"
#include "citemopenwindowtotalmgr.h"

#include <QTreeWidgetItem>
#include <QtTest>

namespace {

// Counts the plans destroyed while it lives.
struct DestroyedCount
{
    int count = 0;
    // The lambda captures this without a context object, so each watched plan must be destroyed
    // while the counter still lives.
    CPlanJoint *watch(CPlanJoint *plan)
    {
        QObject::connect(plan, &QObject::destroyed, [this] { ++count; });
        return plan;
    }
};

} // namespace

class TestCPlanJointMgr : public QObject
{
    Q_OBJECT

private slots:
    // Each row stores a plan under one label and looks it up under another. The rows cover
    // swapping the 预案 and Plan prefixes in both directions and the retry with Plan put before a
    // label that has no colon.
    void findAcrossLanguages_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("asked");
        QTest::addColumn<bool>("found");
        QTest::newRow("exact") << "预案3：Hall" << "预案3：Hall" << true;
        QTest::newRow("english finds chinese") << "预案3：Hall" << "Plan3：Hall" << true;
        QTest::newRow("chinese finds english") << "Plan3：Hall" << "预案3：Hall" << true;
        QTest::newRow("no colon retries as Plan+label") << "PlanLobby" << "Lobby" << true;
        QTest::newRow("other number") << "预案3：Hall" << "Plan4：Hall" << false;
        QTest::newRow("other name") << "预案3：Hall" << "Plan3：Hal" << false;
        QTest::newRow("empty label") << "预案3：Hall" << "" << false;
    }
    void findAcrossLanguages()
    {
        QFETCH(QString, stored);
        QFETCH(QString, asked);
        QFETCH(bool, found);
        CPlanJointMgr mgr;
        CPlanJoint plan;
        mgr.insertPlan(stored, &plan);
        QCOMPARE(mgr.findPlanAliased(asked) == &plan, found);
        QCOMPARE(mgr.m_mapPlan.size(), 1); // looking up adds nothing
        mgr.m_mapPlan.clear();
    }

    void insertKeepsBothLabels()
    {
        CPlanJointMgr mgr;
        QVERIFY(!mgr.findPlanAliased("Plan3：Hall")); // empty map
        CPlanJoint chinese, english;
        QVERIFY(!mgr.insertPlan("预案3：Hall", &chinese));
        // A second label that aliases an existing one returns the plan already stored. The new
        // plan is still stored under its own label, as the next two checks show.
        QCOMPARE(mgr.insertPlan("Plan3：Hall", &english), &chinese);
        QCOMPARE(mgr.m_mapPlan.value("预案3：Hall"), &chinese);
        QCOMPARE(mgr.m_mapPlan.value("Plan3：Hall"), &english);
        // An empty label or a null plan gives null back.
        QVERIFY(!mgr.insertPlan(QString(), &english));
        QVERIFY(!mgr.insertPlan("x", nullptr));
        mgr.m_mapPlan.clear();
    }

    // addPlanName limits only the part after the colon, while setPlanNames limits the whole label.
    // So the first row is listed by the one and dropped by the other.
    void labelLimits_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("listedByAdd");
        QTest::addColumn<bool>("keptBySet");
        const QString forty(40, 'a');
        QTest::newRow("name part of 40 bytes") << "预案1：" + forty << true << false;
        QTest::newRow("name part of 41 bytes") << "Plan1：" + QString(41, 'a') << false << false;
        // Fourteen characters fail where forty ASCII bytes pass, so the limit counts encoded
        // bytes, not characters.
        QTest::newRow("14 Chinese characters") << "预案1：" + QString(14, QChar(0x4E2D)) << false << false;
        QTest::newRow("whole label of 40 bytes") << QString(40, 'b') << true << true;
        QTest::newRow("whole label of 41 bytes") << QString(41, 'b') << false << false;
    }
    void labelLimits()
    {
        QFETCH(QString, label);
        QFETCH(bool, listedByAdd);
        QFETCH(bool, keptBySet);
        CPlanJointMgr mgr;
        mgr.addPlanName(label);
        QCOMPARE(mgr.planNames().contains(label), listedByAdd);
        QStringList labels{"x", label, "x"};
        mgr.setPlanNames(labels);
        QCOMPARE(mgr.planNames(), keptBySet ? (QStringList{"x", label, "x"}) : (QStringList{"x", "x"}));
        QCOMPARE(labels, mgr.planNames()); // the caller's list is shortened too
    }

    // A copied key lists one plan under two labels; it is cleared and
    // deleted once (AddressSanitizer would report a second delete).
    void deleteAllOncePerPlan()
    {
        DestroyedCount destroyed;
        CPlanJointMgr mgr;
        auto *plan = destroyed.watch(new CPlanJoint());
        plan->windowMgr = new CItemOpenWindowMgr();
        plan->windowMgr->addWindow(new CItemOpenWindow());
        mgr.insertPlan("预案1：A", plan);
        // This makes "Plan1：A" a second key for the same plan, the case that deleteAllPlans must
        // delete only once.
        mgr.copyPlanKey("Plan1：A", "预案1：A");
        auto *unlisted = destroyed.watch(new CPlanJoint());
        mgr.insertPlan("预案9：Z", unlisted);
        mgr.addPlanName("预案1：A");
        mgr.addPlanName("Plan1：A");
        CItemOpenWindowMgr *windows = plan->windowMgr;
        // Only plans under labels in the name list are deleted. The plan's windows are removed,
        // but its window manager survives and is freed by hand below.
        mgr.deleteAllPlans();
        QCOMPARE(destroyed.count, 1);
        QVERIFY(windows->windows().isEmpty());
        QCOMPARE(mgr.planNames().size(), 2); // the list stays
        QVERIFY(!mgr.findPlanAliased("预案1：A"));
        QCOMPARE(mgr.m_mapPlan.value("预案9：Z"), unlisted); // not listed: kept
        delete windows;
        // takePlan removes the entry and hands the plan back for the caller to delete.
        delete mgr.takePlan("预案9：Z");
        QCOMPARE(destroyed.count, 2);
    }

    void copyOfMissingKeyIsEmpty()
    {
        CPlanJointMgr mgr;
        // The source key ends up in the map, and the new key holds no plan.
        mgr.copyPlanKey("new", "missing");
        QVERIFY(mgr.m_mapPlan.contains("missing"));
        QVERIFY(!mgr.m_mapPlan.value("new"));
        mgr.deletePlan("new"); // nothing to delete
        QVERIFY(!mgr.takePlan(QString()));
    }

    // Destructors release no pointee: plans, managers, records stay alive.
    void destructorsDeleteNothing()
    {
        DestroyedCount destroyed;
        auto *plan = destroyed.watch(new CPlanJoint());
        auto *mgr = new CPlanJointMgr();
        mgr->insertPlan("预案1：A", plan);
        mgr->addPlanName("预案1：A");
        {
            // When the registry goes out of scope, mgr stays alive. Deleting mgr afterwards still
            // leaves its plan alive, so the count stays 0.
            CPlanMgr registry;
            registry.setJointPlanMgr("Wall", mgr);
            registry.wallNames = QStringList{QStringLiteral("Wall")};
        }
        delete mgr;
        QCOMPARE(destroyed.count, 0);

        auto *matrix = new CPlanMatrix();
        auto *item = new QTreeWidgetItem();
        matrix->groupItems.append(item);
        // Deleting the matrix leaves its group items alive.
        delete matrix;
        QCOMPARE(item->text(0), QString()); // still a valid item
        delete item;

        CPlanMgr registry;
        auto *owned = new CPlanJointMgr();
        owned->insertPlan("预案1：A", plan);
        owned->addPlanName("预案1：A");
        registry.setJointPlanMgr("Wall", owned);
        registry.wallNames = QStringList{QStringLiteral("Wall"), QString()};
        // Each named wall's manager is deleted together with its listed plans, so the count
        // reaches 1. Named walls leave the list, while the empty name stays.
        registry.deleteAllJointPlanMgrs();
        QCOMPARE(destroyed.count, 1);
        QCOMPARE(registry.wallNames, QStringList{QString()});
        QVERIFY(registry.jointPlanMgrs.isEmpty());
    }
};

QTEST_MAIN(TestCPlanJointMgr)
#include "tst_cplanjointmgr.moc"
