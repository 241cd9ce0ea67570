#pragma once

#include <QObject>

#include <deque>
#include <mutex>
#include <vector>

#include "replydispatch.h"
#include "replyrecognizer.h"
#include "sharedtypes.h"

// Cuts the device's byte stream into replies. It owns the 20480-byte receive
// ring and runs the parse pass over it: at the read position it tries the
// recognizers in the order of kReplyDispatch and, on a match, emits a signal
// with the decoded values (at once, or in the pass's hand-over, see
// deliverPassesTo). It only decodes: every effect of a reply happens in
// the receivers of these signals (CReplyEffects, in the GUI thread).
//
// Not thread-safe by itself: CThreadAnalysisData serialises copy-in and the
// pass with its ring mutex. The fuzzer and the benchmark drive it directly.
class CReplyDecoder : public QObject
{
    Q_OBJECT

public:
    explicit CReplyDecoder(QObject *parent = nullptr);

    // Appends one received chunk. When it does not fit in the free space the
    // oldest unread bytes are dropped (and, for a chunk longer than the ring,
    // the chunk's own head); returns how many bytes were dropped.
    int copyIn(const char *data, int length);

    // Empties the ring and puts both positions at `position` (0 to 20479),
    // so that tests and the fuzzer can start replies anywhere in the ring.
    void clear(int position = 0);

    // One parse pass over everything unread; ends when the ring is empty or
    // the reply at the read position is incomplete.
    void parseReceivedData();

    // From now on a pass emits nothing itself: it hands what its replies
    // raise over to `context`'s thread in one queued call, where the signals
    // are emitted, in reply order. A queued signal per reply costs far more
    // than decoding the reply; one hand-over per pass does not. Call it
    // once, before receivers connect (see receiverConnection); `context` must not
    // outlive the decoder.
    void deliverPassesTo(QObject *context);
    // How a receiver living in the context's thread connects to the
    // decoder's signals (and to those of its CPortReplySignals): queued while
    // they are emitted in the decoding thread; auto once passes are handed
    // over, which emits them in the receiver's own thread, so the call is
    // direct there, and still queued from any other thread.
    Qt::ConnectionType receiverConnection() const;

    int readIdx() const { return m_readIdx; }
    int writeIdx() const { return m_writeIdx; }
    int unreadCount() const { return (m_writeIdx - m_readIdx + kReplyRingSize) % kReplyRingSize; }
    // The ring itself (kReplyRingSize bytes), for checks of the free region.
    const unsigned char *ringData() const { return m_ring; }

signals:
    void si_receiveHeartBeat();
    void si_protocolVersion(float version);
    void si_deviceType(MATRIXTYPE type);
    // Matrix size reply; `refreshTimer` for "<KEL-VOR", not for "<DUNE-SAV".
    void si_matrixSize(int size, bool refreshTimer);

    // One signal per reply family of devicereplyrows.h, raised for each reply
    // that is to be applied (CReplyRelay carries them out).
    void si_networkReply(const NetworkReply &reply);
    void si_subtitleReply(const SubtitleReply &reply);
    void si_overlayReply(const OverlayReply &reply);
    void si_edidReply(const EdidReply &reply);
    void si_wallReply(const WallReply &reply);
    void si_echoReply(const EchoReply &reply);

    // A pass was handed over: wakes the delivery in the context's thread.
    void si_passHandedOver(QPrivateSignal);

private:
    // A matched reply whose signal waits for the hand-over: the row's match
    // action and the values it reads, as they stood at the match.
    struct DeferredReply
    {
        ReplyMatchAction action = nullptr;
        PassOutputs outputs;
    };

    // Ends a pass: the collected replies go over to the context's thread.
    void handOverPass();
    // Context thread: emits the handed-over replies, oldest first, one at a
    // time, so that a receiver that runs an event loop (a modal message)
    // lets the later replies through in their order.
    void deliverHandedOver();

    void moveReadIdx(int count)
    {
        m_readIdx += count;
        if (m_readIdx >= kReplyRingSize)
            m_readIdx -= kReplyRingSize;
    }
    // Clears the ring from `from` up to the read position.
    void zeroFrom(int from);
    // Drops the oldest `count` unread bytes.
    void dropUnread(int count);

    int m_readIdx = 0;
    int m_writeIdx = 0;
    unsigned char m_ring[kReplyRingSize];
    PassOutputs m_outputs;

    QObject *m_deliveryContext = nullptr;   // set before the decoding thread starts
    // A pass's replies travel as one vector, which comes back empty for a
    // later pass: once the first passes have sized them, a reply costs no
    // allocation and is copied once, at its match.
    using Pass = std::vector<DeferredReply>;
    Pass m_pass;                   // the running pass's replies; decoding thread
    std::mutex m_handedOverMutex;
    std::deque<Pass> m_handedOver; // passes not yet taken, oldest first; under m_handedOverMutex
    std::vector<Pass> m_spare;     // emptied passes for reuse; under m_handedOverMutex
    Pass m_delivering;             // the pass being delivered; context thread
    size_t m_deliverNext = 0;      // its next reply; context thread
};
