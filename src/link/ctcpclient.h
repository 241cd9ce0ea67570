#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

class QTcpSocket;
class QTimer;

// Periods of the link. The product uses the defaults; tests shrink them
// (keeping their ratio) to run the supervision in a fraction of the time.
struct LinkTimings
{
    int heartbeatMs = 3000;    // heartbeat while connected
    int supervisionMs = 4000;  // supervision tick, restarted by every packet
    int connectWaitMs = 200;   // how long a (re)connect waits for the socket
};

// The console's TCP link to the device's control port. It carries every
// command the gateway writes, keeps the link alive with a heartbeat, watches
// for unanswered heartbeats and reconnects, reports the link state (title,
// connect buttons) through LinkEvents, and is the one entry point of
// received bytes. Each chunk goes to the status-export file, to the
// device-database transfer, or (normally) to the reply handler as text, to
// the command monitor and to the reply-analysis thread.
//
// The live client (owned by the communication dialog) runs the heartbeat and
// the supervision; a login-mode client (openLink) does neither.
class CTcpClient : public QObject
{
    Q_OBJECT

public:
    // Largest piece handed to the analysis ring at once (the ring's size).
    static constexpr int ReceiveBufferSize = 20480;

    explicit CTcpClient(QObject *parent = nullptr, const LinkTimings &timings = LinkTimings());
    ~CTcpClient() override;

    void setTimings(const LinkTimings &timings);
    LinkTimings timings() const { return m_timings; }

    // Abort, connect to ip:port (IPv4), wait up to connectWaitMs for the
    // connection while processing events (the result is not checked: the
    // supervision retries), then restart the supervision.
    void reconnectSocket();
    void restartSupervision();
    void stopSupervision();
    // A fresh connect from the user: forget the misses and the outage of an
    // earlier link (the connect reads the device itself).
    void resetSupervisionState();
    void setConnected(bool on);
    // Login mode: connect without waiting, no heartbeat, no supervision.
    void openLink();
    void closeLink();
    // Serial-mode hook; there is no serial transport.
    void startComLink();

    // "Lumarion_4WP V4.2.4(0728)" followed by the state text.
    static QString titleText(const QString &stateText);

    // ---- fields ----
    bool connected = false;          // the state last set by setConnected
    quint16 port = 0;                // written by the owner before a connect
    QString ip;                      // written by the owner before a connect
    QTimer *supervisionTimer = nullptr;
    QTimer *heartbeatTimer = nullptr;
    bool heartbeatSent = false;      // a heartbeat went out since the last tick
    bool heartbeatAnswered = false;  // the device answered one since the last tick
    int missCount = 0;               // ticks that found the heartbeat unanswered, 0..10
    bool loginConnected = false;     // a login-mode socket reported connected
    bool loginMode = false;
    QTcpSocket *socket = nullptr;

signals:
    void si_sendGetConnectState();
    // Bytes of one received chunk for the reply-analysis ring, in pieces of at
    // most ReceiveBufferSize bytes. Emitted in the GUI thread; the array is a
    // copy, so a receiver in another thread may keep it.
    void si_dataReceived(const QByteArray &bytes);
    // The supervision reported the link down and the link is up again
    // without a connect from the user: the device may have restarted, so
    // what the console shows of it is to be read afresh. Once per outage.
    void si_linkRegained();

public slots:
    void sl_TcpRecvMessage();
    void sl_sendGetConnectState();
    void sl_timerOut();
    void sl_netConnected();
    void sl_netDisconnected();
    void sl_receiveHeartBeat();

private:
    bool receiveOnce();
    bool exportStep();
    void routeChunk(QByteArray bytes);
    bool handleNormal(const QByteArray &bytes); // false: the client was deleted meanwhile
    void finishStorageTransfer();
    void dropStreamState();
    void emitTitle(const QString &stateText);

    LinkTimings m_timings;
    bool m_receiving = false;     // inside sl_TcpRecvMessage (guards re-entry from event-processing waits)
    bool m_reconnecting = false;  // supervision gave up on the connection and reconnects every tick
    bool m_regainOwed = false;    // supervision reported the link down; si_linkRegained when it is back
    QByteArray m_heldBack;        // end of the stream that may be the start of "<SQ_Start>"
    QByteArray m_exportTail;      // end of the export stream, to find an end marker split across reads
};
