#pragma once

#include <QObject>
#include <QStringList>
#include <QTimer>

#include <functional>

// The read-back poll of the overlay dialogs. The dialog clears one of the
// gateway's reply lists, sends its query and starts the poll; every 100 ms
// tick reads the list five times over, hands each non-empty line to the
// dialog's parser, and asks again with the 10th, 20th and 30th tick. The
// poll ends after the 30th tick, or when the parser meets the closing line
// of an answer and calls stop(). Lines are never taken out of the list: a
// control the user changes during the poll is set back at the next tick.
class CReplyPoll : public QObject
{
    Q_OBJECT

public:
    static const int kIntervalMs = 100;
    static const int kPasses = 5;
    static const int kLastTick = 30;

    // `list` is the gateway's reply list that the poll reads; it must outlive
    // the poll.
    CReplyPoll(QStringList *list, QObject *parent = nullptr);

    // Applies one reply line to the dialog.
    std::function<void(const QString &line)> parseLine;
    // Clears the list and sends the query again (the dialog's own query).
    std::function<void()> requery;

    // Starts (or restarts) the 100 ms timer; the tick count is left alone.
    void start();
    void stop();
    bool isActive() const { return m_timer.isActive(); }

    // The tick count goes back to 0 with every query.
    void resetTicks() { m_ticks = 0; }
    int ticks() const { return m_ticks; }

    // One tick; the timer calls it, tests may call it directly.
    void tick();

private:
    QStringList *m_list;
    QTimer m_timer;
    int m_ticks = 0;
};
