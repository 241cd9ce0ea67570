// Cost of the live-preview refresh of a full wall and of the per-screen
// layer check.
//
//   BM_RefreshTick288   four decoded 1920 x 1080 frames handed to the windows
//                       of their inputs, then one repaint of the whole wall
//                       (288 windows, 72 per input), as one 66 ms tick does
//   BM_LayerCheck288    one layer-limit check of a wall of 288 windows on its
//                       18 x 16 physical screens (one window per screen)
//
// Run from the build tree: ./bench/bench_wallrefresh

#include <benchmark/benchmark.h>

#include "carrangeview.h"
#include "cbasehost.h"
#include "citemopenwindow.h"
#include "citemopenwindowtotalmgr.h"
#include "cscreenlayoutmgr.h"
#include "csceneopenwindow.h"
#include "projectchangeflags.h"
#include "runtimestate.h"
#include "wallhooks.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

namespace {

struct Wall
{
    RuntimeState state;
    ProjectChangeFlags flags;
    CItemOpenWindowTotalMgr registry;
    CArrangeView view;
    CSceneOpenWindow *scene = nullptr;

    // 288 windows on wall 1, one per screen of a `columns` x `rows` wall.
    Wall(int columns, int rows)
    {
        g_pRuntimeState = &state;
        g_pProjectChangeFlags = &flags;
        g_pItemOpenWindowTotalMgr = &registry;
        WallHooks::Hooks hooks;
        hooks.jointView = [this] { return &view; };
        hooks.previewCellPorts = [] { return QList<int>{1, 2, 3, 4}; };
        WallHooks::install(hooks);
        for (int wall = 1; wall <= 5; ++wall)
            registry.createWindowMgr(wall);
        scene = view.openWindowScene(1);
        scene->setRowCount(rows);
        scene->setColumnCount(columns);
        scene->setScreenResolution(1920, 1080);
        scene->buildScreenCells();
        const qreal width = 480;
        const qreal height = 270;
        for (int i = 0; i < CItemOpenWindowMgr::kMaxWindows; ++i) {
            CItemOpenWindow *window = scene->openWindow(
                QRectF((i % columns) * width, (i / columns % rows) * height, width, height), i % 4 + 1);
            window->setPreviewEnabled(true);
        }
    }
    ~Wall()
    {
        registry.clearWall(1);
        WallHooks::install({});
        g_pItemOpenWindowTotalMgr = nullptr;
        g_pProjectChangeFlags = nullptr;
        g_pRuntimeState = nullptr;
    }
};

void BM_RefreshTick288(benchmark::State &run)
{
    Wall wall(16, 18);
    CBaseHost *host = CBaseHost::instance();
    host->previewCardPresent = true;
    host->connected = true;
    QList<QImage> frames;
    for (const QColor &colour : {QColor(Qt::red), QColor(Qt::green), QColor(Qt::blue), QColor(Qt::yellow)}) {
        QImage frame(1920, 1080, QImage::Format_RGB888);
        frame.fill(colour);
        frames.append(frame);
    }
    // The view shows the wall at a size that fits a 1920 x 1080 screen.
    QImage target(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    CItemOpenWindowMgr *manager = wall.registry.findWindowMgr(1);
    for (auto _ : run) {
        for (int input = 1; input <= 4; ++input) {
            for (CItemOpenWindow *window : manager->windows()) {
                if (window->inputPort() == input && window->isPreviewEnabled())
                    window->setPreviewImage(frames.at(input - 1));
            }
        }
        QPainter painter(&target);
        wall.scene->render(&painter, QRectF(target.rect()), wall.scene->sceneRect());
    }
    host->previewCardPresent = false;
    host->connected = false;
    run.counters["windows"] = CItemOpenWindowMgr::kMaxWindows;
}

void BM_LayerCheck288(benchmark::State &run)
{
    Wall wall(16, 18);
    CScreenLayoutMgr::instance()->setRealRowsColumns(1, 18, 16);
    CScreenLayoutMgr::instance()->setUniformScreenSize(1, 1920, 1080);
    bool within = false;
    for (auto _ : run)
        benchmark::DoNotOptimize(within = checkWallLayerLimit(1, false));
    run.counters["within"] = within ? 1 : 0;
}

} // namespace

BENCHMARK(BM_RefreshTick288)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LayerCheck288)->Unit(benchmark::kMicrosecond);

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
