#pragma once

#include <QPoint>

class QMouseEvent;
class QWidget;

// Moving a frameless link dialog (communication settings, command monitor) by
// dragging its body, in the whole-pixel global cursor positions of its mouse
// events. The dialog still hands every press and move on to its base handler.
struct DialogDrag
{
    QPoint last;           // cursor at the press or at the last move
    bool dragging = false; // a left-button press on the dialog started a drag

    // A left press starts a drag at the cursor; other buttons change nothing.
    void press(const QMouseEvent *event);
    // A move with the left button held during a drag moves `dialog` by the
    // cursor's displacement since the last position.
    void move(QWidget *dialog, const QMouseEvent *event);
};
