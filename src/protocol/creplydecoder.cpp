#include "creplydecoder.h"

#include "replydispatch.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// One byte is always left free, so that equal positions mean an empty ring.
constexpr int kRingCapacity = kReplyRingSize - 1;

// Rows of the dispatch order by the first byte of their tag, in order. A
// recognizer answers "not this reply" at the first differing tag byte, so only
// these rows can take a reply that starts with that byte.
struct RowsByFirstByte
{
    RowsByFirstByte()
    {
        for (int row = 0; row < kReplyDispatchCount; ++row)
            rows[static_cast<unsigned char>(kReplyDispatch[row].tag[0])].push_back(row);
    }
    std::vector<int> rows[256];
};

const std::vector<int> &rowsStartingWith(unsigned char byte)
{
    static const RowsByFirstByte index;
    return index.rows[byte];
}

} // namespace

CReplyDecoder::CReplyDecoder(QObject *parent)
    : QObject(parent)
{
    std::memset(m_ring, 0, sizeof m_ring);
}

void CReplyDecoder::clear(int position)
{
    std::memset(m_ring, 0, sizeof m_ring);
    m_readIdx = m_writeIdx = qBound(0, position, kReplyRingSize - 1);
}

int CReplyDecoder::copyIn(const char *data, int length)
{
    if (!data || length <= 0)
        return 0;
    int dropped = 0;
    if (length > kRingCapacity) {
        // Only the newest bytes of the chunk fit; everything before them goes.
        dropped += unreadCount() + (length - kRingCapacity);
        data += length - kRingCapacity;
        length = kRingCapacity;
        m_readIdx = m_writeIdx;
    }
    const int freeSpace = kRingCapacity - unreadCount();
    if (length > freeSpace) {
        const int drop = length - freeSpace;
        moveReadIdx(drop);
        dropped += drop;
    }

    const int first = qMin(length, kReplyRingSize - m_writeIdx);
    std::memcpy(m_ring + m_writeIdx, data, size_t(first));
    if (first < length)
        std::memcpy(m_ring, data + first, size_t(length - first));
    m_writeIdx = (m_writeIdx + length) % kReplyRingSize;

    // The free region stays zeroed: window recognizers read up to a zero byte.
    if (m_writeIdx >= m_readIdx) {
        std::memset(m_ring, 0, size_t(m_readIdx));
        std::memset(m_ring + m_writeIdx, 0, size_t(kReplyRingSize - m_writeIdx));
    } else {
        std::memset(m_ring + m_writeIdx, 0, size_t(m_readIdx - m_writeIdx));
    }
    return dropped;
}

void CReplyDecoder::moveReadIdx(int count)
{
    m_readIdx = (m_readIdx + count) % kReplyRingSize;
}

void CReplyDecoder::parseReceivedData()
{
    m_outputs.reset();
    int firstRow = 0; // where this turn starts in the order: the top, or the row after a chained match
    for (;;) {
        if (m_readIdx == m_writeIdx)
            return;
        const unsigned char byte = m_ring[m_readIdx];
        if (firstRow == 0 && (byte == '\r' || byte == '\n')) {
            moveReadIdx(1);
            continue;
        }

        enum { NoMatch, MatchedReply, ChainedMatch, SkippedBroken } outcome = NoMatch;
        int matchedRow = -1;
        const std::vector<int> &candidates = rowsStartingWith(byte);
        for (auto it = std::lower_bound(candidates.begin(), candidates.end(), firstRow); it != candidates.end();
             ++it) {
            const ReplyDispatchEntry &row = kReplyDispatch[*it];
            const RingView view(m_ring, m_readIdx, m_writeIdx);
            const RecognizeResult result = row.recognize(view, m_outputs);
            if (result.code == Incomplete)
                return;
            // A recognizer never moves the read position past the bytes that arrived.
            const int available = view.available();
            if (result.code == NotThis) {
                if (result.advance <= 0)
                    continue;
                moveReadIdx(qMin(result.advance, available));
                outcome = SkippedBroken;
                break;
            }
            Q_ASSERT(result.advance > 0);
            moveReadIdx(qBound(1, result.advance, available));
            if (row.onMatch)
                row.onMatch(*this, m_outputs);
            matchedRow = *it;
            outcome = row.thenNextEntry ? ChainedMatch : MatchedReply;
            break;
        }

        switch (outcome) {
        case ChainedMatch:
            // The pass goes straight on with the next row at the new position.
            firstRow = matchedRow + 1;
            break;
        case MatchedReply:
        case SkippedBroken:
            // A recognizer that dropped a broken reply hands the position it
            // skipped to back to the whole order.
            firstRow = 0;
            break;
        case NoMatch:
            // Only a byte that every row has refused is dropped; after a
            // chained match the rows above were not tried yet at this position.
            if (firstRow == 0)
                moveReadIdx(1);
            firstRow = 0;
            break;
        }
    }
}

// Own moc object: the decoder links without the rest of the library (fuzzer, benchmark).
#include "moc_creplydecoder.cpp"
