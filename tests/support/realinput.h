#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>

// Real pointer and keyboard input through the X server, with xdotool
// (Debian package xdotool), for tests that run on the xcb platform under
// their own Xvfb. The input goes where the X server sends it: to a grabbing
// window, to the window under the pointer, to the focus, just as a user's.
//
// A script is a list of steps. Each step waits until its condition holds
// (a window is mapped, a drag is under way, a command has arrived), then
// runs one xdotool command and waits for it to end. Positions are taken
// when their step runs, so they may name widgets that do not exist yet.
// The script runs from timers: it goes on inside the nested event loops of
// a drag or a modal box, and the test waits for it with finish().
class RealInput : public QObject
{
public:
    using Condition = std::function<bool()>;
    using Where = std::function<QPoint()>;   // a global (root window) position

    explicit RealInput(QObject *parent = nullptr);

    // Whether xdotool can be run.
    static bool available();

    // Queues one xdotool command, run once `ready` holds.
    RealInput &run(const QString &what, const std::function<QStringList()> &arguments,
                   const Condition &ready = {});
    // Queues a wait: the next step starts only once `ready` holds.
    RealInput &waitFor(const QString &what, const Condition &ready);
    // Queues a check: the script fails at once unless `holds` is true when
    // the step is reached.
    RealInput &check(const QString &what, const Condition &holds);

    RealInput &moveTo(const Where &where, const Condition &ready = {});
    // Moves the pointer to `where` and, until `arrived` holds, a pixel to and
    // fro there now and then, as a user's hand would: under a drag, a move
    // made while the drop target has not answered the one before is not
    // passed on, and the pointer at rest makes no other.
    RealInput &nudgeUntil(const QString &what, const Where &where, const Condition &arrived);
    RealInput &press(const Condition &ready = {});
    RealInput &release(const Condition &ready = {});
    RealInput &click(const Where &where, const Condition &ready = {});
    RealInput &key(const QString &keyName, const Condition &ready = {});
    RealInput &type(const QString &text, const Condition &ready = {});

    // Runs the steps queued so far and processes events until all have run
    // (true) or one waited longer than `stepTimeoutMs`, failed its check or
    // its command failed.
    bool finish(int stepTimeoutMs = 60000);
    QString failure() const { return m_failure; }

    // Run on every tick once the script has failed, until finish() returns:
    // it lets a test unwind what still holds the application (a modal box
    // nobody can click, a drag that never ends), so that a failing test
    // reports instead of hanging.
    void setRescue(const std::function<void()> &rescue) { m_rescue = rescue; }

private:
    enum class Kind { Command, Wait, Check, Nudge };
    struct Step
    {
        Kind kind;
        QString what;
        std::function<QStringList()> arguments;
        Condition condition;
        Where where = {};
    };

    void tick();

    QList<Step> m_steps;
    int m_next = 0;
    bool m_commandRunning = false;
    QString m_failure;
    QProcess m_process;
    QTimer m_timer;
    QElapsedTimer m_stepClock;
    // The last nudge of a Nudge step, and how many it made.
    QElapsedTimer m_nudgeClock;
    int m_nudges = 0;
    int m_stepTimeoutMs = 60000;
    bool m_finishing = false;
    std::function<void()> m_rescue;
};
