// Wall set-up of the wall view: the start-up build, resolution changes,
// rebuilds of flagged walls, clearing, and the splicing plan of a wall
// re-applied or written out as a command script.

#include "carrangeview.h"

#include "apppaths.h"
#include "cbasehost.h"
#include "cdatabaseproject.h"
#include "cdlgopenpjtprogress.h"
#include "citemopenwindow.h"
#include "citemopenwindowtotalmgr.h"
#include "copenwindowchildmgr.h"
#include "cscenedirectconnect.h"
#include "cscreenlayoutmgr.h"
#include "csceneopenwindow.h"
#include "runtimestate.h"
#include "wallhooks.h"

#include <QDebug>
#include <QFile>

namespace {

// Wall numbers run 1 to 5 and map to indexes 0 to 4 of m_openScenes and m_directScenes.
constexpr int kWallCount = 5;

// "%1*%2" as two positive numbers; anything else is no size (a zero would
// make the screen snapping divide by zero).
bool parseResolution(const QString &text, int &width, int &height)
{
    // "1920*1080" splits into two parts and gives 1920 and 1080; "1920*1080*60" fails the part
    // count even though its first two parts convert.
    const QStringList parts = text.split(QLatin1Char('*'));
    bool widthOk = false;
    bool heightOk = false;
    // value() rather than at(), so a text without a '*' reads past the list without going out of
    // range and simply fails the conversion.
    width = parts.value(0).trimmed().toInt(&widthOk);
    height = parts.value(1).trimmed().toInt(&heightOk);
    return parts.size() == 2 && widthOk && heightOk && width > 0 && height > 0;
}

// The flag list may be shorter than five; a wall with no entry counts as not flagged.
bool flagged(const QList<bool> &flags, int index)
{
    return index < flags.size() && flags.at(index);
}

} // namespace

void CArrangeView::clearWallWindows(int wall)
{
    // Also keeps the m_openScenes index within 0 to 4.
    if (wall < 1 || wall > kWallCount)
        return;
    // Without the total manager only the cells are dropped; the windows stay with whatever holds
    // them.
    if (g_pItemOpenWindowTotalMgr)
        g_pItemOpenWindowTotalMgr->clearWall(wall);
    m_openScenes[wall - 1]->clearScreenCells();
}

void CArrangeView::initWalls(const int rows[5], const int columns[5])
{
    CBaseHost *host = CBaseHost::instance();
    // Per wall: the new grid first, then windows and cells dropped and cells rebuilt for that
    // grid, and only then the device's close-all for the 1-based wall number.
    for (int i = 0; i < kWallCount; ++i) {
        CSceneOpenWindow *open = m_openScenes[i];
        open->setRowCount(rows[i]);
        open->setColumnCount(columns[i]);
        clearWallWindows(i + 1);
        open->buildScreenCells();
        open->clear();
        host->SendCLOSEALL(uint(i + 1));
    }
    // The managers are made only after all five walls are emptied, one per wall.
    if (g_pItemOpenWindowTotalMgr) {
        for (int wall = 1; wall <= kWallCount; ++wall)
            g_pItemOpenWindowTotalMgr->createWindowMgr(wall);
    }
    if (g_pRuntimeState)
        g_pRuntimeState->setCurrentWall(1);
    // The direct-connect pages take the same rows and columns as the open-window walls.
    loadDirectConnectScreens(rows, columns);
}

void CArrangeView::loadDirectConnectScreens(const int rows[5], const int columns[5])
{
    // The five walls' screens read on one handle.
    CDataBaseProject project(currentProjectPath);
    // Each page takes its grid first, then drops its old tiles and reads the stored ones from the
    // shared handle.
    for (int i = 0; i < kWallCount; ++i) {
        CSceneDirectConnect *direct = m_directScenes[i];
        direct->setRowCount(rows[i]);
        direct->setColumnCount(columns[i]);
        direct->clearItems();
        direct->loadItems(&project);
    }
    project.close();
}

void CArrangeView::applyScreenResolutions(const QStringList &resolutions)
{
    CBaseHost *host = CBaseHost::instance();
    // Stops at the shorter of five and the list: extra entries are ignored, and walls with no
    // entry keep their size, cells and windows.
    for (int i = 0; i < kWallCount && i < resolutions.size(); ++i) {
        int width = 0;
        int height = 0;
        if (!parseResolution(resolutions.at(i), width, height)) {
            qWarning() << "Wall" << i + 1 << "keeps its screen size; no size in" << resolutions.at(i);
            continue;
        }
        // Here the size is set and the cells rebuilt before "<#SIZE" goes out;
        // applyScreenResolutionsAndFit sends it first.
        m_openScenes[i]->setScreenResolution(width, height);
        clearWallWindows(i + 1);
        m_openScenes[i]->buildScreenCells();
        host->SendSIZE(uint(i + 1), uint(width), uint(height));
    }
}

void CArrangeView::applyScreenResolutionsAndFit(const QStringList &resolutions, const QList<bool> &flags)
{
    CBaseHost *host = CBaseHost::instance();
    // Unlike applyScreenResolutions, unflagged walls are skipped and each changed scene is also
    // cleared and repainted.
    for (int i = 0; i < kWallCount && i < resolutions.size(); ++i) {
        if (!flagged(flags, i))
            continue;
        int width = 0;
        int height = 0;
        if (!parseResolution(resolutions.at(i), width, height)) {
            qWarning() << "Wall" << i + 1 << "keeps its screen size; no size in" << resolutions.at(i);
            continue;
        }
        host->SendSIZE(uint(i + 1), uint(width), uint(height));
        CSceneOpenWindow *open = m_openScenes[i];
        open->setScreenResolution(width, height);
        clearWallWindows(i + 1);
        open->clear();
        open->buildScreenCells();
        open->update();
    }
    // Runs even when no wall was flagged or every text failed, so the view is always refitted.
    fitToView();
}

void CArrangeView::rebuildWalls(const int rows[5], const int columns[5], const QList<bool> &flags)
{
    CBaseHost *host = CBaseHost::instance();
    // Walls not flagged keep their grid, windows and manager.
    for (int i = 0; i < kWallCount; ++i) {
        if (!flagged(flags, i))
            continue;
        const int wall = i + 1;
        CSceneOpenWindow *open = m_openScenes[i];
        open->setRowCount(rows[i]);
        open->setColumnCount(columns[i]);
        // The scene rect follows the new grid before the cells are rebuilt.
        open->updateSceneRect();
        clearWallWindows(wall);
        open->clear();
        open->buildScreenCells();
        // The device drops the windows the view just dropped, and its echo
        // of this close-all counts as the console's own. Left unflagged, the
        // close-all would not go out and the device would keep windows the
        // console no longer knows of.
        if (g_pRuntimeState && g_pRuntimeState->spliceCardPresent.load() && host->link)
            host->closeAllPending = true;
        // The close-all is sent whether or not the flag was set; the flag only takes effect with a
        // splice card and a link.
        host->SendCLOSEALL(uint(wall));
        open->update();
        // Sent with the wall's new column count.
        host->SendTitleRightPair(wall, columns[i]);
        // The emptied manager goes; the walls not flagged keep theirs.
        if (g_pItemOpenWindowTotalMgr)
            g_pItemOpenWindowTotalMgr->createWindowMgr(wall);
    }
    // Every page is rebuilt, flagged or not, since the page grids are all reset from rows and
    // columns.
    loadDirectConnectScreens(rows, columns);
    fitToView();
}

void CArrangeView::clearAllWalls()
{
    for (int wall = 1; wall <= kWallCount; ++wall)
        clearWallWindows(wall);
    for (int scene = 6; scene <= 10; ++scene)
        clearDirectConnectScene(scene);
}

void CArrangeView::clearAllWallsWithProgress(CDlgOpenPjtProgress *progress)
{
    // Without a dialog nothing is cleared, not even the walls.
    if (!progress)
        return;
    // Progress values run 1 to 5 after each wall and 6 to 10 after each direct-connect scene.
    emit progress->si_OneProgressRange(8);
    emit progress->si_OneProgressValue(0);
    for (int wall = 1; wall <= kWallCount; ++wall) {
        clearWallWindows(wall);
        emit progress->si_OneProgressValue(wall);
    }
    for (int scene = 6; scene <= 10; ++scene) {
        clearDirectConnectScene(scene);
        emit progress->si_OneProgressValue(scene);
    }
}

void CArrangeView::recallJointPlanByName(const QString &name, int wall)
{
    WallHooks::recallJointPlan(name, wall);
}

void CArrangeView::applyCurrentPlanToWall()
{
    WallHooks::connectWallNames();
    // With no run-time state the plan goes to wall 1.
    const int wall = g_pRuntimeState ? g_pRuntimeState->currentWall() : 1;
    // The windows go before the plan is checked, so a wall with no name or no selected plan ends
    // empty, with its grid unchanged and nothing sent to the device.
    clearWallWindows(wall);
    JointPlanView plan;
    const QString name = WallHooks::wallName(wall);
    if (name.isEmpty() || !WallHooks::selectedJointPlan(wall, plan))
        return;

    CSceneOpenWindow *open = openWindowScene(wall);
    open->setRowCount(plan.rows);
    open->setColumnCount(plan.columns);
    open->setZoom(plan.zoom);
    open->setMargin(plan.margin);
    open->setScreenResolution(int(plan.screenWidth), int(plan.screenHeight));
    open->clear();
    // The wall's old child cells go before the new grid's cells are built.
    COpenWindowChildMgr::instance()->removeWallCells(wall);
    open->buildScreenCells();

    emitWallNameChanged(wall, name);
    CBaseHost::instance()->SendCLOSEALL(uint(wall));
    // The 200 ms pause lets the close-all take effect before the plan's windows are opened.
    WallHooks::delayMsec(200);
    WallHooks::wallLayoutApplied(wall, open->rowCount(), open->columnCount(), plan.margin, int(plan.screenWidth),
                                 int(plan.screenHeight));

    // A plan without windows leaves only its grid and screen size on the wall.
    if (plan.windows) {
        const QList<CItemOpenWindow *> windows = plan.windows->windows();
        for (const CItemOpenWindow *window : windows) {
            const QRectF rect = window->geometry();
            // Windows that would break the wall's layer limit are skipped, the rest still opened.
            if (!checkRectLayerLimit(wall, rect.x(), rect.y(), rect.width(), rect.height(), false))
                continue;
            // The restore reads a device description: device pixels, not
            // the plan's scene units (which would show the plan at a quarter
            // of its size).
            const QStringList description{QString::number(wall),
                                          QString::number(window->windowId()),
                                          QString::number(window->inputPort()),
                                          QString::number(window->layer()),
                                          QString::number(int(rect.x() * 4)),
                                          QString::number(int(rect.y() * 4)),
                                          QString::number(int(rect.width() * 4)),
                                          QString::number(int(rect.height() * 4))};
            // A window the scene refuses is neither looked up nor sent.
            if (!open->restoreWindow(description, 1))
                continue;
            // The device is told only when the wall has a manager and the restored window is found
            // in it by ID.
            if (CItemOpenWindowMgr *manager
                = g_pItemOpenWindowTotalMgr ? g_pItemOpenWindowTotalMgr->findWindowMgr(wall) : nullptr) {
                if (CItemOpenWindow *restored = manager->windowWithId(window->windowId()))
                    restored->sendOpenWindow(wall, window->windowId(), window->inputPort(), window->layer(),
                                             int(rect.x()), int(rect.y()), int(rect.width()), int(rect.height()));
            }
            // 100 ms between windows, so each open reaches the device on its own.
            WallHooks::delayMsec(100);
        }
    }
    open->update();
}

bool CArrangeView::exportJointPlanScript(const QString &path)
{
    const int wall = g_pRuntimeState ? g_pRuntimeState->currentWall() : 1;
    JointPlanView plan;
    // With no name or no plan the file is not opened, so an existing file at the path stays as it
    // was.
    if (WallHooks::wallName(wall).isEmpty() || !WallHooks::selectedJointPlan(wall, plan))
        return false;
    QFile file(path);
    // Truncate: an existing script is overwritten, not appended to.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return false;
    // Wall 2 with a plan of 3 rows and 4 columns writes "<#LOGICVIR2,3,4>".
    file.write(QStringLiteral("<#LOGICVIR%1,%2,%3>\n").arg(wall).arg(plan.rows).arg(plan.columns).toLatin1());
    if (plan.windows) {
        for (const CItemOpenWindow *window : plan.windows->windows()) {
            const QRectF rect = window->geometry();
            // Scene units times four, as in the restore: a window at x 100, width 480 writes 400
            // and 1920.
            file.write(QStringLiteral("<#OPEN%1,%2,%3,%4,%5,%6,%7,%8>\n")
                           .arg(wall)
                           .arg(window->windowId())
                           .arg(window->inputPort())
                           .arg(window->layer())
                           .arg(int(rect.x() * 4))
                           .arg(int(rect.y() * 4))
                           .arg(int(rect.width() * 4))
                           .arg(int(rect.height() * 4))
                           .toLatin1());
        }
    }
    file.close();
    return true;
}

void resetWallWindows(int wall)
{
    // Out-of-range walls do nothing; unlike clearWallWindows the screen cells stay.
    if (wall >= 1 && wall <= kWallCount && g_pItemOpenWindowTotalMgr)
        g_pItemOpenWindowTotalMgr->clearWall(wall);
}
