/*
 * Holds ten scenes: open-window scenes 1 to 5 and direct-connect scenes 6 to 10. It switches which
 * one is shown and carries each scene's stored zoom into its own scale. Ctrl with the wheel, and a
 * two-finger pinch, become zoomIn and zoomOut. Wall actions go to the matching scene, to the
 * device host or to the window managers. The current wall comes from g_pRuntimeState, or wall 1
 * when that is null. Resizing rebuilds the current wall's screen cells.
 */
#include "carrangeview.h"

#include "cbasehost.h"
#include "citemopenwindow.h"
#include "citemopenwindowtotalmgr.h"
#include "cscenedirectconnect.h"
#include "copenwindowchildmgr.h"
#include "csceneopenwindow.h"
#include "runtimestate.h"
#include "wallhooks.h"

#include <algorithm>

#include <QEvent>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTouchEvent>
#include <QWheelEvent>
#include <QtMath>

CArrangeView::CArrangeView(QWidget *parent)
    : QGraphicsView(parent)
{
    setDragMode(QGraphicsView::RubberBandDrag);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    horizontalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    // The zooms are loaded before the scenes are created because createScenes reads
    // m_stagingZooms.
    loadZooms();
    createScenes();
    applySliderZoom();
    setAttribute(Qt::WA_AcceptTouchEvents);
    // The view filters its own events, which routes touch events into eventFilter.
    installEventFilter(this);
}

CArrangeView::~CArrangeView()
{
    // The scenes go with the view and delete their windows: the managers,
    // which outlive it, must not keep listing them.
    if (!g_pItemOpenWindowTotalMgr)
        return;
    // Each wall's manager is looked up separately; a wall without a manager is skipped.
    for (int wall = 1; wall <= 5; ++wall) {
        if (CItemOpenWindowMgr *manager = g_pItemOpenWindowTotalMgr->findWindowMgr(wall)) {
            for (CItemOpenWindow *window : manager->windows())
                manager->removeWindow(window);
        }
    }
}

void CArrangeView::createScenes()
{
    for (int i = 0; i < 5; ++i) {
        m_openScenes[i] = new CSceneOpenWindow(i + 1, this);
        m_openScenes[i]->setZoom(m_stagingZooms[i]);
    }
    for (int i = 0; i < 5; ++i) {
        m_directScenes[i] = new CSceneDirectConnect(i + 6, this);
        m_directScenes[i]->setZoom(m_stagingZooms[i + 5]);
    }
    // Scene 1, wall 1's open-window page, is shown first at scale 1.0.
    m_zoomValue = kDefaultZoom;
    m_currentScene = 1;
    setScene(m_openScenes[0]);
    m_scale = 1.0;
}

void CArrangeView::setScreenMargins(int wall1, int wall2, int wall3, int wall4, int wall5)
{
    const int margins[5] = {wall1, wall2, wall3, wall4, wall5};
    std::copy(margins, margins + 5, m_margins);
    // Each open-window scene gets its own wall's margin; the direct-connect scenes get none.
    for (int i = 0; i < 5; ++i)
        m_openScenes[i]->setMargin(m_margins[i]);
}

int CArrangeView::screenMargin(int wall) const
{
    return wall >= 1 && wall <= 5 ? m_margins[wall - 1] : 0;
}

void CArrangeView::setCurrentScene(int scene)
{
    // A number outside 1 to 10 shows scene 1. The zoom is stored times 1000, so 1500 gives a scale
    // of 1.5.
    if (scene < 1 || scene > 10)
        scene = 1;
    m_currentScene = scene;
    CArrangeScene *shown = scene <= 5 ? static_cast<CArrangeScene *>(m_openScenes[scene - 1])
                                      : static_cast<CArrangeScene *>(m_directScenes[scene - 6]);
    setScene(shown);
    m_zoomValue = shown->zoom();
    m_scale = m_zoomValue / 1000.0;
    WallHooks::setScaleSliderValue(m_zoomValue);
    applyZoom();
}

CSceneOpenWindow *CArrangeView::openWindowScene(int wall) const
{
    // Walls 2 to 5 map to their own scene; any other number gives wall 1's scene.
    return m_openScenes[wall >= 2 && wall <= 5 ? wall - 1 : 0];
}

CSceneDirectConnect *CArrangeView::directConnectScene(int n) const
{
    // Scenes 7 to 10 map to their own scene; any other number, 6 included, gives scene 6. For
    // example, 8 gives index 2.
    return m_directScenes[n >= 7 && n <= 10 ? n - 6 : 0];
}

CSceneDirectConnect *CArrangeView::currentDirectScene() const
{
    // 2 or 7 is wall 2's page, and so on; anything else wall 1's.
    const int wall = m_currentScene > 5 ? m_currentScene - 5 : m_currentScene;
    return directConnectScene(wall + 5);
}

void CArrangeView::powerOnCurrentWall()
{
    // The current wall's direct-connect scene is powered even while its open-window page is shown.
    if (scene())
        currentDirectScene()->powerOnAll();
}

void CArrangeView::powerOffCurrentWall()
{
    if (scene())
        currentDirectScene()->powerOffAll();
}

void CArrangeView::clearDirectConnectScene(int scene)
{
    directConnectScene(scene)->clearItems();
}

void CArrangeView::emitWallNameChanged(int wall, const QString &name)
{
    switch (wall) {
    case 1:
        emit si_Change_MainWndLeftScreenLineEdit(name);
        break;
    case 2:
        emit si_Change_MainWndCenterScreenLineEdit(name);
        break;
    case 3:
        emit si_Change_MainWndRightScreenLineEdit(name);
        break;
    case 4:
    // Walls 4 and 5 share one line edit signal; any other wall number emits nothing.
    case 5:
        emit si_Change_MainWndOtherScreenLineEdit(name);
        break;
    default:
        break;
    }
}

void CArrangeView::bindPreviewInput(int input, int previewIndex)
{
    // Bad values are dropped, and the binding goes to the current wall's open-window scene.
    if (input < 1 || previewIndex < 0)
        return;
    openWindowScene(g_pRuntimeState ? g_pRuntimeState->currentWall() : 1)->bindPreviewInput(input, previewIndex);
}

void CArrangeView::dropInputsShownOnCurrentWall(const QList<int> &shown, const QList<int> &inputs)
{
    if (shown.isEmpty() || inputs.isEmpty())
        return;
    // Copies: the caller's lists stay as they are.
    QList<int> remaining = inputs;
    openWindowScene(g_pRuntimeState ? g_pRuntimeState->currentWall() : 1)->removeShownInputs(shown, remaining);
}

void CArrangeView::sl_DelItem(CItemOpenWindow *pItem)
{
    if (!pItem)
        return;
    // The item is taken off its scene before it is deleted, and the viewport is then repainted.
    if (QGraphicsScene *owner = pItem->scene())
        owner->removeItem(pItem);
    delete pItem;
    viewport()->update();
}

void CArrangeView::sl_DelAllItem(int nSceneID)
{
    if (nSceneID < 1 || nSceneID > 5)
        return;
    // The device is told to close every window of the wall before the wall's windows are cleared
    // from the manager.
    CBaseHost::instance()->SendCLOSEALL(uint(nSceneID));
    if (g_pItemOpenWindowTotalMgr)
        g_pItemOpenWindowTotalMgr->clearWall(nSceneID);
}

void CArrangeView::wheelEvent(QWheelEvent *event)
{
    // Every wheel turn first resets the drag mode to rubber band.
    setDragMode(QGraphicsView::RubberBandDrag);
    if (!(event->modifiers() & Qt::ControlModifier)) {
        QGraphicsView::wheelEvent(event);
        return;
    }
    // A positive vertical delta zooms in; zero or negative zooms out.
    if (event->angleDelta().y() > 0)
        zoomIn();
    else
        zoomOut();
    event->accept();
}

bool CArrangeView::eventFilter(QObject *watched, QEvent *event)
{
    // These four types return false without the base filter; touch events are handled below, and
    // all other types go to QGraphicsView::eventFilter.
    switch (event->type()) {
    case QEvent::MouseMove:
    case QEvent::KeyPress:
    case QEvent::Resize:
    case QEvent::Wheel:
        return false;
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        break;
    default:
        return QGraphicsView::eventFilter(watched, event);
    }

    const auto *touch = static_cast<QTouchEvent *>(event);
    const QList<QTouchEvent::TouchPoint> points = touch->touchPoints();
    // Three or more fingers end a pinch.
    if (points.size() > 2) {
        m_pinchDistance = 0;
    } else if (points.size() == 2) {
        const QPointF p = points.first().pos();
        const QPointF q = points.last().pos();
        const int dx = int(p.x() - q.x());
        const int dy = int(p.y() - q.y());
        // Only a finger line that rises from left to right zooms.
        if (dx == 0 || dy == 0 || (dx > 0) == (dy > 0)) {
            m_pinchDistance = 0;
            return true;
        }
        // The first two-finger distance only sets the baseline. A later distance zooms only when
        // the squared change exceeds 10, about 3.2 pixels: from 100, a distance of 103 gives 9 and
        // does nothing, while 104 gives 16 and zooms in, making 104 the new baseline.
        const double distance = qSqrt(qPow(p.x() - q.x(), 2) + qPow(p.y() - q.y(), 2));
        if (m_pinchDistance == 0) {
            m_pinchDistance = distance;
        } else if (qPow(distance - m_pinchDistance, 2) > 10) {
            if (distance < m_pinchDistance)
                zoomOut();
            else
                zoomIn();
            m_pinchDistance = distance;
        }
    }
    // Lifting any finger resets the baseline, so the next pinch starts fresh.
    for (const QTouchEvent::TouchPoint &point : points) {
        if (point.state() == Qt::TouchPointReleased)
            m_pinchDistance = 0;
    }
    // Every touch event is consumed here.
    return true;
}

void CArrangeView::resizeEvent(QResizeEvent *event)
{
    Q_UNUSED(event)
    if (scene())
        setSceneRect(scene()->sceneRect());
    // The current wall's cells follow the view's size.
    CArrangeView *view = WallHooks::jointView();
    if (!view)
        view = this;
    const int wall = g_pRuntimeState ? g_pRuntimeState->currentWall() : 1;
    // The wall's old cells are removed before the joint view, or this view, builds them again for
    // the new size.
    COpenWindowChildMgr::instance()->removeWallCells(wall);
    view->openWindowScene(wall)->buildScreenCells();
}
