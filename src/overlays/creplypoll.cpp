#include "creplypoll.h"

#include "cbasehost.h"

CReplyPoll::CReplyPoll(QStringList *list, QObject *parent)
    : QObject(parent)
    , m_list(list)
{
    m_timer.setInterval(kIntervalMs);
    connect(&m_timer, &QTimer::timeout, this, &CReplyPoll::tick);
}

void CReplyPoll::start()
{
    m_timer.start(kIntervalMs);
}

void CReplyPoll::stop()
{
    m_timer.stop();
}

void CReplyPoll::tick()
{
    // The list's length is read before every step: a parser may cause lines
    // to be added or the list to be cleared.
    for (int pass = 0; pass < kPasses; ++pass) {
        for (int i = 0; i < m_list->size(); ++i) {
            const QString line = m_list->at(i);
            if (!line.isEmpty() && parseLine)
                parseLine(line);
        }
    }

    // A closing line read above does not cancel the rest of this tick.
    const int taken = m_ticks++;
    if ((taken == 9 || taken == 19 || taken == kLastTick - 1) && CBaseHost::instance()->connected && requery)
        requery();
    if (taken == kLastTick - 1)
        m_timer.stop();
}
