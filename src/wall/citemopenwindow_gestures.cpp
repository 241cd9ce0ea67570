// Mouse and touch work on an open window: hover zones, the title drag, edge
// resizing, the title buttons, the flick that closes, the double-click fit
// and the two-finger pinch. Nothing goes to the device while the pointer
// moves; a gesture ends with one command at most, and only when the window's
// geometry in device pixels changed.

#include "citemopenwindow.h"

#include "cbasehost.h"
#include "citemopenwindowtotalmgr.h"
#include "cscreenlayoutmgr.h"
#include "csceneopenwindow.h"
#include "projectchangeflags.h"
#include "wallhooks.h"
#include "windowsnap.h"

#include <QDebug>
#include <QCursor>
#include <QGraphicsSceneContextMenuEvent>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QPointer>
#include <QTimer>

#include <algorithm>

namespace {

constexpr int kPixelsPerUnit = CSceneOpenWindow::kPixelsPerUnit;
constexpr qreal kMinimumSize = 50;
constexpr int kJustPressedMs = 50;
constexpr int kMouseResumeMs = 100;

int toDevice(qreal sceneValue)
{
    return int(sceneValue * kPixelsPerUnit);
}

// A pointer in item coordinates. The scene maps its events with the item's
// cached scene transform, which lags behind a position set in the previous
// move until the scene is drawn again; a window has no parent, so the
// scene position less its own position is always current.
template <typename Event>
QPointF itemPoint(const QGraphicsItem *item, const Event *event)
{
    return event->scenePos() - item->pos();
}

// A nudge there and back, which makes the scene index the window anew. The
// way back puts the position itself back: x + 0.0001 - 0.0001 need not be x
// (256 comes back as 255.99999999999997, one device pixel less once
// truncated), and a click must never move a window.
void nudgeThereAndBack(QGraphicsItem *item)
{
    const QPointF exact = item->pos();
    item->moveBy(0.0001, 0.0001);
    item->setPos(exact);
}

void markWindowsChanged()
{
    if (g_pProjectChangeFlags)
        g_pProjectChangeFlags->openWindowsChanged = true;
}

// Mouse work on a window: the level the window's own handling asks for, and
// the window right every other piece of window work asks for too (a level-2
// user without it must not move or close windows on the device).
bool mayUseMouse()
{
    return WallHooks::userLevel() >= 2 && WallHooks::mayWorkOnWindows();
}

} // namespace

CSceneOpenWindow *CItemOpenWindow::wallScene() const
{
    return qobject_cast<CSceneOpenWindow *>(scene());
}

CItemOpenWindowMgr *CItemOpenWindow::wallManager() const
{
    const int wall = sceneWall();
    return g_pItemOpenWindowTotalMgr && wall > 0 ? g_pItemOpenWindowTotalMgr->findWindowMgr(wall) : nullptr;
}

QRect CItemOpenWindow::pixelRect(const QRectF &rect)
{
    return QRect(toDevice(rect.x()), toDevice(rect.y()), toDevice(rect.width()), toDevice(rect.height()));
}

QRect CItemOpenWindow::pixelGeometry() const
{
    return pixelRect(geometry());
}

void CItemOpenWindow::announceGeometry()
{
    emit sigUpdateThis();
    if (CSceneOpenWindow *wall = wallScene())
        emit wall->si_UpdateScene();
}

bool CItemOpenWindow::sceneEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::GraphicsSceneMouseMove:
        if (!m_bTwoFinger)
            handleMouseMove(static_cast<QGraphicsSceneMouseEvent *>(event));
        return true;
    case QEvent::GraphicsSceneMousePress:
        if (!m_bTwoFinger)
            handleMousePress(static_cast<QGraphicsSceneMouseEvent *>(event));
        return true;
    case QEvent::GraphicsSceneMouseRelease:
        if (!m_bTwoFinger)
            handleMouseRelease(static_cast<QGraphicsSceneMouseEvent *>(event));
        return true;
    case QEvent::GraphicsSceneMouseDoubleClick: {
        auto *mouse = static_cast<QGraphicsSceneMouseEvent *>(event);
        if (mouse->button() != Qt::RightButton && !m_bLocked)
            handleMouseDoubleClick(mouse);
        return true;
    }
    case QEvent::GraphicsSceneContextMenu:
        handleContextMenu(static_cast<QGraphicsSceneContextMenuEvent *>(event));
        return true;
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        handleTouch(static_cast<QTouchEvent *>(event));
        return true;
    default:
        return QGraphicsObject::sceneEvent(event);
    }
}

void CItemOpenWindow::hoverMoveEvent(QGraphicsSceneHoverEvent *event)
{
    if (!wallScene())
        return;
    const QPointF point = itemPoint(this, event);
    m_nHoverZone = hoverZoneAt(point);
    setCursor(cursorOfZone(m_nHoverZone));
    m_nTitleButton = titleButtonAt(point);
    requestRepaint();
}

// ---- mouse ----

void CItemOpenWindow::handleMousePress(QGraphicsSceneMouseEvent *event)
{
    if (!mayUseMouse())
        return;
    if (event->button() == Qt::RightButton) {
        event->ignore(); // the context menu comes with its own event
        return;
    }
    QTimer::singleShot(kJustPressedMs, this, &CItemOpenWindow::sl_resetTimer);
    m_bJustPressed = true;
    const QPointF point = itemPoint(this, event);
    m_pressPoint = QPoint(qRound(point.x()), qRound(point.y()));
    m_pressScenePoint = event->scenePos();
    m_nTitleButton = titleButtonAt(point);
    m_pressGeometry = geometry();
    if (m_nHoverZone == 8)
        setCursor(Qt::ClosedHandCursor);
    m_bReleaseHandled = false;
    m_bPressed = true;

    // A press in the body is the scene's: a drag there draws a new window.
    const qreal s = decorationScale();
    if (m_pressPoint.x() > 5 * s && m_pressPoint.x() < m_dDrawnWidth - 5 * s && m_pressPoint.y() > 35 * s
        && m_pressPoint.y() < m_dDrawnHeight - 35 * s - 5 * s)
        QGraphicsObject::mousePressEvent(event); // declines: the window is neither movable nor selectable
}

void CItemOpenWindow::handleMouseMove(QGraphicsSceneMouseEvent *event)
{
    if (m_bLocked || !m_bPressed || !mayUseMouse() || !wallScene())
        return;
    if (event->buttons() == (Qt::LeftButton | Qt::RightButton)) {
        event->ignore();
        return;
    }
    const qreal s = decorationScale();
    const QPointF scenePos = event->scenePos();
    if (m_bJustPressed) {
        const int dx = int(scenePos.x() - m_pressScenePoint.x());
        const int dy = int(scenePos.y() - m_pressScenePoint.y());
        // A flick: thrown away within 50 ms of the press.
        if (qAbs(dx) > 160 * s || qAbs(dy) > 160 * s) {
            closeWindow(); // the view deletes the window
            return;
        }
    }
    const QRectF area = scene()->sceneRect();
    if (scenePos.x() < 0 || scenePos.y() < 0 || scenePos.x() > area.width() || scenePos.y() > area.height())
        return;
    if (m_nHoverZone == 8) {
        // The point grabbed stays under the pointer.
        const QPointF p = itemPoint(this, event);
        moveTo(int(qRound(p.x()) + pos().x() - m_pressPoint.x()), int(qRound(p.y()) + pos().y() - m_pressPoint.y()));
    } else {
        resizeByEdge(scenePos);
    }
}

void CItemOpenWindow::moveTo(int a, int b)
{
    CSceneOpenWindow *wall = wallScene();
    if (!wall)
        return;
    // A window over the whole wall stays where it is when dragged by its
    // title.
    if (int(x()) == 0 && int(y()) == 0 && toDevice(m_dWidth) >= kPixelsPerUnit * int(wall->wallWidth())
        && toDevice(m_dHeight) >= kPixelsPerUnit * int(wall->wallHeight()) && m_nHoverZone == 8
        && m_nTitleButton == 4)
        return;
    setPos(WindowSnap::dragSnapX(a, wall->screenUnitWidth()), WindowSnap::dragSnapY(b, wall->screenUnitHeight()));
    m_savedGeometry.moveTopLeft(QPointF(a, b));
    announceGeometry();
}

void CItemOpenWindow::resizeByEdge(const QPointF &scenePos)
{
    CSceneOpenWindow *wall = wallScene();
    if (!wall)
        return;
    const qreal wallWidth = wall->wallWidth();
    const qreal wallHeight = wall->wallHeight();
    const qreal targetX = WindowSnap::resizeSnapX(std::clamp<qreal>(scenePos.x(), 0, wallWidth),
                                                  wall->screenUnitWidth());
    const qreal targetY = WindowSnap::resizeSnapY(std::clamp<qreal>(scenePos.y(), 0, wallHeight),
                                                  wall->screenUnitHeight());

    const qreal px = x();
    const qreal py = y();
    const qreal leftWidth = std::max(px - targetX + m_dWidth, kMinimumSize);
    const qreal rightWidth = std::max(targetX - px, kMinimumSize);
    const qreal topHeight = std::max(py - targetY + m_dHeight, kMinimumSize);
    const qreal bottomHeight = std::max(targetY - py, kMinimumSize);
    // The opposite edge stays put: the moving edge stops 50 before it.
    const qreal leftX = std::min(px + m_dDrawnWidth - kMinimumSize, targetX);
    const qreal topY = std::min(py + m_dDrawnHeight - kMinimumSize, targetY);

    qreal width = m_dWidth;
    qreal height = m_dHeight;
    QPointF corner(px, py);
    switch (m_nHoverZone) {
    case 0:
        width = leftWidth;
        corner.setX(leftX);
        break;
    case 1:
        width = rightWidth;
        break;
    case 2:
        height = topHeight;
        corner.setY(topY);
        break;
    case 3:
        height = bottomHeight;
        break;
    case 4:
        width = rightWidth;
        height = topHeight;
        corner.setY(topY);
        break;
    case 5:
        width = leftWidth;
        height = topHeight;
        corner = QPointF(leftX, topY);
        break;
    case 6:
        width = rightWidth;
        height = bottomHeight;
        break;
    case 7:
        width = leftWidth;
        height = bottomHeight;
        corner.setX(leftX);
        break;
    default:
        break;
    }
    if (m_nHoverZone >= 0 && m_nHoverZone <= 7) {
        setSize(width, height);
        if (corner != pos()) {
            setPos(corner);
            m_savedGeometry.moveTopLeft(corner);
        }
        // The release that ends the resize must not draw a window.
        wall->setMayDraw(false);
    }

    // Inside the wall.
    const qreal x0 = std::max<qreal>(x(), 0);
    const qreal y0 = std::max<qreal>(y(), 0);
    if (x0 + m_dDrawnWidth > wallWidth) {
        m_dWidth = wallWidth - x0;
        setDrawnSize(m_dWidth, m_dDrawnHeight);
    }
    if (y0 + m_dDrawnHeight > wallHeight) {
        m_dHeight = wallHeight - y0;
        setDrawnSize(m_dDrawnWidth, m_dHeight);
    }
    wall->update(wall->sceneRect());
    announceGeometry();
}

void CItemOpenWindow::handleMouseRelease(QGraphicsSceneMouseEvent *event)
{
    if (m_bLocked || !mayUseMouse())
        return;
    if (event->button() == Qt::RightButton) {
        event->ignore();
        return;
    }
    // One release per press.
    if (m_bReleaseHandled)
        return;
    m_bReleaseHandled = true;
    if (fillsWall() && m_nHoverZone == 8 && m_nTitleButton == 4) {
        qDebug() << "This Item Is Max,so we will no Operation To Move-------------------------";
        return;
    }
    if (m_nHoverZone == 11 && m_nTitleButton == 0) {
        closeWindow(); // the view deletes the window
        return;
    }
    commitMouseGeometry();
}

void CItemOpenWindow::commitMouseGeometry()
{
    CSceneOpenWindow *wall = wallScene();
    if (!wall)
        return;
    const int wallNumber = wall->sceneNumber();
    const bool resized = latchToScreens();

    if (m_nHoverZone == 11 && m_nTitleButton == 1) {
        setPos(0, 0);
        setSize(wall->wallWidth(), wall->wallHeight());
    } else if (m_nHoverZone == 11 && m_nTitleButton == 2) {
        setGeometry(m_savedGeometry);
    } else if (m_nHoverZone == 11 && m_nTitleButton == 3) {
        if (isScreenAligned())
            return;
        fitToCoveredScreens();
    } else if (pixelGeometry() != pixelRect(m_pressGeometry)) {
        m_savedGeometry = geometry();
    }
    const QRect now = pixelGeometry();
    const QRect before = pixelRect(m_pressGeometry);

    QPointer<CItemOpenWindow> self(this);
    CBaseHost *host = CBaseHost::instance();
    if (m_nHoverZone == 8 && m_nTitleButton == 4) {
        // A drag.
        if (now.topLeft() != before.topLeft()) {
            const bool within = checkWallLayerLimit(wallNumber, true);
            if (!self)
                return; // closed by the device while the warning was up
            if (!within) {
                setPos(m_pressGeometry.topLeft());
                return;
            }
            if (resized)
                host->SendRESIZE(uint(wallNumber), uint(m_nWindowId), now.x(), now.y(), uint(now.width()),
                                 uint(now.height()));
            else
                host->SendMOVE(uint(wallNumber), uint(m_nWindowId), now.x(), now.y());
        }
    } else if (now != before) {
        const bool within = checkWallLayerLimit(wallNumber, true);
        if (!self)
            return;
        if (!within) {
            setGeometry(m_pressGeometry);
            announceGeometry();
            return;
        }
        host->SendRESIZE(uint(wallNumber), uint(m_nWindowId), now.x(), now.y(), uint(now.width()),
                         uint(now.height()));
    }
    nudgeThereAndBack(this);
    markWindowsChanged();
    announceGeometry();
}

bool CItemOpenWindow::latchToScreens()
{
    CSceneOpenWindow *wall = wallScene();
    if (!wall)
        return false;
    const WindowSnap::PixelRect window{toDevice(x()), toDevice(y()), toDevice(m_dDrawnWidth),
                                       toDevice(m_dDrawnHeight)};
    const WindowSnap::LatchResult latched
        = WindowSnap::latch(window, toDevice(wall->screenUnitWidth()), toDevice(wall->screenUnitHeight()),
                            toDevice(wall->wallWidth()), toDevice(wall->wallHeight()));
    setPos(qreal(latched.rect.x) / kPixelsPerUnit, qreal(latched.rect.y) / kPixelsPerUnit);
    if (!latched.resized)
        return false;
    setSize(qreal(latched.rect.width) / kPixelsPerUnit, qreal(latched.rect.height) / kPixelsPerUnit);
    if (m_dHeight == 1080)
        qDebug() << " ItemHeightChange";
    return true;
}

void CItemOpenWindow::fitToCoveredScreens()
{
    CSceneOpenWindow *wall = wallScene();
    if (!wall)
        return;
    m_savedGeometry = geometry();
    const int cw = toDevice(wall->screenUnitWidth());
    const int ch = toDevice(wall->screenUnitHeight());
    if (cw <= 0 || ch <= 0)
        return;
    const WindowSnap::ScreenSpan span = WindowSnap::coveredScreens(
        x() * kPixelsPerUnit, y() * kPixelsPerUnit, toDevice(m_dWidth), toDevice(m_dHeight), cw, ch);
    setPos(span.column * wall->screenUnitWidth(), span.row * wall->screenUnitHeight());
    setSize(span.columns * wall->screenUnitWidth(), span.rows * wall->screenUnitHeight());
}

bool CItemOpenWindow::isScreenAligned() const
{
    const CSceneOpenWindow *wall = wallScene();
    if (!wall)
        return false;
    const int cw = toDevice(wall->screenUnitWidth());
    const int ch = toDevice(wall->screenUnitHeight());
    if (cw <= 0 || ch <= 0)
        return false;
    return toDevice(x()) % cw == 0 && toDevice(m_dDrawnWidth) % cw == 0 && toDevice(y()) % ch == 0
           && toDevice(m_dDrawnHeight) % ch == 0;
}

bool CItemOpenWindow::fillsWall() const
{
    const CSceneOpenWindow *wall = wallScene();
    if (!wall)
        return false;
    return toDevice(x()) == 0 && toDevice(y()) == 0 && toDevice(m_dDrawnWidth) == toDevice(wall->wallWidth())
           && toDevice(m_dDrawnHeight) == toDevice(wall->wallHeight());
}

void CItemOpenWindow::handleMouseDoubleClick(QGraphicsSceneMouseEvent *event)
{
    m_bPressed = false;
    // The double-click ends its gesture: the release after it commits
    // nothing (it would save the fitted geometry as the one to restore and
    // send it a second time).
    m_bReleaseHandled = true;
    if (!WallHooks::mayWorkOnWindows())
        return;
    CSceneOpenWindow *wall = wallScene();
    if (!wall)
        return;
    const qreal s = decorationScale();
    const QPointF point = itemPoint(this, event);
    if (point.y() < 35 * s && point.x() > m_dWidth - 100 * s)
        return; // the title buttons
    const int wallNumber = wall->sceneNumber();

    if (isScreenAligned()) {
        setGeometry(m_savedGeometry);
        QPointer<CItemOpenWindow> self(this);
        const bool within = checkWallLayerLimit(wallNumber, true);
        if (!self)
            return;
        if (!within) {
            setGeometry(m_pressGeometry);
            announceGeometry();
            return;
        }
    } else {
        fitToCoveredScreens();
    }
    const QRect now(toDevice(x()), toDevice(y()), toDevice(m_dDrawnWidth), toDevice(m_dDrawnHeight));
    if (pixelGeometry() != pixelRect(m_pressGeometry))
        CBaseHost::instance()->SendRESIZE(uint(wallNumber), uint(m_nWindowId), now.x(), now.y(),
                                          uint(now.width()), uint(now.height()));
    announceGeometry();
}

// ---- touch ----

void CItemOpenWindow::handleTouch(QTouchEvent *event)
{
    event->accept();
    switch (event->type()) {
    case QEvent::TouchBegin:
        m_pressGeometry = geometry();
        // Two fingers that land together start the pinch at once: its start
        // spread must be theirs, not that of an earlier gesture.
        Q_FALLTHROUGH();
    case QEvent::TouchUpdate:
        m_touchPoints = event->touchPoints();
        if (m_touchPoints.size() == 2 && !m_bLocked && WallHooks::mayWorkOnWindows()) {
            m_bTwoFinger = true;
            pinchResize();
        }
        break;
    case QEvent::TouchEnd:
        if (m_bTwoFinger && !m_bLocked) {
            m_dWidth = m_dDrawnWidth;
            m_dHeight = m_dDrawnHeight;
            QPointer<CItemOpenWindow> self(this);
            commitTouchGeometry();
            if (!self)
                return;
        }
        // The mouse resumes 100 ms after the fingers lift.
        m_pMouseResumeTimer->start(kMouseResumeMs);
        break;
    default:
        break;
    }
}

void CItemOpenWindow::pinchResize()
{
    if (m_touchPoints.size() < 2)
        return;
    m_bJustPressed = false;
    const QTouchEvent::TouchPoint &first = m_touchPoints.at(0);
    const QTouchEvent::TouchPoint &second = m_touchPoints.at(1);
    const QPointF p0 = first.scenePos();
    const QPointF p1 = second.scenePos();
    if ((first.state() | second.state()) & Qt::TouchPointPressed) {
        m_pinchStartOffset = p0 - p1;
        m_pinchStartPos = pos();
    }
    if (!((first.state() | second.state()) & Qt::TouchPointMoved))
        return;
    const qreal dx = qAbs(p1.x() - p0.x()) - qAbs(m_pinchStartOffset.x());
    const qreal dy = qAbs(p1.y() - p0.y()) - qAbs(m_pinchStartOffset.y());
    qreal drawnWidth = std::max(m_dWidth + dx, kMinimumSize);
    qreal drawnHeight = std::max(m_dHeight + dy, kMinimumSize);

    CSceneOpenWindow *wall = wallScene();
    if (!wall)
        return;
    if (x() + drawnWidth >= wall->wallWidth())
        drawnWidth = wall->wallWidth() - x();
    if (y() + drawnHeight >= wall->wallHeight())
        drawnHeight = wall->wallHeight() - y();
    setDrawnSize(drawnWidth, drawnHeight);
    // About the centre.
    setPos(std::max<qreal>(m_pinchStartPos.x() - dx / 2, 0), std::max<qreal>(m_pinchStartPos.y() - dy / 2, 0));
    wall->update(wall->sceneRect());
}

void CItemOpenWindow::commitTouchGeometry()
{
    CSceneOpenWindow *wall = wallScene();
    if (!wall)
        return;
    latchToScreens();
    m_savedGeometry = geometry();
    const QRect now = pixelGeometry();
    if (now != pixelRect(m_pressGeometry)) {
        QPointer<CItemOpenWindow> self(this);
        const bool within = checkWallLayerLimit(wall->sceneNumber(), true);
        if (!self)
            return;
        if (!within) {
            setGeometry(m_pressGeometry);
            announceGeometry();
            return;
        }
        CBaseHost::instance()->SendRESIZE(uint(wall->sceneNumber()), uint(m_nWindowId), now.x(), now.y(),
                                          uint(now.width()), uint(now.height()));
    }
    nudgeThereAndBack(this);
    markWindowsChanged();
    announceGeometry();
}
