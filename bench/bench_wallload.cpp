// Cost of the start-up load of the walls: the main window built, as the
// entry function builds it, over a project of five walls of 16 × 18 screens
// (1920 × 1080) holding 288 stored windows each (one per screen). The walls
// are read, set up and their windows read, clamped and restored inside the
// window's own construction.
//
//   BM_StartUp5x288Windows  the main window's construction over that project
//   BM_StartUpNoWindows     the same construction over the same walls without
//                           a window (the yardstick of the same run)
//
// The figure that counts is BM_StartUp5x288Windows; the difference to the
// yardstick is the cost of the 1440 windows.
//
// Run from the build tree: ./bench/bench_wallload

#include <benchmark/benchmark.h>

#include "apppaths.h"
#include "cbasehost.h"
#include "cdatabaseproject.h"
#include "cdatadirectconnecttotalmgr.h"
#include "cdatamatrixoutputmgr.h"
#include "citemopenwindowtotalmgr.h"
#include "cplanmgr.h"
#include "csaveoutputgroup.h"
#include "ctreewidgetsignalmgr.h"
#include "cusableportmgr.h"
#include "mainwindowaccess.h"
#include "projectchangeflags.h"
#include "runtimestate.h"
#include "sharedtypes.h"
#include "widget.h"

#include <QApplication>
#include <QDir>
#include <QSettings>
#include <QTemporaryDir>

#include <memory>

namespace {

constexpr int kWalls = 5;
constexpr int kRows = 18;
constexpr int kColumns = 16;
constexpr int kScreenWidth = 1920;
constexpr int kScreenHeight = 1080;

// The registries the entry function creates before the window, one set per
// start.
struct Registries
{
    CPlanMgr plans;
    CTreeWidgetSignalMgr inputs;
    CDataMatrixOutputMgr outputs;
    RuntimeState state;
    CDataDirectConnectTotalMgr directs;
    CUsablePortMgr usable;
    CItemOpenWindowTotalMgr windows;
    ProjectChangeFlags flags;
    CSaveOutputGroup groups;

    Registries()
    {
        g_pPlanMgr = &plans;
        g_pTreeWidgetSignalMgr = &inputs;
        g_pDataMatrixOutputMgr = &outputs;
        g_pRuntimeState = &state;
        g_pDataDirectConnectTotalMgr = &directs;
        g_pUsablePortMgr = &usable;
        g_pItemOpenWindowTotalMgr = &windows;
        g_pProjectChangeFlags = &flags;
        g_pSaveOutputGroup = &groups;
    }
    ~Registries()
    {
        g_pPlanMgr = nullptr;
        g_pTreeWidgetSignalMgr = nullptr;
        g_pDataMatrixOutputMgr = nullptr;
        g_pRuntimeState = nullptr;
        g_pDataDirectConnectTotalMgr = nullptr;
        g_pUsablePortMgr = nullptr;
        g_pItemOpenWindowTotalMgr = nullptr;
        g_pProjectChangeFlags = nullptr;
        g_pSaveOutputGroup = nullptr;
    }

    int restoredWindows() const
    {
        int count = 0;
        for (int wall = 1; wall <= kWalls; ++wall) {
            if (const CItemOpenWindowMgr *manager = windows.findWindowMgr(wall))
                count += manager->windows().size();
        }
        return count;
    }
};

// An application folder whose project holds the five walls, their screens'
// direct-connect rows and, when asked, 288 windows on each wall, as the
// console's save writes them.
class Project
{
public:
    explicit Project(bool withWindows)
    {
        appDir = m_folder.path();
        appDirNative = QDir::toNativeSeparators(appDir) + QDir::separator();
        QDir(appDir).mkpath(QStringLiteral("Project"));
        currentProjectPath = appDir + QStringLiteral("/Project/vjm0.VJM");
        storageDatabasePath = appDir + QStringLiteral("/Project/kelvor.vjm");
        logDirectory = appDir + QStringLiteral("/logs");
        qputenv("LUMARION_APP_DIR", appDir.toUtf8());
        {
            // Nothing may reach for the private default addresses.
            QSettings config(appDir + QStringLiteral("/Config.ini"), QSettings::IniFormat);
            config.setValue(QStringLiteral("Net/IP"), QStringLiteral("127.0.0.1"));
            config.setValue(QStringLiteral("Net/Port"), 9);
        }
        CDataBaseProject project(currentProjectPath);
        m_ready = project.runInTransaction([&] { return fill(project, withWindows); });
        project.close();
    }

    bool ready() const { return m_ready; }

private:
    static bool fill(CDataBaseProject &project, bool withWindows)
    {
        for (int wall = 1; wall <= kWalls; ++wall) {
            if (!project.execBound(QStringLiteral("INSERT INTO CScreenParameters(SP_ScreenWallNum,SP_Row,SP_Column,"
                                                  "SP_ResolutionWidth,SP_ResolutionHeight,SP_IsOpenWindowModel,"
                                                  "SP_OpenWindowZoom,SP_MarginPix) VALUES(?,?,?,?,?,?,?,?)"),
                                   {wall, kRows, kColumns, kScreenWidth, kScreenHeight, 1, 145, 0}))
                return false;
            for (int row = 0; row < kRows; ++row) {
                for (int column = 0; column < kColumns; ++column) {
                    if (!project.execBound(QStringLiteral("INSERT INTO CScreenDirectConnection(SDC_ScreenWallNum,"
                                                          "SDC_ItemRow,SDC_ItemColumn,SDC_ItemState) "
                                                          "VALUES(?,?,?,?)"),
                                           {wall, row, column, 0}))
                        return false;
                }
            }
            if (!withWindows)
                continue;
            for (int i = 0; i < CItemOpenWindowMgr::kMaxWindows; ++i) {
                if (!project.execBound(
                        QStringLiteral("INSERT INTO CCurOpenWindowItemProperty(cowp_SceneID,cowp_wID,cowp_InputID,"
                                       "cowp_Level,cowp_fTop,cowp_fLeft,cowp_fWidth,cowp_fHeight,cowp_IsVideo,"
                                       "cowp_IsLock) VALUES(?,?,?,?,?,?,?,?,?,?)"),
                        {QString::number(wall), QString::number(i + 1), QString::number(i % 64 + 1),
                         QString::number(i + 1), QString::number((i % kColumns) * 480 + 10),
                         QString::number((i / kColumns) * 270 + 10), QStringLiteral("400"), QStringLiteral("200"),
                         QStringLiteral("1"), QStringLiteral("0")}))
                    return false;
            }
        }
        return true;
    }

    QTemporaryDir m_folder;
    bool m_ready = false;
};

// One start: the registries, then the main window as the entry function
// builds it; the window and its registries go outside the timing.
void startUp(benchmark::State &run, bool withWindows)
{
    Project project(withWindows);
    if (!project.ready()) {
        run.SkipWithError("the project could not be written");
        return;
    }
    // A first start, untimed: what a process loads once (the SQLite driver,
    // fonts, pictures) is not the walls' cost.
    {
        Registries registries;
        Widget window(nullptr, FormTiming::OnFirstUse);
    }
    int restored = 0;
    for (auto _ : run) {
        run.PauseTiming();
        auto registries = std::make_unique<Registries>();
        run.ResumeTiming();
        auto window = std::make_unique<Widget>(nullptr, FormTiming::OnFirstUse);
        g_pMainWidget = window.get();
        MainWindowAccess::setWindow(window.get());
        run.PauseTiming();
        restored = registries->restoredWindows();
        MainWindowAccess::setWindow(nullptr);
        g_pMainWidget = nullptr;
        window.reset();
        registries.reset();
        run.ResumeTiming();
    }
    run.counters["windows"] = restored;
    if (withWindows && restored != kWalls * CItemOpenWindowMgr::kMaxWindows)
        run.SkipWithError("not every stored window came back");
}

void BM_StartUp5x288Windows(benchmark::State &run)
{
    startUp(run, true);
}

void BM_StartUpNoWindows(benchmark::State &run)
{
    startUp(run, false);
}

} // namespace

BENCHMARK(BM_StartUp5x288Windows)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartUpNoWindows)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Q_INIT_RESOURCE(resources);
    Q_INIT_RESOURCE(translations);
    registerSharedMetaTypes();
    // The construction's log lines would time the terminal.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
