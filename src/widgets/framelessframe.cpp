#include "framelessframe.h"

#include "windowhelpers.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QEvent>
#include <QPushButton>
#include <QWidget>

namespace {

const char *const kComboHoverStyle =
    "QComboBox::down-arrow{width:14px;height:14px;"
    "border-image:url(\":/res/drawer_down_ffffff.png\");}";

// Below these the window would get narrower than 400 or lower than 300 pixels.
const int kMinWidthSpan = 398;
const int kMinHeightSpan = 298;

} // namespace

FramelessFrame::FramelessFrame(QWidget *window, bool resizeDisabled, HoverRule rule)
    : resizeDisabled(resizeDisabled), window(window), hoverRule(rule)
{
}

FramelessFrame::Outcome FramelessFrame::filter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonRelease:
        dragging = false;
        pressZone = EdgeNone;
        return PassOn;
    case QEvent::HoverMove:
        return hoverMove(watched);
    case QEvent::MouseButtonDblClick:
        return (titleWidget && watched == titleWidget) ? TitleDoubleClicked : PassOn;
    case QEvent::MouseButtonPress:
        return press(watched);
    case QEvent::MouseMove:
        return move(watched);
    case QEvent::Wheel:
        // A wheel turned while scrolling past a box must not change its value.
        if (qobject_cast<QComboBox *>(watched) || qobject_cast<QAbstractSpinBox *>(watched)) {
            event->setAccepted(false);
            return Consumed;
        }
        return PassOn;
    case QEvent::Enter:
    case QEvent::Leave: {
        const bool enter = event->type() == QEvent::Enter;
        if (auto *button = qobject_cast<QPushButton *>(watched)) {
            if (!enter)
                button->clearFocus();
            else if (button->isEnabled())
                button->setFocus(Qt::OtherFocusReason);
            return Consumed;
        }
        if (auto *combo = qobject_cast<QComboBox *>(watched)) {
            if (!enter)
                combo->setStyleSheet(QString());
            else if (combo->isEnabled())
                combo->setStyleSheet(QLatin1String(kComboHoverStyle));
            return Consumed;
        }
        return PassOn;
    }
    default:
        return PassOn;
    }
}

FramelessFrame::Outcome FramelessFrame::hoverMove(QObject *watched)
{
    if (hoverRule == ArrowFirst)
        window->setCursor(Qt::ArrowCursor);
    if (watched == window && !window->isMaximized() && !resizeDisabled) {
        updateEdgeCursor(window);
        return Consumed;
    }
    if (hoverRule == UnsetWhenNotResizing)
        window->unsetCursor();
    return PassOn;
}

FramelessFrame::Outcome FramelessFrame::press(QObject *watched)
{
    const bool onTitle = titleWidget && watched == titleWidget;
    if ((!onTitle && watched != window) || window->isMaximized())
        return PassOn;
    getCursorScreenPos(pressCursor[0], pressCursor[1]);
    getForegroundWindowRect(pressRect[0], pressRect[1], pressRect[2], pressRect[3], window);
    pressZone = hitTestEdgeZone(window);
    if (pressZone == EdgeNone && onTitle && !titleDragDisabled)
        dragging = true;
    return Consumed;
}

FramelessFrame::Outcome FramelessFrame::move(QObject *watched)
{
    const bool onTitle = titleWidget && watched == titleWidget;
    if ((!onTitle && watched != window) || window->isMaximized())
        return PassOn;
    int x = 0;
    int y = 0;
    getCursorScreenPos(x, y);
    if (onTitle && dragging) {
        moveForegroundWindow(x + pressRect[0] - pressCursor[0], y + pressRect[1] - pressCursor[1],
                             window);
        return Consumed;
    }
    if (watched == window && pressZone != EdgeNone && !resizeDisabled) {
        resizeFromPress(x, y);
        return Consumed;
    }
    return PassOn;
}

void FramelessFrame::resizeFromPress(int x, int y)
{
    // Every step starts again from the rectangle of the press, so the window
    // follows the cursor without drift. The cursor names a pixel that the
    // window is to include; the press rectangle's right and bottom lie one
    // past the window, so they are taken back by one before the edges are
    // compared. Otherwise a drag of one edge would also grow the other
    // dimension by a pixel.
    int left = pressRect[0];
    int top = pressRect[1];
    int right = pressRect[2] - 1;
    int bottom = pressRect[3] - 1;
    switch (pressZone) {
    case EdgeTop: top = y; break;
    case EdgeBottom: bottom = y; break;
    case EdgeLeft: left = x; break;
    case EdgeRight: right = x; break;
    case EdgeTopLeft: top = y; left = x; break;
    case EdgeTopRight: top = y; right = x; break;
    case EdgeBottomLeft: bottom = y; left = x; break;
    case EdgeBottomRight: bottom = y; right = x; break;
    default: return;
    }
    if (right - left > kMinWidthSpan && bottom - top > kMinHeightSpan)
        setForegroundWindowGeometry(left, top, right - left + 1, bottom - top + 1, window);
}
