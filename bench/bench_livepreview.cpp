// Cost of the live preview against the cost of decoding alone, side by side
// in one run. For each picture size, GStreamer's RTSP server (the tests'
// rtspserver.py, in its own process) serves four 25 fps H.264 streams on
// loopback, and this process takes them:
//   yardstick  four threads pull and decode the streams with libavformat and
//              libavcodec alone (one decoding thread each, no conversion);
//              half of its time before the console's turn, half after
//   floor      the same, and each frame then made into the full-size RGB24
//              picture by the console's converter and copied once: the
//              work a decoder keeps whatever the GUI does, without the
//              hand-off to the GUI thread; half before, half after
//   ffmpeg yardstick
//              FFmpeg's command-line program, one process per stream
//              (ffmpeg -threads 1 -rtsp_transport tcp -i rtsp://... -f null -),
//              the way a user would measure the decoding alone; half before,
//              half after. The Debian package ffmpeg brings it; without it
//              the line says it is unavailable
//   console    the four preview decoders and the preview card dialog feeding
//              the four cells of a shown preview panel
//   GUI stopped the console's decoders while the GUI thread does nothing at
//              all (no tick, no event): they must not spin for it
//
// Prints, per size, for this process alone (user + system time per second
// of wall time, in cores):
//   yardstick cpu, and the frames each stream decoded per second
//   console cpu, split into decoder threads and GUI thread; its ratio to
//              the yardstick
//   floor cpu, its ratio to the yardstick and the console's ratio to it
//   ffmpeg yardstick cpu (its processes' time), and the console's ratio to it
//   shown      distinct pictures each cell painted per second (a picture
//              painted again counts once)
//   stopped    the decoder threads' cpu with the GUI stopped, beside theirs
//              with the GUI running
//   restart    longest GUI-thread block of a decoder restart while streaming
//
// Needs python3-gi and the GStreamer packages of scripts/deps.sh. Run from
// the build tree in a loopback-only namespace:
//   unshare -n sh -c 'ip link set lo up; ./bench/bench_livepreview [seconds] [WIDTHxHEIGHT ...]'
// Defaults: 20 s per side, 1920x1080 and 1280x720.

#include "apppaths.h"
#include "cbasehost.h"
#include "cdatabaseproject.h"
#include "cdlgpreviewcardsetup.h"
#include "cvideopreviewitem.h"
#include "cvideopreviewwidget.h"
#include "ffmpegruntime.h"
#include "linkstate.h"
#include "previewframeconverter.h"
#include "previewstreams.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace {

const char kServerAddress[] = "127.0.0.2";
constexpr int kFps = 25;
constexpr int kComeUpMs = 30000;

double processCpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

QSet<int> threadIds()
{
    QSet<int> ids;
    for (const QString &name : QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        ids.insert(name.toInt());
    return ids;
}

// User + system seconds from a /proc stat file; 0 once it is gone.
double statCpuSeconds(const QString &path)
{
    QFile stat(path);
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray text = stat.readAll();
    // The fields after the command name, which may hold blanks: utime and
    // stime are the 14th and 15th of the whole line.
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return 0;
    return double(fields.at(11).toLongLong() + fields.at(12).toLongLong()) / double(sysconf(_SC_CLK_TCK));
}

// Of one thread of this process.
double threadCpuSeconds(int id)
{
    return statCpuSeconds(QStringLiteral("/proc/self/task/%1/stat").arg(id));
}

double threadsCpuSeconds(const QSet<int> &ids)
{
    double sum = 0;
    for (int id : ids)
        sum += threadCpuSeconds(id);
    return sum;
}

void waitWithEvents(int ms)
{
    CBaseHost::waitMs(ms);
}

bool waitWithEventsUntil(const std::function<bool()> &condition, int ms = kComeUpMs)
{
    QDeadlineTimer deadline(ms);
    while (!condition() && !deadline.hasExpired())
        waitWithEvents(20);
    return condition();
}

bool startServer(QProcess &server, int width, int height)
{
    server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    server.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral(LUMARION_RTSP_SERVER), QString::number(PreviewStreams::kRtspPort),
                  QString::number(width), QString::number(height), QString::number(kFps),
                  QLatin1String(kServerAddress)});
    QDeadlineTimer deadline(15000);
    QByteArray out;
    while (!deadline.hasExpired() && server.state() != QProcess::NotRunning) {
        server.waitForReadyRead(100);
        out += server.readAllStandardOutput();
        if (out.contains("ready"))
            return true;
    }
    return false;
}

void stopServer(QProcess &server)
{
    server.closeWriteChannel();
    if (!server.waitForFinished(3000)) {
        server.kill();
        server.waitForFinished(3000);
    }
}

// The yardstick: one stream pulled as the console pulls it (RTSP over TCP,
// the same options) and decoded by libavcodec on one thread; the frames are
// neither converted nor kept.
class DecodeOnly
{
public:
    explicit DecodeOnly(int index)
        : DecodeOnly(index, false)
    {
    }
    ~DecodeOnly() { stop(); }

    void start()
    {
        m_thread = std::thread([this] { run(); });
    }
    void stop()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
    }
    int frames() const { return m_frames.load(); }

protected:
    DecodeOnly(int index, bool keepsPictures)
        : m_url(PreviewStreams::url(QLatin1String(kServerAddress), index).toUtf8())
        , m_keepsPictures(keepsPictures)
    {
    }

private:
    static int interrupted(void *opaque) { return static_cast<DecodeOnly *>(opaque)->m_stop.load() ? 1 : 0; }

    // What a decoder must do with each frame whatever the GUI does: the
    // full-size RGB24 picture, by the console's own converter, and its one
    // copy, into buffers used in turn as the frame slot's are.
    void keep(const AVFrame *frame)
    {
        if (!m_converter.convert(frame))
            return;
        const QImage &picture = m_converter.picture();
        const size_t bytes = size_t(picture.sizeInBytes());
        if (m_copies.empty() || m_copies.front().size() != bytes)
            m_copies.assign(3, std::vector<uchar>(bytes));
        m_nextCopy = (m_nextCopy + 1) % m_copies.size();
        std::memcpy(m_copies[m_nextCopy].data(), picture.constBits(), bytes);
    }

    void run()
    {
        const FfmpegRuntime::Functions *av = FfmpegRuntime::functions();
        AVFormatContext *input = av->avformat_alloc_context();
        AVDictionary *options = nullptr;
        av->av_dict_set(&options, "timeout", "3000000", 0);
        av->av_dict_set(&options, "rtsp_transport", "tcp", 0);
        av->av_dict_set(&options, "max_delay", "5000000", 0);
        av->av_dict_set(&options, "buffer_size", "8388608", 0);
        input->probesize = 25600;
        input->max_analyze_duration = 10000000;
        input->interrupt_callback.callback = &DecodeOnly::interrupted;
        input->interrupt_callback.opaque = this;
        AVCodecContext *decoder = nullptr;
        AVPacket *packet = av->av_packet_alloc();
        AVFrame *frame = av->av_frame_alloc();
        int video = -1;
        if (av->avformat_open_input(&input, m_url.constData(), nullptr, &options) < 0) {
            input = nullptr;
        } else if (av->avformat_find_stream_info(input, nullptr) >= 0) {
            for (unsigned i = 0; i < input->nb_streams && video < 0; ++i) {
                if (input->streams[i]->codecpar->codec_type == AVMEDIA_TYPE_VIDEO)
                    video = int(i);
            }
        }
        if (video >= 0) {
            const AVCodecParameters *parameters = input->streams[video]->codecpar;
            decoder = av->avcodec_alloc_context3(nullptr);
            av->avcodec_parameters_to_context(decoder, parameters);
            decoder->thread_count = 1;
            if (av->avcodec_open2(decoder, av->avcodec_find_decoder(parameters->codec_id), nullptr) < 0)
                video = -1;
        }
        while (video >= 0 && !m_stop.load() && av->av_read_frame(input, packet) >= 0) {
            if (packet->stream_index == video && av->avcodec_send_packet(decoder, packet) >= 0) {
                while (av->avcodec_receive_frame(decoder, frame) >= 0) {
                    if (m_keepsPictures)
                        keep(frame);
                    ++m_frames;
                }
            }
            av->av_packet_unref(packet);
        }
        av->av_frame_free(&frame);
        av->av_packet_free(&packet);
        av->avcodec_free_context(&decoder);
        if (input)
            av->avformat_close_input(&input);
        av->av_dict_free(&options);
    }

    const QByteArray m_url;
    const bool m_keepsPictures;
    PreviewFrameConverter m_converter;
    std::vector<std::vector<uchar>> m_copies;
    size_t m_nextCopy = 0;
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_frames{0};
};

// The floor of the console's work: the yardstick's decoding plus what the
// decoder keeps of each frame, with no hand-off and no GUI.
class DecodeAndKeep : public DecodeOnly
{
public:
    explicit DecodeAndKeep(int index)
        : DecodeOnly(index, true)
    {
    }
};

// Starts one source per stream and waits until each has delivered a frame,
// then lets them run in for up to 2 s; false when one did not come up.
template <typename Source>
bool startAllDelivering(std::vector<std::unique_ptr<Source>> &sources, int ms)
{
    for (int i = 0; i < PreviewStreams::kCount; ++i) {
        sources.emplace_back(new Source(i));
        sources.back()->start();
    }
    auto allDeliver = [&] {
        return std::all_of(sources.begin(), sources.end(),
                           [](const std::unique_ptr<Source> &source) { return source->frames() > 0; });
    };
    if (!waitWithEventsUntil(allDeliver))
        return false;
    waitWithEvents(qMin(2000, ms));
    return true;
}

struct YardstickFigures
{
    double cpuSeconds = 0;
    double wallSeconds = 0;
    int frames = 0;
    // The time the frames were counted over, when not the wall time.
    double frameSeconds = 0;
};

// Decodes the four streams for `ms` once each has delivered; false when
// one did not come up.
template <typename Source>
bool runYardstick(int ms, YardstickFigures &figures)
{
    std::vector<std::unique_ptr<Source>> streams;
    if (!startAllDelivering(streams, ms))
        return false;
    int frames = 0;
    for (const auto &stream : streams)
        frames -= stream->frames();
    const double cpu = processCpuSeconds();
    QElapsedTimer wall;
    wall.start();
    waitWithEvents(ms);
    figures.cpuSeconds += processCpuSeconds() - cpu;
    figures.wallSeconds += double(wall.nsecsElapsed()) / 1e9;
    for (const auto &stream : streams)
        frames += stream->frames();
    figures.frames += frames;
    return true;
}

// One clock for the whole run.
const QElapsedTimer &benchClock()
{
    static const QElapsedTimer clock = [] {
        QElapsedTimer started;
        started.start();
        return started;
    }();
    return clock;
}

// The yardstick of the command line: FFmpeg's own program decoding each
// stream on one thread into its null muxer, as a user would measure it.
// Its processes' time is read from /proc, not from this process.
class FfmpegProgram
{
public:
    static QString path() { return QStandardPaths::findExecutable(QStringLiteral("ffmpeg")); }

    explicit FfmpegProgram(int index)
        : m_url(PreviewStreams::url(QLatin1String(kServerAddress), index))
    {
    }
    ~FfmpegProgram() { stop(); }

    void start()
    {
        m_process.setProcessChannelMode(QProcess::SeparateChannels);
        m_process.setStandardErrorFile(QProcess::nullDevice());
        QObject::connect(&m_process, &QProcess::readyReadStandardOutput, [this] { readProgress(); });
        m_process.start(path(), {QStringLiteral("-hide_banner"), QStringLiteral("-nostdin"), QStringLiteral("-nostats"),
                                 QStringLiteral("-loglevel"), QStringLiteral("error"), QStringLiteral("-progress"),
                                 QStringLiteral("pipe:1"), QStringLiteral("-stats_period"), QStringLiteral("0.1"),
                                 QStringLiteral("-threads"), QStringLiteral("1"),
                                 QStringLiteral("-rtsp_transport"), QStringLiteral("tcp"), QStringLiteral("-i"), m_url,
                                 QStringLiteral("-f"), QStringLiteral("null"), QStringLiteral("-")});
    }
    void stop()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.terminate();
        if (!m_process.waitForFinished(3000)) {
            m_process.kill();
            m_process.waitForFinished(3000);
        }
    }
    double cpuSeconds() const { return statCpuSeconds(QStringLiteral("/proc/%1/stat").arg(m_process.processId())); }
    // Frames decoded so far, as its progress report last said, and when
    // that report came (seconds on the bench's clock).
    int frames() const { return m_frames; }
    double reportedAt() const { return m_reportedAt; }

private:
    void readProgress()
    {
        m_pending += m_process.readAllStandardOutput();
        int end;
        while ((end = m_pending.indexOf('\n')) >= 0) {
            const QByteArray line = m_pending.left(end).trimmed();
            m_pending.remove(0, end + 1);
            if (line.startsWith("frame=")) {
                m_frames = line.mid(6).toInt();
                m_reportedAt = double(benchClock().nsecsElapsed()) / 1e9;
            }
        }
    }

    const QString m_url;
    QProcess m_process;
    QByteArray m_pending;
    int m_frames = 0;
    double m_reportedAt = 0;
};

// Runs the four programs for `ms` once each has reported frames; false when
// one did not come up.
bool runFfmpegYardstick(int ms, YardstickFigures &figures)
{
    std::vector<std::unique_ptr<FfmpegProgram>> programs;
    if (!startAllDelivering(programs, ms))
        return false;
    double cpu = 0;
    int frames = 0;
    double frameSeconds = 0;
    for (const auto &program : programs) {
        cpu -= program->cpuSeconds();
        frames -= program->frames();
        frameSeconds -= program->reportedAt();
    }
    QElapsedTimer wall;
    wall.start();
    waitWithEvents(ms);
    for (const auto &program : programs) {
        cpu += program->cpuSeconds();
        frames += program->frames();
        frameSeconds += program->reportedAt();
    }
    figures.cpuSeconds += cpu;
    figures.wallSeconds += double(wall.nsecsElapsed()) / 1e9;
    figures.frames += frames;
    // Per stream: the programs' times add up, as their frames do.
    figures.frameSeconds += frameSeconds / PreviewStreams::kCount;
    return true;
}

// Counts the distinct pictures a cell paints: the picture its slot handed
// out last, read at each paint of the cell's picture area (the placeholder
// the slot starts with, under the loading animation, does not count).
class ShownCounter : public QObject
{
public:
    ShownCounter(const PreviewFrameSlot &slot, QWidget *area)
        : m_slot(slot)
        , m_lastKey(slot.shownPicture.cacheKey())
    {
        area->installEventFilter(this);
    }
    int count = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            const qint64 key = m_slot.shownPicture.cacheKey();
            if (key != m_lastKey) {
                m_lastKey = key;
                ++count;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    const PreviewFrameSlot &m_slot;
    qint64 m_lastKey;
};

struct ConsoleFigures
{
    double cpuSeconds = 0;
    double decoderSeconds = 0;
    double guiSeconds = 0;
    double wallSeconds = 0;
    double shownPerCell[PreviewStreams::kCount] = {};
    double stoppedDecoderSeconds = 0;
    double stoppedWallSeconds = 0;
    qint64 restartLongestMs = 0;
    int restarts = 0;
};

bool runConsole(int ms, int restarts, ConsoleFigures &figures)
{
    CVideoPreviewWidget panel;
    panel.createItems();
    panel.resize(1100, 200);
    panel.show();
    const QSet<int> before = threadIds();
    auto *dialog = new CDlgPreviewCardSetUp;
    dialog->setPreviewPanel(&panel);
    dialog->setPanelShown(true);
    std::unique_ptr<ShownCounter> counters[PreviewStreams::kCount];
    for (int k = 0; k < PreviewStreams::kCount; ++k)
        counters[k].reset(new ShownCounter(dialog->shared().frameSlots.at(k), panel.items.at(k)->pictureArea()));
    auto allShown = [&] {
        for (int k = 0; k < PreviewStreams::kCount; ++k) {
            if (counters[k]->count == 0 || panel.items.at(k)->lastFrame.isNull())
                return false;
        }
        return true;
    };
    if (!waitWithEventsUntil(allShown)) {
        delete dialog;
        return false;
    }
    waitWithEvents(qMin(2000, ms));
    const QSet<int> decoders = threadIds() - before;
    const int gui = int(getpid());

    int shown[PreviewStreams::kCount];
    for (int k = 0; k < PreviewStreams::kCount; ++k)
        shown[k] = counters[k]->count;
    double cpu = processCpuSeconds();
    double decoderCpu = threadsCpuSeconds(decoders);
    const double guiCpu = threadCpuSeconds(gui);
    QElapsedTimer wall;
    wall.start();
    waitWithEvents(ms);
    figures.cpuSeconds = processCpuSeconds() - cpu;
    figures.decoderSeconds = threadsCpuSeconds(decoders) - decoderCpu;
    figures.guiSeconds = threadCpuSeconds(gui) - guiCpu;
    figures.wallSeconds = double(wall.nsecsElapsed()) / 1e9;
    for (int k = 0; k < PreviewStreams::kCount; ++k)
        figures.shownPerCell[k] = (counters[k]->count - shown[k]) / figures.wallSeconds;

    // The GUI thread does nothing at all: no tick runs, no event is seen.
    decoderCpu = threadsCpuSeconds(decoders);
    wall.restart();
    QThread::msleep(ulong(ms));
    figures.stoppedDecoderSeconds = threadsCpuSeconds(decoders) - decoderCpu;
    figures.stoppedWallSeconds = double(wall.nsecsElapsed()) / 1e9;
    waitWithEvents(500);

    // A restart joins the four streaming decoders on the GUI thread.
    for (int i = 0; i < restarts; ++i) {
        QElapsedTimer block;
        block.start();
        dialog->restartDecodeThreads(false);
        figures.restartLongestMs = qMax(figures.restartLongestMs, block.elapsed());
        for (const auto &counter : counters)
            counter->count = 0;
        if (!waitWithEventsUntil(allShown))
            break;
        ++figures.restarts;
    }

    for (auto &counter : counters)
        counter.reset();
    delete dialog;
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Q_INIT_RESOURCE(resources);
    const QStringList arguments = app.arguments().mid(1);
    const int seconds = arguments.isEmpty() ? 20 : qMax(1, arguments.first().toInt());
    QList<QSize> sizes;
    for (const QString &argument : arguments.mid(1)) {
        const QStringList parts = argument.split(QLatin1Char('x'));
        if (parts.size() == 2 && parts.at(0).toInt() > 100 && parts.at(1).toInt() > 100)
            sizes.append(QSize(parts.at(0).toInt(), parts.at(1).toInt()));
    }
    if (sizes.isEmpty())
        sizes = {QSize(1920, 1080), QSize(1280, 720)};
    const int restarts = seconds >= 5 ? 5 : 1;

    QTemporaryDir folder;
    appDir = folder.path();
    appDirNative = QDir::toNativeSeparators(appDir) + QDir::separator();
    QDir(appDir).mkpath(QStringLiteral("Project"));
    currentProjectPath = appDir + QStringLiteral("/Project/vjm0.VJM");
    storageDatabasePath = appDir + QStringLiteral("/Project/kelvor.vjm");
    logDirectory = appDir;
    {
        CDataBaseProject project(currentProjectPath);
        project.execBound(QStringLiteral("CREATE TABLE IF NOT EXISTS CPreviewCardIP (Index_ID INTEGER PRIMARY KEY, "
                                         "IP_Field VCHAR)"));
        project.execBound(QStringLiteral("INSERT INTO CPreviewCardIP (IP_Field) VALUES (?)"),
                          {QLatin1String(kServerAddress)});
        project.close();
    }
    if (!FfmpegRuntime::functions()) {
        std::fprintf(stderr, "FFmpeg does not load\n");
        return 1;
    }
    // The log lines of the decoders would cost more than the decoding.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});

    CBaseHost *host = CBaseHost::instance();
    host->deviceAlive = true;
    host->previewCardPresent = true;
    host->connected = true;
    linkConnected = true;

    const int ms = seconds * 1000;
    // FFmpeg's program is the bench's alone: the console never needs it.
    const bool withProgram = !FfmpegProgram::path().isEmpty();
    int failures = 0;
    for (const QSize &size : sizes) {
        QProcess server;
        if (!startServer(server, size.width(), size.height())) {
            std::fprintf(stderr, "%dx%d: the RTSP server did not start\n", size.width(), size.height());
            ++failures;
            continue;
        }
        YardstickFigures yardstick;
        YardstickFigures floor;
        YardstickFigures program;
        ConsoleFigures console;
        // Each yardstick half before the console and half after it, so
        // that a change of the machine's load between the sides shows on
        // both alike.
        bool programOk = withProgram;
        programOk = programOk && runFfmpegYardstick(ms / 2, program);
        bool ok = runYardstick<DecodeOnly>(ms / 2, yardstick) && runYardstick<DecodeAndKeep>(ms / 2, floor)
            && runConsole(ms, restarts, console) && runYardstick<DecodeAndKeep>(ms - ms / 2, floor)
            && runYardstick<DecodeOnly>(ms - ms / 2, yardstick);
        programOk = ok && programOk && runFfmpegYardstick(ms - ms / 2, program);
        stopServer(server);
        if (!ok) {
            std::fprintf(stderr, "%dx%d: the streams did not come up\n", size.width(), size.height());
            ++failures;
            continue;
        }
        const double yardstickCores = yardstick.cpuSeconds / yardstick.wallSeconds;
        const double consoleCores = console.cpuSeconds / console.wallSeconds;
        std::printf("streams: 4 x %dx%d %d fps H.264 over RTSP/TCP, %.1f s per side\n", size.width(),
                    size.height(), kFps, console.wallSeconds);
        std::printf("  yardstick cpu: %.3f cores (libavcodec decode only, one thread per stream, %.1f frames/s "
                    "per stream)\n",
                    yardstickCores, yardstick.frames / yardstick.wallSeconds / PreviewStreams::kCount);
        std::printf("  console cpu: %.3f cores (decoder threads %.3f, GUI thread %.3f)\n", consoleCores,
                    console.decoderSeconds / console.wallSeconds, console.guiSeconds / console.wallSeconds);
        std::printf("  ratio console / yardstick: %.2f\n", consoleCores / yardstickCores);
        const double floorCores = floor.cpuSeconds / floor.wallSeconds;
        std::printf("  floor cpu: %.3f cores (the yardstick plus what a decoder keeps of each frame: the "
                    "full-size RGB24 picture and its one copy; no hand-off, no GUI; %.1f frames/s per stream)\n",
                    floorCores, floor.frames / floor.wallSeconds / PreviewStreams::kCount);
        std::printf("  ratio floor / yardstick: %.2f, console / floor: %.2f\n", floorCores / yardstickCores,
                    consoleCores / floorCores);
        if (programOk) {
            const double programCores = program.cpuSeconds / program.wallSeconds;
            std::printf("  ffmpeg yardstick cpu: %.3f cores (ffmpeg -threads 1 per stream into its null muxer, "
                        "%.1f frames/s per stream)\n",
                        programCores,
                        program.frameSeconds > 0 ? program.frames / program.frameSeconds / PreviewStreams::kCount : 0.0);
            std::printf("  ratio console / ffmpeg yardstick: %.2f\n", consoleCores / programCores);
        } else {
            std::printf("  ffmpeg yardstick: unavailable (%s)\n",
                        withProgram ? "its streams did not come up" : "no ffmpeg program on the path");
        }
        std::printf("  shown per cell (distinct pictures/s):");
        for (double perCell : console.shownPerCell)
            std::printf(" %.1f", perCell);
        std::printf("\n");
        std::printf("  decoder threads with the GUI stopped: %.3f cores (%.3f with the GUI running)\n",
                    console.stoppedDecoderSeconds / console.stoppedWallSeconds,
                    console.decoderSeconds / console.wallSeconds);
        std::printf("  restart: longest GUI block %lld ms (%d restarts)\n",
                    static_cast<long long>(console.restartLongestMs), console.restarts);
        std::fflush(stdout);
    }
    host->connected = false;
    return failures == 0 ? 0 : 1;
}
