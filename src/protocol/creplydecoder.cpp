#include "creplydecoder.h"

#include "replydispatch.h"

#include <algorithm>
#include <array>
#include <memory>
#include <cstring>
#include <vector>

namespace {

// One byte is always left free, so that equal positions mean an empty ring.
constexpr int kRingCapacity = kReplyRingSize - 1;

// Rows of the dispatch order by the first two bytes of their tag, in order.
// A recognizer answers "not this reply" at the first byte that differs from
// its tag, so only these rows can take a reply that starts with those bytes;
// while only one byte has arrived, the rows that share the first byte.
// A row as the pass offers it a reply: its tag's first eight bytes as one
// word with a mask, so that most rows that cannot take the reply are passed
// over with one compare instead of a call into the recognizer.
struct Candidate
{
    int row;
    quint64 head;  // the tag's first bytes, in memory order
    quint64 mask;  // the bytes of `head` that belong to the tag
    int headLength;
    ReplyFamily family; // what the row's match action reads

    // False when the reply's first bytes differ from the tag's: the
    // recognizer would refuse it at that byte.
    bool mayTake(const RingView &view) const
    {
        if (const char *bytes = view.contiguous(8)) {
            quint64 word;
            std::memcpy(&word, bytes, 8);
            return (word & mask) == head;
        }
        return view.compare(kReplyDispatch[row].tag, headLength, 0) != NotThis;
    }
};

Candidate candidateFor(int row)
{
    const char *tag = kReplyDispatch[row].tag;
    Candidate candidate{row, 0, 0, qMin(int(std::strlen(tag)), 8), replyFamilyOf(kReplyDispatch[row].onMatch)};
    unsigned char head[8] = {};
    unsigned char mask[8] = {};
    for (int i = 0; i < candidate.headLength; ++i) {
        head[i] = static_cast<unsigned char>(tag[i]);
        mask[i] = 0xff;
    }
    std::memcpy(&candidate.head, head, 8);
    std::memcpy(&candidate.mask, mask, 8);
    return candidate;
}

class RowIndex
{
public:
    RowIndex()
    {
        for (int row = 0; row < kReplyDispatchCount; ++row) {
            const char *tag = kReplyDispatch[row].tag;
            const Candidate candidate = candidateFor(row);
            const auto first = static_cast<unsigned char>(tag[0]);
            const auto second = static_cast<unsigned char>(tag[1]);
            m_byFirst[first].push_back(candidate);
            m_startsTag[first] = true;
            if (!m_bySecond[first])
                m_bySecond[first].reset(new std::array<std::vector<Candidate>, 256>);
            (*m_bySecond[first])[second].push_back(candidate);
        }
    }

    const std::vector<Candidate> &rows(const RingView &view) const
    {
        const unsigned char first = view.at(0);
        if (!view.has(1))
            return m_byFirst[first];
        if (!m_bySecond[first])
            return m_none;
        return (*m_bySecond[first])[view.at(1)];
    }

    // Some row's tag starts with `byte`; every row refuses a reply starting
    // with any other byte.
    bool startsTag(unsigned char byte) const { return m_startsTag[byte]; }

private:
    bool m_startsTag[256] = {};
    std::vector<Candidate> m_byFirst[256];
    std::unique_ptr<std::array<std::vector<Candidate>, 256>> m_bySecond[256];
    std::vector<Candidate> m_none;
};

const RowIndex &rowIndex()
{
    static const RowIndex index;
    return index;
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
        dropUnread(unreadCount());
    }
    const int freeSpace = kRingCapacity - unreadCount();
    if (length > freeSpace) {
        const int drop = length - freeSpace;
        dropUnread(drop);
        dropped += drop;
    }

    const int first = qMin(length, kReplyRingSize - m_writeIdx);
    std::memcpy(m_ring + m_writeIdx, data, size_t(first));
    if (first < length)
        std::memcpy(m_ring, data + first, size_t(length - first));
    m_writeIdx = (m_writeIdx + length) % kReplyRingSize;
    return dropped;
}

void CReplyDecoder::zeroFrom(int from)
{
    // The free region stays zeroed: what the read position left behind since
    // `from` is cleared in one go, so a copy-in never clears the whole free
    // region and a pass does not clear reply by reply.
    const int count = (m_readIdx - from + kReplyRingSize) % kReplyRingSize;
    const int first = qMin(count, kReplyRingSize - from);
    std::memset(m_ring + from, 0, size_t(first));
    if (first < count)
        std::memset(m_ring, 0, size_t(count - first));
}

void CReplyDecoder::dropUnread(int count)
{
    const int from = m_readIdx;
    moveReadIdx(count);
    zeroFrom(from);
}

void CReplyDecoder::deliverPassesTo(QObject *context)
{
    m_deliveryContext = context;
    // A signal, connected here, rather than a functor posted from the
    // decoding thread: the queued call is then built inside Qt, and the
    // thread sanitizer (which does not see Qt's event-queue locks) sees no
    // memory of ours cross the threads unordered.
    connect(this, &CReplyDecoder::si_passHandedOver, context, [this] { deliverHandedOver(); },
            Qt::QueuedConnection);
}

Qt::ConnectionType CReplyDecoder::receiverConnection() const
{
    return m_deliveryContext ? Qt::AutoConnection : Qt::QueuedConnection;
}

void CReplyDecoder::handOverPass()
{
    if (m_pass.empty())
        return;
    {
        std::lock_guard<std::mutex> lock(m_handedOverMutex);
        m_handedOver.push_back(std::move(m_pass));
        m_pass = Pass();
        if (!m_spare.empty()) {
            m_pass.swap(m_spare.back());
            m_spare.pop_back();
        }
    }
    emit si_passHandedOver(QPrivateSignal());
}

void CReplyDecoder::deliverHandedOver()
{
    // A few emptied passes are kept for the decoding thread; more would only
    // hold memory after a burst.
    constexpr size_t kSparePasses = 4;
    for (;;) {
        if (m_deliverNext == m_delivering.size()) {
            m_delivering.clear();
            m_deliverNext = 0;
            std::lock_guard<std::mutex> lock(m_handedOverMutex);
            if (m_delivering.capacity() > 0 && m_spare.size() < kSparePasses) {
                m_spare.push_back(Pass());
                m_spare.back().swap(m_delivering);
            }
            if (m_handedOver.empty())
                return;
            m_delivering.swap(m_handedOver.front());
            m_handedOver.pop_front();
        }
        // Moved out first: a receiver's event loop may deliver the rest of
        // the batch, and take the next, before this action returns.
        const DeferredReply reply = std::move(m_delivering[m_deliverNext++]);
        reply.action(*this, reply.outputs);
    }
}

void CReplyDecoder::parseReceivedData()
{
    struct PassEnd
    {
        CReplyDecoder *decoder;
        int from;
        ~PassEnd()
        {
            decoder->zeroFrom(from);
            decoder->handOverPass();
        }
    } passEnd{this, m_readIdx};
    m_outputs.reset();
    const RowIndex &index = rowIndex();
    int firstRow = 0; // where this turn starts in the order: the top, or the row after a chained match
    for (;;) {
        if (m_readIdx == m_writeIdx)
            return;
        if (firstRow == 0 && !index.startsTag(m_ring[m_readIdx])) {
            // Bytes that no row takes (the ">" a reply leaves the read
            // position on, line ends between replies) go all at once: each
            // would be refused by every row and dropped.
            int run = 1;
            const int end = m_writeIdx > m_readIdx ? m_writeIdx : kReplyRingSize;
            while (m_readIdx + run < end && !index.startsTag(m_ring[m_readIdx + run]))
                ++run;
            moveReadIdx(run);
            continue;
        }

        enum { NoMatch, MatchedReply, ChainedMatch, SkippedBroken } outcome = NoMatch;
        int matchedRow = -1;
        const RingView view(m_ring, m_readIdx, m_writeIdx);
        for (const Candidate &candidate : index.rows(view)) {
            if (candidate.row < firstRow)
                continue;
            if (!candidate.mayTake(view))
                continue;
            const ReplyDispatchEntry &row = kReplyDispatch[candidate.row];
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
            if (row.onMatch) {
                if (m_deliveryContext) {
                    m_pass.emplace_back();
                    DeferredReply &deferred = m_pass.back();
                    deferred.action = row.onMatch;
                    copyReplyFamily(m_outputs, deferred.outputs, candidate.family);
                } else
                    row.onMatch(*this, m_outputs);
            }
            matchedRow = candidate.row;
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
