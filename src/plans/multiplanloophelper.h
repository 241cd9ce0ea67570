#pragma once

#include "planschedule.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QSet>
#include <QTimer>

#include <functional>
#include <memory>

// Runs timed schedules: every second it checks whether the running schedule
// is still inside its window and, when none runs, starts the first schedule
// whose window is open; a running schedule recalls its splicing plans in
// turn, each for its dwell (at least 5 s), over and over. Nothing in the
// console starts it: the tour dialog keeps its schedule section hidden.
class MultiPlanLoopHelper : public QObject
{
    Q_OBJECT

public:
    using Clock = std::function<QDateTime()>;

    // `clock` gives "now"; the console uses the local time of day.
    explicit MultiPlanLoopHelper(Clock clock = nullptr);
    ~MultiPlanLoopHelper() override;

    bool isRunning() const;
    // One more than the highest id, or 1 for none.
    int nextScheduleId() const;

    // The schedules of the tour dialog's current plan kind, in its row order.
    void setSchedules(const QList<PlanSchedule> &schedules);
    const QList<PlanSchedule> &schedules() const { return m_schedules; }

    // Starts checking the given rows (none: every schedule) or, with `stop`,
    // stops the timers and drops the running schedule.
    void runSchedules(const QSet<int> &rows, bool stop);

    void checkSchedules();
    void step();
    void notifySchedule(const QList<PlanStep> &steps, int scene, const QString &name);
    void clearCurrent();

    const QTimer &checkTimer() const { return m_checkTimer; }
    const QTimer &stepTimer() const { return m_stepTimer; }
    const PlanSchedule *current() const { return m_pCurrent.get(); }

    // Set by the tour dialog's plan-kind setter; not read here.
    bool kindChosen = false;

signals:
    void si_trigger_schedule(bool on);
    void si_update_notice(QString schedule_name, QString content);

private:
    QTimer m_checkTimer;
    QTimer m_stepTimer;
    std::unique_ptr<PlanSchedule> m_pCurrent;
    int m_nStepIndex = 0;
    QList<int> m_selectedRows; // ascending, no repeats
    QList<PlanSchedule> m_schedules;
    Clock m_clock;
};
