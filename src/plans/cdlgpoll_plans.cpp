/*
 * Keeps the dialog's title, plan kind and plan label list, and stops tours by stopping timers;
 * setPlanKind calls stopTours before switching kinds.
 */
#include "cdlgpoll.h"

#include <QTimer>
#include <QTreeWidgetItem>

void CDlgPoll::stopTours()
{
    // findChildren searches recursively, so timers owned by any descendant object stop too, not
    // only the dialog's own.
    const QList<QTimer *> timers = findChildren<QTimer *>();
    for (QTimer *timer : timers)
        timer->stop();
}

void CDlgPoll::setTitle(const QString &kind)
{
    m_title = QStringLiteral("%1 - %2").arg(kind, tr("Poll Setting"));
    setWindowTitle(m_title);
}

bool CDlgPoll::setPlanKind(int kind)
{
    if (kind == m_planKind)
        return false;
    // A tour of one kind must not go on recalling plans of the other.
    stopTours();
    m_planKind = kind;
    return true;
}

void CDlgPoll::loadJointPlans(const QStringList &names)
{
    m_plans = names;
}

void CDlgPoll::loadMatrixPlans(const QList<QTreeWidgetItem *> &items)
{
    m_plans.clear();
    for (const QTreeWidgetItem *item : items) {
        // Null items are skipped, so the list can be shorter than items; each label is the text of
        // column 0.
        if (item)
            m_plans.append(item->text(0));
    }
}
