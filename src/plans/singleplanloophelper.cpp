/*
 * Steps through a polling tour on one single-shot timer. Each step recalls its plan through
 * PlanServices and arms the timer for its dwell, so an active timer is what marks the tour as
 * running. m_index names the next step in normal mode and the shown step in slide mode, where
 * slideStep moves it.
 */
#include "singleplanloophelper.h"

#include "cbasehost.h"
#include "planservices.h"

namespace {

constexpr int kLoopMinimumDwell = 5;

// A step is recalled only while the gateway holds a link that has its
// socket; whether it is connected is the recall's business.
bool linkHeld()
{
    const CBaseHost *host = CBaseHost::instance();
    return host->link && host->link->socket;
}

} // namespace

SinglePlanLoopHelper::SinglePlanLoopHelper(QObject *parent, int secondMs, int slideIdleMs)
    : QObject(parent)
    , m_secondMs(secondMs)
    , m_slideIdleMs(slideIdleMs)
{
    m_timer.setSingleShot(true);
    // A coarse timer may fire up to 5 % early: a 5 s step would come at 4.75 s.
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &SinglePlanLoopHelper::onTimeout);
}

SinglePlanLoopHelper::~SinglePlanLoopHelper()
{
    m_timer.stop();
}

void SinglePlanLoopHelper::arm(int ms)
{
    m_timer.start(ms);
}

void SinglePlanLoopHelper::stopTour()
{
    m_timer.stop();
    m_steps.clear();
    m_pause = 0;
    m_slide = false;
    m_index = 0;
    emit si_trigger_poll(false);
    emit si_update_notice(QString());
}

void SinglePlanLoopHelper::startOrStop(const QVector<TourStep> &steps, bool slide, int pauseSeconds, bool stop)
{
    // A start while a tour is running stops it instead, so one call toggles the tour.
    if (m_timer.isActive() || stop || steps.isEmpty()) {
        stopTour();
        return;
    }
    m_index = 0;
    m_slide = slide;
    m_pause = pauseSeconds;
    m_steps = steps;
    emit si_trigger_poll(true);
    emit si_update_notice(QString());
    // In normal mode this recalls step 0 at once and sets the index to 1. In slide mode it arms
    // the idle wait, which runCurrentStep then replaces with step 0's dwell.
    onTimeout();
    if (m_slide)
        runCurrentStep();
}

void SinglePlanLoopHelper::onTimeout()
{
    const unsigned count = unsigned(m_steps.size());
    if (count == 0) {
        stopTour();
        return;
    }
    if (m_slide) {
        arm(m_slideIdleMs);
        return;
    }
    // With 3 steps and a 10 s pause: after step 2 the index is 3, so the pause is armed with index
    // 4, and the next timeout restarts at step 0. With no pause, step 0 follows step 2 at once.
    if (m_index == count) {
        if (m_pause > 0) {
            m_index = count + 1;
            arm(m_pause * m_secondMs);
            return;
        }
        m_index = 0;
    } else if (m_index > count) {
        m_index = 0;
    }
    runCurrentStep();
    ++m_index;
}

void SinglePlanLoopHelper::runCurrentStep()
{
    if (m_steps.isEmpty() || m_index >= unsigned(m_steps.size()))
        return;
    const TourStep step = m_steps.at(int(m_index));
    if (linkHeld() && !step.label.isEmpty() && step.wall > 0) {
        if (step.kind == 0) {
            PlanServices::recallJointPlan(step.label, step.wall);
            emit si_update_notice(step.label);
        } else if (step.kind == 1) {
            PlanServices::recallMatrixPlan(step.label);
            emit si_update_notice(step.label);
        }
    }
    // Armed even when nothing was recalled, for example with no link or an unknown kind, so the
    // tour keeps cycling; a dwell of 2 still waits 5 s.
    arm(qMax(step.dwell, kLoopMinimumDwell) * m_secondMs);
}

void SinglePlanLoopHelper::slideStep(int message)
{
    if (!m_timer.isActive() || !m_slide || m_steps.isEmpty())
        return;
    const unsigned count = unsigned(m_steps.size());
    if (message == 2)
        m_index = m_index == 0 ? count - 1 : m_index - 1;
    else
        m_index = m_index + 1 >= count ? 0 : m_index + 1;
    runCurrentStep();
}
