#pragma once

#include <QElapsedTimer>
#include <QMutex>
#include <QString>
#include <QThread>

#include <atomic>
#include <condition_variable>
#include <mutex>

#include "previewframeconverter.h"
#include "previewframeslot.h"

struct AVCodecContext;
struct AVCodecParameters;
struct AVDictionary;
struct AVFormatContext;
struct AVFrame;
struct AVPacket;

namespace FfmpegRuntime {
struct Functions;
}

// Whether one stream fails, kept across the restarts of its decoder: a
// failing stream is logged when it starts to fail and when it is back, not
// at every attempt in between.
struct PreviewStreamHealth
{
    std::atomic<bool> failing{false};
    // Attempts made since it began to fail.
    std::atomic<int> retries{0};
};

// What the owner of the decoders shares with them: its flags, the four
// frame slots and the streams' health. Everything in it is safe to touch
// from any thread.
struct PreviewDecodeShared
{
    // The owner is stopping its decoders for a restart.
    std::atomic<bool> stopping{false};
    // A decoder's decode loop ended; the owner restarts all four.
    std::atomic<bool> linkLost{false};
    // The preview panel the decoders feed is up. Without it nothing is
    // pulled: four streams decoded for no one cost about a core.
    std::atomic<bool> panelShown{false};
    PreviewFrameSlots frameSlots;
    PreviewStreamHealth health[4];
};

// One preview stream's decoder: pulls "rtsp://<card>:6868/<stream>" over
// TCP, decodes it in software, converts each frame to RGB888 and stores a
// copy in the stream's frame slot. It waits until the device answers, the
// link is up, a preview card is present and the panel is up, and ends on its
// second pass in a row without a packet (raising linkLost). A stream that
// fails is retried every 100 ms; the log tells once that it fails (and why)
// and once that it is back. It never touches a widget and never waits for
// the GUI thread.
class MyThread : public QThread
{
public:
    // `cardIP` is the card address at the decoder's creation; an empty one
    // means the card's default.
    MyThread(PreviewDecodeShared &shared, const QString &cardIP);
    ~MyThread() override;

    QString streamName = QStringLiteral("stream2");

    // Asks the thread to end: blocking network calls give up at once (the
    // interrupt callback sees the flag before the lock is even taken), so a
    // join after it returns quickly.
    void requestStop();

    // How long a blocking open, stream-info read or packet read may take
    // before it is given up, besides the socket's own 3 s time-out.
    static constexpr int kOpenDeadlineMs = 5000;
    static constexpr int kStreamInfoDeadlineMs = 12000;
    static constexpr int kReadDeadlineMs = 3000;

    // How the last open of the stream ended: the stream opened, the peer or
    // the socket refused it, no answer came within kOpenDeadlineMs, or a
    // stop cut it short.
    enum class OpenEnd { None, Opened, Failed, TimedOut, CutByStop };
    OpenEnd lastOpenEnd() const { return m_openEnd.load(); }

    // Counters for the logs and tests: connection attempts, decode loops
    // entered, frames decoded and those of them converted for the slot.
    int attempts() const { return m_attempts.load(); }
    int decodeLoopsEntered() const { return m_decodeLoops.load(); }
    int framesDecoded() const { return m_framesDecoded.load(); }
    int framesConverted() const { return m_framesConverted.load(); }

protected:
    void run() override;

private:
    // False with the reason in `failure`.
    bool pullStream(QString &failure);
    bool openDecoder(QString &failure);
    void releaseDecoder();
    // The stream's health: logs the first failure and the return.
    bool streamFailing() const;
    void streamFailed(const QString &reason);
    void streamDelivers();
    QString errorText(int error) const;
    bool decodeOneFrame();
    void freeResources();
    void nap();
    bool stopAsked() const;
    static int interruptCallback(void *opaque);

    PreviewDecodeShared &m_shared;
    const QString m_cardIP;
    QString url;

    QMutex m_lock;
    std::atomic<bool> m_stopRequested{false};
    // A stop ends a nap at once: the window's exit joins all four decoders.
    std::mutex m_napLock;
    std::condition_variable m_napWake;
    // Deadline of the blocking FFmpeg call in progress (worker thread only).
    QElapsedTimer m_callClock;
    std::atomic<qint64> m_callDeadlineMs{-1};
    // Why the interrupt callback cut the call in progress short (worker
    // thread only: the callback runs inside the call).
    enum class Cut { None, Stop, Deadline };
    Cut m_cut = Cut::None;
    std::atomic<OpenEnd> m_openEnd{OpenEnd::None};

    const FfmpegRuntime::Functions *m_av = nullptr;
    AVFormatContext *m_input = nullptr;
    AVDictionary *m_options = nullptr;
    AVCodecParameters *m_codecParameters = nullptr; // owned by the input
    AVCodecContext *m_decoder = nullptr;
    AVPacket *m_packet = nullptr;
    AVFrame *m_frame = nullptr;
    PreviewFrameConverter m_converter;
    int m_videoStreamIndex = -1;
    bool m_idle = true;
    int m_failures = 0;
    // Why the last read gave no packet (worker thread only).
    QString m_readFailure;

    // Set as run() returns; the destructor reads it before freeing what the
    // thread used.
    std::atomic<bool> m_runEnded{false};
    std::atomic<int> m_attempts{0};
    std::atomic<int> m_decodeLoops{0};
    std::atomic<int> m_framesDecoded{0};
    std::atomic<int> m_framesConverted{0};
};
