/*
 * Tests the EDID frame recognizers and the loopback TCP server that passes EDID data on to one
 * client. The recognizer cases run each byte sequence at every ring start that ReplyRingFixture
 * offers and check the result code, the advance and the filled EdidReply. The server cases listen
 * on a free port and connect clients through connectClient. They then check that writeToClient
 * reaches only the latest accepted client, that nothing is kept for a client that connects later,
 * and that a disconnected client is dropped. The last case checks that the instance guard keeps
 * one name and one object.
 */
#include <QHostAddress>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QtTest>

#include <memory>

#include "creplyeffects.h"
#include "creplyrelay.h"
#include "ctcpedidserver.h"
#include "instanceguard.h"
#include "replies_edid.h"
#include "replyringfixture.h"

namespace {

// "<EDID Start/" + binary data + "/EDID End>", `length` bytes in all. The
// data holds zero bytes, "<", ">" and a "/" followed by part of the marker.
QByteArray edidFrame(int length)
{
    // For length 300 the loop stops once the frame holds 290 bytes, so the result is exactly 300
    // bytes; this holds for any length of at least the 22 bytes of the two markers.
    QByteArray frame("<EDID Start/");
    const QByteArray end("/EDID End>");
    // The explicit size keeps the trailing zero byte, which a plain C-string constructor would
    // drop.
    const QByteArray decoy("/EDID En\0", 9);
    int i = 0;
    while (frame.size() < length - end.size()) {
        // At i == 40 the frame holds 52 bytes, so the decoy sits well inside the data; qMin cuts
        // it short when there is too little room, so the frame never grows past length minus the
        // end marker.
        if (i == 40)
            frame.append(decoy.left(qMin(decoy.size(), length - end.size() - frame.size())));
        else
            frame.append(char((i * 37 + 11) % 256));
        ++i;
    }
    return frame + end;
}

// A loopback client of the server, connected and accepted.
std::unique_ptr<QTcpSocket> connectClient(CTcpEDIDServer &server)
{
    auto socket = std::make_unique<QTcpSocket>();
    // The client accepted before this one is remembered, so that a second connection is only
    // counted once the server has moved on to a new socket.
    QTcpSocket *before = server.currentClient();
    socket->connectToHost(QHostAddress::LocalHost, server.serverPort());
    if (!socket->waitForConnected(3000))
        return nullptr;
    // The server accepts in its own event processing.
    for (int waited = 0; waited < 3000; waited += 10) {
        if (server.currentClient() && server.currentClient() != before)
            return socket;
        QTest::qWait(10);
    }
    return nullptr;
}

} // namespace

class TestTcpEdidServer : public QObject
{
    Q_OBJECT

private slots:
    void frameRecognizer_data();
    void frameRecognizer();
    void startsOnLoopbackOnly();
    void frameInThreePiecesReachesTheClientUnchanged();
    void frameWithoutClientIsDropped();
    void laterClientReplacesTheFirst();
    void disconnectedClientIsForgotten();
    void instanceGuardHoldsOneName();
};

void TestTcpEdidServer::frameRecognizer_data()
{
    // The recognizer column names an entry in the function table below; code and advance are the
    // expected result. In these rows 1 marks a whole reply, 3 marks a wait for more bytes with
    // nothing consumed, and 2 marks a rejected start.
    QTest::addColumn<QByteArray>("recognizer");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("advance");

    QTest::newRow("frame of 300 bytes") << QByteArray("frame") << edidFrame(300) << 1 << 300;
    QTest::newRow("frame with reply behind it") << QByteArray("frame") << edidFrame(300) + "<HeartBeat>" << 1 << 300;
    QTest::newRow("shortest frame") << QByteArray("frame") << QByteArray("<EDID Start/x/EDID End>") << 1 << 23;
    QTest::newRow("longest frame") << QByteArray("frame") << edidFrame(kEdidFrameMax) << 1 << kEdidFrameMax;
    // 295 of 300 bytes leaves the end marker cut after five of its ten bytes.
    QTest::newRow("end marker not yet whole") << QByteArray("frame") << edidFrame(300).left(295) << 3 << 0;
    QTest::newRow("start tag only") << QByteArray("frame") << QByteArray("<EDID Start/") << 3 << 0;
    QTest::newRow("other start") << QByteArray("frame") << QByteArray("<EDID Stop/x/EDID End>") << 2 << 0;
    const QByteArray tooLong = edidFrame(kEdidFrameMax + 1);
    // An oversized frame is skipped up to the next "<" after its first byte, where another reply
    // may start.
    QTest::newRow("frame too long, to the next <") << QByteArray("frame") << tooLong << 2 << int(tooLong.indexOf('<', 1));
    // With no later "<" to land on, the expected advance is kEdidFrameMax bytes.
    QTest::newRow("frame too long, no <") << QByteArray("frame")
                                          << QByteArray("<EDID Start/") + QByteArray(kEdidFrameMax, 'e') << 2
                                          << kEdidFrameMax;
    QTest::newRow("set failed") << QByteArray("failed") << QByteArray("<Set EDID failed!>") << 1 << 18;
    QTest::newRow("set succeed") << QByteArray("succeed") << QByteArray("<Set EDID succeed!>") << 1 << 19;
    QTest::newRow("set succeed, partial") << QByteArray("succeed") << QByteArray("<Set EDID succ") << 3 << 0;
    QTest::newRow("update succeed") << QByteArray("update") << QByteArray("<Update EDID Succeed!>") << 1 << 22;
}

void TestTcpEdidServer::frameRecognizer()
{
    QFETCH(QByteArray, recognizer);
    QFETCH(QByteArray, bytes);
    QFETCH(int, code);
    QFETCH(int, advance);

    // QHash::value gives a null pointer for an unknown name, so every row must name one of these
    // four entries.
    const QHash<QByteArray, RecognizeResult (*)(const RingView &, EdidReply &)> table{
        {"frame", parseEdidFrame},
        {"failed", parseSetEdidFailed},
        {"succeed", parseSetEdidSucceed},
        {"update", parseUpdateEdidSucceed},
    };
    const auto recognize = table.value(recognizer);
    // Each start places the same bytes at a different ring offset, so matches that wrap past the
    // end of the ring are covered too.
    for (int start : ReplyRingFixture::starts()) {
        EdidReply out;
        const RecognizeResult result = recognize(ReplyRingFixture(bytes, start).view(), out);
        QCOMPARE(int(result.code), code);
        QCOMPARE(result.advance, advance);
        // Only the frame recognizer fills out.frame and sets apply; the reply recognizers leave
        // apply false.
        if (result.code == Matched && recognizer == "frame") {
            QVERIFY(out.apply);
            QCOMPARE(out.frame, bytes.left(advance));
        } else if (result.code == Matched) {
            QVERIFY(!out.apply);
        }
    }
}

void TestTcpEdidServer::startsOnLoopbackOnly()
{
    CTcpEDIDServer server;
    QVERIFY(!server.isListening()); // created, not listening
    QCOMPARE(server.serverPort(), quint16(0));
    // Port 0 lets the system pick a free port, which serverPort then reports.
    server.setListenPort(0);
    QVERIFY(server.startListening());
    QVERIFY(server.serverPort() != 0);
    QTcpSocket probe;
    probe.connectToHost(QHostAddress::LocalHost, server.serverPort());
    QVERIFY(probe.waitForConnected(3000));
    QTRY_VERIFY_WITH_TIMEOUT(server.currentClient(), 30000);
    // The accepted socket's local address shows the server is bound to loopback.
    QCOMPARE(server.currentClient()->localAddress(), QHostAddress(QHostAddress::LocalHost));
}

// The frame comes from the device in three reads: the recognizer waits twice
// and then relays the whole frame, which the client receives unchanged.
void TestTcpEdidServer::frameInThreePiecesReachesTheClientUnchanged()
{
    CTcpEDIDServer server;
    server.setListenPort(0);
    QVERIFY(server.startListening());
    auto client = connectClient(server);
    QVERIFY(client);

    CReplyEffects effects;
    CReplyRelay relay(&effects);
    relay.setEdidServer(&server);

    const QByteArray frame = edidFrame(300);
    // The second start leaves 150 bytes before the end of the ring, so the last 150 bytes of the
    // frame wrap to its front.
    for (int start : {0, kReplyRingSize - 150}) {
        QVector<int> answers;
        EdidReply out;
        for (int arrived : {100, 200, 300}) {
            // Each pass rebuilds the ring with more of the frame and reuses out, as successive
            // reads of a growing buffer would.
            const RecognizeResult result = parseEdidFrame(ReplyRingFixture(frame.left(arrived), start).view(), out);
            answers << int(result.code);
            if (result.code == Matched)
                QCOMPARE(result.advance, 300);
        }
        QCOMPARE(answers, (QVector<int>{Incomplete, Incomplete, Matched}));
        relay.sl_edidReply(out);

        QByteArray received;
        // TCP may deliver the frame in several reads, so the reads are added up until the whole
        // frame has arrived.
        QTRY_VERIFY_WITH_TIMEOUT((received += client->readAll()).size() >= frame.size(), 30000);
        QCOMPARE(received, frame);
    }
}

void TestTcpEdidServer::frameWithoutClientIsDropped()
{
    CTcpEDIDServer server;
    QVERIFY(!server.currentClient());
    const QByteArray frame = edidFrame(300);
    // With no client and no listening socket, the write must be dropped and must not crash.
    server.writeToClient(frame.constData(), frame.size()); // no client, not even listening
    server.setListenPort(0);
    QVERIFY(server.startListening());
    server.writeToClient(frame.constData(), frame.size());
    auto client = connectClient(server);
    QVERIFY(client);
    // The wait gives any leftover data time to arrive before the empty check.
    QTest::qWait(50);
    QCOMPARE(client->bytesAvailable(), qint64(0)); // nothing from before it connected
}

void TestTcpEdidServer::laterClientReplacesTheFirst()
{
    CTcpEDIDServer server;
    server.setListenPort(0);
    QVERIFY(server.startListening());
    auto first = connectClient(server);
    QVERIFY(first);
    // connectClient only returns once the server's current client is a new socket, so the second
    // client is known to be the current one.
    auto second = connectClient(server);
    QVERIFY(second);

    const QByteArray frame = edidFrame(64);
    server.writeToClient(frame.constData(), frame.size());
    QByteArray received;
    QTRY_VERIFY_WITH_TIMEOUT((received += second->readAll()).size() >= frame.size(), 30000);
    QCOMPARE(received, frame);
    QCOMPARE(first->state(), QAbstractSocket::ConnectedState); // stays open
    QTest::qWait(50);
    // The first socket stays open but gets nothing, because writes go to the current client only.
    QCOMPARE(first->readAll(), QByteArray());
}

void TestTcpEdidServer::disconnectedClientIsForgotten()
{
    CTcpEDIDServer server;
    server.setListenPort(0);
    QVERIFY(server.startListening());
    auto client = connectClient(server);
    QVERIFY(client);
    // QPointer turns null once the accepted socket is deleted, which the wait below depends on.
    QPointer<QTcpSocket> accepted = server.currentClient();

    client->disconnectFromHost();
    QTRY_VERIFY_WITH_TIMEOUT(!server.currentClient(), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(!accepted, 30000); // its socket deleted itself
    const QByteArray frame = edidFrame(64);
    server.writeToClient(frame.constData(), frame.size()); // must not touch the deleted socket

    auto next = connectClient(server);
    QVERIFY(next);
    server.writeToClient(frame.constData(), frame.size());
    QByteArray received;
    QTRY_VERIFY_WITH_TIMEOUT((received += next->readAll()).size() >= frame.size(), 30000);
    QCOMPARE(received, frame);
}

void TestTcpEdidServer::instanceGuardHoldsOneName()
{
    const QString name = instanceGuardName();
    // The name is checked against a fixed prefix followed by digits; repeated calls must return
    // the same name and the same guard object.
    QVERIFY2(QRegularExpression("^Lumarion\\d+$").match(name).hasMatch(), qPrintable(name));
    QCOMPARE(instanceGuardName(), name);
    QCOMPARE(instanceGuard(), instanceGuard());
    QVERIFY(instanceGuard()->isHeld());
    QVERIFY(QFile::exists(instanceGuard()->lockFilePath()));
}

QTEST_GUILESS_MAIN(TestTcpEdidServer)
#include "tst_ctcpedidserver.moc"
