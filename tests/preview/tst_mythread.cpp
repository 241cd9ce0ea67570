// The preview decoders against Debian's GStreamer RTSP server on loopback:
// their gates, TCP-interleaved sessions, the decoded colour bars in the
// slot, the size floor and how they stop.

#include "cbasehost.h"
#include "linkstate.h"
#include "mainwindowaccess.h"
#include "mythread.h"
#include "previewstreams.h"
#include "rtsptestserver.h"

#include <QTcpServer>
#include <QtTest>

#include <memory>

namespace {

// The seven 100 % bars the server draws, left to right.
const QColor kBars[] = {QColor(255, 255, 255), QColor(255, 255, 0), QColor(0, 255, 255), QColor(0, 255, 0),
                        QColor(255, 0, 255),   QColor(255, 0, 0),   QColor(0, 0, 255)};

} // namespace

class tst_MyThread : public QObject
{
    Q_OBJECT

private:
    PreviewDecodeShared shared;
    QList<MyThread *> decoders;

    // The device answers, the link is up, a preview card is present and the
    // panel the decoders feed is up.
    void openGates(bool open)
    {
        CBaseHost *host = CBaseHost::instance();
        host->deviceAlive = open;
        host->previewCardPresent = open;
        host->connected = open;
        linkConnected = open;
        shared.panelShown = open;
    }

    void startDecoders(const QString &cardIP = QLatin1String(RtspTestServer::kAddress))
    {
        for (int i = 0; i < PreviewStreams::kCount; ++i) {
            auto *decoder = new MyThread(shared, cardIP);
            decoder->streamName = PreviewStreams::streamName(i);
            decoder->start();
            decoders << decoder;
        }
    }

    void stopDecoders()
    {
        for (MyThread *decoder : decoders)
            decoder->requestStop();
        for (MyThread *decoder : decoders) {
            decoder->wait();
            delete decoder;
        }
        decoders.clear();
    }

private slots:
    void initTestCase() { Q_INIT_RESOURCE(resources); }
    void cleanup()
    {
        stopDecoders();
        openGates(false);
        shared.linkLost = false;
        MainWindowAccess::setPreviewLive(false);
        MainWindowAccess::setHelpShown(false);
        for (int i = 0; i < 4; ++i)
            shared.frameSlots.streamStopped(i);
    }

    // Nothing is pulled until the device answers, the link is up, a
    // preview card is present and the panel is up; then one TCP-interleaved
    // session per stream, and the bars arrive whole in slot 0 (322 pixels:
    // rows padded, so a wrong stride would shear them).
    void gatedSessionsDeliverTheColourBars()
    {
        RtspTestServer server;
        QVERIFY(server.start(322, 240));
        startDecoders();
        QTest::qWait(600);
        QVERIFY2(server.totalSessions() == 0, qPrintable(server.setupsText()));
        openGates(true);
        shared.panelShown = false;
        QTest::qWait(600);
        QVERIFY2(server.totalSessions() == 0, qPrintable(server.setupsText()));

        shared.panelShown = true;
        // At least one session per stream: a busy machine may time an open
        // out, and the decoder rightly opens its stream again.
        QVERIFY2(QTest::qWaitFor([&] { return server.everyStreamSetUpSince(); }, 60000),
                 qPrintable(server.setupsText()));
        for (const QString &setup : server.setups())
            QVERIFY2(setup.contains(QLatin1String("RTP/AVP/TCP")) && setup.contains(QLatin1String("interleaved")),
                     qPrintable(setup));

        // Each picture is handed out once: taken inside the wait, not again.
        QImage picture;
        QVERIFY(QTest::qWaitFor([&] { return !(picture = shared.frameSlots.takeFrame(0)).isNull(); }, 60000));
        QVERIFY(MainWindowAccess::previewLive());
        QCOMPARE(picture.size(), QSize(322, 240));
        for (int row : {10, 120, 229}) {
            for (int bar = 0; bar < 7; ++bar) {
                const int x = (2 * bar + 1) * 322 / 14;
                const QColor seen = picture.pixelColor(x, row);
                const QColor &want = kBars[bar];
                QVERIFY2(qAbs(seen.red() - want.red()) < 40 && qAbs(seen.green() - want.green()) < 40
                             && qAbs(seen.blue() - want.blue()) < 40,
                         qPrintable(QStringLiteral("bar %1 row %2: %3").arg(bar).arg(row).arg(seen.name())));
            }
        }
        QVERIFY(!shared.linkLost);
    }

    // Nobody takes the slot's picture: the decoder goes on decoding (and
    // so keeps its stream) but converts and stores nothing more until the
    // picture is taken; then the next frame goes in.
    void untakenSlotCostsTheDecodingAlone()
    {
        RtspTestServer server;
        QVERIFY(server.start(322, 240));
        openGates(true);
        startDecoders();
        MyThread *decoder = decoders.first();
        PreviewFrameSlot &slot = shared.frameSlots.at(0);
        QTRY_VERIFY_WITH_TIMEOUT(slot.pictureWaiting, 30000);
        const int converted = decoder->framesConverted();
        const qint64 stored = slot.picture.cacheKey();
        QCOMPARE(converted, 1);
        const int decoded = decoder->framesDecoded();
        QTRY_VERIFY_WITH_TIMEOUT(decoder->framesDecoded() >= decoded + 25, 60000);
        QCOMPARE(decoder->framesConverted(), converted);
        QCOMPARE(slot.picture.cacheKey(), stored);

        QCOMPARE(shared.frameSlots.takeFrame(0).cacheKey(), stored);
        QTRY_VERIFY_WITH_TIMEOUT(slot.pictureWaiting, 60000);
        QCOMPARE(decoder->framesConverted(), converted + 1);
        QVERIFY(slot.picture.cacheKey() != stored);
    }

    // A stop seen in the decode loop ends it as a lost link would: the flag
    // is raised and the live mark cleared.
    void stopInsideTheDecodeLoopRaisesLinkLost()
    {
        RtspTestServer server;
        QVERIFY(server.start(322, 240));
        openGates(true);
        startDecoders();
        QTRY_VERIFY_WITH_TIMEOUT(MainWindowAccess::previewLive(), 60000);
        stopDecoders();
        QVERIFY(shared.linkLost);
        QVERIFY(!MainWindowAccess::previewLive());
        for (int i = 0; i < 4; ++i)
            QVERIFY(!shared.frameSlots.at(i).frameReady);
    }

    // The panel taken down mid-stream: the decoders let their streams go
    // without calling it a lost link, and pull again once it is back.
    void panelTakenDownLetsTheStreamsGo()
    {
        RtspTestServer server;
        QVERIFY(server.start(322, 240));
        openGates(true);
        startDecoders();
        const auto allSlots = [this](bool ready) {
            for (int i = 0; i < PreviewStreams::kCount; ++i) {
                if (shared.frameSlots.at(i).frameReady != ready)
                    return false;
            }
            return true;
        };
        QTRY_VERIFY_WITH_TIMEOUT(allSlots(true), 60000);
        // A busy machine may have opened a stream more than once.
        const QVector<int> sessions = server.sessionCounts();
        QVERIFY2(server.everyStreamSetUpSince(), qPrintable(server.setupsText()));

        shared.panelShown = false;
        QTRY_VERIFY_WITH_TIMEOUT(allSlots(false), 60000);
        QTest::qWait(500);
        QVERIFY(!shared.linkLost);
        QVERIFY2(server.sessionCounts() == sessions, qPrintable(server.setupsText()));

        // Back up: every stream is opened anew.
        shared.panelShown = true;
        QVERIFY2(QTest::qWaitFor([&] { return server.everyStreamSetUpSince(sessions); }, 60000),
                 qPrintable(server.setupsText()));
        QTRY_VERIFY_WITH_TIMEOUT(shared.frameSlots.at(0).frameReady, 60000);
        for (MyThread *decoder : qAsConst(decoders))
            QTRY_VERIFY_WITH_TIMEOUT(decoder->decodeLoopsEntered() >= 2, 60000);
    }

    // The gates stay closed: the stop finds the decoders waiting, and they
    // end from there, without an attempt and without raising linkLost.
    void stopWhileWaitingLeavesLinkLostClear()
    {
        startDecoders();
        QTest::qWait(150);
        const QList<MyThread *> stopped = decoders;
        for (MyThread *decoder : stopped)
            decoder->requestStop();
        for (MyThread *decoder : stopped)
            QVERIFY(decoder->wait());
        for (MyThread *decoder : stopped) {
            QCOMPARE(decoder->attempts(), 0);
            QCOMPARE(decoder->lastOpenEnd(), MyThread::OpenEnd::None);
        }
        QVERIFY(!shared.linkLost);
    }

    // A peer that accepts and never answers holds the open: the stop cuts
    // it short instead of waiting for its time-out.
    void stopAgainstASilentPortCutsTheOpenShort()
    {
        QTcpServer silent;
        QVERIFY(silent.listen(QHostAddress(QLatin1String(RtspTestServer::kAddress)), RtspTestServer::kPreviewPort));
        openGates(true);
        startDecoders();
        // Every decoder is connected and waits for an answer.
        int connections = 0;
        const auto allConnected = [&] {
            while (silent.nextPendingConnection())
                ++connections;
            return connections >= PreviewStreams::kCount;
        };
        QTRY_VERIFY_WITH_TIMEOUT(allConnected(), 60000);
        const QList<MyThread *> stopped = decoders;
        for (MyThread *decoder : stopped)
            decoder->requestStop();
        for (MyThread *decoder : stopped)
            QVERIFY(decoder->wait());
        for (MyThread *decoder : stopped)
            QCOMPARE(decoder->lastOpenEnd(), MyThread::OpenEnd::CutByStop);
    }

    // 100 pixels wide is no preview: it is opened again and again, never
    // decoded.
    void streamsOfAHundredPixelsAreNeverDecoded()
    {
        RtspTestServer server;
        QVERIFY(server.start(100, 576));
        openGates(true);
        startDecoders();
        QTRY_VERIFY_WITH_TIMEOUT(decoders.first()->attempts() >= 2, 60000);
        for (MyThread *decoder : qAsConst(decoders))
            QCOMPARE(decoder->decodeLoopsEntered(), 0);
        QVERIFY(shared.frameSlots.takeFrame(0).isNull());
        QVERIFY(!MainWindowAccess::previewLive());
    }

    // With the help navigator shown, frames are decoded but go nowhere.
    void helpShownKeepsThePicturesBack()
    {
        RtspTestServer server;
        QVERIFY(server.start(322, 240));
        MainWindowAccess::setHelpShown(true);
        openGates(true);
        startDecoders();
        QTRY_VERIFY_WITH_TIMEOUT(decoders.first()->decodeLoopsEntered() >= 1, 60000);
        QTest::qWait(1000);
        QVERIFY(!MainWindowAccess::previewLive());
        QVERIFY(shared.frameSlots.takeFrame(0).isNull());
    }
};

QTEST_MAIN(tst_MyThread)
#include "tst_mythread.moc"
