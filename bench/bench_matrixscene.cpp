// Cost of the matrix page's heavy paths:
//
//   BM_RebuildFromScan288  a port scan's rebuild of 288 output cells: the old
//                          cells and records cleared, new cells bound to the
//                          scan's records, placed, filtered by send mode
//   BM_Repaint288          one full repaint of the 288-cell scene, fitted
//                          into a 1920 x 1080 picture
//
// Run from the build tree: ./bench/bench_matrixscene

#include <benchmark/benchmark.h>

#include "cdatamatrixoutput.h"
#include "cdatamatrixoutputmgr.h"
#include "cscenematrix.h"
#include "matrixhooks.h"
#include "projectchangeflags.h"
#include "runtimestate.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <map>

namespace {

constexpr int kOutputs = 288;

struct Page
{
    RuntimeState state;
    ProjectChangeFlags flags;
    CDataMatrixOutputMgr registry;
    CSceneMatrix scene;
    std::map<int, CDataMatrixOutput *> scan;
    QList<int> ports;

    Page()
    {
        g_pRuntimeState = &state;
        g_pProjectChangeFlags = &flags;
        g_pDataMatrixOutputMgr = &registry;
        MatrixHooks::Hooks hooks;
        hooks.scannedOutput = [this](int port) { return scan[port]; };
        MatrixHooks::install(hooks);
        for (int port = 1; port <= kOutputs; ++port)
            ports.append(port);
    }
    ~Page()
    {
        scene.clearOutputItems();
        MatrixHooks::install({});
        g_pDataMatrixOutputMgr = nullptr;
        g_pProjectChangeFlags = nullptr;
        g_pRuntimeState = nullptr;
    }
    // What a port scan leaves: one new record per port, a few splice cards.
    void scanRecords()
    {
        for (int port : qAsConst(ports)) {
            auto *data = new CDataMatrixOutput;
            data->m_nCardType = port % 12 == 0 ? 30 : 5;
            scan[port] = data;
        }
    }
};

void BM_RebuildFromScan288(benchmark::State &run)
{
    Page page;
    for (auto _ : run) {
        run.PauseTiming();
        page.scanRecords();
        run.ResumeTiming();
        page.scene.clearOutputItems();
        page.scene.addOutputItems(page.ports);
    }
    run.counters["cells"] = kOutputs;
}

void BM_Repaint288(benchmark::State &run)
{
    Page page;
    page.scanRecords();
    page.scene.addOutputItems(page.ports);
    QImage target(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : run) {
        QPainter painter(&target);
        page.scene.render(&painter, QRectF(), page.scene.itemsBoundingRect());
    }
    run.counters["cells"] = kOutputs;
}

} // namespace

BENCHMARK(BM_RebuildFromScan288)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Repaint288)->Unit(benchmark::kMillisecond);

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
