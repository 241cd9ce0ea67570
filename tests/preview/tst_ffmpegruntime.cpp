#include <QtTest>

#include "ffmpegruntime.h"

// FFmpeg is loaded on first need: a start that never opens a stream never
// maps its libraries (about 110 shared objects with their dependencies).
class TestFfmpegRuntime : public QObject
{
    Q_OBJECT

private slots:
    void librariesLoadOnFirstNeedOnly();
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

QTEST_GUILESS_MAIN(TestFfmpegRuntime)
#include "tst_ffmpegruntime.moc"
