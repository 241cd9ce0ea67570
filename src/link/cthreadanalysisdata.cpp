#include "cthreadanalysisdata.h"

#include "applog.h"
#include "creplyeffects.h"
#include "creplyrelay.h"

#include <chrono>

CThreadAnalysisData::CThreadAnalysisData(QObject *parent)
    : QThread(parent)
    , m_effects(new CReplyEffects(this))
    , m_relay(new CReplyRelay(m_effects, this))
{
    // Each pass's replies reach this (the GUI) thread in one hand-over; the
    // receivers then run directly as the hand-over emits, in reply order.
    m_decoder.deliverPassesTo(this);
    m_effects->attach(&m_decoder);
    m_relay->attach(&m_decoder);
    connect(&m_decoder, &CReplyDecoder::si_receiveHeartBeat, this, &CThreadAnalysisData::si_receiveHeartBeat,
            Qt::DirectConnection);
}

CThreadAnalysisData::~CThreadAnalysisData()
{
    stop();
}

void CThreadAnalysisData::stop()
{
    if (!isRunning())
        return;
    requestInterruption();
    {
        std::lock_guard<std::mutex> lock(m_sleepMutex);
        m_stopRequested = true;
    }
    m_wake.notify_all();
    wait();
    // The thread let go of the sleep mutex as its last step: taking it here
    // orders everything the thread did before the caller's next steps.
    std::lock_guard<std::mutex> lock(m_sleepMutex);
    m_stopRequested = false;
}

void CThreadAnalysisData::appendData(const QByteArray &chunk)
{
    if (chunk.isEmpty())
        return;
    std::lock_guard<std::mutex> lock(ringMutex);
    // The receive log takes every chunk before it enters the ring (up to its
    // first zero byte); it relies on this mutex for its own serialisation.
    writeErrorLog(chunk.constData());
    const int dropped = m_decoder.copyIn(chunk.constData(), chunk.size());
    if (dropped > 0) {
        writeErrorLog(QByteArray("Receive buffer full: ") + QByteArray::number(dropped) + " bytes dropped");
    }
}

void CThreadAnalysisData::parseReceivedData()
{
    std::lock_guard<std::mutex> lock(ringMutex);
    m_decoder.parseReceivedData();
}

void CThreadAnalysisData::run()
{
    for (;;) {
        parseReceivedData();
        std::unique_lock<std::mutex> lock(m_sleepMutex);
        // The flag is tested under the sleep mutex, so a stop between a pass
        // and the wait is not lost.
        if (m_wake.wait_for(lock, std::chrono::milliseconds(kPassIntervalMs), [this] { return m_stopRequested; }))
            return;
    }
}

// Own moc object: the decoder links without the rest of the library (fuzzer, benchmark).
#include "moc_cthreadanalysisdata.cpp"
