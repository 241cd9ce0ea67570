/*
 * Tests the shared gateway's write path against a fake device on loopback. Each case calls linkUp
 * for a new client and device and attaches the client with setLink. It then drives senders and
 * compares the bytes settle collects and the si_setMonitorSendCommand echoes. Rows carry the
 * sender as a Sender callable, which is why that type is registered as a metatype. Because the
 * gateway lives for the whole process, cleanup detaches the link and drops the client and the
 * device after every case. Some cases run with no link, or call the formatting helpers, waitMs and
 * handleReply directly.
 */
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

#include "cbasehost.h"
#include "commandbuffer.h"
#include "devicesession.h"
#include "ctcpclient.h"
#include "fakedevice.h"
#include "systemcommands.h"
#include "testappfolder.h"

using Sender = std::function<void(CBaseHost *)>;
// QTest::addColumn and QFETCH need the std::function type known to the meta-type system. Without
// this line a data table could not hold one callable per row.
Q_DECLARE_METATYPE(Sender)

// The gateway's write path, its system commands and its shared wait, against
// the fake device on loopback.
class tst_CBaseHost : public QObject
{
    Q_OBJECT

private:
    // The one gateway instance for every case. Its link, deviceAlive and echo signal carry over
    // between cases unless cleanup or the case itself resets them.
    CBaseHost *host = CBaseHost::instance();
    std::unique_ptr<TestAppFolder> folder;
    // Both are rebuilt by each linkUp and dropped in cleanup only after the gateway has been
    // detached from the client.
    std::unique_ptr<FakeDevice> device;
    std::unique_ptr<CTcpClient> client;

    // A login-mode client: no heartbeat or supervision traffic of its own,
    // so the device sees exactly what the test sends.
    bool linkUp()
    {
        device.reset(new FakeDevice);
        if (!device->start())
            return false;
        client.reset(new CTcpClient);
        client->ip = QStringLiteral("127.0.0.1");
        client->port = device->port();
        client->openLink();
        // Only the pointer goes to the gateway; the unique_ptr above still owns the client.
        host->setLink(client.get());
        // Both must hold: the client reports its login connection, and the device has accepted one
        // socket. If either is missing after 30 s the result is false, so the case fails in
        // QVERIFY instead of hanging.
        return CBaseHost::waitMs(30000, [this] { return client->loginConnected; })
               && device->waitForConnections(1);
    }

    // Bytes the device received once the socket had time to deliver them.
    QByteArray settle(int expectedSize)
    {
        QElapsedTimer clock;
        clock.start();
        // Polls in 10 ms steps until at least expectedSize bytes have arrived or 30 s have passed.
        // A short result is still returned and the caller's comparison then fails.
        while (device->received().size() < expectedSize && clock.elapsed() < 30000)
            CBaseHost::waitMs(10);
        // The extra 30 ms lets bytes beyond the expected count arrive too, so a sender that writes
        // more than expected shows up as a mismatch.
        CBaseHost::waitMs(30);
        return device->received();
    }

private slots:
    void initTestCase();
    void cleanup();

    void withoutLinkNothingIsWrittenButTheMonitorSeesIt();
    void systemCommandsOnTheWire_data();
    void systemCommandsOnTheWire();
    void commandBufferRefusesTextsThatDoNotFit();
    void rawWritesAndEmptyCommands();
    void monitorNeverShowsTheLoginPassword_data();
    void monitorNeverShowsTheLoginPassword();
    void waitProcessesEventsAndRepliesMeanwhile();
    void deletedLinkDetachesItself();
    void replyHandlerTakesHeartbeatAndLoginAnswers_data();
    void replyHandlerTakesHeartbeatAndLoginAnswers();
};

void tst_CBaseHost::initTestCase()
{
    folder.reset(new TestAppFolder);
    QVERIFY(folder->isValid());
    // Done once before any case, so every case runs against the temporary folder.
    folder->applyToProcess();
}

void tst_CBaseHost::cleanup()
{
    // The image socket and the link are taken from the gateway before client and device are
    // destroyed, so the next case starts with nothing attached.
    host->closeImageSocket();
    host->setLink(nullptr);
    client.reset();
    device.reset();
}

void tst_CBaseHost::withoutLinkNothingIsWrittenButTheMonitorSeesIt()
{
    host->setLink(nullptr);
    QSignalSpy echo(host, &CBaseHost::si_setMonitorSendCommand);
    // With no link, writeCommand returns -1 and writeBytes returns 0. The two echoes counted below
    // come from SendText and SendType, because the raw writes are never echoed.
    QCOMPARE(host->writeCommand("/*Type;", 7, false), qint64(-1));
    QCOMPARE(host->writeBytes("abc"), qint64(0));
    QCOMPARE(host->SendText(QStringLiteral("/*Type;")), qint64(-1));
    host->SendType();
    QCOMPARE(echo.count(), 2);
    QCOMPARE(echo.at(1).at(0).toString(), QStringLiteral("/*Type;"));
}

void tst_CBaseHost::systemCommandsOnTheWire_data()
{
    QTest::addColumn<Sender>("send");
    QTest::addColumn<QByteArray>("wire");
    QTest::addColumn<QString>("echo");     // empty: no echo at all
    QTest::addColumn<bool>("flushed");

    // Each row holds the sender, the exact bytes expected on the wire, the monitor text, and
    // whether the socket's buffer must be empty when the sender returns.
    auto row = [](const char *name, Sender send, const QByteArray &wire, const QString &echo, bool flushed) {
        QTest::newRow(name) << send << wire << echo << flushed;
    };
    row("type", [](CBaseHost *h) { h->SendType(); }, "/*Type;", "/*Type;", false);
    row("version", [](CBaseHost *h) { h->SendGetQueryVersion(); }, "/^Version;", "/^Version;", false);
    row("bell off", [](CBaseHost *h) { h->SendBellOff(); }, "/:BellOff;", "/:BellOff;", false);
    row("bell on", [](CBaseHost *h) { h->SendBellOn(); }, "/:BellOn;", "/:BellOn;", false);
    row("message off", [](CBaseHost *h) { h->SendMessageOff(); }, "/:MessageOff;", "/:MessageOff;", false);
    row("message on", [](CBaseHost *h) { h->SendMessageOn(); }, "/:MessageOn;", "/:MessageOn;", false);
    row("lock", [](CBaseHost *h) { h->SendLock(); }, "/%Lock;", "/%Lock;", false);
    // The explicit length 10 keeps the trailing zero byte in the expected bytes. A plain literal
    // would stop at it, and the echo does stop before it.
    row("unlock ends in a zero byte", [](CBaseHost *h) { h->SendUnlock(); },
        QByteArray("/%Unlock;\0", 10), "/%Unlock;", false);
    row("scan resolution", [](CBaseHost *h) { h->SendScanPortResolution(); },
        "/:ScanPortResolution;", "/:ScanPortResolution;", false);
    row("scan type is flushed", [](CBaseHost *h) { h->SendScanPortType(); },
        "/:ScanPortType;", "/:ScanPortType;", true);
    row("heartbeat is flushed and never echoed", [](CBaseHost *h) { h->SendHeartBeat(); },
        "/:HeartBeat;", QString(), true);
    row("protocol", [](CBaseHost *h) { h->SendGetQueryProtocalVersion(); }, "/^Protocol;", "/^Protocol;", false);
    row("demo", [](CBaseHost *h) { h->SendDemo(); }, "Demo.", "Demo.", false);
    row("all hash", [](CBaseHost *h) { h->SendAllHash(); }, "All#.", "All#.", false);
    // uint(-1) is 4294967295 for a 32-bit unsigned, so the value is written as unsigned and never
    // as -1.
    row("fan temperature is unsigned", [](CBaseHost *h) { h->SendFanTemp(uint(-1)); },
        "FanTemp4294967295.", "FanTemp4294967295.", false);
    row("fan temperature", [](CBaseHost *h) { h->SendFanTemp(37); }, "FanTemp37.", "FanTemp37.", false);
    row("caller's text", [](CBaseHost *h) { h->SendText(QStringLiteral("<#Custom1,2>")); },
        "<#Custom1,2>", "<#Custom1,2>", false);
    // The wire carries '?' in place of the character that Latin-1 cannot hold, while the monitor
    // echo keeps the caller's original text.
    row("caller's text outside Latin-1", [](CBaseHost *h) { h->SendText(QStringLiteral("A\u4e2dB")); },
        "A?B", QStringLiteral("A\u4e2dB"), false);
    // The network-default commands of the two cards share the zero-byte rule.
    row("network default ends in a zero byte", [](CBaseHost *h) { h->SendNETDEFAULT(); },
        QByteArray("<#NETDEFAULT>\0", 14), "<#NETDEFAULT>", false);
    row("preview card default ends in a zero byte", [](CBaseHost *h) { h->SendHSNETDEFAULT(); },
        QByteArray("<#HSNETDEFAULT>\0", 16), "<#HSNETDEFAULT>", false);
}

void tst_CBaseHost::systemCommandsOnTheWire()
{
    QFETCH(Sender, send);
    QFETCH(QByteArray, wire);
    QFETCH(QString, echo);
    QFETCH(bool, flushed);

    // A new link for every row, so the device's received bytes hold only this row's command.
    QVERIFY(linkUp());
    QSignalSpy echoes(host, &CBaseHost::si_setMonitorSendCommand);
    send(host);
    // A flushed command has left the socket's buffer before the sender returns.
    QCOMPARE(client->socket->bytesToWrite() == 0, flushed);

    // settle waits for the expected size and then a little longer, so any extra byte fails the
    // comparison.
    QCOMPARE(settle(wire.size()), wire);
    if (echo.isEmpty()) {
        QCOMPARE(echoes.count(), 0);
    } else {
        QCOMPARE(echoes.count(), 1);
        QCOMPARE(echoes.at(0).at(0).toString(), echo);
    }
}

void tst_CBaseHost::commandBufferRefusesTextsThatDoNotFit()
{
    QVERIFY(linkUp());
    QSignalSpy echoes(host, &CBaseHost::si_setMonitorSendCommand);

    // Exactly Capacity characters are accepted, and the return is the byte count. One character
    // more is refused with 0, and none of it reaches the wire.
    const QString fits(CommandBuffer::Capacity, QLatin1Char('x'));
    QCOMPARE(host->SendText(fits), qint64(CommandBuffer::Capacity));
    const QString tooLong(CommandBuffer::Capacity + 1, QLatin1Char('y'));
    QCOMPARE(host->SendText(tooLong), qint64(0));
    // A refused zero-byte command: the text fits, the zero byte does not.
    CommandBuffer buffer;
    QCOMPARE(formatCommandWithZero(buffer, fits), 0);

    // Only the accepted text arrives. An echo count of 1 shows that neither the refused SendText
    // nor the refused zero-byte format was echoed.
    QCOMPARE(settle(CommandBuffer::Capacity), fits.toLatin1());
    QCOMPARE(echoes.count(), 1);
    QVERIFY(!device->received().contains('y'));
}

void tst_CBaseHost::rawWritesAndEmptyCommands()
{
    QVERIFY(linkUp());
    QSignalSpy echoes(host, &CBaseHost::si_setMonitorSendCommand);
    // A zero length writes nothing and returns 0 even though the pointer holds text. An empty
    // QString gives 0 as well.
    QCOMPARE(host->writeCommand("ignored", 0, false), qint64(0));
    QCOMPARE(host->sendString(QString()), qint64(0));
    QCOMPARE(host->sendString(QStringLiteral("<SQ_Ver>")), qint64(8));
    QCOMPARE(host->writeBytes(QByteArray("$1AudioAlone!")), qint64(13));
    // 21 is 8 + 13: both raw writes arrive back to back, with nothing added between them.
    QCOMPARE(settle(21), QByteArray("<SQ_Ver>$1AudioAlone!"));
    QCOMPARE(echoes.count(), 0); // raw writes are not echoed
}

void tst_CBaseHost::monitorNeverShowsTheLoginPassword_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");

    // The name is padded with NUL characters to 40 and the password to 20. The echo must hide all
    // of it, padding included, behind six asterisks.
    const QString name = QStringLiteral("ADMIN") + QString(35, QChar(0));
    const QString password = QStringLiteral("s3cr>t") + QString(14, QChar(0));
    QTest::newRow("login frame") << QStringLiteral("<EntrySys/") + name + password + QStringLiteral(">")
                                 << QStringLiteral("<EntrySys/******>");
    // A typed login without padding. The echo ends after the asterisks, so even the closing '>' is
    // not shown.
    QTest::newRow("typed, short") << QStringLiteral("<EntrySys/admin123>") << QStringLiteral("<EntrySys/******");
    QTest::newRow("other command") << QStringLiteral("<#OPEN1,2,3>") << QStringLiteral("<#OPEN1,2,3>");
}

void tst_CBaseHost::monitorNeverShowsTheLoginPassword()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QSignalSpy echoes(host, &CBaseHost::si_setMonitorSendCommand);
    CommandBuffer buffer;
    // Called with no link attached. The returned count is the full text's Latin-1 length, so
    // masking changes only what is echoed.
    QCOMPARE(formatCommand(buffer, text), text.toLatin1().size());
    QCOMPARE(echoes.count(), 1);
    QCOMPARE(echoes.at(0).at(0).toString(), shown);
    QVERIFY(!echoes.at(0).at(0).toString().contains(QStringLiteral("s3cr")));
    QVERIFY(!echoes.at(0).at(0).toString().contains(QStringLiteral("admin123")));
}

void tst_CBaseHost::waitProcessesEventsAndRepliesMeanwhile()
{
    // Without a condition the wait lasts its whole time and handles the
    // events that come due meanwhile. How many ticks of a timer fall into it
    // depends on how often a busy machine lets the test run, but a tick due
    // before the wait ends is handled before it returns.
    int ticks = 0;
    QTimer timer;
    connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
    timer.start(10);
    QElapsedTimer clock;
    clock.start();
    QVERIFY(!CBaseHost::waitMs(80));
    QVERIFY(clock.elapsed() >= 80);
    QVERIFY2(ticks >= 1, qPrintable(QString::number(ticks)));

    // With a condition it returns as soon as the condition holds, long before
    // its time is up (which would take the whole time).
    // Counted in ticks, not in time: the whole time would be thousands.
    const int ticksBefore = ticks;
    QVERIFY(CBaseHost::waitMs(30000, [&] { return ticks >= ticksBefore + 2; }));
    // Four ticks leave slack for a late check of the condition. Running the whole 30 s at one tick
    // per 10 ms would be about three thousand ticks.
    QVERIFY2(ticks <= ticksBefore + 4, qPrintable(QString::number(ticks - ticksBefore)));

    // A reply that arrives during the wait is read before it returns.
    QVERIFY(linkUp());
    device->addReply("/*Type;", "<KEL-VOR88>\r\n");
    QSignalSpy monitor(client.get(), &CTcpClient::si_dataReceived);
    host->SendType();
    QVERIFY(CBaseHost::waitMs(30000, [&monitor] { return monitor.count() > 0; }));
    // The whole 13-byte reply is expected in a single si_dataReceived emission.
    QCOMPARE(monitor.count(), 1);
    QCOMPARE(monitor.at(0).at(0).toByteArray(), QByteArray("<KEL-VOR88>\r\n"));
}

void tst_CBaseHost::deletedLinkDetachesItself()
{
    QVERIFY(linkUp());
    // Destroying the client must clear the gateway's link without any call to setLink. Afterwards
    // writes return -1, as with no link at all.
    client.reset();
    QVERIFY(host->link.isNull());
    QCOMPARE(host->writeCommand("/*Type;", 7, false), qint64(-1));
    host->SendHeartBeat(); // no crash, nothing to write to
}

void tst_CBaseHost::replyHandlerTakesHeartbeatAndLoginAnswers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("alive");
    QTest::addColumn<QString>("verify");
    QTest::addColumn<bool>("manualRefreshKept");

    // Only an exact '<HeartBeat>\r\n' sets deviceAlive and leaves manualRefresh set. A missing
    // line end or a second reply in the same text clears manualRefresh, and so does a login
    // answer.
    QTest::newRow("exact heartbeat answer") << QStringLiteral("<HeartBeat>\r\n") << true << QString() << true;
    QTest::newRow("heartbeat without line end") << QStringLiteral("<HeartBeat>") << false << QString() << false;
    QTest::newRow("heartbeat with another reply")
        << QStringLiteral("<HeartBeat>\r\n<Device_A>\r\n") << false << QString() << false;
    QTest::newRow("login accepted") << QStringLiteral("<Verify Succeed!>\r\n") << false
                                    << QStringLiteral("<Verify Succeed!>") << false;
    // With both login answers in one text, the stored verify text is the refusal.
    QTest::newRow("both answers: refused")
        << QStringLiteral("<Verify Succeed!><Verify Failed!>") << false << QStringLiteral("<Verify Failed!>") << false;
}

void tst_CBaseHost::replyHandlerTakesHeartbeatAndLoginAnswers()
{
    QFETCH(QString, text);
    QFETCH(bool, alive);
    QFETCH(QString, verify);
    QFETCH(bool, manualRefreshKept);

    // With no link, nothing can be written back. The three values are preset because the gateway
    // and session singletons keep them between rows.
    host->setLink(nullptr);
    host->deviceAlive = false;
    DeviceSession *session = DeviceSession::instance();
    session->setLoginVerifyText(QString());
    session->manualRefresh = true;
    host->handleReply(text);
    QCOMPARE(host->deviceAlive.load(), alive);
    QCOMPARE(session->loginVerifyText(), verify);
    QCOMPARE(session->manualRefresh, manualRefreshKept);
    // Reset so that the session singleton does not carry manualRefresh into later cases.
    session->manualRefresh = false;
}

QTEST_MAIN(tst_CBaseHost)
#include "tst_cbasehost.moc"
