#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPair>
#include <QVector>

class QTcpServer;
class QTcpSocket;

// A scripted stand-in for the video-wall processor, listening on 127.0.0.1
// only. It runs in the thread that creates it (the test's thread): the
// console's waits process events, so the fake accepts, records and answers
// while the code under test waits.
//
// What it does:
// - listens on a free control port and, when asked, on control port + 1000
//   for the image socket;
// - records every byte received, per connection, with the time it arrived
//   (milliseconds since the fake was created);
// - answers scripted replies: one on every new connection, and one each time
//   a trigger text has arrived on a connection (triggers split across TCP
//   reads are found too);
// - can split its replies into pieces sent with a pause between them, stay
//   silent, drop its connections, or stop listening so that connects are
//   refused, and come back on the same port.
class FakeDevice : public QObject
{
    Q_OBJECT

public:
    struct Chunk
    {
        qint64 atMs = 0;      // arrival time, ms since the fake was created
        int connection = 0;   // 1 for the first control connection, 2 for the next, ...
        QByteArray bytes;
    };

    explicit FakeDevice(QObject *parent = nullptr);
    ~FakeDevice() override;

    // Listens on a free port of 127.0.0.1 (and on port + 1000 when
    // `withImagePort`). False when no free port (pair) was found.
    bool start(bool withImagePort = true);
    // Closes every connection and stops listening: later connects are refused.
    void stop();
    // Listens again on the same port(s) after stop().
    bool restart();
    bool isListening() const;

    quint16 port() const { return m_port; }
    quint16 imagePort() const { return m_imagePort; }

    // ---- what arrived ----
    QByteArray received() const;                // every control byte, in order
    // What arrived without the link's own heartbeats, which come on a timer
    // and so fall anywhere between a test's commands on a busy machine.
    QByteArray receivedCommands() const;
    // The commands before `marker`, which a test writes after its action to
    // know when everything the action sent has arrived; a heartbeat may
    // already follow the marker.
    QByteArray commandsBefore(const QByteArray &marker) const;
    QByteArray receivedOn(int connection) const;
    QList<Chunk> chunks() const { return m_chunks; }
    int count(const QByteArray &text) const;    // occurrences in received()
    // Arrival time of each occurrence of `text`, per connection stream: the
    // time of the chunk that completed it.
    QList<qint64> arrivalTimes(const QByteArray &text) const;
    QByteArray imageReceived() const { return m_imageReceived; }
    void clearReceived();

    int connectionCount() const { return m_connectionCount; }          // control connections accepted
    int imageConnectionCount() const { return m_imageConnectionCount; }
    int openConnections() const;                                       // control connections open now
    qint64 elapsedMs() const { return m_clock.elapsed(); }

    // ---- scripted behaviour ----
    void setReplyOnConnect(const QByteArray &reply);
    // Each time `trigger` has arrived on a connection, `reply` goes back on it.
    void addReply(const QByteArray &trigger, const QByteArray &reply);
    // Shortcut: "<HeartBeat>\r\n" for every "/:HeartBeat;".
    void answerHeartbeats();
    // Each time `trigger` has arrived, the connection is aborted.
    void addDrop(const QByteArray &trigger);
    void clearScript();
    // No replies at all while set (connections are still accepted and recorded).
    void setSilent(bool silent) { m_silent = silent; }

    // Replies are cut at these byte offsets into separate writes, `pauseMs`
    // apart, so the console reads them in separate pieces. Empty: whole.
    void setSplitPoints(const QList<int> &offsets, int pauseMs = 30);

    // Sends bytes now on every open control connection (split as set above).
    void send(const QByteArray &bytes);
    // Aborts every open control connection (the device goes away mid-talk).
    void dropConnections();

    // ---- waiting (processes events; each ends as soon as it holds) ----
    bool waitForConnections(int total, int timeoutMs = 30000);
    bool waitForReceived(const QByteArray &text, int occurrences = 1, int timeoutMs = 30000);
    bool waitForImageConnections(int total, int timeoutMs = 30000);

signals:
    void newConnection(int connection);
    void bytesArrived(int connection, const QByteArray &bytes);

private:
    struct Connection
    {
        QTcpSocket *socket = nullptr;
        int index = 0;
        QByteArray stream;                  // everything received on it
        QVector<int> answered;              // per reply rule: occurrences already answered
        QVector<int> dropsSeen;             // per drop rule
    };

    void onNewConnection();
    void onImageConnection();
    void onReadyRead(Connection *connection);
    void writePieces(QTcpSocket *socket, const QByteArray &bytes);
    bool listenControl(quint16 port);
    bool listenImage(quint16 port);

    QElapsedTimer m_clock;
    QTcpServer *m_server = nullptr;
    QTcpServer *m_imageServer = nullptr;
    bool m_withImage = false;
    quint16 m_port = 0;
    quint16 m_imagePort = 0;

    QList<Connection *> m_connections;
    QList<QTcpSocket *> m_imageSockets;
    QList<Chunk> m_chunks;
    QByteArray m_imageReceived;
    int m_connectionCount = 0;
    int m_imageConnectionCount = 0;

    QByteArray m_replyOnConnect;
    QList<QPair<QByteArray, QByteArray>> m_replies;
    QList<QByteArray> m_drops;
    bool m_silent = false;
    QList<int> m_splitPoints;
    int m_splitPauseMs = 30;
};
