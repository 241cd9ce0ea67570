#pragma once

#include <QByteArray>
#include <QVector>

#include "replyrecognizer.h"

// A receive ring that holds `bytes` from position `start` on, wrapping at the
// end of the ring; every other byte is zero, as in the decoder's free region.
class ReplyRingFixture
{
public:
    ReplyRingFixture(const QByteArray &bytes, int start)
        : m_ring(kReplyRingSize, '\0')
        , m_start(start)
        , m_length(bytes.size())
    {
        for (int i = 0; i < bytes.size(); ++i)
            m_ring[(start + i) % kReplyRingSize] = bytes.at(i);
    }

    RingView view() const
    {
        return RingView(reinterpret_cast<const unsigned char *>(m_ring.constData()), m_start,
                        (m_start + m_length) % kReplyRingSize);
    }

    // Where each case is placed: at the start of the ring, and straddling its
    // end so that the tag, the value or the terminator wraps.
    static QVector<int> starts() { return {0, kReplyRingSize - 3, kReplyRingSize - 9, kReplyRingSize - 17}; }

private:
    QByteArray m_ring;
    int m_start;
    int m_length;
};
