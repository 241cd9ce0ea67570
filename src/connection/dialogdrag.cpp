/*
 * Drags a frameless dialog: press records the cursor, and each left-button move shifts the dialog
 * by the cursor's displacement.
 */
#include "dialogdrag.h"

#include <QMouseEvent>
#include <QWidget>

void DialogDrag::press(const QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        last = event->globalPos();
        dragging = true;
    }
}

void DialogDrag::move(QWidget *dialog, const QMouseEvent *event)
{
    if ((event->buttons() & Qt::LeftButton) && dragging) {
        const QPoint now = event->globalPos();
        // Example: last (100, 50) and now (110, 45) move the dialog 10 right and 5 up.
        dialog->move(dialog->x() + now.x() - last.x(), dialog->y() + now.y() - last.y());
        last = now;
    }
}
