// Cost of filling one wall with windows and emptying it again: 288 windows
// opened through the scene's opening sequence (ID, layer, command), then
// closed one by one, the top window first, through the window's own close
// (ID and layer freed, the layers above moved down, the close command).
// No link: the commands are formatted and dropped.
//
//   BM_OpenThenClose288     open 288 windows on a 4 x 4 wall, then close them
//   BM_OpenThenCloseBottom  the same, closing the bottom window first, so
//                           every close moves all the layers above it
//
// Run from the build tree: ./bench/bench_openwindows

#include <benchmark/benchmark.h>

#include "carrangeview.h"
#include "citemopenwindow.h"
#include "citemopenwindowtotalmgr.h"
#include "csceneopenwindow.h"
#include "projectchangeflags.h"
#include "runtimestate.h"
#include "wallhooks.h"

#include <QApplication>

namespace {

struct Wall
{
    RuntimeState state;
    ProjectChangeFlags flags;
    CItemOpenWindowTotalMgr registry;
    CArrangeView view;

    Wall()
    {
        g_pRuntimeState = &state;
        g_pProjectChangeFlags = &flags;
        g_pItemOpenWindowTotalMgr = &registry;
        state.spliceCardPresent = true;
        WallHooks::setJointView([this] { return &view; });
        for (int wall = 1; wall <= 5; ++wall)
            registry.createWindowMgr(wall);
        CSceneOpenWindow *scene = view.openWindowScene(1);
        scene->setRowCount(4);
        scene->setColumnCount(4);
        scene->buildScreenCells();
    }
    ~Wall()
    {
        registry.clearWall(1);
        WallHooks::setJointView(nullptr);
        g_pItemOpenWindowTotalMgr = nullptr;
        g_pProjectChangeFlags = nullptr;
        g_pRuntimeState = nullptr;
    }
};

void openThenClose(benchmark::State &run, bool topFirst)
{
    Wall wall;
    CSceneOpenWindow *scene = wall.view.openWindowScene(1);
    CItemOpenWindowMgr *manager = wall.registry.findWindowMgr(1);
    for (auto _ : run) {
        for (int i = 0; i < CItemOpenWindowMgr::kMaxWindows; ++i)
            scene->openWindow(QRectF((i % 16) * 20, (i / 16) * 10, 80, 45), i % 64 + 1);
        while (!manager->windows().isEmpty())
            (topFirst ? manager->topWindow() : manager->bottomWindow())->closeWindow();
    }
    run.counters["windows"] = CItemOpenWindowMgr::kMaxWindows;
}

void BM_OpenThenClose288(benchmark::State &run)
{
    openThenClose(run, true);
}

void BM_OpenThenCloseBottom(benchmark::State &run)
{
    openThenClose(run, false);
}

} // namespace

BENCHMARK(BM_OpenThenClose288)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenThenCloseBottom)->Unit(benchmark::kMillisecond);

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
