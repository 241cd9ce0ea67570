// Cost of saving a full project: five walls of 288 open windows each, 288
// matrix outputs, 100 matrix plans and 100 splicing plans, every change flag
// set, against the least a database can do with the same rows (one prepared
// statement per table, all in one transaction).
//
//   BM_SaveProject          the main window's save_project, as Ctrl+S runs it
//                           (progress dialog included)
//   BM_SaveRewrites         the same table rewrites through the same writers,
//                           as the save runs them (one handle, each rewrite a
//                           savepoint of one transaction), without the dialog
//   BM_PreparedInsertBaseline  the rows alone, prepared once, one transaction
//
// The figure that counts is BM_SaveRewrites against BM_PreparedInsertBaseline
// of the same run.
//
// Run from the build tree: ./bench/bench_projectsave

#include <benchmark/benchmark.h>

#include "apppaths.h"
#include "carrangeview.h"
#include "cdatabaseproject.h"
#include "cdatamatrixoutput.h"
#include "cdatamatrixoutputmgr.h"
#include "citemmatrix.h"
#include "citemopenwindow.h"
#include "citemopenwindowtotalmgr.h"
#include "cmainview.h"
#include "cplanmgr.h"
#include "cscenematrix.h"
#include "ctreewidgetjointplan.h"
#include "ctreewidgetplan.h"
#include "ctreewidgetsignal.h"
#include "ctreewidgetsignalmgr.h"
#include "cusableportmgr.h"
#include "cvideopreviewwidget.h"
#include "projectchangeflags.h"
#include "runtimestate.h"
#include "sharedtypes.h"
#include "widget.h"

#include <QApplication>
#include <QDir>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTreeWidgetItem>

#include <memory>

namespace {

// Every count below feeds the fill in Console and the row total in rowsWritten, so changing one
// changes the rows each benchmark reports.
constexpr int kWalls = 5;
constexpr int kWindowsPerWall = 288;
constexpr int kOutputs = 288;
constexpr int kMatrixPlans = 100;
constexpr int kJointPlans = 100;

// The console in a temporary application folder, with the registries filled
// as a large installation has them.
struct Console
{
    // Every path of the application is set inside this folder, so the saves write only into
    // temporary files.
    QTemporaryDir folder;
    RuntimeState state;
    ProjectChangeFlags flags;
    CPlanMgr plans;
    CTreeWidgetSignalMgr inputs;
    CDataMatrixOutputMgr outputs;
    CUsablePortMgr usable;
    CItemOpenWindowTotalMgr windows;
    std::unique_ptr<Widget> window;
    // The plan items and windows are kept here because the destructor deletes them itself.
    QList<QTreeWidgetItem *> planItems;
    QList<CItemOpenWindow *> openWindows;

    // The global registry pointers are set before the main window is built, because the window's
    // construction reaches for them.
    Console()
    {
        g_pRuntimeState = &state;
        g_pProjectChangeFlags = &flags;
        g_pPlanMgr = &plans;
        g_pTreeWidgetSignalMgr = &inputs;
        g_pDataMatrixOutputMgr = &outputs;
        g_pUsablePortMgr = &usable;
        g_pItemOpenWindowTotalMgr = &windows;

        // The path globals are reset to the temporary folder, and the Project folder is created
        // first so the project file under it can be opened.
        appDir = folder.path();
        appDirNative = QDir::toNativeSeparators(appDir) + QDir::separator();
        QDir(appDir).mkpath(QStringLiteral("Project"));
        currentProjectPath = appDir + QStringLiteral("/Project/vjm0.VJM");
        storageDatabasePath = appDir + QStringLiteral("/Project/kelvor.vjm");
        logDirectory = appDir + QStringLiteral("/logs");
        // The same folder is handed to the environment variable, so anything that looks up the
        // application folder finds the temporary one too.
        qputenv("LUMARION_APP_DIR", appDir.toUtf8());
        {
            // Nothing may reach for the private default addresses.
            QSettings config(appDir + QStringLiteral("/Config.ini"), QSettings::IniFormat);
            config.setValue(QStringLiteral("Net/IP"), QStringLiteral("127.0.0.1"));
            config.setValue(QStringLiteral("Net/Port"), 9);
        }

        // The main window is built only after the paths and the config file exist, and the global
        // pointer to it is set straight after.
        window.reset(new Widget);
        g_pMainWidget = window.get();

        // The scene adopts the records a port scan left in the port registry.
        QList<int> ports;
        // Each port from 1 to 288 gets one scanned record in the port registry before the matrix
        // scene is asked to add items for those ports.
        for (int port = 1; port <= kOutputs; ++port) {
            auto *scanned = new CDataMatrixOutput;
            scanned->m_nPortOut = port;
            usable.insertOutput(port, scanned);
            ports.append(port);
        }
        window->getMainView()->matrixScene()->addOutputItems(ports);
        // The output records are filled after the scene created its items. Each output name
        // carries its port, and the input port cycles through 1 to 36: port 35 gets 36, port 36
        // gets 1.
        for (CItemMatrix *item : outputs.itemList()) {
            CDataMatrixOutput *data = outputs.dataOfItem(item);
            data->m_strName = QStringLiteral("Output %1").arg(data->m_nPortOut);
            data->m_nPortIn = data->m_nPortOut % 36 + 1;
            data->m_strResolution = QStringLiteral("1920x1080@60");
        }

        for (int wall = 1; wall <= kWalls; ++wall) {
            CItemOpenWindowMgr *manager = windows.createWindowMgr(wall);
            // Windows get IDs and layers 1 to 288 and inputs cycling through 1 to 64. The geometry
            // lays them 16 to a row of 120 x 67.5, so i = 17 sits at (120, 67.5) and the 18 rows
            // reach 1215 high.
            for (int i = 0; i < kWindowsPerWall; ++i) {
                auto *open = new CItemOpenWindow;
                open->setWindowId(i + 1);
                open->setInputPort(i % 64 + 1);
                open->setLayer(i + 1);
                open->setGeometry(QRectF((i % 16) * 120, (i / 16) * 67.5, 120, 67.5));
                manager->addWindow(open);
                openWindows.append(open);
            }
        }

        for (int plan = 1; plan <= kMatrixPlans; ++plan) {
            auto *item = new QTreeWidgetItem;
            // Each plan text holds the plan number twice, e.g. plan 7 gives Plan7, a fullwidth
            // colon, then Morning 7.
            item->setText(0, QStringLiteral("Plan%1\uFF1AMorning %1").arg(plan));
            planItems.append(item);
        }
        plans.matrixPlanItems = planItems;
        // Joint plans are spread over walls 1 to 5 in turn: plans 1 and 6 go to wall 1 and plan 5
        // to wall 5, so each wall gets 20.
        for (int plan = 1; plan <= kJointPlans; ++plan)
            plans.jointPlans[(plan - 1) % kWalls + 1].append({QStringLiteral("Layout %1").arg(plan), plan});
        // As a project whose plans were loaded from its tables: the save
        // rewrites them.
        plans.matrixPlansLoaded = plans.jointPlansLoaded = true;
    }

    // Each window is taken out of its wall's manager before the stored windows and plan items are
    // deleted. The main window is reset last, after its global pointer is cleared.
    ~Console()
    {
        for (int wall = 1; wall <= kWalls; ++wall) {
            if (CItemOpenWindowMgr *manager = windows.findWindowMgr(wall)) {
                for (CItemOpenWindow *open : manager->windows())
                    manager->removeWindow(open);
            }
        }
        qDeleteAll(openWindows);
        qDeleteAll(planItems);
        g_pMainWidget = nullptr;
        window.reset();
    }

    // Every change flag is raised, so a save rewrites every table rather than only the changed
    // ones.
    void setEveryFlag()
    {
        flags.inputsChanged = flags.outputsChanged = flags.openWindowsChanged = true;
        flags.groupsChanged = flags.matrixPlansChanged = flags.jointPlansChanged = true;
    }

    // For the counts above the total is 5 + 1440 + 1 + 288 + 100 + 100 + 1 = 1935, the same number
    // of rows the baseline inserts.
    int rowsWritten() const
    {
        // Wall rows, windows, zoom row + outputs, plan names, preview page row.
        return kWalls + kWalls * kWindowsPerWall + 1 + kOutputs + kMatrixPlans + kJointPlans + 1;
    }
};

// Built on the first call, before any timed loop, and then shared by all three benchmarks, so each
// one writes the same registries.
Console *console()
{
    static Console *instance = new Console;
    return instance;
}


void BM_SaveProject(benchmark::State &state)
{
    Console *c = console();
    for (auto _ : state) {
        // The flags are raised again before every save, so each iteration rewrites all tables
        // whatever the previous save left in them.
        c->setEveryFlag();
        c->window->save_project();
    }
    state.counters["rows"] = c->rowsWritten();
}

void BM_SaveRewrites(benchmark::State &state)
{
    Console *c = console();
    Widget *w = c->window.get();
    // Each of the five walls is given mode 1 for the wall rewrite.
    const int modes[kWalls] = {1, 1, 1, 1, 1};
    const QStringList wallNames{"W1", "W2", "W3", "W4", "W5"};
    for (auto _ : state) {
        CDataBaseProject p(currentProjectPath);
        // The run starts as failed if the project has no query object or the transaction cannot
        // begin.
        bool ok = p.query && p.database.transaction();
        // The rewrite runs before the old result is tested, so every rewrite still runs after an
        // earlier one failed, while one failure keeps ok false to the end.
        auto rewrite = [&](const std::function<bool()> &work) { ok = p.runInTransaction(work) && ok; };
        rewrite([&] {
            return w->getSignalTreeWidget()->clearInputItemTable(p)
                && w->getSignalTreeWidget()->saveInputItemsToDb(p, nullptr);
        });
        rewrite([&] {
            CSceneMatrix *scene = w->getMainView()->matrixScene();
            return scene->clearOutMatrixTable(p) && scene->saveOutMatrixToDb(p, nullptr, 150);
        });
        rewrite([&] {
            return w->getJointView()->clearWallTables(p) && w->getJointView()->saveWallsToProject(p, nullptr, modes);
        });
        rewrite([&] {
            return w->getVideoPreviewWidget()->clearTables(p) && w->getVideoPreviewWidget()->saveTables(p, false);
        });
        rewrite([&] {
            return w->getPlanTreeWidget()->clearPlanNameTable(p) && w->getPlanTreeWidget()->savePlanNameTable(p);
        });
        rewrite([&] { return w->getJointTreeWidget()->savePlanNameTable(p, wallNames); });
        rewrite([&] { return w->getJointView()->saveZooms(p); });
        // The commit is tried even when a rewrite failed, and its result joins the others.
        ok = p.database.commit() && ok;
        p.close();
        // A failed iteration marks the whole benchmark as an error instead of reporting a time.
        if (!ok)
            state.SkipWithError("a rewrite failed");
    }
    state.counters["rows"] = c->rowsWritten();
}

// The same rows with one prepared statement per table in one transaction,
// on a connection of its own: the floor for writing this much.
void BM_PreparedInsertBaseline(benchmark::State &state)
{
    Console *c = console();
    // The baseline file sits in the same temporary folder as the project but is opened on its own
    // named connection.
    const QString path = c->folder.path() + QStringLiteral("/baseline.db");
    {
        // The named connection is reused when it already exists, since this benchmark may run more
        // than once in one process.
        QSqlDatabase db = QSqlDatabase::contains(QStringLiteral("baseline"))
                              ? QSqlDatabase::database(QStringLiteral("baseline"))
                              : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("baseline"));
        db.setDatabaseName(path);
        db.open();
        QSqlQuery create(db);
        // The tables are created only if absent, so a rerun keeps the file and the loop below
        // empties it.
        create.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS W (s INTEGER, r INTEGER, c INTEGER, w INTEGER, "
                                   "h INTEGER, m INTEGER, z INTEGER, g INTEGER)"));
        create.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS O (s TEXT, i TEXT, l TEXT, t TEXT, x TEXT, y TEXT, "
                                   "w TEXT, h TEXT, v TEXT, k TEXT)"));
        create.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS M (a TEXT, b TEXT, c TEXT, d TEXT, e TEXT, f TEXT, "
                                   "g TEXT, h TEXT, i TEXT, j TEXT, k TEXT, l TEXT, m TEXT, n TEXT, o TEXT, p TEXT, "
                                   "q TEXT, r TEXT, s TEXT)"));
        create.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS P (a TEXT, b TEXT, c TEXT, d TEXT)"));
    }
    QSqlDatabase db = QSqlDatabase::database(QStringLiteral("baseline"));
    for (auto _ : state) {
        db.transaction();
        QSqlQuery q(db);
        // Every iteration first deletes all rows, so each pass inserts into empty tables, as the
        // save's clear-and-rewrite does.
        q.exec(QStringLiteral("DELETE FROM W"));
        q.exec(QStringLiteral("DELETE FROM O"));
        q.exec(QStringLiteral("DELETE FROM M"));
        q.exec(QStringLiteral("DELETE FROM P"));
        // Each statement is prepared once per iteration and then only bound and executed row by
        // row.
        QSqlQuery walls(db);
        walls.prepare(QStringLiteral("INSERT INTO W VALUES (?,?,?,?,?,?,?,?)"));
        QSqlQuery windows(db);
        windows.prepare(QStringLiteral("INSERT INTO O VALUES (?,?,?,?,?,?,?,?,?,?)"));
        for (int wall = 1; wall <= kWalls; ++wall) {
            // The five wall rows bind the same values the wall setup uses: 4 x 4 cells at 1920 x
            // 1080.
            for (int v : {wall, 4, 4, 1920, 1080, 1, 145, 0})
                walls.addBindValue(v);
            walls.exec();
            for (int i = 0; i < kWindowsPerWall; ++i) {
                // The window rows repeat the geometry of the Console windows, written as text
                // columns.
                for (const QString &v : {QString::number(wall), QString::number(i + 1), QString::number(i % 64 + 1),
                                         QString::number(i + 1), QString::number((i % 16) * 120),
                                         QString::number((i / 16) * 67.5), QStringLiteral("120"),
                                         QStringLiteral("67.5"), QStringLiteral("0"), QStringLiteral("0")})
                    windows.addBindValue(v);
                windows.exec();
            }
        }
        QSqlQuery outputs(db);
        outputs.prepare(QStringLiteral("INSERT INTO M VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"));
        // Ports run from 0 to 288 inclusive, so 289 rows, with the extra row standing for the zoom
        // row of the count.
        for (int port = 0; port <= kOutputs; ++port) {
            for (int column = 0; column < 19; ++column)
                outputs.addBindValue(column == 3 ? QStringLiteral("Output %1").arg(port) : QString::number(port));
            outputs.exec();
        }
        QSqlQuery plans(db);
        plans.prepare(QStringLiteral("INSERT INTO P VALUES (?,?,?,?)"));
        // 100 + 100 + 1 = 201 rows, matching the plan names and the preview page row of the count.
        for (int plan = 0; plan < kMatrixPlans + kJointPlans + 1; ++plan) {
            for (int column = 0; column < 4; ++column)
                plans.addBindValue(QStringLiteral("Plan %1").arg(plan));
            plans.exec();
        }
        db.commit();
    }
    state.counters["rows"] = c->rowsWritten();
}

} // namespace

// Each benchmark runs for at least 2 seconds, so a save that takes hundreds of milliseconds still
// gets several iterations.
BENCHMARK(BM_SaveProject)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_SaveRewrites)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_PreparedInsertBaseline)->Unit(benchmark::kMillisecond)->MinTime(2.0);

int main(int argc, char **argv)
{
    // The offscreen platform is used only when none is set, so the window can be built without a
    // display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Q_INIT_RESOURCE(resources);
    Q_INIT_RESOURCE(translations);
    // The shared meta types are registered before any benchmark builds the window.
    registerSharedMetaTypes();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
