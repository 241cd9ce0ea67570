/*
 * A frameless, translucent widget that hands dragging and edge resizing to its FramelessFrame
 * member. Once a title widget is set, the widget filters its own events and the title's events and
 * passes them to that member's filter first.
 */
#include "cwidget.h"

CWidget::CWidget(QWidget *parent)
    : QWidget(parent), framelessFrame(this, false, FramelessFrame::UnsetWhenNotResizing)
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowOpacity(1.0);
}

void CWidget::setTitleWidget(QWidget *title)
{
    framelessFrame.titleWidget = title;
    // A null title is stored as is and watched by no filter.
    if (title)
        title->installEventFilter(this);
    // Hover and mouse tracking make move events arrive with no button held.
    setAttribute(Qt::WA_Hover);
    setAttribute(Qt::WA_MouseTracking);
    installEventFilter(this);
}

bool CWidget::eventFilter(QObject *watched, QEvent *event)
{
    // A title double click runs the virtual hook and stops the event. Consumed also stops it.
    // PassOn falls through to QWidget.
    switch (framelessFrame.filter(watched, event)) {
    case FramelessFrame::TitleDoubleClicked:
        onTitleDoubleClick();
        return true;
    case FramelessFrame::Consumed:
        return true;
    case FramelessFrame::PassOn:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

// Empty by default; subclasses override it to react to a double click on the title.
void CWidget::onTitleDoubleClick()
{
}
