// Cost of the screen mapping dialog at its largest: five groups of 18 x 16
// panels (288 cells each) and 288 outputs in the output channel list.
//
//   BM_ShowSettings   what the screen-group button runs before showing the
//                     dialog: five tables rebuilt, the list refilled, the
//                     tab, type and resolution fields set
//   BM_CtrlWheelStep  one Ctrl + wheel step over an 18 x 16 table (every row
//                     and column one step larger, then smaller)
//
// Run from the build tree: ./bench/bench_screengroups

#include <benchmark/benchmark.h>

#include "cdlgscreengroupsetting.h"
#include "ctablewidgetscreengroup.h"
#include "runtimestate.h"
#include "sharedtypes.h"

#include <QApplication>
#include <QTabWidget>
#include <QWheelEvent>

#include <memory>

namespace {

constexpr int kRows = 18;
constexpr int kColumns = 16;
constexpr int kOutputs = 288;

struct LargestDialog
{
    RuntimeState state;
    std::unique_ptr<CDlgScreenGroupSetting> dialog;

    LargestDialog()
    {
        g_pRuntimeState = &state;
        dialog.reset(new CDlgScreenGroupSetting);
        CDlgScreenGroupSetting::Hooks hooks;
        hooks.userLevel = [] { return 3; };
        hooks.hasRight = [](int) { return true; };
        hooks.wallName = [](int wall) { return QStringLiteral("Wall %1").arg(wall); };
        hooks.spliceOutputPorts = [] {
            QList<int> ports;
            for (int port = 1; port <= kOutputs; ++port)
                ports.append(port);
            return ports;
        };
        dialog->setHooks(hooks);
        for (int g = 0; g < CDlgScreenGroupSetting::kGroupCount; ++g) {
            dialog->parseReply(QStringLiteral("<VIR%1,%2,%3>").arg(g + 1).arg(kRows).arg(kColumns));
            dialog->parseReply(QStringLiteral("<SIZE%1,1920,1080>").arg(g + 1));
        }
    }
    ~LargestDialog() { g_pRuntimeState = nullptr; }
};

void BM_ShowSettings(benchmark::State &state)
{
    LargestDialog largest;
    for (auto _ : state)
        largest.dialog->showSettings();
}

void BM_CtrlWheelStep(benchmark::State &state)
{
    LargestDialog largest;
    largest.dialog->showSettings();
    largest.dialog->show();
    QApplication::processEvents();
    CTableWidgetScreenGroup *table = largest.dialog->currentTable();
    int delta = 120;
    for (auto _ : state) {
        QWheelEvent wheel(QPointF(5, 5), table->viewport()->mapToGlobal(QPoint(5, 5)), QPoint(), QPoint(0, delta),
                          Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(table->viewport(), &wheel);
        delta = -delta;
    }
}

} // namespace

BENCHMARK(BM_ShowSettings)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_CtrlWheelStep)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Each opening of the dialog writes a debug line per group.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    Q_INIT_RESOURCE(resources);
    Q_INIT_RESOURCE(translations);
    registerSharedMetaTypes();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
