#include <QtTest>

#include "cbasehost.h"
#include "ffmpegruntime.h"
#include "linkstate.h"
#include "mythread.h"
#include "previewstreams.h"

#include <QTemporaryFile>

#include <cstdio>
#include <mutex>
#include <unistd.h>

// FFmpeg is loaded on first need: a start that never opens a stream never
// maps its libraries (about 110 shared objects with their dependencies).
// Once loaded, its own messages go to the console's log, not to standard
// error.
class TestFfmpegRuntime : public QObject
{
    Q_OBJECT

private slots:
    void librariesLoadOnFirstNeedOnly();
    void messagesReachTheLogOnce_data();
    void messagesReachTheLogOnce();
    void missingStreamsLeaveStandardErrorEmpty();
};

namespace {

// Whether a library whose file name contains `name` is mapped into this process.
bool mapped(const char *name)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return false;
    return maps.readAll().contains(name);
}

// What the console's message handler would have been given.
QStringList g_logged;

std::mutex g_loggedLock;

void recordMessage(QtMsgType, const QMessageLogContext &, const QString &text)
{
    std::lock_guard<std::mutex> lock(g_loggedLock);
    g_logged.append(text);
}

// Qt's messages go to recordMessage while this lives.
struct MessageCapture
{
    MessageCapture()
        : previous(qInstallMessageHandler(recordMessage))
    {
        g_logged.clear();
    }
    ~MessageCapture() { qInstallMessageHandler(previous); }
    QtMessageHandler previous;
};

QStringList loggedFromFfmpeg()
{
    return g_logged.filter(QRegularExpression(QStringLiteral("^FFmpeg ")));
}

// Standard error of the whole process (FFmpeg writes to the descriptor, not
// through Qt) goes to a file while this lives.
class StandardErrorCapture
{
public:
    StandardErrorCapture()
    {
        if (!m_file.open())
            return;
        std::fflush(stderr);
        m_saved = ::dup(STDERR_FILENO);
        ::dup2(m_file.handle(), STDERR_FILENO);
    }
    ~StandardErrorCapture() { release(); }

    // Puts standard error back and returns what was written to it.
    QByteArray release()
    {
        if (m_saved >= 0) {
            std::fflush(stderr);
            ::dup2(m_saved, STDERR_FILENO);
            ::close(m_saved);
            m_saved = -1;
        }
        m_file.seek(0);
        return m_file.readAll();
    }

private:
    QTemporaryFile m_file;
    int m_saved = -1;
};

// A context of FFmpeg's kind: its first member points to its class.
struct NamedContext
{
    const AVClass *cls;
};

} // namespace

void TestFfmpegRuntime::librariesLoadOnFirstNeedOnly()
{
#ifndef Q_OS_LINUX
    QSKIP("reads the process's mappings from /proc");
#endif
    QVERIFY(!FfmpegRuntime::isLoaded());
    QVERIFY(!mapped("libavformat"));
    QVERIFY(!mapped("libavcodec"));

    const FfmpegRuntime::Functions *av = FfmpegRuntime::functions();
    QVERIFY(av);
    QVERIFY(FfmpegRuntime::isLoaded());
    QVERIFY(mapped("libavformat"));
    // The functions are FFmpeg's own: they answer.
    QCOMPARE(QByteArray(av->av_get_pix_fmt_name(AV_PIX_FMT_YUV420P)), QByteArray("yuv420p"));
    void *opaque = nullptr;
    int decoders = 0;
    while (const AVCodec *codec = av->av_codec_iterate(&opaque))
        decoders += av->av_codec_is_decoder(codec) ? 1 : 0;
    QVERIFY(decoders > 0);
    // Loaded once: later calls hand out the same table.
    QCOMPARE(FfmpegRuntime::functions(), av);
}

// Each message is sent twice, as a retried stream repeats it, the second
// time as `again` (the same pieces when empty); every row uses a kind of
// text of its own, since a kind once written stays written.
void TestFfmpegRuntime::messagesReachTheLogOnce_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QByteArray>("className");
    QTest::addColumn<QStringList>("pieces");
    QTest::addColumn<QStringList>("again");
    QTest::addColumn<QStringList>("logged");
    QTest::newRow("error") << AV_LOG_ERROR << QByteArray() << QStringList{"Connection refused\n"} << QStringList{}
                           << QStringList{"FFmpeg Connection refused"};
    QTest::newRow("fatal") << AV_LOG_FATAL << QByteArray() << QStringList{"out of memory\n"} << QStringList{}
                           << QStringList{"FFmpeg out of memory"};
    QTest::newRow("class named, not its address")
        << AV_LOG_ERROR << QByteArray("tcp") << QStringList{"Connection to tcp://127.0.0.1:6868 failed\n"}
        << QStringList{} << QStringList{"FFmpeg tcp: Connection to tcp://127.0.0.1:6868 failed"};
    QTest::newRow("line in pieces") << AV_LOG_ERROR << QByteArray() << QStringList{"method DESCRIBE ", "failed: 404\n"}
                                    << QStringList{} << QStringList{"FFmpeg method DESCRIBE failed: 404"};
    // A decoder that joined between two key frames, at every frame until
    // the next one: the first text stands for the rest.
    QTest::newRow("numbers differ: one kind")
        << AV_LOG_ERROR << QByteArray("h264") << QStringList{"concealing 1234 DC, 567 AC, 89 MV errors in P frame\n"}
        << QStringList{"concealing 7 DC, 12 AC, 3045 MV errors in P frame\n"}
        << QStringList{"FFmpeg h264: concealing 1234 DC, 567 AC, 89 MV errors in P frame"};
    QTest::newRow("numbers in pieces differ: one kind")
        << AV_LOG_ERROR << QByteArray("h264") << QStringList{"error while decoding MB 12 ", "34, bytestream -5\n"}
        << QStringList{"error while decoding MB 1", "19 7, bytestream -61\n"}
        << QStringList{"FFmpeg h264: error while decoding MB 12 34, bytestream -5"};
    QTest::newRow("words differ: two kinds")
        << AV_LOG_ERROR << QByteArray("h264") << QStringList{"concealing 5 DC, 5 AC, 5 MV errors in B frame\n"}
        << QStringList{"concealing 5 DC, 5 AC, 5 MV errors in I frame\n"}
        << QStringList{"FFmpeg h264: concealing 5 DC, 5 AC, 5 MV errors in B frame",
                       "FFmpeg h264: concealing 5 DC, 5 AC, 5 MV errors in I frame"};
    QTest::newRow("warning dropped") << AV_LOG_WARNING << QByteArray() << QStringList{"max delay reached\n"}
                                     << QStringList{} << QStringList{};
    QTest::newRow("info dropped") << AV_LOG_INFO << QByteArray() << QStringList{"RTP: missed 3 packets\n"}
                                  << QStringList{} << QStringList{};
}

void TestFfmpegRuntime::messagesReachTheLogOnce()
{
    QFETCH(int, level);
    QFETCH(QByteArray, className);
    QFETCH(QStringList, pieces);
    QFETCH(QStringList, again);
    QFETCH(QStringList, logged);
    QVERIFY(FfmpegRuntime::functions());
    // av_log is not among the console's functions: the library is loaded
    // already, this only looks it up.
    QLibrary util(QStringLiteral("libavutil"), LIBAVUTIL_VERSION_MAJOR);
    using Log = void (*)(void *, int, const char *, ...);
    const auto avLog = reinterpret_cast<Log>(util.resolve("av_log"));
    QVERIFY(avLog);

    AVClass namedClass{};
    namedClass.class_name = className.constData();
    // FFmpeg's own writer names the context through this.
    namedClass.item_name = [](void *context) { return (*static_cast<const AVClass *const *>(context))->class_name; };
    NamedContext context{&namedClass};
    MessageCapture messages;
    StandardErrorCapture standardError;
    for (const QStringList &sent : {pieces, again.isEmpty() ? pieces : again}) {
        for (const QString &piece : sent)
            avLog(className.isEmpty() ? nullptr : &context, level, "%s", piece.toUtf8().constData());
    }
    const QByteArray written = standardError.release();
    QCOMPARE(loggedFromFfmpeg(), logged);
    QCOMPARE(written, QByteArray());
}

// The four decoders retry a card that refuses every connection: FFmpeg's
// error for it reaches the log once, standard error nothing at all.
void TestFfmpegRuntime::missingStreamsLeaveStandardErrorEmpty()
{
    CBaseHost *host = CBaseHost::instance();
    host->deviceAlive = true;
    host->previewCardPresent = true;
    host->connected = true;
    linkConnected = true;
    PreviewDecodeShared shared;
    shared.panelShown = true;
    MessageCapture messages;
    StandardErrorCapture standardError;

    QList<MyThread *> decoders;
    for (int i = 0; i < PreviewStreams::kCount; ++i) {
        auto *decoder = new MyThread(shared, QStringLiteral("127.0.0.1"));
        decoder->streamName = PreviewStreams::streamName(i);
        decoder->start();
        decoders << decoder;
    }
    const auto everyDecoderTried = [&decoders](int attempts) {
        for (MyThread *decoder : qAsConst(decoders)) {
            if (decoder->attempts() < attempts)
                return false;
        }
        return true;
    };
    const bool tried = QTest::qWaitFor([&] { return everyDecoderTried(10); }, 60000);
    for (MyThread *decoder : qAsConst(decoders))
        decoder->requestStop();
    for (MyThread *decoder : qAsConst(decoders)) {
        decoder->wait();
        delete decoder;
    }
    const QByteArray written = standardError.release();
    host->deviceAlive = false;
    host->previewCardPresent = false;
    host->connected = false;
    linkConnected = false;

    QVERIFY(tried);
    QCOMPARE(written, QByteArray());
    QStringList fromFfmpeg = loggedFromFfmpeg();
    QVERIFY2(!fromFfmpeg.isEmpty(), qPrintable(g_logged.join(QLatin1Char('\n'))));
    QCOMPARE(fromFfmpeg.removeDuplicates(), 0);
    // The decoders' own line: once per stream, when it begins to fail.
    QCOMPARE(g_logged.filter(QRegularExpression(QStringLiteral("^Preview stream .* fails:"))).size(),
             PreviewStreams::kCount);
}

QTEST_GUILESS_MAIN(TestFfmpegRuntime)
#include "tst_ffmpegruntime.moc"
