// Zoom steps and stored zooms of the wall view, and the wall tables it
// writes when the project is saved.

#include "carrangeview.h"

#include "apppaths.h"
#include "cbasehost.h"
#include "cdatabaseproject.h"
#include "cdlgsavepjtprogress.h"
#include "citemopenwindow.h"
#include "cdatadirectconnecttotalmgr.h"
#include "citemdirectconnect.h"
#include "citemopenwindowtotalmgr.h"
#include "cscreenlayoutmgr.h"
#include "carrangescene.h"
#include "cscenedirectconnect.h"
#include "csceneopenwindow.h"
#include "projectchangeflags.h"
#include "runtimestate.h"

#include <QDebug>
#include <QSqlQuery>
#include <QtMath>

#include <algorithm>

namespace {

// The bounds for zoomIn, zoomOut, fitToView and applyZoom; the slider path does not clamp.
constexpr double kMinScale = 0.2;
constexpr double kMaxScale = 1.2;
// Ten steps from 1.0 reach 1.1; at the bounds a step leaves the scale as it is.
constexpr double kZoomStep = 0.01;
// The same value as kDefaultZoom, used when every zoom is reset.
constexpr int kResetZoom = 145;

// Six significant digits: 123.456789 becomes "123.457".
QString text(double value)
{
    return QString::number(value, 'g', 6);
}

} // namespace

void CArrangeView::loadZooms()
{
    // Every entry starts at 145, so a project that gives no query or no rows keeps that default.
    std::fill(m_stagingZooms, m_stagingZooms + 10, kDefaultZoom);
    CDataBaseProject project(currentProjectPath);
    if (!project.query)
        return;
    // Rows are taken by their place in the wall order, not by number: if wall 1 had no row, wall
    // 2's zooms would land in entries 0 and 5.
    if (project.execBound(QStringLiteral("select SP_ScreenWallNum,SP_OpenWindowZoom,SP_DirectConnectZoom from "
                                         "CScreenParameters order by SP_ScreenWallNum ;"))) {
        // Rows by their place in the ordered result, at most five.
        for (int k = 0; k < 5 && project.query->next(); ++k) {
            // Row k fills entry k (open-window scene k + 1) and entry k + 5 (direct-connect scene
            // k + 6).
            m_stagingZooms[k] = project.query->value(1).toInt();
            m_stagingZooms[k + 5] = project.query->value(2).toInt();
        }
    }
    project.close();
}

void CArrangeView::showScale()
{
    setTransform(QTransform::fromScale(m_scale, m_scale));
    // Only a CArrangeScene gets the size and the stored zoom; any other scene gets the transform
    // alone.
    if (auto *shown = qobject_cast<CArrangeScene *>(scene())) {
        const QRectF rect = shown->sceneRect();
        // A 2000 × 1000 scene at scale 0.5 gives a fixed 1002 × 502 view.
        setFixedSize(int(rect.width() * m_scale + 2), int(rect.height() * m_scale + 2));
        // Stored as scale × 1000, truncated: 0.5 stores 500, 0.9999 stores 999.
        shown->setZoom(int(m_scale * 1000));
    }
}

void CArrangeView::applyZoom()
{
    m_scale = std::clamp(m_scale, kMinScale, kMaxScale);
    showScale();
}

void CArrangeView::fitToView()
{
    // With no scene, or an empty one, the scale is left as it was and only re-applied.
    const QRectF rect = scene() ? scene()->sceneRect() : QRectF();
    if (rect.width() > 0 && rect.height() > 0)
        m_scale = std::min(width() / rect.width(), height() / rect.height());
    applyZoom();
}

void CArrangeView::zoomIn(int unused)
{
    Q_UNUSED(unused)
    m_scale = std::clamp(m_scale + kZoomStep, kMinScale, kMaxScale);
    showScale();
    if (g_pProjectChangeFlags)
        g_pProjectChangeFlags->openWindowsChanged = true;
}

void CArrangeView::zoomOut(int unused)
{
    Q_UNUSED(unused)
    m_scale = std::clamp(m_scale - kZoomStep, kMinScale, kMaxScale);
    showScale();
    if (g_pProjectChangeFlags)
        g_pProjectChangeFlags->openWindowsChanged = true;
}

void CArrangeView::setZoomPercent(int value)
{
    // Values below 10 are raised to 10.
    m_zoomValue = std::max(10, value);
    applySliderZoom();
}

void CArrangeView::applySliderZoom()
{
    // 150 gives 1.0, 200 gives 2.0, 145 about 0.933, 10 about 0.144; m_scale and the view size
    // stay as they were.
    const double scale = qPow(2.0, (m_zoomValue - 150) / 50.0);
    setTransform(QTransform::fromScale(scale, scale));
    storeSliderZoom();
}

void CArrangeView::storeSliderZoom()
{
    // Stores the slider value itself (145, say), not the scale × 1000 that showScale stores.
    if (auto *shown = qobject_cast<CArrangeScene *>(scene()))
        shown->setZoom(m_zoomValue);
}

int CArrangeView::resetZooms(bool all)
{
    if (all) {
        std::fill(m_stagingZooms, m_stagingZooms + 10, kResetZoom);
        m_zoomValue = kResetZoom;
        // The current wall number, 1 to 5, picks that wall's open-window scene.
        setCurrentScene(g_pRuntimeState ? g_pRuntimeState->currentWall() : 1);
    } else {
        // Entry 6 is scene 7's staged zoom, as entries 5 to 9 stand for scenes 6 to 10.
        m_zoomValue = m_stagingZooms[6];
        m_currentScene = 7;
        // Only the scene is switched here: no transform, no view size and no slider update.
        setScene(m_directScenes[1]);
    }
    return m_zoomValue;
}

int CArrangeView::sceneZoom(int scene) const
{
    // Scenes 1 to 5 read m_openScenes[0 to 4], scenes 6 to 10 read m_directScenes[0 to 4].
    if (scene >= 1 && scene <= 5)
        return m_openScenes[scene - 1]->zoom();
    if (scene >= 6 && scene <= 10)
        return m_directScenes[scene - 6]->zoom();
    return 0;
}

bool CArrangeView::saveZooms(CDataBaseProject &project)
{
    // The staged entries take the live zooms first, so stagedZoom reports the saved values
    // afterwards.
    for (int scene = 1; scene <= 10; ++scene)
        m_stagingZooms[scene - 1] = sceneZoom(scene);
    for (int wall = 1; wall <= 5; ++wall) {
        // Unquoted numbers in the file's statement: bound as numbers.
        if (!project.execBound(QStringLiteral("update CScreenParameters set SP_OpenWindowZoom = ? ,"
                                              "SP_DirectConnectZoom = ? where SP_ScreenWallNum = ? "),
                               {m_stagingZooms[wall - 1], m_stagingZooms[wall + 4], wall}))
            return false;
    }
    return true;
}

bool CArrangeView::clearWallTables(CDataBaseProject &project)
{
    // Short-circuit: the first delete that fails stops the others.
    return project.execBound(QStringLiteral("DELETE FROM CCurOpenWindowItemProperty"))
        && project.execBound(QStringLiteral("DELETE FROM CScreenParameters"))
        && project.execBound(QStringLiteral("DELETE FROM CScreenDirectConnection"));
}

bool CArrangeView::saveWallsToProject(CDataBaseProject &project, CDlgSavePjtProgress *progress,
                                      const int wallModes[5])
{
    if (progress) {
        emit progress->si_OneProgressRange(8);
        emit progress->si_OneProgressValue(0);
    }
    for (int wall = 1; wall <= 5; ++wall) {
        const CSceneOpenWindow *open = openWindowScene(wall);
        // The mode the main window keeps: writing 1 for every wall would
        // turn a direct-connect wall back to open-window at the next start.
        const bool openWindowMode = !wallModes || wallModes[wall - 1] != 2;
        if (!project.execBound(QStringLiteral("INSERT INTO CScreenParameters(SP_ScreenWallNum,SP_Row,SP_Column,"
                                              "SP_ResolutionWidth,SP_ResolutionHeight,SP_IsOpenWindowModel,"
                                              "SP_OpenWindowZoom,SP_MarginPix) VALUES(?,?,?,?,?,?,?,?)"),
                               {wall, open->rowCount(), open->columnCount(), open->screenWidth(),
                                open->screenHeight(), openWindowMode ? 1 : 0, open->zoom(),
                                open->margin()}))
            return false;
        // A wall without a manager writes its parameter row and no windows.
        CItemOpenWindowMgr *manager = g_pItemOpenWindowTotalMgr ? g_pItemOpenWindowTotalMgr->findWindowMgr(wall)
                                                                : nullptr;
        if (manager) {
            const QList<CItemOpenWindow *> windows = manager->windows();
            for (const CItemOpenWindow *window : windows) {
                const QRectF rect = window->geometry();
                // x goes to cowp_fTop and y to cowp_fLeft, the order loadWallWindows reads back;
                // coordinates keep six significant digits.
                if (!project.execBound(
                        QStringLiteral("INSERT INTO CCurOpenWindowItemProperty(cowp_SceneID,cowp_wID,cowp_InputID,"
                                       "cowp_Level,cowp_fTop,cowp_fLeft,cowp_fWidth,cowp_fHeight,cowp_IsVideo,"
                                       "cowp_IsLock) VALUES(?,?,?,?,?,?,?,?,?,?)"),
                        {QString::number(wall), QString::number(window->windowId()),
                         QString::number(window->inputPort()), QString::number(window->layer()), text(rect.x()),
                         text(rect.y()), text(rect.width()), text(rect.height()), QString::number(window->isVideo()),
                         QString::number(window->isLocked() ? 1 : 0)}))
                    return false;
            }
        }
        if (progress)
            emit progress->si_OneProgressValue(wall);
    }
    // Scenes 6 to 10 are stored as walls 1 to 5 (scene - 5).
    for (int scene = 6; scene <= 10; ++scene) {
        const CDataDirectConnectMgr *screens
            = g_pDataDirectConnectTotalMgr ? g_pDataDirectConnectTotalMgr->findMgr(scene) : nullptr;
        if (screens) {
            const QList<CItemDirectConnect *> items = screens->m_lstItem;
            for (CItemDirectConnect *item : items) {
                const CDataDirectConnect *data = screens->findData(item);
                // A tile without data writes no row.
                if (!data)
                    continue;
                if (!project.execBound(QStringLiteral("INSERT INTO CScreenDirectConnection(SDC_ScreenWallNum,"
                                                      "SDC_ItemRow,SDC_ItemColumn,SDC_ItemState) VALUES(?,?,?,?) "),
                                       {QString::number(scene - 5), QString::number(item->m_nRow),
                                        QString::number(item->m_nColumn),
                                        QString::number(CDataDirectConnect::toStored(data->m_nState))}))
                    return false;
            }
        }
        if (progress)
            emit progress->si_OneProgressValue(scene);
    }
    return true;
}

bool CArrangeView::loadWallWindows()
{
    CDataBaseProject project(currentProjectPath);
    if (!project.query)
        return false;
    // The column upgrades run before any read.
    project.upgradeCurOpenWindowFloatColumns();
    project.upgradePlanJointNamePlanColumns();
    for (int wall = 1; wall <= 5; ++wall) {
        CSceneOpenWindow *open = openWindowScene(wall);
        // A failing select skips that wall only; the others still load and the call returns true.
        if (!project.execBound(QStringLiteral("SELECT cowp_wID,cowp_InputID,cowp_Level,cowp_fTop,cowp_fLeft,"
                                              "cowp_fWidth,cowp_fHeight,cowp_IsVideo,cowp_IsLock FROM "
                                              "CCurOpenWindowItemProperty WHERE cowp_SceneID = ? "),
                               {QString::number(wall)}))
            continue;
        // The wall as its cells were last built. No layer check here: before
        // the device reports its screens the limit counts 4096-pixel screens
        // of two layers, so a saved quad view would lose windows, and the next
        // save would erase them. The limit applies when windows are placed.
        const qreal wallWidth = open->columnCount() * open->screenWidth() / 4.0;
        // The wall in scene units: 4 columns of 1920 pixels give 4 × 1920 / 4 = 1920, 3 rows of
        // 1080 give 810.
        const qreal wallHeight = open->rowCount() * open->screenHeight() / 4.0;
        while (project.query->next()) {
            const QSqlQuery &row = *project.query;
            const int id = row.value(0).toInt();
            const int input = row.value(1).toInt();
            const int layer = row.value(2).toInt();
            // cowp_fTop holds x and cowp_fLeft y: project files rely on it.
            qreal x = std::max(0.0, row.value(3).toDouble());
            qreal y = std::max(0.0, row.value(4).toDouble());
            qreal width = row.value(5).toDouble();
            qreal height = row.value(6).toDouble();
            const int video = row.value(7).toInt();
            const bool locked = row.value(8).toBool();
            // A damaged row names no window that can exist.
            if (id < 1 || id > CItemOpenWindowMgr::kMaxWindows || layer < 1
                || layer > CItemOpenWindowMgr::kMaxWindows)
                continue;
            // x 1800 with width 300 on a 1920-wide wall becomes width 120; x 2000 gives -80 and
            // the window is dropped below.
            if (x + width > wallWidth)
                width = wallWidth - x;
            if (y + height > wallHeight)
                height = wallHeight - y;
            // A window of no size (stored so, or off the wall as it is now)
            // would stay invisible and hold its ID and layer for good. The
            // table is written again at the next save, without it.
            if (width <= 0 || height <= 0) {
                qWarning().noquote() << QStringLiteral("Stored window %1 of wall %2 has no size on the wall, "
                                                       "not restored")
                                            .arg(id)
                                            .arg(wall);
                // Marking the change makes the next save rewrite the table without the dropped
                // window.
                if (g_pProjectChangeFlags)
                    g_pProjectChangeFlags->openWindowsChanged = true;
                continue;
            }
            // Nine fields in the order restoreWindowFromProject reads: ID, input, layer, x, y,
            // width, height, video, lock.
            const QString fields = QStringLiteral("%1,%2,%3,%4,%5,%6,%7,%8,%9")
                                       .arg(id)
                                       .arg(input)
                                       .arg(layer)
                                       .arg(text(x))
                                       .arg(text(y))
                                       .arg(text(width))
                                       .arg(text(height))
                                       .arg(video)
                                       .arg(locked ? 1 : 0);
            open->restoreWindowFromProject(fields.split(QLatin1Char(',')));
        }
        open->update();
    }
    project.close();
    return true;
}

bool isCurrentWallEmpty()
{
    // Without the total manager or the run-time state the wall counts as empty.
    if (!g_pItemOpenWindowTotalMgr || !g_pRuntimeState)
        return true;
    const CItemOpenWindowMgr *manager = g_pItemOpenWindowTotalMgr->findWindowMgr(g_pRuntimeState->currentWall());
    // A wall with no manager counts as empty too.
    return !manager || manager->windows().isEmpty();
}
