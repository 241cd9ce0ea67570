#include "mythread.h"

#include "cbasehost.h"
#include "linkstate.h"
#include "mainwindowaccess.h"
#include "previewstreams.h"

#include <QDebug>
#include <QTime>

#include "ffmpegruntime.h"

namespace {

constexpr int kNapMs = 100;
constexpr int kProbeSize = 25600;
constexpr int64_t kAnalyzeDurationUs = 10000000;
// Streams this small or smaller are not previews: never decoded.
constexpr int kSmallestSide = 100;

QString now()
{
    return QTime::currentTime().toString(QStringLiteral("hh:mm:ss.zzz"));
}

} // namespace

MyThread::MyThread(PreviewDecodeShared &shared, const QString &cardIP)
    : m_shared(shared)
    , m_cardIP(cardIP)
{
    m_callClock.start();
}

MyThread::~MyThread()
{
    // Pairs with the release at the end of run(): the join itself happens
    // inside Qt, where ThreadSanitizer cannot see it.
    m_runEnded.load(std::memory_order_acquire);
    qDebug() << "Free Resource " << url;
    const int index = PreviewStreams::indexOfName(streamName);
    if (index >= 0)
        m_shared.frameSlots.streamStopped(index);
    freeResources();
}

void MyThread::requestStop()
{
    {
        std::lock_guard<std::mutex> napGuard(m_napLock);
        m_stopRequested = true;
    }
    m_napWake.notify_all();
    QMutexLocker locker(&m_lock);
}

bool MyThread::stopAsked() const
{
    return m_stopRequested.load() || m_shared.stopping.load();
}

int MyThread::interruptCallback(void *opaque)
{
    auto *self = static_cast<MyThread *>(opaque);
    if (self->stopAsked()) {
        self->m_cut = Cut::Stop;
        return 1;
    }
    const qint64 deadline = self->m_callDeadlineMs.load();
    if (deadline < 0 || self->m_callClock.elapsed() <= deadline)
        return 0;
    self->m_cut = Cut::Deadline;
    return 1;
}

void MyThread::nap()
{
    std::unique_lock<std::mutex> napGuard(m_napLock);
    m_napWake.wait_for(napGuard, std::chrono::milliseconds(kNapMs), [this] { return m_stopRequested.load(); });
}

void MyThread::run()
{
    struct EndMark
    {
        std::atomic<bool> &ended;
        ~EndMark() { ended.store(true, std::memory_order_release); }
    } endMark{m_runEnded};
    qDebug() << "Start Thread" << now() << streamName;
    CBaseHost *host = CBaseHost::instance();
    const int slot = PreviewStreams::indexOfName(streamName);
    for (;;) {
        if (m_stopRequested.load())
            return;
        if (!host->deviceAlive.load() || slot < 0) {
            nap();
            continue;
        }
        m_shared.linkLost = false;
        if (!host->previewCardPresent.load() || !host->connected.load() || !m_shared.panelShown.load()) {
            nap();
            continue;
        }
        if (m_stopRequested.load())
            return;
        // A failing stream is tried again without a word until it is back.
        const bool quiet = streamFailing();
        if (quiet)
            ++m_shared.health[slot].retries;
        else
            qDebug() << "finished connection" << now() << " " << streamName;
        url = m_cardIP.isEmpty() ? QLatin1String(PreviewStreams::kDefaultCardAddress) : m_cardIP;
        if (m_shared.stopping.load())
            return;
        if (!quiet)
            qDebug() << "start pull stream time" << now() << streamName;
        ++m_attempts;
        releaseDecoder();
        QString failure;
        if (!pullStream(failure) || !openDecoder(failure)) {
            // An attempt cut short by a stop is no failure of the stream.
            if (!stopAsked())
                streamFailed(failure);
            nap();
            continue;
        }
        if (!quiet)
            qDebug() << "start decode" << now() << streamName;
        ++m_decodeLoops;
        m_failures = 0;
        while (m_shared.panelShown.load()) {
            m_idle = true;
            {
                QMutexLocker locker(&m_lock);
                if (!decodeOneFrame()) {
                    m_idle = true;
                    m_failures = 100;
                }
            }
            if (!m_idle)
                continue;
            m_shared.frameSlots.streamStopped(slot);
            if (++m_failures > 1) {
                if (!stopAsked())
                    streamFailed(m_readFailure);
                m_shared.linkLost = true;
                MainWindowAccess::setPreviewLive(false);
                // The stream's connection goes now, not at the next restart.
                freeResources();
                return;
            }
        }
        // The panel went: the stream is let go and waited for again, as at
        // the start; nothing failed.
        m_shared.frameSlots.streamStopped(slot);
        freeResources();
    }
}

bool MyThread::streamFailing() const
{
    const int slot = PreviewStreams::indexOfName(streamName);
    return slot >= 0 && m_shared.health[slot].failing.load();
}

void MyThread::streamFailed(const QString &reason)
{
    const int slot = PreviewStreams::indexOfName(streamName);
    if (slot < 0 || m_shared.health[slot].failing.exchange(true))
        return;
    m_shared.health[slot].retries = 0;
    qWarning().noquote() << "Preview stream" << url << "fails:" << reason;
}

void MyThread::streamDelivers()
{
    // Called for every packet: a plain read keeps the healthy case from
    // writing to the line the four decoders share.
    const int slot = PreviewStreams::indexOfName(streamName);
    if (slot < 0 || !m_shared.health[slot].failing.load() || !m_shared.health[slot].failing.exchange(false))
        return;
    qInfo().noquote() << "Preview stream" << url << "is back after" << m_shared.health[slot].retries.load()
                      << "retries";
}

QString MyThread::errorText(int error) const
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    if (!m_av || m_av->av_strerror(error, text, sizeof text) < 0)
        return QStringLiteral("error %1").arg(error);
    return QString::fromUtf8(text);
}

bool MyThread::pullStream(QString &failure)
{
    url = QStringLiteral("rtsp://%1:%2/%3").arg(url).arg(PreviewStreams::kRtspPort).arg(streamName);
    // FFmpeg is loaded here, when a stream is first pulled, not at start-up.
    m_av = FfmpegRuntime::functions();
    if (!m_av) {
        failure = QStringLiteral("FFmpeg cannot be loaded");
        return false;
    }
    m_input = m_av->avformat_alloc_context();
    if (!m_input) {
        failure = QStringLiteral("out of memory");
        return false;
    }
    // FFmpeg 5 dropped "stimeout": "timeout" is the socket time-out, and the
    // interrupt callback ends a call at once when a stop is asked or its own
    // deadline passes, so a stalled stream never holds the worker's lock.
    m_av->av_dict_set(&m_options, "timeout", "3000000", 0);
    m_av->av_dict_set(&m_options, "rtsp_transport", "tcp", 0);
    m_av->av_dict_set(&m_options, "max_delay", "5000000", 0);
    m_av->av_dict_set(&m_options, "buffer_size", "8388608", 0);
    m_input->probesize = kProbeSize;
    m_input->max_analyze_duration = kAnalyzeDurationUs;
    m_input->interrupt_callback.callback = &MyThread::interruptCallback;
    m_input->interrupt_callback.opaque = this;

    m_cut = Cut::None;
    m_callDeadlineMs = m_callClock.elapsed() + kOpenDeadlineMs;
    const QByteArray target = url.toUtf8();
    const int opened = m_av->avformat_open_input(&m_input, target.constData(), nullptr, &m_options);
    m_callDeadlineMs = -1;
    if (opened < 0) {
        // A failed open frees the context.
        m_input = nullptr;
        const Cut cut = m_cut;
        m_openEnd = cut == Cut::Stop       ? OpenEnd::CutByStop
                    : cut == Cut::Deadline ? OpenEnd::TimedOut
                                           : OpenEnd::Failed;
        failure = cut == Cut::Deadline ? QStringLiteral("no answer within %1 s").arg(kOpenDeadlineMs / 1000)
                                       : errorText(opened);
        return false;
    }
    m_openEnd = OpenEnd::Opened;
    QElapsedTimer spent;
    spent.start();
    m_callDeadlineMs = m_callClock.elapsed() + kStreamInfoDeadlineMs;
    const int found = m_av->avformat_find_stream_info(m_input, nullptr);
    m_callDeadlineMs = -1;
    if (found < 0) {
        failure = QStringLiteral("avformat_find_stream_info Failed: ") + errorText(found);
        return false;
    }
    if (!streamFailing())
        qDebug() << "spend find stream info time:" << spent.elapsed() << streamName;
    m_videoStreamIndex = -1;
    for (unsigned i = 0; i < m_input->nb_streams; ++i) {
        if (m_input->streams[i]->codecpar->codec_type == AVMEDIA_TYPE_VIDEO) {
            m_videoStreamIndex = int(i);
            break;
        }
    }
    if (m_videoStreamIndex < 0) {
        failure = QStringLiteral("Video Stream Not Found");
        return false;
    }
    return true;
}

bool MyThread::openDecoder(QString &failure)
{
    m_codecParameters = m_input->streams[m_videoStreamIndex]->codecpar;
    m_decoder = m_av->avcodec_alloc_context3(nullptr);
    if (!m_decoder || m_av->avcodec_parameters_to_context(m_decoder, m_codecParameters) < 0) {
        failure = QStringLiteral("the decoder cannot be set up");
        return false;
    }
    const AVCodec *codec = m_av->avcodec_find_decoder(m_codecParameters->codec_id);
    if (!codec) {
        failure = QStringLiteral("avcodec_find_decoder Failed");
        return false;
    }
    if (m_av->avcodec_open2(m_decoder, codec, nullptr) < 0) {
        failure = QStringLiteral("avcodec_open2 Failed");
        return false;
    }
    m_packet = m_av->av_packet_alloc();
    m_frame = m_av->av_frame_alloc();
    if (!m_packet || !m_frame) {
        failure = QStringLiteral("out of memory");
        return false;
    }
    if (m_codecParameters->width <= kSmallestSide || m_codecParameters->height <= kSmallestSide) {
        failure = QStringLiteral("%1 x %2 pixels is too small to preview")
                      .arg(m_codecParameters->width)
                      .arg(m_codecParameters->height);
        return false;
    }
    if (!m_converter.prepare(m_codecParameters->width, m_codecParameters->height, m_codecParameters->format)) {
        failure = QStringLiteral("the picture conversion cannot be set up");
        return false;
    }
    return true;
}

void MyThread::releaseDecoder()
{
    QElapsedTimer spent;
    spent.start();
    freeResources();
    if (!streamFailing())
        qDebug() << "init resource" << "speed time:" << spent.elapsed();
}

void MyThread::freeResources()
{
    m_converter.release();
    if (!m_av)
        return;
    m_av->av_frame_free(&m_frame);
    m_av->av_packet_free(&m_packet);
    m_av->avcodec_free_context(&m_decoder);
    if (m_input)
        m_av->avformat_close_input(&m_input);
    m_av->av_dict_free(&m_options);
    m_codecParameters = nullptr;
    m_videoStreamIndex = -1;
}

bool MyThread::decodeOneFrame()
{
    if (!m_input)
        return true;
    if (stopAsked())
        return false;
    const qint64 started = m_callClock.elapsed();
    m_callDeadlineMs = started + kReadDeadlineMs;
    const int read = m_av->av_read_frame(m_input, m_packet);
    m_callDeadlineMs = -1;
    const bool late = m_callClock.elapsed() - started >= kReadDeadlineMs;
    if (read < 0) {
        m_readFailure = late ? QStringLiteral("no packet within %1 s").arg(kReadDeadlineMs / 1000) : errorText(read);
        return true;
    }
    // A read that ran into its time-out is an empty pass even when it hands
    // back a packet: after a failed read FFmpeg flushes its parser and
    // returns the last buffered frame instead of the error, which would
    // otherwise add a third time-out before a stalled stream is given up.
    if (late) {
        m_readFailure = QStringLiteral("no packet within %1 s").arg(kReadDeadlineMs / 1000);
        m_av->av_packet_unref(m_packet);
        return true;
    }
    m_idle = false;
    m_failures = 0;
    streamDelivers();
    struct PacketRelease
    {
        const FfmpegRuntime::Functions *av;
        AVPacket *packet;
        ~PacketRelease() { av->av_packet_unref(packet); }
    } release{m_av, m_packet};
    if (m_packet->stream_index != m_videoStreamIndex)
        return true;
    if (m_av->avcodec_send_packet(m_decoder, m_packet) < 0 || m_av->avcodec_receive_frame(m_decoder, m_frame) < 0)
        return true;
    ++m_framesDecoded;
    if (!linkConnected.load() || MainWindowAccess::pointerOperationActive() || MainWindowAccess::helpShown())
        return true;
    MainWindowAccess::setPreviewLive(true);
    CBaseHost *host = CBaseHost::instance();
    if (!host->previewCardPresent.load() || !host->connected.load())
        return true;
    // While the GUI side has not taken the picture stored last, the frame
    // is dropped before its conversion: however far the GUI falls behind, a
    // decoder spends on it no more than the decoding.
    PreviewFrameSlots &frames = m_shared.frameSlots;
    const int slot = PreviewStreams::indexOfName(streamName);
    if (!frames.wantsFrame(slot) || !m_converter.convert(m_frame))
        return true;
    ++m_framesConverted;
    frames.at(slot).frameReady = true;
    frames.putFrame(m_converter.picture(), streamName);
    return true;
}
