/*
 * press() records the cursor's screen position and starts the drag; each later move() shifts the
 * panel by the cursor's displacement since then and stores the new position.
 */
#include "paneldrag.h"

#include <QMouseEvent>
#include <QWidget>
#include <QtMath>

namespace PanelDrag {

QPoint screenPos(const QMouseEvent *event)
{
    const QPointF pos = event->screenPos();
    // Adding 0.5 before flooring rounds halves up: 2.5 gives 3, -2.5 gives -2.
    return QPoint(qFloor(pos.x() + 0.5), qFloor(pos.y() + 0.5));
}

bool press(QMouseEvent *event, QPoint &lastScreenPos, bool &dragging)
{
    if (event->button() != Qt::LeftButton)
        return false;
    dragging = true;
    lastScreenPos = screenPos(event);
    event->accept();
    return true;
}

bool move(QWidget *panel, QMouseEvent *event, QPoint &lastScreenPos, bool dragging)
{
    if (!(event->buttons() & Qt::LeftButton))
        return false;
    if (dragging) {
        const QPoint now = screenPos(event);
        // From (100,50) to (104,48) the panel moves by (4,-2).
        panel->move(panel->x() + now.x() - lastScreenPos.x(), panel->y() + now.y() - lastScreenPos.y());
        lastScreenPos = now;
    }
    // Accepted even when not dragging, so the base handler never sees a left-button move.
    event->accept();
    return true;
}

} // namespace PanelDrag
