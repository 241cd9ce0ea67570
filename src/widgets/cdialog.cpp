#include "cdialog.h"

CDialog::CDialog(QWidget *parent)
    : QDialog(parent), framelessFrame(this, true, FramelessFrame::ArrowFirst)
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowOpacity(1.0);
}

void CDialog::setTitleWidget(QWidget *title, QWidget *focusWidget)
{
    framelessFrame.titleWidget = title;
    if (title)
        title->installEventFilter(this);
    setAttribute(Qt::WA_Hover);
    setAttribute(Qt::WA_MouseTracking);
    installEventFilter(this);
    if (focusWidget)
        focusWidget->setFocus(Qt::OtherFocusReason);
}

bool CDialog::eventFilter(QObject *watched, QEvent *event)
{
    switch (framelessFrame.filter(watched, event)) {
    case FramelessFrame::TitleDoubleClicked:
        onTitleDoubleClick();
        return true;
    case FramelessFrame::Consumed:
        return true;
    case FramelessFrame::PassOn:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

void CDialog::onTitleDoubleClick()
{
}
