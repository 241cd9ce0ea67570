// Cost of the matrix plans of a large installation: 100 plans of 288 outputs
// each in a real project file, each figure beside a yardstick of the same run
// that does the same database work with bare QSqlQuery.
//
//   BM_LoadPlans             the plan tree's load from the project tables, as
//                            the console runs it at start (reloadPlans):
//                            100 name rows, 28 800 output rows, 100 plans
//   BM_LoadYardstick         the same statements on a connection of its own,
//                            every value read, no record or item built
//   BM_CreatePlan            saving the current routing of 288 outputs as a
//                            new plan (createMatrixPlan, what "Save as" runs
//                            once the name is given): the snapshot of the
//                            outputs, the number, the name row, the device
//                            commands (no link here: the writes are dropped)
//   BM_CreateYardstick       the same statements as the create (used
//                            numbers, one name row in its transaction) on a
//                            connection of its own
//   BM_Insert288Yardstick    288 output rows of a plan, prepared once, one
//                            transaction: the floor for storing a whole plan
//   BM_OverwriteWithProgress  the overwrite's rows of one 288-output plan with
//                            the progress dialog shown as the overwrite shows
//                            it (one 5 ms step per output)
//   BM_OverwriteRowsOnly     the same rows through the same writer, no dialog
//
// Run from the build tree: ./bench/bench_matrixplans

#include <benchmark/benchmark.h>

#include "apppaths.h"
#include "cdatabaseproject.h"
#include "cdatamatrixoutput.h"
#include "cdatamatrixoutputmgr.h"
#include "cdlgprogress.h"
#include "citemmatrix.h"
#include "cplanmgr.h"
#include "ctreewidgetplan.h"
#include "planlabel.h"
#include "runtimestate.h"
#include "sharedtypes.h"

#include <QApplication>
#include <QColor>
#include <QDir>
#include <QFont>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTreeWidgetItem>

#include <memory>

namespace {

constexpr int kPlans = 100;
constexpr int kOutputs = 288;

const QString kOutputColumns = QStringLiteral(
    "cpom_PortIn,cpom_PlanPortIn,cpom_PortOut,cpom_Name,cpom_CurColor,cpom_PreColor,cpom_Font,cpom_CardType,"
    "cpom_Resolution,cpom_Temperature,cpom_MCUVersion,cpom_FPGAVersion,cpom_Bright,cpom_Contrast,cpom_Saturation,"
    "cpom_Sharp,cpom_Red,cpom_Green,cpom_Blue");

QString planName(int plan)
{
    return QStringLiteral("Morning %1").arg(plan);
}

// The values of one output row as the console writes them.
QVariantList outputRow(const QString &plan, int port)
{
    return {plan, QString::number(port % 36 + 1), QString::number(port % 36 + 1), QString::number(port),
            QStringLiteral("Output %1").arg(port), QColor(Qt::green).name(), QColor(Qt::yellow).name(),
            QFont().toString(), QStringLiteral("9"), QStringLiteral("1920x1080@60"), QStringLiteral("41.5"),
            QStringLiteral("V1.02"), QStringLiteral("V2.10"), QStringLiteral("50"), QStringLiteral("50"),
            QStringLiteral("50"), QStringLiteral("50"), QStringLiteral("128"), QStringLiteral("128"),
            QStringLiteral("128")};
}

// The console's registries in a temporary application folder, with a live
// matrix of 288 outputs and a project holding 100 plans of 288 outputs.
struct Console
{
    QTemporaryDir folder;
    RuntimeState state;
    CPlanMgr plans;
    CDataMatrixOutputMgr outputs;
    QList<CItemMatrix *> cells;
    std::unique_ptr<CTreeWidgetPlan> tree;

    Console()
    {
        g_pRuntimeState = &state;
        g_pPlanMgr = &plans;
        g_pDataMatrixOutputMgr = &outputs;

        appDir = folder.path();
        appDirNative = QDir::toNativeSeparators(appDir) + QDir::separator();
        QDir(appDir).mkpath(QStringLiteral("Project"));
        currentProjectPath = appDir + QStringLiteral("/Project/vjm0.VJM");
        logDirectory = appDir + QStringLiteral("/logs");
        qputenv("LUMARION_APP_DIR", appDir.toUtf8());
        {
            QSettings config(appDir + QStringLiteral("/Config.ini"), QSettings::IniFormat);
            config.setValue(QStringLiteral("Net/IP"), QStringLiteral("127.0.0.1"));
            config.setValue(QStringLiteral("Net/Port"), 9);
        }

        for (int port = 1; port <= kOutputs; ++port) {
            auto *cell = new CItemMatrix;
            auto *record = new CDataMatrixOutput;
            record->m_nPortOut = port;
            record->m_nPortIn = port % 36 + 1;
            record->m_strName = QStringLiteral("Output %1").arg(port);
            record->m_strResolution = QStringLiteral("1920x1080@60");
            record->m_nCardType = 9;
            outputs.insert(cell, record);
            cells.append(cell);
        }
        outputs.setItemList(cells);

        seedProject();
        // The tree loads the plans as it does when the console starts.
        tree.reset(new CTreeWidgetPlan);
    }

    void seedProject()
    {
        CDataBaseProject project(currentProjectPath);
        project.runInTransaction([&] {
            for (int plan = 1; plan <= kPlans; ++plan) {
                project.execBound(QStringLiteral("INSERT INTO CPlanOutMatrixName (cpomn_ID, cpomn_PlanName) VALUES (?,?)"),
                                  {QString::number(plan), planName(plan)});
                for (int port = 1; port <= kOutputs; ++port)
                    project.execBound(QStringLiteral("INSERT INTO CPlanOutMatrix (cpom_PlanName,%1) VALUES "
                                                     "(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)")
                                          .arg(kOutputColumns),
                                      outputRow(planName(plan), port));
            }
            return true;
        });
        project.close();
    }

    QTreeWidgetItem *itemOf(const QString &name) const
    {
        for (QTreeWidgetItem *item : plans.matrixPlanItems) {
            if (PlanLabel::name(item->text(0)) == name)
                return item;
        }
        return nullptr;
    }

    // Drops a created plan: its item, its record and its name row.
    void dropPlan(const QString &name)
    {
        QTreeWidgetItem *item = itemOf(name);
        plans.deleteMatrixPlan(item);
        plans.removeMatrixPlanItem(item);
        delete item;
        CDataBaseProject project(currentProjectPath);
        project.execBound(QStringLiteral("DELETE FROM CPlanOutMatrixName WHERE cpomn_PlanName = ?"), {name});
        project.database.commit();
        project.close();
    }

    int planCount() const { return plans.matrixPlanItems.size(); }
    int outputCount() const
    {
        int count = 0;
        for (QTreeWidgetItem *item : plans.matrixPlanItems)
            count += plans.matrixPlan(item)->outputPorts.size();
        return count;
    }
};

Console *console()
{
    static Console *instance = new Console;
    return instance;
}

// A connection of its own on a file of the same kind, opened per iteration
// as the console's handle is.
QSqlDatabase plainConnection(const QString &path)
{
    const QString name = QStringLiteral("yardstick");
    QSqlDatabase db = QSqlDatabase::contains(name) ? QSqlDatabase::database(name, false)
                                                   : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    db.setDatabaseName(path);
    db.open();
    return db;
}

void BM_LoadPlans(benchmark::State &state)
{
    Console *c = console();
    for (auto _ : state) {
        state.PauseTiming();
        c->tree->removeAllPlanItems();
        state.ResumeTiming();
        c->tree->reloadPlans();
    }
    if (c->planCount() != kPlans || c->outputCount() != kPlans * kOutputs)
        state.SkipWithError("the plans did not load whole");
    state.counters["plans"] = c->planCount();
    state.counters["outputs"] = c->outputCount();
}

void BM_LoadYardstick(benchmark::State &state)
{
    console();
    qint64 values = 0;
    for (auto _ : state) {
        QSqlDatabase db = plainConnection(currentProjectPath);
        db.transaction();
        QSqlQuery names(db);
        names.exec(QStringLiteral("SELECT cpomn_PlanName,cpomn_PlanDescribe,cpomn_PlanSelect,cpomn_PlanDelayTime,cpomn_ID "
                                  "FROM CPlanOutMatrixName"));
        QStringList planNames;
        while (names.next())
            planNames.append(names.value(0).toString());
        QSqlQuery rows(db);
        rows.prepare(QStringLiteral("SELECT %1 FROM CPlanOutMatrix WHERE cpom_PlanName = ?").arg(kOutputColumns));
        values = 0;
        for (const QString &name : qAsConst(planNames)) {
            rows.addBindValue(name);
            rows.exec();
            while (rows.next()) {
                for (int column = 0; column < 19; ++column)
                    values += rows.value(column).toString().size();
            }
        }
        db.commit();
        db.close();
    }
    benchmark::DoNotOptimize(values);
}

void BM_CreatePlan(benchmark::State &state)
{
    Console *c = console();
    const QString name = QStringLiteral("Evening");
    for (auto _ : state) {
        if (!c->tree->createMatrixPlan(name)) {
            state.SkipWithError("the create failed");
            break;
        }
        state.PauseTiming();
        c->dropPlan(name);
        state.ResumeTiming();
    }
    state.counters["outputs"] = kOutputs;
}

void BM_CreateYardstick(benchmark::State &state)
{
    console();
    for (auto _ : state) {
        QSqlDatabase db = plainConnection(currentProjectPath);
        QSqlQuery query(db);
        query.exec(QStringLiteral("SELECT cpomn_ID FROM CPlanOutMatrixName"));
        QList<int> used;
        while (query.next())
            used.append(query.value(0).toInt());
        db.transaction();
        query.prepare(QStringLiteral("INSERT INTO CPlanOutMatrixName (cpomn_ID, cpomn_PlanName) VALUES (?,?)"));
        query.addBindValue(QString::number(CTreeWidgetPlan::nextPlanNumber(used)));
        query.addBindValue(QStringLiteral("Evening"));
        query.exec();
        db.commit();
        db.close();
        state.PauseTiming();
        db.open();
        QSqlQuery(db).exec(QStringLiteral("DELETE FROM CPlanOutMatrixName WHERE cpomn_PlanName = 'Evening'"));
        db.close();
        state.ResumeTiming();
    }
}

void BM_Insert288Yardstick(benchmark::State &state)
{
    Console *c = console();
    const QString path = c->folder.path() + QStringLiteral("/yardstick.db");
    {
        QSqlDatabase db = plainConnection(path);
        QSqlQuery(db).exec(QStringLiteral("CREATE TABLE IF NOT EXISTS CPlanOutMatrix (cpom_ID INTEGER PRIMARY KEY "
                                          "AUTOINCREMENT, cpom_PlanName VCHAR, %1)")
                               .arg(kOutputColumns));
        db.close();
    }
    for (auto _ : state) {
        QSqlDatabase db = plainConnection(path);
        db.transaction();
        QSqlQuery insert(db);
        insert.prepare(QStringLiteral("INSERT INTO CPlanOutMatrix (cpom_PlanName,%1) VALUES "
                                      "(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)")
                           .arg(kOutputColumns));
        for (int port = 1; port <= kOutputs; ++port) {
            for (const QVariant &value : outputRow(QStringLiteral("Evening"), port))
                insert.addBindValue(value);
            insert.exec();
        }
        db.commit();
        state.PauseTiming();
        QSqlQuery(db).exec(QStringLiteral("DELETE FROM CPlanOutMatrix"));
        db.close();
        state.ResumeTiming();
    }
    state.counters["rows"] = kOutputs;
}

const CPlanMatrix *firstPlan(benchmark::State &state)
{
    Console *c = console();
    if (c->planCount() == 0)
        c->tree->reloadPlans();
    const CPlanMatrix *plan = g_pPlanMgr->matrixPlan(c->itemOf(planName(1)));
    if (!plan || plan->outputPorts.size() != kOutputs)
        state.SkipWithError("plan 1 did not load");
    return plan;
}

void BM_OverwriteWithProgress(benchmark::State &state)
{
    Console *c = console();
    const CPlanMatrix *plan = firstPlan(state);
    for (auto _ : state) {
        // As the overwrite shows it: modal, shown, one step per output.
        auto *progress = new CDlgProgress();
        progress->setModal(true);
        progress->show();
        const bool stored = c->tree->updateOutputRows(plan, planName(1), progress);
        progress->close();
        delete progress;
        if (!stored)
            state.SkipWithError("the overwrite failed");
    }
    state.counters["outputs"] = kOutputs;
}

void BM_OverwriteRowsOnly(benchmark::State &state)
{
    Console *c = console();
    const CPlanMatrix *plan = firstPlan(state);
    for (auto _ : state) {
        if (!c->tree->updateOutputRows(plan, planName(1), nullptr))
            state.SkipWithError("the overwrite failed");
    }
    state.counters["outputs"] = kOutputs;
}

} // namespace

BENCHMARK(BM_LoadPlans)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(BM_LoadYardstick)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(BM_CreatePlan)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(BM_CreateYardstick)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(BM_Insert288Yardstick)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(BM_OverwriteWithProgress)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_OverwriteRowsOnly)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Q_INIT_RESOURCE(resources);
    Q_INIT_RESOURCE(translations);
    registerSharedMetaTypes();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
