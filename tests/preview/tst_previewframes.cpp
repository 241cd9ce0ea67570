// The preview's frame hand-off: decoded frames converted to RGB888 at their
// own size, and the slot between a decoder thread and the GUI tick, which
// neither side ever waits for.

#include "ffmpegruntime.h"
#include "mainwindowaccess.h"
#include "previewframeconverter.h"
#include "previewframeslot.h"

#include <QSignalSpy>
#include <QThread>
#include <QtTest>

#include <atomic>

extern "C" {
#include <libavutil/frame.h>
}

namespace {

// A planar 4:2:0 frame of one colour, as a decoder hands it out; its rows
// are padded as FFmpeg pads them.
struct YuvFrame
{
    AVFrame *frame = nullptr;

    YuvFrame(int width, int height, int y, int u, int v)
    {
        // The frame functions live in libavutil, which the runtime loads.
        QLibrary util(QStringLiteral("libavutil"), LIBAVUTIL_VERSION_MAJOR);
        auto alloc = reinterpret_cast<AVFrame *(*)()>(util.resolve("av_frame_alloc"));
        auto getBuffer = reinterpret_cast<int (*)(AVFrame *, int)>(util.resolve("av_frame_get_buffer"));
        frame = alloc();
        frame->width = width;
        frame->height = height;
        frame->format = AV_PIX_FMT_YUV420P;
        getBuffer(frame, 32);
        for (int row = 0; row < height; ++row)
            memset(frame->data[0] + row * frame->linesize[0], y, size_t(width));
        for (int row = 0; row < (height + 1) / 2; ++row) {
            memset(frame->data[1] + row * frame->linesize[1], u, size_t((width + 1) / 2));
            memset(frame->data[2] + row * frame->linesize[2], v, size_t((width + 1) / 2));
        }
    }
    ~YuvFrame()
    {
        QLibrary util(QStringLiteral("libavutil"), LIBAVUTIL_VERSION_MAJOR);
        auto release = reinterpret_cast<void (*)(AVFrame **)>(util.resolve("av_frame_free"));
        release(&frame);
    }
};

bool near(const QColor &a, const QColor &b, int tolerance = 12)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance
        && qAbs(a.blue() - b.blue()) <= tolerance;
}

} // namespace

class tst_PreviewFrames : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        Q_INIT_RESOURCE(resources);
        QVERIFY(FfmpegRuntime::functions());
    }
    void cleanup()
    {
        MainWindowAccess::setHelpShown(false);
        MainWindowAccess::setPointerOperationActive(false);
    }

    // A stream that changes size within one connection: each frame comes out
    // at its own size, never scaled into the buffer of the one before.
    void framesOfAnotherSizeRebuildTheConversion()
    {
        PreviewFrameConverter converter;
        QVERIFY(converter.prepare(322, 240, AV_PIX_FMT_YUV420P));
        const struct
        {
            int width, height, y, u, v;
            QColor colour;
        } frames[] = {{322, 240, 81, 90, 240, QColor(255, 0, 0)},
                      {640, 480, 145, 54, 34, QColor(0, 255, 0)},
                      {101, 101, 41, 240, 110, QColor(0, 0, 255)},
                      {322, 240, 235, 128, 128, QColor(255, 255, 255)}};
        for (const auto &f : frames) {
            YuvFrame frame(f.width, f.height, f.y, f.u, f.v);
            QVERIFY(converter.convert(frame.frame));
            const QImage &picture = converter.picture();
            QCOMPARE(picture.size(), QSize(f.width, f.height));
            QCOMPARE(picture.format(), QImage::Format_RGB888);
            // The last row too: a stride or a size off by one shows there.
            for (const QPoint &p : {QPoint(0, 0), QPoint(f.width - 1, f.height - 1), QPoint(f.width / 2, f.height / 2)})
                QVERIFY2(near(picture.pixelColor(p), f.colour),
                         qPrintable(QStringLiteral("%1x%2 at %3,%4: %5")
                                        .arg(f.width)
                                        .arg(f.height)
                                        .arg(p.x())
                                        .arg(p.y())
                                        .arg(picture.pixelColor(p).name())));
        }
    }

    // Each stored picture is handed out once; until it is taken the
    // decoder is told to drop its frames and a store is refused.
    void slotHandsOutEachLivePictureOnceAndNeverWaits()
    {
        PreviewFrameSlots frames;
        QSignalSpy stored(&frames, &PreviewFrameSlots::si_pictureStored);
        QImage red(16, 8, QImage::Format_RGB888);
        red.fill(Qt::red);
        QImage blue(16, 8, QImage::Format_RGB888);
        blue.fill(Qt::blue);

        // No live picture yet: the placeholder stays and nothing is served.
        frames.putFrame(red, QStringLiteral("stream2"));
        QVERIFY(frames.takeFrame(0).isNull());
        QVERIFY(!frames.at(0).picture.isNull()); // the drawn placeholder
        QCOMPARE(stored.count(), 0);

        frames.at(0).frameReady = true;
        QVERIFY(frames.wantsFrame(0));
        frames.putFrame(red, QStringLiteral("stream2"));
        QCOMPARE(stored.count(), 1);
        QCOMPARE(stored.last().first().toInt(), 0);
        // Not taken yet: the next frame is not wanted, and not stored.
        QVERIFY(!frames.wantsFrame(0));
        frames.putFrame(blue, QStringLiteral("stream2"));
        QCOMPARE(stored.count(), 1);
        red.fill(Qt::green); // the decoder reuses its picture
        const QImage taken = frames.takeFrame(0);
        QCOMPARE(taken.pixelColor(0, 0), QColor(Qt::red));
        // Shared with the slot, not copied: both hold the same pixels.
        QCOMPARE(taken.cacheKey(), frames.at(0).shownPicture.cacheKey());
        QCOMPARE(taken.constBits(), frames.at(0).picture.constBits());
        // Handed out once: nothing new until the next store.
        QVERIFY(frames.takeFrame(0).isNull());
        QVERIFY(frames.wantsFrame(0));

        // The GUI side holds the slot: the new picture is dropped.
        frames.at(0).lock.lock();
        frames.putFrame(blue, QStringLiteral("stream2"));
        QCOMPARE(stored.count(), 1);
        frames.at(0).lock.unlock();
        QVERIFY(frames.takeFrame(0).isNull());

        // The decoder holds it: the GUI side skips the slot and finds the
        // picture on its next try.
        frames.putFrame(blue, QStringLiteral("stream2"));
        QCOMPARE(stored.count(), 2);
        frames.at(0).lock.lock();
        QVERIFY(frames.takeFrame(0).isNull());
        frames.at(0).lock.unlock();
        QCOMPARE(frames.takeFrame(0), blue);

        // Help shown or the preview paused: nothing is stored.
        MainWindowAccess::setHelpShown(true);
        frames.putFrame(red, QStringLiteral("stream2"));
        MainWindowAccess::setHelpShown(false);
        MainWindowAccess::setPointerOperationActive(true);
        frames.putFrame(red, QStringLiteral("stream2"));
        MainWindowAccess::setPointerOperationActive(false);
        QCOMPARE(stored.count(), 2);
        QVERIFY(frames.takeFrame(0).isNull());

        // A stream that stops leaves no picture behind to hand out later.
        frames.putFrame(red, QStringLiteral("stream2"));
        frames.streamStopped(0);
        QVERIFY(frames.takeFrame(0).isNull());
        frames.at(0).frameReady = true;
        QVERIFY(frames.wantsFrame(0));
        QVERIFY(frames.takeFrame(0).isNull());

        // Stream names map to their slots: stream1 is the fourth.
        frames.at(3).frameReady = true;
        frames.putFrame(blue, QStringLiteral("stream1"));
        QCOMPARE(stored.last().first().toInt(), 3);
        QCOMPARE(frames.takeFrame(3), blue);
    }

    // The slot writes its copies into buffers no picture uses any more:
    // never into one still on show (or held by anyone), and a picture
    // outlives its slot with its pixels intact.
    void storedPicturesReuseOnlyBuffersNoOneHolds()
    {
        QImage taken[3];
        QImage small;
        {
            PreviewFrameSlots frames;
            frames.at(0).frameReady = true;
            const auto store = [&frames](QColor colour, QSize size = QSize(64, 36)) {
                QImage picture(size, QImage::Format_RGB888);
                picture.fill(colour);
                frames.putFrame(picture, QStringLiteral("stream2"));
                return frames.takeFrame(0);
            };
            taken[0] = store(Qt::red);
            taken[1] = store(Qt::green);
            // Both are held: a third buffer, the first two untouched.
            taken[2] = store(Qt::blue);
            QCOMPARE(taken[0].pixelColor(63, 35), QColor(Qt::red));
            QCOMPARE(taken[1].pixelColor(63, 35), QColor(Qt::green));
            QVERIFY(taken[0].constBits() != taken[1].constBits() && taken[1].constBits() != taken[2].constBits()
                    && taken[0].constBits() != taken[2].constBits());
            // All three held and the slot keeps no more: a copy of its own.
            const QImage fourth = store(Qt::yellow);
            QCOMPARE(fourth.pixelColor(0, 0), QColor(Qt::yellow));
            for (const QImage &picture : taken)
                QVERIFY(fourth.constBits() != picture.constBits());

            // Let go of the first (the slot itself moved on to the fourth):
            // its pixels are written again, as a picture of its own.
            const uchar *const firstPixels = taken[0].constBits();
            const qint64 firstKey = taken[0].cacheKey();
            taken[0] = QImage();
            const QImage again = store(Qt::cyan);
            QCOMPARE(again.constBits(), firstPixels);
            QVERIFY(again.cacheKey() != firstKey);
            QCOMPARE(again.pixelColor(63, 35), QColor(Qt::cyan));
            QCOMPARE(taken[1].pixelColor(0, 0), QColor(Qt::green));

            // Another size: new buffers, and the pictures of the old one
            // keep theirs.
            small = store(Qt::magenta, QSize(32, 18));
            QCOMPARE(small.size(), QSize(32, 18));
            QCOMPARE(small.pixelColor(31, 17), QColor(Qt::magenta));

            // A stream that stops lets go of its buffers, not of the
            // pictures on show.
            frames.streamStopped(0);
            QCOMPARE(small.pixelColor(31, 17), QColor(Qt::magenta));
            frames.at(0).frameReady = true;
            QCOMPARE(store(Qt::darkRed).pixelColor(0, 0), QColor(Qt::darkRed));
            QCOMPARE(small.pixelColor(0, 0), QColor(Qt::magenta));
        }
        // The slots are gone; the pictures taken from them are not.
        QCOMPARE(taken[1].pixelColor(63, 35), QColor(Qt::green));
        QCOMPARE(taken[2].pixelColor(63, 35), QColor(Qt::blue));
        QCOMPARE(small.pixelColor(0, 0), QColor(Qt::magenta));
    }

    // A decoder thread storing while the GUI side takes: no wait, no tear
    // (every picture taken is one whole picture), clean under ThreadSanitizer.
    void handOffAcrossThreads()
    {
        PreviewFrameSlots frames;
        frames.at(1).frameReady = true;
        std::atomic<bool> done{false};
        std::atomic<int> taken{0};
        // The writer goes on until the reader has had its share: on a busy
        // machine 2000 stores can pass before the reader runs at all.
        QThread *writer = QThread::create([&] {
            QImage picture(64, 48, QImage::Format_RGB888);
            for (int i = 0; i < 2000 || (taken < 20 && i < 2000000); ++i) {
                picture.fill(QColor(i % 256, 0, 0));
                frames.putFrame(picture, QStringLiteral("stream3"));
            }
            done = true;
        });
        writer->start();
        while (!done) {
            const QImage picture = frames.takeFrame(1);
            if (picture.isNull() || picture.size() != QSize(64, 48))
                continue;
            ++taken;
            QCOMPARE(picture.pixelColor(63, 47), picture.pixelColor(0, 0));
        }
        writer->wait();
        delete writer;
        QVERIFY(taken > 0);
    }

    // Pictures go to the GUI thread as they are stored: every arrival finds
    // its picture waiting, whole, and each is taken once; a GUI that is
    // late costs the decoder stores, never a wait.
    void arrivalsReachTheGuiThreadOncePerPicture()
    {
        PreviewFrameSlots frames;
        frames.at(2).frameReady = true;
        std::atomic<int> offered{0};
        std::atomic<int> stored{0};
        int arrivals = 0;
        int empty = 0;
        QObject gui;
        connect(&frames, &PreviewFrameSlots::si_pictureStored, &gui, [&](int index) {
            ++arrivals;
            const QImage picture = frames.takeFrame(index);
            if (picture.isNull() || index != 2 || picture.pixelColor(31, 23) != picture.pixelColor(0, 0))
                ++empty;
        }, Qt::QueuedConnection);
        connect(&frames, &PreviewFrameSlots::si_pictureStored, &gui, [&] { ++stored; }, Qt::DirectConnection);
        std::atomic<bool> stop{false};
        QThread *decoder = QThread::create([&] {
            QImage picture(32, 24, QImage::Format_RGB888);
            for (int i = 0; !stop; ++i) {
                picture.fill(QColor(0, i % 256, 0));
                frames.putFrame(picture, QStringLiteral("stream4"));
                ++offered;
                QThread::yieldCurrentThread();
            }
        });
        decoder->start();
        QTRY_VERIFY_WITH_TIMEOUT(arrivals >= 50, 30000);
        stop = true;
        decoder->wait();
        delete decoder;
        QCoreApplication::processEvents();
        QCOMPARE(empty, 0);
        QCOMPARE(arrivals, stored.load());
        // Between the GUI thread's turns the decoder went on offering.
        QVERIFY(offered > stored);
    }
};

QTEST_MAIN(tst_PreviewFrames)
#include "tst_previewframes.moc"
