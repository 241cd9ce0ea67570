#pragma once

class QEvent;
class QObject;
class QWidget;

// Title dragging and edge resizing of a frameless top-level window, shared by
// CDialog and CWidget. The window installs itself as event filter on its title
// widget and on itself and hands every filtered event to filter().
class FramelessFrame
{
public:
    // The two bases differ only in how a hover move outside the resizable
    // case treats the cursor.
    enum HoverRule {
        ArrowFirst,          // the arrow is set on every hover move
        UnsetWhenNotResizing // the window's cursor is unset when not resizing
    };
    enum Outcome { PassOn, Consumed, TitleDoubleClicked };

    FramelessFrame(QWidget *window, bool resizeDisabled, HoverRule rule);

    Outcome filter(QObject *watched, QEvent *event);

    bool titleDragDisabled = false;
    // Window rectangle at the last press: left, top, right, bottom (exclusive).
    int pressRect[4] = {0, 0, 99, 99};
    int pressCursor[2] = {0, 0};
    bool dragging = false;
    int pressZone = 0;
    bool resizeDisabled;
    QWidget *titleWidget = nullptr;

private:
    Outcome hoverMove(QObject *watched);
    Outcome press(QObject *watched);
    Outcome move(QObject *watched);
    void resizeFromPress(int x, int y);

    QWidget *window;
    HoverRule hoverRule;
};
