#pragma once

#include <QPoint>

class QMouseEvent;
class QWidget;

// Dragging of the small frameless panels (colour test, input card, channel
// settings) by their background. The panel keeps the two fields; these
// functions are the one drag rule they share.
namespace PanelDrag {

// The event's screen position in whole pixels, halves rounded up.
QPoint screenPos(const QMouseEvent *event);

// A left press starts a drag at the cursor and is accepted; other buttons
// are left to the panel's base handler (false).
bool press(QMouseEvent *event, QPoint &lastScreenPos, bool &dragging);

// A move with the left button held moves `panel` by the cursor's
// displacement while `dragging` and is accepted; false for other moves.
bool move(QWidget *panel, QMouseEvent *event, QPoint &lastScreenPos, bool dragging);

} // namespace PanelDrag
