/*
 * Zoom is an integer (150 by default) turned into a power-of-two scale by applyZoom; the slider,
 * the Ctrl-wheel and the touch filter all change it through setZoom, zoomIn or zoomOut. Selection
 * is reworked after the base handlers run: the cell under the press is selected and
 * setGroupsSelected then selects the registry cells of every group that holds its output. The
 * scene object lives as long as the view, and each login signal empties it and fills it again from
 * the current project.
 */
#include "cmainview.h"

#include "apppaths.h"
#include "cdatabaseproject.h"
#include "cdatamatrixoutput.h"
#include "cdatamatrixoutputmgr.h"
#include "citemmatrix.h"
#include "csaveoutputgroup.h"
#include "cscenematrix.h"
#include "loginevents.h"
#include "matrixhooks.h"
#include "projectchangeflags.h"
#include "wallhooks.h"

#include <QDebug>
#include <QKeyEvent>
#include <QScrollBar>
#include <QSet>
#include <QTouchEvent>
#include <QtMath>

namespace {

// These bounds match the clamps in setZoom, zoomIn and zoomOut; the slider may hold a smaller
// range.
constexpr int kMinZoom = 10;
constexpr int kMaxZoom = 600;
constexpr int kWheelStep = 6;
// A pinch zooms once the finger distance changed by more than this, squared.
constexpr double kPinchThresholdSquared = 18.0;
constexpr int kTourBack = 2;
constexpr int kTourForward = 1;

} // namespace

CMainView::CMainView(QWidget *parent)
    : QGraphicsView(parent)
    , m_pScene(new CSceneMatrix(this))
{
    // Touch events go to the view itself, and the view filters its own events, so eventFilter sees
    // the touches before the default handling does.
    setAttribute(Qt::WA_AcceptTouchEvents);
    installEventFilter(this);
    setDragMode(QGraphicsView::RubberBandDrag);
    setOptimizationFlag(QGraphicsView::DontSavePainterState);
    setViewportUpdateMode(QGraphicsView::SmartViewportUpdate);
    setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    horizontalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    setScene(m_pScene);
    // Each login rebuilds the scene, so logging in again replaces the cells with the project's
    // outputs.
    connect(LoginEvents::instance(), &LoginEvents::si_userLoggedIn, this, [this] { initMatrixScene(); });
}

CSceneMatrix *CMainView::matrixScene() const
{
    return m_pScene;
}

void CMainView::initMatrixScene()
{
    qInfo() << "init MatrixUI";
    // The scene exists from construction (the main window reaches it before
    // any login); a scan that filled it before the login gives way to the
    // project's outputs.
    if (g_pDataMatrixOutputMgr && !g_pDataMatrixOutputMgr->itemList().isEmpty())
        m_pScene->clearOutputItems();
    bool loaded = false;
    {
        // The project database is closed before any layout work starts; the scene only reads it
        // inside loadOutMatrixFromDb.
        CDataBaseProject project(currentProjectPath);
        loaded = m_pScene->loadOutMatrixFromDb(project);
        project.close();
    }
    if (loaded) {
        m_pScene->layoutLoadedItems();
    } else {
        // The default grid numbers its outputs row by row from 1, so 2 x 2 gives ports 1 and 2 in
        // the top row and 3 and 4 below them.
        m_pScene->setRowCount(2);
        m_pScene->setColumnCount(2);
        m_pScene->buildDefaultItems();
    }
    setScene(m_pScene);
}

void CMainView::setZoom(int value)
{
    // Only the lower bound is applied here, and the slider is not moved, because setZoom is the
    // call the slider makes back.
    m_zoom = qMax(kMinZoom, value);
    applyZoom();
}

void CMainView::applyZoom()
{
    // For example, zoom 200 gives 2^1 = 2, 100 gives 0.5, 10 gives about 0.14 and 600 gives 2^9 =
    // 512.
    const qreal scale = qPow(2.0, (m_zoom - 150) / 50.0);
    setTransform(QTransform::fromScale(scale, scale));
}

void CMainView::moveSlider()
{
    // The slider answers with setZoom(its own value): while its range (up
    // to 300) is below the view's, a zoom past its top is pulled back until
    // the slider sits at its top.
    WallHooks::setScaleSliderValue(m_zoom);
}

void CMainView::zoomIn(int step)
{
    m_zoom = qMin(kMaxZoom, m_zoom + step);
    // moveSlider can call back into setZoom and change m_zoom, so applyZoom runs afterwards and
    // uses the value that results.
    moveSlider();
    applyZoom();
}

void CMainView::zoomOut(int step)
{
    m_zoom = qMax(kMinZoom, m_zoom - step);
    moveSlider();
    applyZoom();
}

void CMainView::setGroupsSelected(CItemMatrix *item, bool selected)
{
    if (!item || !g_pDataMatrixOutputMgr || !g_pSaveOutputGroup)
        return;
    const CDataMatrixOutput *data = g_pDataMatrixOutputMgr->dataOfItem(item);
    if (!data)
        return;
    // Ports are collected from every group that holds the output, so a port can appear more than
    // once; selecting it twice does no harm. An output in no group leaves the selection unchanged.
    QList<quint32> ports;
    for (const CSaveOutputGroupItemData *group : g_pSaveOutputGroup->groupsOfPort(data->m_nPortOut))
        ports += group->m_listPorts;
    for (quint32 port : qAsConst(ports)) {
        if (!g_pDataMatrixOutputMgr->dataOfPort(int(port)))
            continue;
        if (CItemMatrix *cell = g_pDataMatrixOutputMgr->itemOfPort(int(port))) {
            cell->setSelected(selected);
            cell->update();
        }
    }
}

void CMainView::selectGroupsOfItem(CItemMatrix *item)
{
    setGroupsSelected(item, true);
}

void CMainView::deselectGroupsOfItem(CItemMatrix *item)
{
    setGroupsSelected(item, false);
}

void CMainView::mousePressEvent(QMouseEvent *event)
{
    QGraphicsScene *owner = scene();
    if (!owner) {
        QGraphicsView::mousePressEvent(event);
        return;
    }
    // The selection from before the press is kept, because the right-click rule and the Ctrl
    // toggle below both test it.
    const QList<QGraphicsItem *> before = owner->selectedItems();
    QGraphicsItem *item = itemAt(event->pos());
    // A press on empty space clears the selection and returns before the base handler runs.
    if (!item) {
        for (QGraphicsItem *selected : before)
            selected->setSelected(false);
        return;
    }
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    // A right click on a cell that belongs to a multiple selection keeps that selection; any other
    // right click starts from an empty selection.
    if (event->button() == Qt::RightButton) {
        if (!(before.contains(item) && before.size() > 1))
            owner->clearSelection();
    } else if (!ctrl) {
        // A plain left click runs the base handler first and then clears the selection, so only
        // the clicked cell and its groups end up selected. With Ctrl held, the current selection
        // stays.
        QGraphicsView::mousePressEvent(event);
        owner->clearSelection();
    }
    // The cast gives null for items that are not cells; setGroupsSelected returns early on null.
    auto *cell = dynamic_cast<CItemMatrix *>(item);
    item->setSelected(true);
    selectGroupsOfItem(cell);
    // A Ctrl-click on an item that was already selected selects it, then deselects it together
    // with its groups, which makes the click a toggle.
    if (event->button() == Qt::LeftButton && ctrl && before.contains(item)) {
        item->setSelected(false);
        deselectGroupsOfItem(cell);
    }
    owner->update();
}

void CMainView::mouseReleaseEvent(QMouseEvent *event)
{
    // The base handler ends the rubber band first, so the group expansion runs over the final
    // selection.
    QGraphicsView::mouseReleaseEvent(event);
    if (!scene())
        return;
    // A rubber band that touched one output of a group takes the whole group.
    for (QGraphicsItem *item : scene()->selectedItems())
        selectGroupsOfItem(dynamic_cast<CItemMatrix *>(item));
}

void CMainView::wheelEvent(QWheelEvent *event)
{
    if (event->modifiers() & Qt::ControlModifier) {
        // A zero vertical delta, such as from a horizontal-only wheel, zooms out.
        if (event->angleDelta().y() > 0)
            zoomIn(kWheelStep);
        else
            zoomOut(kWheelStep);
        event->accept();
    } else {
        QGraphicsView::wheelEvent(event);
    }
    // The zoom is saved with the outputs.
    if (g_pProjectChangeFlags)
        g_pProjectChangeFlags->outputsChanged = true;
}

void CMainView::keyPressEvent(QKeyEvent *event)
{
    // The modifiers must be exactly Ctrl. The event still goes on to the base handler afterwards.
    if (event->key() == Qt::Key_A && event->modifiers() == Qt::ControlModifier && scene()) {
        for (QGraphicsItem *item : scene()->items())
            item->setSelected(true);
    }
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        // The arrow keys also reach the base handler, so they move the view's scroll bars even
        // while a tour is being stepped.
        if (MatrixHooks::tourRunning())
            MatrixHooks::stepTour(kTourBack);
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
        if (MatrixHooks::tourRunning())
            MatrixHooks::stepTour(kTourForward);
        break;
    default:
        break;
    }
    QGraphicsView::keyPressEvent(event);
}

bool CMainView::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::TouchBegin && type != QEvent::TouchUpdate && type != QEvent::TouchEnd) {
        // Events that are not touches are not filtered when they are the view's own; events on
        // other objects go to the base filter.
        if (watched == this)
            return false;
        return QGraphicsView::eventFilter(watched, event);
    }
    const auto *touch = static_cast<QTouchEvent *>(event);
    const QList<QTouchEvent::TouchPoint> points = touch->touchPoints();
    if (points.size() == 2) {
        const QPointF delta = points.first().pos() - points.last().pos();
        const double distance = qSqrt(delta.x() * delta.x() + delta.y() * delta.y());
        // A distance of 0 means there is no reference yet, so the first two-finger event only
        // records it.
        if (m_dPinchDistance == 0) {
            m_dPinchDistance = distance;
        } else {
            const double change = distance - m_dPinchDistance;
            // The change must be larger than about 4.24 pixels. For example, a reference of 100
            // and a new distance of 104.5 gives 4.5² = 20.25 > 18, so the view zooms in by 6 and
            // 104.5 becomes the new reference; a change of 4 gives 16 and does nothing.
            if (change * change > kPinchThresholdSquared) {
                if (change < 0)
                    zoomOut(kWheelStep);
                else
                    zoomIn(kWheelStep);
                m_dPinchDistance = distance;
            }
        }
        for (const QTouchEvent::TouchPoint &point : points) {
            // When either finger lifts, the reference is cleared, so the next pinch starts fresh.
            if (point.state() == Qt::TouchPointReleased) {
                m_dPinchDistance = 0;
                break;
            }
        }
    } else if (points.size() > 2) {
        // A third finger cancels the pinch. A single finger leaves the reference as it is.
        m_dPinchDistance = 0;
    }
    // Every touch event is consumed here.
    return true;
}
