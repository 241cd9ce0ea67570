/*
 * Keeps a transparent tab container's hovered flag in step with the pointer.
 */
#include "menubuttonwidget.h"

MenuButtonWidget::MenuButtonWidget(QWidget *parent)
    : QWidget(parent)
{
    setStyleSheet(QStringLiteral(
        "MenuButtonWidget{background:rgba(0,0,0,0);border:0px;margin:0px;padding:0px;}"));
}

void MenuButtonWidget::enterEvent(QEvent *event)
{
    QWidget::enterEvent(event);
    // A selected or locked tab never becomes hovered; leaving always clears the flag.
    if (!selected && !locked)
        hovered = true;
}

void MenuButtonWidget::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    hovered = false;
}
