#pragma once

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QtTest>

#include <functional>
#include <memory>

#include "runtimestate.h"
#include "cbasehost.h"
#include "ctcpclient.h"
#include "fakedevice.h"
#include "testappfolder.h"

// The marker a test writes through the gateway's link after its action.
inline const QByteArray kWireMarker = QByteArrayLiteral("<#WIRE-MARK>");

// Writes the marker through the gateway's link and waits until `device` has
// it: everything the console wrote before it has arrived then, however long
// a busy machine held the writes back. False without an open link.
inline bool passWireMarker(FakeDevice &device)
{
    CBaseHost *host = CBaseHost::instance();
    if (!host->link || !host->link->socket || !host->link->socket->isOpen())
        return false;
    const int before = device.count(kWireMarker);
    if (host->writeBytes(kWireMarker) <= 0)
        return false;
    return device.waitForReceived(kWireMarker, before + 1);
}

// Everything `device` received, the markers left out, once whatever the
// console wrote so far has arrived (without a link nothing more can come).
inline QByteArray receivedThroughMarker(FakeDevice &device)
{
    passWireMarker(device);
    QByteArray bytes = device.received();
    bytes.replace(kWireMarker, QByteArray());
    return bytes;
}

// When the console formatted each command, on the fake device's clock: the
// command monitor's echo comes before the write. A pause is measured from
// there to the arrival of the command after it, which a busy machine can
// only make longer; a gap between two arrivals shrinks when the first one
// arrives late.
class SendTimes : public QObject
{
public:
    explicit SendTimes(const FakeDevice *device)
    {
        connect(CBaseHost::instance(), &CBaseHost::si_setMonitorSendCommand, this,
                [this, device](const QString &text) { m_sent.append({text, device->elapsedMs()}); });
    }
    // When `command` was formatted first; -1 when never.
    qint64 of(const QString &command) const { return all(command).value(0, -1); }
    // Each time `command` was formatted, in order.
    QList<qint64> all(const QString &command) const
    {
        QList<qint64> times;
        for (const auto &sent : m_sent) {
            if (sent.first == command)
                times << sent.second;
        }
        return times;
    }

    // "Status. at 12 ms, ...", for a failure message.
    QString text() const
    {
        QStringList sent;
        for (const auto &command : m_sent)
            sent << QStringLiteral("%1 at %2 ms").arg(command.first).arg(command.second);
        return sent.isEmpty() ? QStringLiteral("nothing sent") : sent.join(QStringLiteral(", "));
    }

private:
    QList<QPair<QString, qint64>> m_sent;
};

// What a wire-contract row does to the gateway.
using Sender = std::function<void(CBaseHost *)>;
Q_DECLARE_METATYPE(Sender)

// The gateway linked to the fake device on loopback, for the command tests:
// a login-mode client (no heartbeat or supervision traffic of its own), so
// the device sees exactly what a test sends, and a run-time state record as
// the console has it at start-up.
class WireFixture
{
public:
    CBaseHost *host = CBaseHost::instance();
    std::unique_ptr<TestAppFolder> folder;
    std::unique_ptr<FakeDevice> device;
    std::unique_ptr<CTcpClient> client;
    RuntimeState state;

    WireFixture() { g_pRuntimeState = &state; }
    ~WireFixture()
    {
        unlink();
        if (g_pRuntimeState == &state)
            g_pRuntimeState = nullptr;
    }

    bool prepareFolder()
    {
        folder.reset(new TestAppFolder);
        if (!folder->isValid())
            return false;
        folder->applyToProcess();
        return true;
    }

    bool linkUp()
    {
        unlink();
        device.reset(new FakeDevice);
        if (!device->start(false))
            return false;
        client.reset(new CTcpClient);
        client->ip = QStringLiteral("127.0.0.1");
        client->port = device->port();
        client->openLink();
        host->setLink(client.get());
        return CBaseHost::waitMs(30000, [this] { return client->loginConnected; })
               && device->waitForConnections(1);
    }

    void unlink()
    {
        host->closeImageSocket();
        host->setLink(nullptr);
        client.reset();
        device.reset();
    }

    // Everything the device received once at least `expectedSize` bytes have
    // arrived, plus a short grace period so that stray extra bytes show too.
    QByteArray settle(int expectedSize, int graceMs = 20)
    {
        QElapsedTimer clock;
        clock.start();
        while (received().size() < expectedSize && clock.elapsed() < kPatienceMs)
            CBaseHost::waitMs(5);
        CBaseHost::waitMs(graceMs);
        return received();
    }

    // Everything the device received so far, for cases where the right
    // answer may be no bytes at all. With the link up, a marker written now
    // arrives after whatever the console wrote before it, however long a busy
    // machine holds the writes back; the markers are left out of the answer.
    // Without a link, once nothing more arrived for `quietMs`.
    QByteArray settleQuiet(int quietMs = 30)
    {
        if (!passMarker()) {
            QElapsedTimer clock;
            clock.start();
            int last = -1;
            while (device->received().size() != last && clock.elapsed() < kPatienceMs) {
                last = device->received().size();
                CBaseHost::waitMs(quietMs);
            }
        }
        return received();
    }

    // Forgets what the device received so far, after letting the bytes of an
    // earlier case (one that failed early, or wrote just before it ended)
    // arrive.
    void startFresh()
    {
        if (!passMarker()) {
            QElapsedTimer clock;
            clock.start();
            int seen = -1;
            do {
                seen = device->received().size();
                CBaseHost::waitMs(5);
            } while (((client && client->socket->bytesToWrite() > 0) || device->received().size() != seen)
                     && clock.elapsed() < 500);
        }
        device->clearReceived();
    }

    // True when the last write left the socket before the sender returned.
    bool nothingBuffered() const { return client->socket->bytesToWrite() == 0; }

private:
    static constexpr int kPatienceMs = 30000;

    // What the device received, without the markers of settleQuiet().
    QByteArray received() const
    {
        QByteArray bytes = device->received();
        bytes.replace(kWireMarker, QByteArray());
        return bytes;
    }

    // Writes a marker through the console's own path and waits until the
    // device has it. False without a link to write on.
    bool passMarker() { return client && device && host->link == client.get() && passWireMarker(*device); }
};

// Columns shared by every wire-contract table: what to do, the exact bytes
// on the wire, the command-monitor text (none for raw writes), and whether
// the command is pushed out at once.
inline void addWireColumns()
{
    QTest::addColumn<Sender>("send");
    QTest::addColumn<QByteArray>("wire");
    QTest::addColumn<bool>("echoed");
    QTest::addColumn<QString>("echo");
    QTest::addColumn<bool>("flushed");
}

// A normal command: echoed as it is sent, not flushed.
inline void wireRow(const char *name, const Sender &send, const QByteArray &wire)
{
    QTest::newRow(name) << send << wire << true << QString::fromLatin1(wire) << false;
}

inline void flushedRow(const char *name, const Sender &send, const QByteArray &wire)
{
    QTest::newRow(name) << send << wire << true << QString::fromLatin1(wire) << true;
}

// Written raw: the command monitor shows nothing.
inline void rawRow(const char *name, const Sender &send, const QByteArray &wire)
{
    QTest::newRow(name) << send << wire << false << QString() << false;
}

// The echo differs from the bytes (zero byte, characters outside Latin-1).
inline void echoRow(const char *name, const Sender &send, const QByteArray &wire, const QString &echo)
{
    QTest::newRow(name) << send << wire << true << echo << false;
}

// Runs one row against a live link and checks bytes, echo and flush.
inline void checkWireRow(WireFixture &fixture)
{
    QFETCH(Sender, send);
    QFETCH(QByteArray, wire);
    QFETCH(bool, echoed);
    QFETCH(QString, echo);
    QFETCH(bool, flushed);

    fixture.startFresh();
    QSignalSpy echoes(fixture.host, &CBaseHost::si_setMonitorSendCommand);
    send(fixture.host);
    QCOMPARE(fixture.nothingBuffered(), flushed);
    QCOMPARE(fixture.settle(wire.size()), wire);
    if (echoed) {
        QCOMPARE(echoes.count(), 1);
        QCOMPARE(echoes.at(0).at(0).toString(), echo);
    } else {
        QCOMPARE(echoes.count(), 0);
    }
}
