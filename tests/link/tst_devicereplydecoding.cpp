/*
 * Tests that CReplyDecoder raises the same signals through CReplyEffects and CReplyRelay however a
 * device stream is cut and wherever it sits in the ring buffer. DecodingChain joins one decoder to
 * both receivers and records their signals. Its decode copies each piece in and parses it, then
 * delivers posted events so queued effects are recorded before take. Further cases check the order
 * of effects against the shared CBaseHost tables, EDID frames relayed to a TCP client, and the
 * analysis thread delivering its relay's signals in the GUI thread.
 */
#include <QHostAddress>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

#include "cbasehost.h"
#include "creplydecoder.h"
#include "creplyeffects.h"
#include "creplyrelay.h"
#include "ctcpedidserver.h"
#include "cthreadanalysisdata.h"
#include "gatewaytables.h"
#include "signalrecorder.h"

namespace {

// A decoder with the GUI-thread receivers of these reply families, as the
// analysis thread wires them.
struct DecodingChain
{
    // Members are built in declaration order, so effects already exists when relay is given its
    // address.
    DecodingChain()
        : relay(&effects)
    {
        effects.attach(&decoder);
        relay.attach(&decoder);
        recorder.watch(&effects);
        recorder.watch(&relay);
    }

    // Feeds the pieces, one parse pass after each, then delivers the queued effects.
    QStringList decode(const QList<QByteArray> &pieces)
    {
        // Parsing after each piece makes the decoder deal with a half reply at every cut.
        for (const QByteArray &piece : pieces) {
            decoder.copyIn(piece.constData(), piece.size());
            decoder.parseReceivedData();
        }
        QCoreApplication::sendPostedEvents();
        return recorder.take();
    }

    CReplyDecoder decoder;
    CReplyEffects effects;
    CReplyRelay relay;
    SignalRecorder recorder;
};

QByteArray edidFrame300()
{
    // A 12-byte start tag, data up to 290 bytes, then the 10-byte end marker: 300 bytes, as
    // checked below.
    QByteArray frame("<EDID Start/");
    for (int i = 0; frame.size() < 290; ++i)
        frame.append(char((i * 53 + 7) % 256)); // binary: zero bytes, "<", ">", "/" among them
    return frame + "/EDID End>";
}

} // namespace

class TestDeviceReplyDecoding : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void repliesDecodeTheSameInAnyPieces_data();
    void repliesDecodeTheSameInAnyPieces();
    void effectsFollowTheReplyOrder();
    void edidFrameInThreePiecesReachesTheRelayClient();
    void analysisThreadCarriesTheseRepliesToItsRelay();
};

void TestDeviceReplyDecoding::init()
{
    // resetGateway runs before every case, and before every split below, so each decode starts
    // from the same gateway state.
    resetGateway();
}

void TestDeviceReplyDecoding::repliesDecodeTheSameInAnyPieces_data()
{
    QTest::addColumn<QByteArray>("stream");
    QTest::addColumn<QStringList>("raised");

    QTest::newRow("port") << QByteArray("<SPORT:6666>") << QStringList{"si_updateDlgIPSettingPort(0, 6666)"};
    QTest::newRow("address") << QByteArray("<SIPR:192.168.1.100>")
                             << QStringList{"si_updateDlgIPSettingNetIP(0, 192.168.1.100)"};
    QTest::newRow("input card address") << QByteArray("<LocalSIPR192,168,0,2>")
                                        << QStringList{"si_updateDlgIpCardSettingLocalIp(192.168.0.2)"};
    QTest::newRow("mac, decimal") << QByteArray("<SHAR:0.17.34.51.68.85>")
                                  << QStringList{"si_updateDlgIPSettingNetHardwareMac(0, 00:11:22:33:44:55)"};
    QTest::newRow("mac, hexadecimal") << QByteArray("<SHAR:00:11:22:33:44:55>")
                                      << QStringList{"si_updateDlgIPSettingNetHardwareMac(0, 00:11:22:33:44:55)"};
    QTest::newRow("input text colour") << QByteArray("<#Color255,0,128>") << QStringList{"si_InitRGB(255, 0, 128)"};
    QTest::newRow("caption background") << QByteArray("<^TitleBackColor:10,20,30>")
                                        << QStringList{"si_updateTitileBackColor(10, 20, 30)"};
    QTest::newRow("subtitle speed") << QByteArray("<^TitleSpeed: 7>") << QStringList{"si_updateTitileSpeed(7)"};
    // The expected values show out-of-range counts brought into range: 20 rows become 18 and 0
    // columns become 1.
    QTest::newRow("rows clamped") << QByteArray("<VIR1,20,0>")
                                  << QStringList{"si_screenGroupParseReply(<VIR1,20,0>)",
                                                 "si_updateRealRowAndColumn(1, 18, 1)"};
    QTest::newRow("logical rows clamped") << QByteArray("<LOGICVIR2,0,17>")
                                          << QStringList{"si_updateChildScreenSize(2, 120, 1080)",
                                                         "si_updateRowAndColumn(2, 1, 16)"};
    QTest::newRow("margin") << QByteArray("<MARGINH1,20>") << QStringList{"si_setScreenMarginPix(0, 20, -1)"};
    QTest::newRow("lcd size") << QByteArray("<SIZE1,0,5000>")
                              << QStringList{"si_screenGroupParseReply(<SIZE1,0,5000>)",
                                             "si_spliceParseBaseMapReply(<SIZE1,0,5000>)",
                                             "si_updateChildScreenSize(1, 800, 4096)",
                                             "si_updateRealChildScreenSize(1, 800, 4096, 0, 0, [], [])"};
    QTest::newRow("led widths") << QByteArray("<SIZE_X2,1920,0,5000>")
                                << QStringList{"si_screenGroupParseReply(<SIZE_X2,1920,0,5000>)",
                                               "si_spliceParseBaseMapReply(<SIZE_X2,1920,0,5000>)",
                                               "si_updateChildScreenSize(2, 7936, 1080)",
                                               "si_updateRealChildScreenSize(2, 7936, 1080, 1, 0, [1920,1920,4096], [])"};
    QTest::newRow("cell map") << QByteArray("<MAP1,3,12>")
                              << QStringList{"si_setOutputNumber(1, 3, 12)", "si_spliceParseBaseMapReply(<MAP1,3,12>)"};
    QTest::newRow("video echo") << QByteArray("V:3->12;") << QStringList{"si_updateOutInterface(3, 12)"};
    QTest::newRow("audio echo") << QByteArray("A:1->2;") << QStringList{"si_updateOutInterfaceAudio(1, 2)"};
    // A negative input number raises nothing.
    QTest::newRow("audio echo, negative input") << QByteArray("A:-1->2;") << QStringList{};
    QTest::newRow("window state") << QByteArray("<OPEN1,2,3,4,0,0,960,540>")
                                  << QStringList{"si_updateSliceStatus([1|2|3|4|0|0|960|540])"};
    QTest::newRow("plan save") << QByteArray("<PJStatus2:5,6,7>")
                               << QStringList{"si_updatePlanJointDevSaveStatus(2, [5|6|7])"};
    QTest::newRow("show array, then the rows behind it") << QByteArray("<EchoArray1,,2>\r\n<FREQ3,60>")
                                                         << QStringList{"si_updateScreenWallArray([1|2])",
                                                                        "si_updateWallRefrenshRate(3, 60)"};
    // Each malformed reply in this stream raises nothing; only the port reply after them does.
    QTest::newRow("refused replies, the next one decoded")
        << QByteArray("<VIR6,2,2><SHAR:256.0.0.0.0.0><MAP0,1,1><PJStatus9:1><MARGINH8,5><SIZE_X1," + QByteArray("9,").repeated(16) + "9>"
                      "<SPORT:6666>")
        << QStringList{"si_updateDlgIPSettingPort(0, 6666)"};
    // Unterminated replies are dropped when a new "<" begins, so only the last, complete reply is
    // decoded.
    QTest::newRow("broken replies give way") << QByteArray("<SIPR:1.1<#Color1,<^TitleColor: 1,2,3>")
                                             << QStringList{"si_updateTitileColor(1, 2, 3)"};
}

// Cut at every byte and placed across the end of the ring, a stream
// raises the same effects as when it arrives whole.
void TestDeviceReplyDecoding::repliesDecodeTheSameInAnyPieces()
{
    QFETCH(QByteArray, stream);
    QFETCH(QStringList, raised);
    raised.sort();

    {
        DecodingChain chain;
        QCOMPARE(chain.decode({stream}), raised);
        QCOMPARE(chain.decoder.unreadCount(), 0);
    }
    // Each cut point is tried with three ring positions. For a 12-byte stream cut at 4, the stream
    // starts 4, 10 and 3 bytes before the end of the ring: cut exactly at the wrap, wrapped
    // partway through the second piece, and wrapped early in the first.
    for (int split = 1; split < stream.size(); ++split) {
        for (int beforeEnd : {split, stream.size() - split / 2, 3}) {
            resetGateway();
            DecodingChain chain;
            // Clearing to this offset places the stream beforeEnd bytes before the end of the
            // ring, as the comment above the test describes.
            chain.decoder.clear(kReplyRingSize - beforeEnd);
            const QStringList got = chain.decode({stream.left(split), stream.mid(split)});
            QVERIFY2(got == raised, qPrintable(QStringLiteral("split %1, %2 bytes before the end: %3")
                                                   .arg(split).arg(beforeEnd).arg(got.join("; "))));
            // An unread count of zero means every byte was consumed, with no leftovers kept for a
            // later pass.
            QCOMPARE(chain.decoder.unreadCount(), 0);
        }
    }
}

void TestDeviceReplyDecoding::effectsFollowTheReplyOrder()
{
    DecodingChain chain;
    QStringList order;
    connect(&chain.relay, &CReplyRelay::si_spliceParseBaseMapReply, [&](const QString &text) { order << text; });
    // Reading the table inside the handler shows its contents when the signal arrives.
    connect(&chain.effects, &CReplyEffects::si_setOutputNumber, [&](int wall, int cell, int output) {
        order << QStringLiteral("output %1 %2 %3 (table %4)")
                     .arg(wall).arg(cell).arg(output).arg(CBaseHost::instance()->mappedOutput[0]);
    });
    connect(&chain.effects, &CReplyEffects::si_updateDlgIPSettingPort, [&](NetInfoType, const QString &port) {
        order << "port " + port;
    });
    connect(&chain.relay, &CReplyRelay::si_updateOutInterface, [&](int in, int out) {
        order << QStringLiteral("switch %1->%2").arg(in).arg(out);
    });
    connect(&chain.relay, &CReplyRelay::si_updateTitileOpen, [&] { order << "title on"; });
    chain.decode({"<MAP1,3,12><SPORT:6666>V:3->12;<^TitleOpen01<MAP1,4,13>"});
    // The first MAP sees table 0 and the second sees 12, the first MAP's output, so each MAP's
    // table update lands after its signal and before the next reply. The relay's raw text for a
    // MAP comes before its effect.
    QCOMPARE(order, (QStringList{"<MAP1,3,12>", "output 1 3 12 (table 0)", "port 6666", "switch 3->12", "title on",
                                 "<MAP1,4,13>", "output 1 4 13 (table 12)"}));
    QCOMPARE(CBaseHost::instance()->mappedCell[0], 4);
    QCOMPARE(CBaseHost::instance()->mappedOutput[0], 13);
}

void TestDeviceReplyDecoding::edidFrameInThreePiecesReachesTheRelayClient()
{
    CTcpEDIDServer server;
    server.setListenPort(0);
    QVERIFY(server.startListening());
    QTcpSocket client;
    client.connectToHost(QHostAddress::LocalHost, server.serverPort());
    QVERIFY(client.waitForConnected(3000));
    QTRY_VERIFY_WITH_TIMEOUT(server.currentClient(), 30000);

    const QByteArray frame = edidFrame300();
    QCOMPARE(frame.size(), 300);
    // The same client serves both passes; the second puts the frame across the end of the ring,
    // 150 bytes before it.
    for (int beforeEnd : {0, 150}) {
        DecodingChain chain;
        chain.relay.setEdidServer(&server);
        if (beforeEnd > 0)
            chain.decoder.clear(kReplyRingSize - beforeEnd);
        chain.decode({frame.left(100), frame.mid(100, 100)});
        // After 200 of 300 bytes the decoder consumes nothing and keeps the partial frame for the
        // next pass.
        QCOMPARE(chain.decoder.unreadCount(), 200); // waiting at the frame's start
        // The heartbeat after the frame is consumed too, which the unread count of zero below
        // shows.
        chain.decode({frame.mid(200) + "<HeartBeat>"});
        QCOMPARE(chain.decoder.unreadCount(), 0);

        QByteArray received;
        QTRY_VERIFY_WITH_TIMEOUT((received += client.readAll()).size() >= frame.size(), 30000);
        QCOMPARE(received, frame);
    }
}

// The analysis thread builds and attaches the relay itself: replies copied
// in from the GUI thread come out of its relay in the GUI thread.
void TestDeviceReplyDecoding::analysisThreadCarriesTheseRepliesToItsRelay()
{
    // The directory is made the working folder so the thread's log stays out of the real one; the
    // previous folder is restored after the thread's scope closes.
    QTemporaryDir workDir; // the receive log is written to the working folder
    QVERIFY(workDir.isValid());
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(workDir.path()));

    {
        CThreadAnalysisData thread;
        QVERIFY(thread.replyRelay());
        QStringList got;
        // Using this as context makes delivery cross into this object's thread, which the thread
        // check inside the handler confirms.
        connect(thread.replyRelay(), &CReplyRelay::si_updateRealRowAndColumn, this,
                [&](uint wall, uint rows, uint columns) {
                    QCOMPARE(QThread::currentThread(), qApp->thread());
                    got << QStringLiteral("rows %1 %2 %3").arg(wall).arg(rows).arg(columns);
                });
        connect(thread.replyEffects(), &CReplyEffects::si_updateDlgIpCardSettingLocalIp, this,
                [&](const QString &ip) { got << ip; });
        thread.start();
        // The input card reply is split across two appends, so the thread has to join the pieces.
        thread.appendData("<VIR3,2,4><Local");
        thread.appendData("SIPR10,0,0,7>");
        QTRY_COMPARE_WITH_TIMEOUT(got, (QStringList{"rows 3 2 4", "10.0.0.7"}), 30000);
        // Wall 3 is stored at index 2, so the tables are indexed from zero by wall number minus
        // one.
        QCOMPARE(CBaseHost::instance()->wallRows[2], 2);
        QCOMPARE(CBaseHost::instance()->wallColumns[2], 4);
        thread.stop();
    }
    QDir::setCurrent(previous);
}

QTEST_GUILESS_MAIN(TestDeviceReplyDecoding)
#include "tst_devicereplydecoding.moc"
