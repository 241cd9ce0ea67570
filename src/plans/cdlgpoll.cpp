#include "cdlgpoll.h"

#include <QTimer>

CDlgPoll::CDlgPoll(QWidget *parent)
    : CDialog(parent)
{
}

bool CDlgPoll::isTourRunning() const
{
    const QList<QTimer *> timers = findChildren<QTimer *>();
    for (const QTimer *timer : timers) {
        if (timer->isActive())
            return true;
    }
    return false;
}
