/*
 * Triggers the item under a press at once. A press on a separator or an empty spot goes to QMenu's
 * normal handling.
 */
#include "cmenu.h"

#include <QAction>
#include <QMouseEvent>

CMenu::CMenu(QWidget *parent)
    : QMenu(parent)
{
}

CMenu::CMenu(const QString &title, QWidget *parent)
    : QMenu(title, parent)
{
}

void CMenu::mousePressEvent(QMouseEvent *event)
{
    QAction *action = actionAt(event->pos());
    if (action && !action->isSeparator()) {
        action->trigger();
        return;
    }
    QMenu::mousePressEvent(event);
}
