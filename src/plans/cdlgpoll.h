#pragma once

#include "cdialog.h"

#include <QList>
#include <QString>
#include <QStringList>

class QTreeWidgetItem;

// The polling tour and schedule dialog.
// The main window builds it hidden and owns it. So far it only answers
// whether a tour runs; its form and behaviour come with the plans.
class CDlgPoll : public CDialog
{
    Q_OBJECT

public:
    explicit CDlgPoll(QWidget *parent = nullptr);

    // True while the polling tour or any schedule runs: the tour and the
    // schedules are timers owned by this dialog.
    bool isTourRunning() const;
    // Stops the tour and every schedule.
    void stopTours();

    // "%1 - %2" with the kind of plans and tr("Poll Setting").
    void setTitle(const QString &kind);
    QString titleText() const { return m_title; }
    // 0 splicing plans, 1 matrix plans. A change stops the tour and the
    // schedules; true when the kind changed.
    bool setPlanKind(int kind);
    int planKind() const { return m_planKind; }
    // The plans the tour table offers.
    void loadJointPlans(const QStringList &names);
    void loadMatrixPlans(const QList<QTreeWidgetItem *> &items);
    QStringList plans() const { return m_plans; }

signals:
    // A step of the running tour from the main window's keys: 1 and 3 one
    // plan forward, 2 one plan back.
    void si_sliderRegularRoundTour(int step);

private:
    QString m_title;
    int m_planKind = 0;
    QStringList m_plans;
};
