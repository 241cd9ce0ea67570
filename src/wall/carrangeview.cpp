#include "carrangeview.h"

#include "cbasehost.h"
#include "citemopenwindow.h"
#include "citemopenwindowtotalmgr.h"
#include "cscenedirectconnect.h"
#include "csceneopenwindow.h"

#include <algorithm>

namespace {
constexpr double kMinScale = 0.2;
constexpr double kMaxScale = 1.2;
} // namespace

CArrangeView::CArrangeView(QWidget *parent)
    : QGraphicsView(parent)
{
    for (int i = 0; i < 5; ++i) {
        m_openScenes[i] = new CSceneOpenWindow(i + 1, this);
        m_directScenes[i] = new CSceneDirectConnect(i + 6, this);
    }
    setScene(m_openScenes[0]);
}

CArrangeView::~CArrangeView()
{
    // The scenes go with the view and delete their windows: the managers,
    // which outlive it, must not keep listing them.
    if (!g_pItemOpenWindowTotalMgr)
        return;
    for (int wall = 1; wall <= 5; ++wall) {
        if (CItemOpenWindowMgr *manager = g_pItemOpenWindowTotalMgr->findWindowMgr(wall)) {
            for (CItemOpenWindow *window : manager->windows())
                manager->removeWindow(window);
        }
    }
}

void CArrangeView::sl_DelItem(CItemOpenWindow *pItem)
{
    if (!pItem)
        return;
    if (QGraphicsScene *owner = pItem->scene())
        owner->removeItem(pItem);
    delete pItem;
}

void CArrangeView::setScreenMargins(int wall1, int wall2, int wall3, int wall4, int wall5)
{
    const int margins[5] = {wall1, wall2, wall3, wall4, wall5};
    std::copy(margins, margins + 5, m_margins);
    for (int i = 0; i < 5; ++i)
        m_openScenes[i]->setMargin(m_margins[i]);
}

int CArrangeView::screenMargin(int wall) const
{
    return wall >= 1 && wall <= 5 ? m_margins[wall - 1] : 0;
}

void CArrangeView::setCurrentScene(int scene)
{
    if (scene < 1 || scene > 10)
        scene = 1;
    m_currentScene = scene;
    if (scene <= 5)
        setScene(m_openScenes[scene - 1]);
    else
        setScene(m_directScenes[scene - 6]);
}

CSceneOpenWindow *CArrangeView::openWindowScene(int wall) const
{
    return m_openScenes[wall >= 2 && wall <= 5 ? wall - 1 : 0];
}

CSceneDirectConnect *CArrangeView::directConnectScene(int n) const
{
    return m_directScenes[n >= 7 && n <= 10 ? n - 6 : 0];
}

void CArrangeView::clearWallWindows(int wall)
{
    if (wall < 1 || wall > 5)
        return;
    if (g_pItemOpenWindowTotalMgr)
        g_pItemOpenWindowTotalMgr->clearWall(wall);
    m_openScenes[wall - 1]->clearScreenCells();
}

void CArrangeView::initWalls(const int rows[5], const int columns[5])
{
    CBaseHost *host = CBaseHost::instance();
    for (int i = 0; i < 5; ++i) {
        const int wall = i + 1;
        clearWallWindows(wall);
        CSceneOpenWindow *open = m_openScenes[i];
        open->setRowCount(rows[i]);
        open->setColumnCount(columns[i]);
        open->buildScreenCells();
        host->SendCLOSEALL(uint(wall));
        if (g_pItemOpenWindowTotalMgr)
            g_pItemOpenWindowTotalMgr->createWindowMgr(wall);

        CSceneDirectConnect *direct = m_directScenes[i];
        direct->setRowCount(rows[i]);
        direct->setColumnCount(columns[i]);
        direct->loadItems();
    }
}

void CArrangeView::rebuildWalls(const int rows[5], const int columns[5], const QStringList &list)
{
    Q_UNUSED(list)
    for (int i = 0; i < 5; ++i) {
        clearWallWindows(i + 1);
        m_openScenes[i]->setRowCount(rows[i]);
        m_openScenes[i]->setColumnCount(columns[i]);
        m_openScenes[i]->buildScreenCells();
        m_directScenes[i]->setRowCount(rows[i]);
        m_directScenes[i]->setColumnCount(columns[i]);
        m_directScenes[i]->loadItems();
    }
    fitToView();
}

void CArrangeView::applyScreenResolutions(const QStringList &resolutions)
{
    CBaseHost *host = CBaseHost::instance();
    for (int i = 0; i < 5 && i < resolutions.size(); ++i) {
        const QStringList parts = resolutions.at(i).split(QLatin1Char('*'));
        bool widthOk = false;
        bool heightOk = false;
        const int width = parts.value(0).toInt(&widthOk);
        const int height = parts.value(1).toInt(&heightOk);
        if (parts.size() != 2 || !widthOk || !heightOk || width <= 0 || height <= 0)
            continue;
        m_openScenes[i]->setScreenResolution(width, height);
        clearWallWindows(i + 1);
        m_openScenes[i]->buildScreenCells();
        host->SendSIZE(uint(i + 1), uint(width), uint(height));
    }
}

void CArrangeView::applyScreenResolutionsAndFit(const QStringList &resolutions, const QStringList &list)
{
    Q_UNUSED(list)
    applyScreenResolutions(resolutions);
    fitToView();
}

void CArrangeView::loadWallWindows()
{
}

void CArrangeView::applyZoom()
{
    m_scale = std::clamp(m_scale, kMinScale, kMaxScale);
    setTransform(QTransform::fromScale(m_scale, m_scale));
}

void CArrangeView::fitToView()
{
    const QRectF rect = scene() ? scene()->sceneRect() : QRectF();
    if (rect.width() > 0 && rect.height() > 0)
        m_scale = std::min(viewport()->width() / rect.width(), viewport()->height() / rect.height());
    applyZoom();
}
