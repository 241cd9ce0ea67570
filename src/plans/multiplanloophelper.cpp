#include "multiplanloophelper.h"

#include "cbasehost.h"

#include <algorithm>

namespace {

constexpr int kCheckIntervalMs = 1000;
constexpr int kMinimumDwellSecs = 5;

} // namespace

MultiPlanLoopHelper::MultiPlanLoopHelper(Clock clock)
    : m_clock(clock ? std::move(clock) : Clock([] { return QDateTime::currentDateTime(); }))
{
    m_checkTimer.setInterval(kCheckIntervalMs);
    m_stepTimer.setSingleShot(true);
    connect(&m_checkTimer, &QTimer::timeout, this, &MultiPlanLoopHelper::checkSchedules);
    connect(&m_stepTimer, &QTimer::timeout, this, &MultiPlanLoopHelper::step);
}

MultiPlanLoopHelper::~MultiPlanLoopHelper()
{
    m_checkTimer.stop();
    m_stepTimer.stop();
    clearCurrent();
}

bool MultiPlanLoopHelper::isRunning() const
{
    return m_checkTimer.isActive() || m_stepTimer.isActive();
}

int MultiPlanLoopHelper::nextScheduleId() const
{
    if (m_schedules.isEmpty())
        return 1;
    int highest = m_schedules.first().id;
    for (const PlanSchedule &schedule : m_schedules)
        highest = std::max(highest, schedule.id);
    return highest + 1;
}

void MultiPlanLoopHelper::setSchedules(const QList<PlanSchedule> &schedules)
{
    m_schedules = schedules;
}

// Kept inert: the tour dialog never shows its schedule controls, so nothing
// calls this with rows. Two faults must be fixed before schedules are
// enabled: a step holds the 1-based row of the plan in the editor's table,
// not the plan's number on the device; and schedules kept under the matrix
// plan kind still send the splicing-plan recall, as the record carries no
// plan kind.
void MultiPlanLoopHelper::runSchedules(const QSet<int> &rows, bool stop)
{
    if (stop) {
        m_checkTimer.stop();
        m_stepTimer.stop();
        clearCurrent();
        return;
    }
    m_selectedRows = rows.values();
    std::sort(m_selectedRows.begin(), m_selectedRows.end());
    m_checkTimer.start();
}

void MultiPlanLoopHelper::checkSchedules()
{
    const QDateTime now = m_clock();
    if (m_pCurrent) {
        if (m_pCurrent->isActiveAt(now))
            return;
        m_stepTimer.stop();
        clearCurrent();
        emit si_update_notice(QString(), QString());
    }
    m_stepTimer.stop();

    QList<int> candidates;
    if (m_selectedRows.isEmpty()) {
        for (int row = 0; row < m_schedules.size(); ++row)
            candidates << row;
    } else {
        for (int row : m_selectedRows)
            if (row >= 0 && row < m_schedules.size())
                candidates << row;
    }
    for (int row : candidates) {
        const PlanSchedule &schedule = m_schedules.at(row);
        if (!schedule.isActiveAt(now))
            continue;
        m_pCurrent = std::make_unique<PlanSchedule>(schedule);
        notifySchedule(m_pCurrent->plans, m_pCurrent->scene, m_pCurrent->name);
        step();
        return;
    }
}

void MultiPlanLoopHelper::step()
{
    if (!m_pCurrent || m_pCurrent->plans.isEmpty())
        return;
    if (m_nStepIndex >= m_pCurrent->plans.size())
        m_nStepIndex = 0;
    const PlanStep &plan = m_pCurrent->plans.at(m_nStepIndex);
    const int waitSecs = std::max(plan.dwell, kMinimumDwellSecs);
    if (plan.plan > 0 && m_pCurrent->scene > 0) {
        // Straight onto the link, as the device's other plan commands go.
        const QString recall = QStringLiteral("<#RecallPJ%1,%2.>").arg(m_pCurrent->scene).arg(plan.plan);
        CBaseHost::instance()->writeBytes(recall.toUtf8());
    }
    ++m_nStepIndex;
    m_stepTimer.start(waitSecs * 1000);
}

void MultiPlanLoopHelper::notifySchedule(const QList<PlanStep> &steps, int, const QString &name)
{
    QStringList parts;
    for (const PlanStep &plan : steps)
        parts << QStringLiteral("%1(%2)").arg(plan.plan).arg(plan.dwell);
    emit si_update_notice(name, QStringLiteral("[%1] - ").arg(name) + parts.join(QLatin1Char(',')));
}

void MultiPlanLoopHelper::clearCurrent()
{
    m_pCurrent.reset();
    m_nStepIndex = 0;
}
