/*
 * Runs a queued script of xdotool input steps from a 10 ms timer. The builder methods only append
 * steps. finish() starts the timer, and each tick() advances at most one step. A Command step
 * starts xdotool, and the process's finished signal moves on, so one command runs at a time. Any
 * failure is kept in m_failure, which ends finish().
 */
#include "realinput.h"

#include <QStandardPaths>
#include <QtTest>

namespace {

const int kPollMs = 10;
// How often a Nudge step moves the pointer again while it waits.
const int kNudgeEveryMs = 500;

QStringList position(const QPoint &global)
{
    return {QStringLiteral("mousemove"), QString::number(global.x()), QString::number(global.y())};
}

} // namespace

RealInput::RealInput(QObject *parent)
    : QObject(parent)
{
    m_timer.setInterval(kPollMs);
    connect(&m_timer, &QTimer::timeout, this, &RealInput::tick);
    // A failing exit records the step's name and xdotool's error output and leaves m_next on that
    // step. A successful exit advances and restarts the step clock, except for a Nudge step, which
    // ends only when tick() finds its condition true.
    connect(&m_process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this,
            [this](int code, QProcess::ExitStatus status) {
                m_commandRunning = false;
                if (status != QProcess::NormalExit || code != 0) {
                    m_failure = QStringLiteral("xdotool failed at \"%1\": %2")
                                    .arg(m_steps.value(m_next).what,
                                         QString::fromLocal8Bit(m_process.readAllStandardError()).trimmed());
                    return;
                }
                // A nudge step ends by its condition, in tick().
                if (m_steps.value(m_next).kind == Kind::Nudge)
                    return;
                ++m_next;
                m_stepClock.restart();
            });
    // Only a failed start is handled here: no finished signal follows it, so m_commandRunning
    // would otherwise stay set until the step timed out.
    connect(&m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;
        m_commandRunning = false;
        m_failure = QStringLiteral("xdotool did not start at \"%1\"").arg(m_steps.value(m_next).what);
    });
}

bool RealInput::available()
{
    return !QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty();
}

RealInput &RealInput::run(const QString &what, const std::function<QStringList()> &arguments,
                          const Condition &ready)
{
    // The condition becomes its own Wait step ahead of the command, so the command's timeout
    // counts from when the condition holds.
    if (ready)
        waitFor(what, ready);
    m_steps.append({Kind::Command, what, arguments, {}});
    return *this;
}

RealInput &RealInput::waitFor(const QString &what, const Condition &ready)
{
    m_steps.append({Kind::Wait, what, {}, ready});
    return *this;
}

RealInput &RealInput::check(const QString &what, const Condition &holds)
{
    m_steps.append({Kind::Check, what, {}, holds});
    return *this;
}

RealInput &RealInput::moveTo(const Where &where, const Condition &ready)
{
    // The position is read when tick() starts the command, not when the step is queued.
    return run(QStringLiteral("move"), [where] { return position(where()); }, ready);
}

RealInput &RealInput::nudgeUntil(const QString &what, const Where &where, const Condition &arrived)
{
    Step step{Kind::Nudge, what, {}, arrived};
    step.where = where;
    m_steps.append(step);
    return *this;
}

RealInput &RealInput::press(const Condition &ready)
{
    return run(QStringLiteral("press"), [] { return QStringList{QStringLiteral("mousedown"), QStringLiteral("1")}; },
               ready);
}

RealInput &RealInput::release(const Condition &ready)
{
    return run(QStringLiteral("release"), [] { return QStringList{QStringLiteral("mouseup"), QStringLiteral("1")}; },
               ready);
}

RealInput &RealInput::click(const Where &where, const Condition &ready)
{
    return run(QStringLiteral("click"),
               [where] { return position(where()) + QStringList{QStringLiteral("click"), QStringLiteral("1")}; },
               ready);
}

RealInput &RealInput::key(const QString &keyName, const Condition &ready)
{
    return run(QStringLiteral("key %1").arg(keyName), [keyName] { return QStringList{QStringLiteral("key"), keyName}; },
               ready);
}

RealInput &RealInput::type(const QString &text, const Condition &ready)
{
    return run(QStringLiteral("type \"%1\"").arg(text),
               [text] { return QStringList{QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), text}; },
               ready);
}

bool RealInput::finish(int stepTimeoutMs)
{
    m_stepTimeoutMs = stepTimeoutMs;
    // Restarted here so the first step's timeout counts from finish().
    m_stepClock.start();
    m_finishing = true;
    m_timer.start();
    const int steps = m_steps.size() - m_next;
    // The overall limit is one step timeout more than the remaining steps: 3 steps at 60000 ms
    // give 240000 ms. tick() normally fails a slow step first.
    QTest::qWaitFor([this] { return m_next >= m_steps.size() || !m_failure.isEmpty(); },
                    (steps + 1) * stepTimeoutMs);
    m_finishing = false;
    m_timer.stop();
    if (m_failure.isEmpty() && m_next < m_steps.size())
        m_failure = QStringLiteral("still waiting at \"%1\"").arg(m_steps.at(m_next).what);
    return m_failure.isEmpty();
}

void RealInput::tick()
{
    // Once the script has failed, the rescue runs on every tick while finish() waits, so a modal
    // loop can be unwound. Outside finish() the timer just stops.
    if (!m_failure.isEmpty()) {
        if (m_finishing && m_rescue)
            m_rescue();
        else
            m_timer.stop();
        return;
    }
    if (m_next >= m_steps.size()) {
        m_timer.stop();
        return;
    }
    const Step &step = m_steps.at(m_next);
    // Checked before m_commandRunning, so a command that never exits also fails its step.
    if (m_stepClock.elapsed() > m_stepTimeoutMs) {
        m_failure = QStringLiteral("timed out at \"%1\"").arg(step.what);
        return;
    }
    if (m_commandRunning)
        return;
    switch (step.kind) {
    case Kind::Check:
        if (!step.condition()) {
            m_failure = QStringLiteral("not so: %1").arg(step.what);
            return;
        }
        break;
    case Kind::Wait:
        if (!step.condition())
            return;
        break;
    case Kind::Command:
        m_commandRunning = true;
        m_process.start(QStringLiteral("xdotool"), step.arguments());
        return;
    case Kind::Nudge:
        if (step.condition()) {
            // Resetting the count lets the next Nudge step move at once.
            m_nudges = 0;
            break;
        }
        // The first nudge goes at once, then one every 500 ms. Even counts land on the place and
        // odd ones a pixel right, giving offsets 0, 1, 0, 1.
        if (m_nudges == 0 || m_nudgeClock.elapsed() >= kNudgeEveryMs) {
            // To the place, then a pixel off it and back, in turn.
            const QPoint at = step.where() + QPoint(m_nudges % 2, 0);
            ++m_nudges;
            m_nudgeClock.restart();
            m_commandRunning = true;
            m_process.start(QStringLiteral("xdotool"), position(at));
        }
        return;
    }
    // Passed Check and Wait steps and finished Nudge steps advance here; Command steps advance in
    // the finished handler.
    ++m_next;
    m_stepClock.restart();
}
