#pragma once

#include "creplypoll.h"

#include <QElapsedTimer>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

// When a dialog's reply poll asks the device again, taken as the console
// asks, not as a query arrives at the fake device (a late arrival shortens
// the gap between two arrivals). Watches from its construction, right after
// the dialog sent its opening query, to its end.
class PollQueries
{
public:
    explicit PollQueries(CReplyPoll *poll)
        : m_poll(poll)
        , m_query(poll->requery)
    {
        m_clock.start();
        // The opening query went out before the poll started.
        m_times->append(0);
        const auto times = m_times;
        const QElapsedTimer clock = m_clock;
        const std::function<void()> query = m_query;
        poll->requery = [times, clock, query] {
            times->append(clock.elapsed());
            query();
        };
    }
    ~PollQueries() { m_poll->requery = m_query; }
    PollQueries(const PollQueries &) = delete;
    PollQueries &operator=(const PollQueries &) = delete;

    QList<qint64> times() const { return *m_times; }
    // The shortest time between two queries; -1 with fewer than two.
    qint64 shortestGap() const
    {
        qint64 shortest = -1;
        for (int i = 1; i < m_times->size(); ++i) {
            const qint64 gap = m_times->at(i) - m_times->at(i - 1);
            if (shortest < 0 || gap < shortest)
                shortest = gap;
        }
        return shortest;
    }
    // "asked at 0, 1003, 2001 ms", for a failure message.
    QString text() const
    {
        QStringList times;
        for (qint64 at : qAsConst(*m_times))
            times << QString::number(at);
        return QStringLiteral("asked at %1 ms").arg(times.join(QStringLiteral(", ")));
    }

private:
    CReplyPoll *m_poll;
    std::function<void()> m_query;
    QElapsedTimer m_clock;
    std::shared_ptr<QList<qint64>> m_times = std::make_shared<QList<qint64>>();
};
