#pragma once

#include <QByteArray>
#include <QThread>

#include <condition_variable>
#include <mutex>

#include "creplydecoder.h"

class CReplyEffects;
class CReplyRelay;

// The reply-analysis thread. The TCP client hands every received chunk to
// appendData (GUI thread), which logs it to the receive log and copies it
// into the decoder's ring; every 50 ms the thread runs one parse pass. Both
// hold ringMutex, so a copy-in waits for a running pass and vice versa.
//
// The object itself lives in the GUI thread (only run() executes in the new
// thread), and so does its CReplyEffects, which carries out what the decoded
// replies mean. One instance exists for the whole run.
class CThreadAnalysisData : public QThread
{
    Q_OBJECT

public:
    explicit CThreadAnalysisData(QObject *parent = nullptr);
    // Stops the thread if it still runs.
    ~CThreadAnalysisData() override;

    // Period between two parse passes.
    static constexpr int kPassIntervalMs = 50;

    // Requests interruption, wakes the sleeping thread and waits for it.
    void stop();

    // One parse pass under the ring mutex (the thread's body calls it).
    void parseReceivedData();

    CReplyDecoder *decoder() { return &m_decoder; }
    CReplyEffects *replyEffects() const { return m_effects; }
    // Effects of the network, subtitle, overlay, EDID, wall and echo replies.
    CReplyRelay *replyRelay() const { return m_relay; }

public slots:
    // Appends one received chunk to the ring; safe to call from any thread.
    void appendData(const QByteArray &chunk);

signals:
    // "<HeartBeat>" arrived; connected to CTcpClient::sl_receiveHeartBeat.
    void si_receiveHeartBeat();

protected:
    void run() override;

private:
    // Standard (pthread) mutexes rather than QMutex: ThreadSanitizer sees
    // them even though the Qt libraries are not instrumented.
    std::mutex ringMutex;       // guards the ring, both positions and the receive log
    CReplyDecoder m_decoder;    // the ring and the parse pass
    CReplyEffects *m_effects;   // child; GUI thread
    CReplyRelay *m_relay;       // child; GUI thread
    std::mutex m_sleepMutex;
    std::condition_variable m_wake;
    bool m_stopRequested = false; // under m_sleepMutex
};
