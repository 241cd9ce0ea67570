/*
 * Qt Test cases for FakeDevice over real loopback sockets. Each case starts its own device,
 * connects QTcpSockets to it and checks what it records, replies, splits, drops and refuses.
 * connectTo and write wrap connecting with a wait and writing with a flush. The 30 s timeouts only
 * bound slow machines; each QTRY wait ends as soon as its condition holds.
 */
#include <QHostAddress>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QtTest>

#include "fakedevice.h"

// The fake device is what the link, command and login tests trust; these
// cases pin down the behaviour they rely on.
class tst_FakeDevice : public QObject
{
    Q_OBJECT

private:
    static bool connectTo(QTcpSocket &socket, quint16 port)
    {
        socket.connectToHost(QHostAddress::LocalHost, port);
        QSignalSpy spy(&socket, &QTcpSocket::connected);
        // The state check covers a connection already made, and the spy waits for one still
        // pending.
        return socket.state() == QAbstractSocket::ConnectedState || spy.wait(30000);
    }

    static void write(QTcpSocket &socket, const QByteArray &bytes)
    {
        socket.write(bytes);
        // flush hands the bytes to the socket now instead of on the next event loop pass.
        socket.flush();
    }

private slots:
    void listensOnLoopbackWithImagePortAbove();
    void recordsBytesPerConnectionWithTimes();
    void repliesOnConnectAndOnTriggers();
    void splitRepliesArriveAsSeparateReads();
    void silentDeviceRecordsButNeverAnswers();
    void dropsConnectionOnTriggerAndOnRequest();
    void stoppedDeviceRefusesThenComesBack();
};

void tst_FakeDevice::listensOnLoopbackWithImagePortAbove()
{
    FakeDevice device;
    QVERIFY(device.start());
    QVERIFY(device.port() > 0);
    // The image port is the control port plus 1000, the room freeLoopbackPort leaves.
    QCOMPARE(int(device.imagePort()), int(device.port()) + 1000);

    QTcpSocket control;
    QTcpSocket image;
    QVERIFY(connectTo(control, device.port()));
    QVERIFY(connectTo(image, device.imagePort()));
    // Sent on the image socket only, so the check below can show it stays out of the control
    // record.
    write(image, "<Image_start>");
    QVERIFY(device.waitForConnections(1));
    QVERIFY(device.waitForImageConnections(1));
    QTRY_COMPARE_WITH_TIMEOUT(device.imageReceived(), QByteArray("<Image_start>"), 30000);
    // Image traffic is not mixed into the control record.
    QCOMPARE(device.received(), QByteArray());
}

void tst_FakeDevice::recordsBytesPerConnectionWithTimes()
{
    FakeDevice device;
    QVERIFY(device.start(false));
    QTcpSocket first;
    QVERIFY(connectTo(first, device.port()));
    write(first, "/:HeartBeat;");
    QVERIFY(device.waitForReceived("/:HeartBeat;"));
    // A 150 ms gap, checked below as at least 140 ms to allow for timer slack.
    QTest::qWait(150);
    write(first, "/:HeartBeat;");
    QVERIFY(device.waitForReceived("/:HeartBeat;", 2));

    QTcpSocket second;
    QVERIFY(connectTo(second, device.port()));
    // The explicit length 14 keeps the trailing zero byte after the 13 visible characters.
    write(second, QByteArray("<#NETDEFAULT>\0", 14));
    QVERIFY(device.waitForReceived("<#NETDEFAULT>"));

    QCOMPARE(device.connectionCount(), 2);
    // Connections are numbered from 1 in the order they were accepted.
    QCOMPARE(device.receivedOn(1), QByteArray("/:HeartBeat;/:HeartBeat;"));
    QCOMPARE(device.receivedOn(2).size(), 14); // the zero byte is kept
    const QList<qint64> times = device.arrivalTimes("/:HeartBeat;");
    QCOMPARE(times.size(), 2);
    // For example, arrivals at 1000 and 1152 ms give 152, which passes.
    QVERIFY2(times.at(1) - times.at(0) >= 140, qPrintable(QString::number(times.at(1) - times.at(0))));

    device.clearReceived();
    QCOMPARE(device.received(), QByteArray());
}

void tst_FakeDevice::repliesOnConnectAndOnTriggers()
{
    FakeDevice device;
    QVERIFY(device.start(false));
    device.setReplyOnConnect("<Device_A>\r\n");
    device.answerHeartbeats();
    device.addReply("/^Protocol;", "<Protocol-Ver2>\r\n");

    QTcpSocket socket;
    QVERIFY(connectTo(socket, device.port()));
    // "<Device_A>\r\n" is 12 bytes.
    QTRY_COMPARE_WITH_TIMEOUT(socket.bytesAvailable(), qint64(12), 30000);
    QCOMPARE(socket.readAll(), QByteArray("<Device_A>\r\n"));

    // A trigger split across two writes is still answered, once.
    write(socket, "/:Heart");
    // The pause lets the two halves arrive as separate reads.
    QTest::qWait(60);
    write(socket, "Beat;");
    // "<HeartBeat>\r\n" is 13 bytes, so a second answer would make the count 26.
    QTRY_COMPARE_WITH_TIMEOUT(socket.bytesAvailable(), qint64(13), 30000);
    QCOMPARE(socket.readAll(), QByteArray("<HeartBeat>\r\n"));

    // Two triggers in one write: both answered, in the order they came.
    write(socket, "/^Protocol;/:HeartBeat;");
    // "<Protocol-Ver2>\r\n" is 17 bytes, followed by the 13-byte heartbeat reply.
    QTRY_COMPARE_WITH_TIMEOUT(socket.bytesAvailable(), qint64(17 + 13), 30000);
    QCOMPARE(socket.readAll(), QByteArray("<Protocol-Ver2>\r\n<HeartBeat>\r\n"));
}

void tst_FakeDevice::splitRepliesArriveAsSeparateReads()
{
    FakeDevice device;
    QVERIFY(device.start(false));
    device.setSplitPoints({5}, 150);
    QTcpSocket socket;
    QVERIFY(connectTo(socket, device.port()));
    // Waits until the device has accepted the socket, so send has a connection to write to.
    QVERIFY(device.waitForConnections(1));

    device.send("<SQ_Start>abc<SQ_End>");
    // The 21-byte message splits at 5: "<SQ_S" arrives first, then the remaining 16 bytes.
    QTRY_COMPARE_WITH_TIMEOUT(socket.bytesAvailable(), qint64(5), 30000);
    QCOMPARE(socket.readAll(), QByteArray("<SQ_S"));
    QTRY_COMPARE_WITH_TIMEOUT(socket.bytesAvailable(), qint64(16), 30000);
    QCOMPARE(socket.readAll(), QByteArray("tart>abc<SQ_End>"));
}

void tst_FakeDevice::silentDeviceRecordsButNeverAnswers()
{
    FakeDevice device;
    QVERIFY(device.start(false));
    device.setReplyOnConnect("<Device_A>");
    device.answerHeartbeats();
    device.setSilent(true);
    QTcpSocket socket;
    QVERIFY(connectTo(socket, device.port()));
    write(socket, "/:HeartBeat;");
    QVERIFY(device.waitForReceived("/:HeartBeat;"));
    // Gives a reply 100 ms in which it would have arrived.
    QTest::qWait(100);
    QCOMPARE(socket.bytesAvailable(), qint64(0));
}

void tst_FakeDevice::dropsConnectionOnTriggerAndOnRequest()
{
    FakeDevice device;
    QVERIFY(device.start(false));
    device.addDrop("<Get_SQ_File>");

    QTcpSocket socket;
    QVERIFY(connectTo(socket, device.port()));
    QSignalSpy dropped(&socket, &QTcpSocket::disconnected);
    write(socket, "<Get_SQ_File>");
    QVERIFY(dropped.wait(30000));
    QCOMPARE(device.openConnections(), 0);

    QTcpSocket again;
    QVERIFY(connectTo(again, device.port()));
    // The count is cumulative and includes the dropped first connection, so this socket is number
    // 2.
    QVERIFY(device.waitForConnections(2));
    QSignalSpy droppedAgain(&again, &QTcpSocket::disconnected);
    device.dropConnections();
    QVERIFY(droppedAgain.wait(30000));
}

void tst_FakeDevice::stoppedDeviceRefusesThenComesBack()
{
    FakeDevice device;
    QVERIFY(device.start());
    // Kept to show later that restart listens on the same port.
    const quint16 port = device.port();
    device.stop();
    QVERIFY(!device.isListening());

    QTcpSocket refused;
    QSignalSpy error(&refused, &QAbstractSocket::errorOccurred);
    refused.connectToHost(QHostAddress::LocalHost, port);
    // With nothing listening, the loopback connect fails with ConnectionRefusedError.
    QVERIFY(error.wait(30000));
    QCOMPARE(refused.error(), QAbstractSocket::ConnectionRefusedError);

    QVERIFY(device.restart());
    QCOMPARE(device.port(), port);
    QTcpSocket socket;
    QVERIFY(connectTo(socket, port));
    QVERIFY(device.waitForConnections(1));
    QTcpSocket image;
    QVERIFY(connectTo(image, device.imagePort()));
    // After restart, the image port accepts connections again too.
    QVERIFY(device.waitForImageConnections(1));
}

QTEST_GUILESS_MAIN(tst_FakeDevice)
#include "tst_fakedevice.moc"
