// Cost of the start-up load of the walls: five walls of 16 × 18 screens
// with 288 stored windows each (one per screen, so every window passes the
// layer check), read from the project, clamped, checked and restored.
//
//   BM_StartUpLoad5x288   initWalls, applyScreenResolutions and
//                         loadWallWindows, as the main window's start runs them
//
// Run from the build tree: ./bench/bench_wallload

#include <benchmark/benchmark.h>

#include "apppaths.h"
#include "carrangeview.h"
#include "cdatabaseproject.h"
#include "cdatadirectconnecttotalmgr.h"
#include "citemopenwindowtotalmgr.h"
#include "cscreenlayoutmgr.h"
#include "projectchangeflags.h"
#include "runtimestate.h"
#include "wallhooks.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

namespace {

constexpr int kWalls = 5;
constexpr int kRows = 18;
constexpr int kColumns = 16;

void BM_StartUpLoad5x288(benchmark::State &run)
{
    QTemporaryDir folder;
    appDir = folder.path();
    appDirNative = QDir::toNativeSeparators(appDir) + QDir::separator();
    currentProjectPath = appDir + QStringLiteral("/vjm0.VJM");
    RuntimeState state;
    ProjectChangeFlags flags;
    CItemOpenWindowTotalMgr windows;
    CDataDirectConnectTotalMgr directs;
    g_pRuntimeState = &state;
    g_pProjectChangeFlags = &flags;
    g_pItemOpenWindowTotalMgr = &windows;
    g_pDataDirectConnectTotalMgr = &directs;
    {
        CDataBaseProject project(currentProjectPath);
        project.runInTransaction([&] {
            for (int wall = 1; wall <= kWalls; ++wall) {
                for (int i = 0; i < CItemOpenWindowMgr::kMaxWindows; ++i) {
                    if (!project.execBound(
                            QStringLiteral("INSERT INTO CCurOpenWindowItemProperty(cowp_SceneID,cowp_wID,"
                                           "cowp_InputID,cowp_Level,cowp_fTop,cowp_fLeft,cowp_fWidth,cowp_fHeight,"
                                           "cowp_IsVideo,cowp_IsLock) VALUES(?,?,?,?,?,?,?,?,?,?)"),
                            {QString::number(wall), QString::number(i + 1), QString::number(i % 64 + 1),
                             QString::number(i + 1), QString::number((i % kColumns) * 480 + 10),
                             QString::number((i / kColumns) * 270 + 10), QStringLiteral("400"),
                             QStringLiteral("200"), QStringLiteral("1"), QStringLiteral("0")}))
                        return false;
                }
            }
            return true;
        });
        project.close();
    }
    CArrangeView view;
    WallHooks::Hooks hooks;
    hooks.jointView = [&view] { return &view; };
    WallHooks::install(hooks);
    for (int wall = 1; wall <= kWalls; ++wall) {
        CScreenLayoutMgr::instance()->setRealRowsColumns(wall, kRows, kColumns);
        CScreenLayoutMgr::instance()->setUniformScreenSize(wall, 1920, 1080);
    }
    const int rows[kWalls] = {kRows, kRows, kRows, kRows, kRows};
    const int columns[kWalls] = {kColumns, kColumns, kColumns, kColumns, kColumns};
    const QStringList sizes{"1920*1080", "1920*1080", "1920*1080", "1920*1080", "1920*1080"};
    int restored = 0;
    for (auto _ : run) {
        view.initWalls(rows, columns);
        view.applyScreenResolutions(sizes);
        view.loadWallWindows();
        run.PauseTiming();
        restored = 0;
        for (int wall = 1; wall <= kWalls; ++wall)
            restored += windows.findWindowMgr(wall)->windows().size();
        run.ResumeTiming();
    }
    run.counters["windows"] = restored;
    for (int wall = 1; wall <= kWalls; ++wall)
        windows.clearWall(wall);
    WallHooks::install({});
    g_pDataDirectConnectTotalMgr = nullptr;
    g_pItemOpenWindowTotalMgr = nullptr;
    g_pProjectChangeFlags = nullptr;
    g_pRuntimeState = nullptr;
}

} // namespace

BENCHMARK(BM_StartUpLoad5x288)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Q_INIT_RESOURCE(resources);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
