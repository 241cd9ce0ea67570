/*
 * Reads and sets window geometry and the cursor position through the Platform layer. It also works
 * out which edge or corner of a frameless window lies under the cursor, so that the matching
 * resize cursor can be shown. Each geometry helper resolves its target once, as the top-level
 * window of the given widget or else the foreground window. Without a target it does nothing or
 * writes 10s.
 */
#include "windowhelpers.h"

#include "platform/platform.h"
#include "platform/platformwindow.h"

#include <QColor>
#include <QCursor>
#include <QGraphicsDropShadowEffect>
#include <QWidget>

namespace {

QWidget *targetWindow(QWidget *window)
{
    // Any widget of a window stands for its top-level window.
    if (window)
        return window->window();
    return Platform::foregroundWindow();
}

const int kBand = 10;

} // namespace

void getCursorScreenPos(int &x, int &y)
{
    const QPoint p = Platform::cursorPosition();
    x = p.x();
    y = p.y();
}

void getForegroundWindowRect(int &left, int &top, int &right, int &bottom, QWidget *window)
{
    QWidget *w = targetWindow(window);
    if (!w) {
        left = top = right = bottom = 10;
        return;
    }
    const QRect r = Platform::windowRect(w);
    left = r.x();
    top = r.y();
    // Right and bottom are one past the last pixel. For example, x 100 and width 300 give right
    // 400.
    right = r.x() + r.width();
    bottom = r.y() + r.height();
}

void getForegroundWindowPos(int &x, int &y, QWidget *window)
{
    QWidget *w = targetWindow(window);
    if (!w) {
        x = y = 10;
        return;
    }
    const QRect r = Platform::windowRect(w);
    x = r.x();
    y = r.y();
}

int setForegroundWindowGeometry(int x, int y, int w, int h, QWidget *window)
{
    QWidget *target = targetWindow(window);
    if (!target)
        return 0;
    Platform::placeWindow(target, QRect(x, y, w, h));
    return 1;
}

void moveForegroundWindow(int x, int y, QWidget *window)
{
    QWidget *target = targetWindow(window);
    if (!target)
        return;
    // The current size is read first, so only the position changes.
    const QRect r = Platform::windowRect(target);
    Platform::placeWindow(target, QRect(x, y, r.width(), r.height()));
}

void resizeForegroundWindow(int w, int h, QWidget *window)
{
    // This check comes before the window is looked up. For example, 100 by 400 is refused, while
    // 101 by 101 goes through.
    if (w <= 100 || h <= 100)
        return;
    QWidget *target = targetWindow(window);
    if (!target)
        return;
    const QRect r = Platform::windowRect(target);
    Platform::placeWindow(target, QRect(r.x(), r.y(), w, h));
}

void getCursorMonitorSize(double &w, double &h)
{
    const QRect r = Platform::screenRectNearCursor();
    w = r.width();
    h = r.height();
}

int edgeZoneAt(int x, int y, int width, int height)
{
    // The left and top bands cover 0 to 9 and any negative value. The right and bottom bands cover
    // the last 9 pixels and beyond, since width - x first drops below 10 at x = width - 9.
    const bool left = x < kBand;
    const bool top = y < kBand;
    const bool right = width - x < kBand;
    const bool bottom = height - y < kBand;
    // Corners are tested before edges. With width 200 and height 100, the point (195, 3) is both
    // right and top, so it gives EdgeTopRight.
    if (left && top)
        return EdgeTopLeft;
    if (right && bottom)
        return EdgeBottomRight;
    if (top && right)
        return EdgeTopRight;
    if (left && bottom)
        return EdgeBottomLeft;
    if (left)
        return EdgeLeft;
    if (right)
        return EdgeRight;
    if (top)
        return EdgeTop;
    if (bottom)
        return EdgeBottom;
    return EdgeNone;
}

int hitTestEdgeZone(QWidget *w)
{
    if (!w)
        return EdgeNone;
    const QPoint local = w->mapFromGlobal(Platform::cursorPosition());
    return edgeZoneAt(local.x(), local.y(), w->width(), w->height());
}

void updateEdgeCursor(QWidget *w)
{
    if (!w)
        return;
    // Indexed by EdgeZone: vertical arrows for top and bottom, horizontal for left and right, the
    // top-left-to-bottom-right diagonal for those two corners, and the other diagonal for the
    // remaining two.
    static const Qt::CursorShape shapes[] = {
        Qt::ArrowCursor,     Qt::SizeVerCursor,   Qt::SizeVerCursor,
        Qt::SizeHorCursor,   Qt::SizeHorCursor,   Qt::SizeFDiagCursor,
        Qt::SizeBDiagCursor, Qt::SizeBDiagCursor, Qt::SizeFDiagCursor,
    };
    w->setCursor(shapes[hitTestEdgeZone(w)]);
}

void applyDropShadow(QWidget *w, int blurRadius)
{
    if (!w)
        return;
    // The effect is parented to w and replaces any effect w already has.
    auto *shadow = new QGraphicsDropShadowEffect(w);
    shadow->setOffset(0, 0);
    shadow->setColor(QColor(50, 50, 50));
    shadow->setBlurRadius(blurRadius);
    w->setGraphicsEffect(shadow);
}
