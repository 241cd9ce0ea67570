// Cost of the input tree on the largest device, 288 inputs:
//
//   BM_RebuildFromScan     what a port scan with changed inputs has the main
//                          window do: clearInputItems, then loadInputItems
//                          from the usable-port registry (the records of the
//                          scan are made outside the timing)
//   BM_MatrixRepaintNames  one repaint of a 288-cell matrix: each cell asks
//                          inputName for the input it shows
//
// Run from the build tree: ./bench/bench_inputtree

#include <benchmark/benchmark.h>

#include "apppaths.h"
#include "cdatainputitem.h"
#include "ctreewidgetsignal.h"
#include "ctreewidgetsignalmgr.h"
#include "cusableportmgr.h"
#include "projectchangeflags.h"
#include "runtimestate.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <memory>

namespace {

constexpr int kInputs = 288;

// The tree on an empty project in a temporary application folder.
struct Inputs
{
    QTemporaryDir folder;
    RuntimeState state;
    ProjectChangeFlags flags;
    CTreeWidgetSignalMgr model;
    CUsablePortMgr registry;
    std::unique_ptr<CTreeWidgetSignal> tree;
    QList<int> ports;

    Inputs()
    {
        g_pRuntimeState = &state;
        g_pProjectChangeFlags = &flags;
        g_pTreeWidgetSignalMgr = &model;
        g_pUsablePortMgr = &registry;
        appDir = folder.path();
        currentProjectPath = appDir + QStringLiteral("/vjm0.VJM");
        tree = std::make_unique<CTreeWidgetSignal>();
        for (int port = 1; port <= kInputs; ++port)
            ports.append(port);
    }

    ~Inputs()
    {
        tree->clearInputItems();
        registry.releaseAll();
    }

    // A finished scan: one fresh record per input, as the scan leaves them.
    void scan()
    {
        for (int port : qAsConst(ports)) {
            auto *record = new CDataInputItem;
            record->m_nPort = port;
            record->m_nCardType = port % 3 ? 5 : 4;
            record->m_strName = QStringLiteral("[%1]Camera %1").arg(port);
            registry.insertInput(port, record);
        }
        registry.m_listInputPorts = ports;
    }
};

void BM_RebuildFromScan(benchmark::State &state)
{
    Inputs inputs;
    for (auto _ : state) {
        state.PauseTiming();
        inputs.scan();
        state.ResumeTiming();
        inputs.tree->clearInputItems();
        inputs.tree->loadInputItems(inputs.registry.m_listInputPorts);
    }
    state.counters["inputs"] = inputs.model.itemList().size();
}

void BM_MatrixRepaintNames(benchmark::State &state)
{
    Inputs inputs;
    inputs.scan();
    inputs.tree->clearInputItems();
    inputs.tree->loadInputItems(inputs.ports);
    int found = 0;
    for (auto _ : state) {
        for (int cell = 0; cell < kInputs; ++cell) {
            const QString name = inputs.tree->inputName(cell % kInputs + 1);
            found += name.isEmpty() ? 0 : 1;
        }
    }
    benchmark::DoNotOptimize(found);
}

} // namespace

BENCHMARK(BM_RebuildFromScan)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MatrixRepaintNames)->Unit(benchmark::kMicrosecond);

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
