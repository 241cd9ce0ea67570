#pragma once

#include <QObject>

#include "replyrecognizer.h"
#include "sharedtypes.h"

// Cuts the device's byte stream into replies. It owns the 20480-byte receive
// ring and runs the parse pass over it: at the read position it tries the
// recognizers in the order of kReplyDispatch and, on a match, emits a signal
// with the decoded values. It only decodes: every effect of a reply happens in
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
    void si_networkReply(NetworkReply reply);
    void si_subtitleReply(SubtitleReply reply);
    void si_overlayReply(OverlayReply reply);
    void si_edidReply(EdidReply reply);
    void si_wallReply(WallReply reply);
    void si_echoReply(EchoReply reply);

private:
    void moveReadIdx(int count);
    // Clears the ring from `from` up to the read position.
    void zeroFrom(int from);
    // Drops the oldest `count` unread bytes.
    void dropUnread(int count);

    int m_readIdx = 0;
    int m_writeIdx = 0;
    unsigned char m_ring[kReplyRingSize];
    PassOutputs m_outputs;
};
