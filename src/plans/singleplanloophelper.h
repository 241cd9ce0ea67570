#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <QVector>

// One step of a polling tour: a plan label as the plan tree shows it, its
// dwell in seconds, the wall the tour was built for and the plan kind (0
// splicing, 1 matrix).
struct TourStep
{
    QString label;
    int dwell = 5;
    int wall = 0;
    int kind = 1;
};

// Runs one polling tour: recalls its plans in turn, each for its dwell (at
// least 5 s), and starts again after the last; in slide mode the steps move
// only by slide messages while the timer, re-armed every minute, keeps the
// tour counted as running. The recalls go through the main window to the
// plan trees; while the gateway holds no link the tour cycles silently.
class SinglePlanLoopHelper : public QObject
{
    Q_OBJECT

public:
    // `secondMs`: the length of a second for the dwell and the pause, and
    // `slideIdleMs` the slide-mode re-arm; tests shorten them.
    explicit SinglePlanLoopHelper(QObject *parent = nullptr, int secondMs = 1000, int slideIdleMs = 60000);
    ~SinglePlanLoopHelper() override;

    bool isRunning() const { return m_timer.isActive(); }
    // Stops a running tour whatever the arguments; starts one from a
    // non-empty list otherwise.
    void startOrStop(const QVector<TourStep> &steps, bool slide, int pauseSeconds, bool stop);
    // Slide mode, running: 2 one step back, anything else one forward.
    void slideStep(int message);
    void onTimeout();
    void runCurrentStep();

    const QTimer &timer() const { return m_timer; }
    unsigned stepIndex() const { return m_index; }

signals:
    void si_trigger_poll(bool on);
    void si_update_notice(QString plan_name);

private:
    void stopTour();
    void arm(int ms);

    QTimer m_timer;
    unsigned m_index = 0;
    QVector<TourStep> m_steps;
    int m_pause = 0;
    bool m_slide = false;
    int m_secondMs;
    int m_slideIdleMs;
};
