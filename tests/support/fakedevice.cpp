/*
 * Acts as a local TCP device for tests. A control server records each chunk it receives with the
 * connection number and the time since construction, answers scripted triggers with replies, and
 * closes a connection when a drop trigger appears. start takes a free control port from the system
 * and, if asked, an image port 1000 above it; stop closes both servers and all sockets but keeps
 * the ports so restart can listen on them again. Each connection keeps its own stream and counts
 * of triggers already handled, so a rule added while it is open acts only on later bytes. Writes
 * can be split at offsets into delayed pieces, and the wait helpers poll in 5 ms event-loop turns.
 */
#include "fakedevice.h"

#include <QEventLoop>
#include <QHostAddress>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>

namespace {

// Short event-loop turn used by every wait of the fake.
void spinEvents(int ms)
{
    // A local loop lets socket and timer events run while the caller waits, and the single-shot
    // timer ends it after ms milliseconds.
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

int occurrences(const QByteArray &haystack, const QByteArray &needle)
{
    // An empty needle would be found again at the same offset forever, so it counts as 0.
    if (needle.isEmpty())
        return 0;
    int found = 0;
    int from = 0;
    // Matches do not overlap because the search resumes after each match, so "aa" occurs twice in
    // "aaaa", not three times.
    while ((from = haystack.indexOf(needle, from)) >= 0) {
        ++found;
        from += needle.size();
    }
    return found;
}

} // namespace

FakeDevice::FakeDevice(QObject *parent)
    : QObject(parent)
{
    // Chunk times are milliseconds since construction.
    m_clock.start();
}

FakeDevice::~FakeDevice()
{
    stop();
}

bool FakeDevice::listenControl(quint16 port)
{
    // The server is created once and reused, so restart listens on the same object again.
    if (!m_server) {
        m_server = new QTcpServer(this);
        connect(m_server, &QTcpServer::newConnection, this, &FakeDevice::onNewConnection);
    }
    // Port 0 lets the system choose. Only the local host is listened on.
    return m_server->listen(QHostAddress::LocalHost, port);
}

bool FakeDevice::listenImage(quint16 port)
{
    if (!m_imageServer) {
        m_imageServer = new QTcpServer(this);
        connect(m_imageServer, &QTcpServer::newConnection, this, &FakeDevice::onImageConnection);
    }
    return m_imageServer->listen(QHostAddress::LocalHost, port);
}

bool FakeDevice::start(bool withImagePort)
{
    // Stopping first means a second start drops the old sockets before new ports are picked.
    stop();
    m_withImage = withImagePort;
    for (int attempt = 0; attempt < 100; ++attempt) {
        if (!listenControl(0))
            return false;
        const quint16 port = m_server->serverPort();
        if (!withImagePort) {
            m_port = port;
            m_imagePort = 0;
            return true;
        }
        // The image port is the control port plus 1000 and must fit in 16 bits: control 40000
        // gives image 41000, while a control port above 64535 is retried.
        if (port <= 65535 - 1000 && listenImage(quint16(port + 1000))) {
            m_port = port;
            m_imagePort = quint16(port + 1000);
            return true;
        }
        // Another port is tried, up to 100 attempts, when the image port was out of range or busy.
        m_server->close();
    }
    return false;
}

void FakeDevice::stop()
{
    if (m_server)
        m_server->close();
    if (m_imageServer)
        m_imageServer->close();
    // Image sockets are disconnected from this object before abort, so their disconnected handler
    // does not remove entries from the list being iterated.
    dropConnections();
    for (QTcpSocket *socket : qAsConst(m_imageSockets)) {
        socket->disconnect(this);
        socket->abort();
        socket->deleteLater();
    }
    m_imageSockets.clear();
}

bool FakeDevice::restart()
{
    // m_port stays 0 until a start succeeds, so restart needs an earlier start and reuses the
    // ports that stop kept.
    if (m_port == 0)
        return false;
    // Each server listens again only if it is not already listening, and on its earlier port.
    if (!(m_server && m_server->isListening()) && !listenControl(m_port))
        return false;
    if (m_withImage && !(m_imageServer && m_imageServer->isListening()))
        return listenImage(m_imagePort);
    return true;
}

bool FakeDevice::isListening() const
{
    return m_server && m_server->isListening();
}

QByteArray FakeDevice::received() const
{
    QByteArray all;
    for (const Chunk &chunk : m_chunks)
        all += chunk.bytes;
    return all;
}

QByteArray FakeDevice::receivedCommands() const
{
    // Heartbeat strings are removed so tests see only commands.
    return received().replace("/:HeartBeat;", QByteArray());
}

QByteArray FakeDevice::commandsBefore(const QByteArray &marker) const
{
    QByteArray commands = receivedCommands();
    const int at = commands.indexOf(marker);
    // With no marker, every command is returned.
    if (at >= 0)
        commands.truncate(at);
    return commands;
}

QByteArray FakeDevice::receivedOn(int connection) const
{
    QByteArray all;
    for (const Chunk &chunk : m_chunks) {
        if (chunk.connection == connection)
            all += chunk.bytes;
    }
    return all;
}

int FakeDevice::count(const QByteArray &text) const
{
    return occurrences(received(), text);
}

QList<qint64> FakeDevice::arrivalTimes(const QByteArray &text) const
{
    QList<qint64> times;
    if (text.isEmpty())
        return times;
    // Connections are numbered 1 to m_connectionCount, and chunks of closed connections remain, so
    // their matches count too.
    for (int connection = 1; connection <= m_connectionCount; ++connection) {
        QByteArray stream;
        QList<QPair<int, qint64>> ends; // stream length after each chunk, its time
        for (const Chunk &chunk : m_chunks) {
            if (chunk.connection != connection)
                continue;
            stream += chunk.bytes;
            ends.append(qMakePair(stream.size(), chunk.atMs));
        }
        int from = 0;
        // Each match takes the time of the first chunk whose end reaches the match's last byte.
        // With "AB" arriving as "A" at 10 ms and "B" at 30 ms, the time is 30.
        while ((from = stream.indexOf(text, from)) >= 0) {
            const int last = from + text.size();
            for (const auto &end : qAsConst(ends)) {
                if (end.first >= last) {
                    times.append(end.second);
                    break;
                }
            }
            from = last;
        }
    }
    // Times from all connections are merged in ascending order.
    std::sort(times.begin(), times.end());
    return times;
}

void FakeDevice::clearReceived()
{
    // Only recorded bytes are cleared. Each open connection's stream and counts stay, so triggers
    // already answered are not answered again.
    m_chunks.clear();
    m_imageReceived.clear();
}

int FakeDevice::openConnections() const
{
    return m_connections.size();
}

void FakeDevice::setReplyOnConnect(const QByteArray &reply)
{
    m_replyOnConnect = reply;
}

void FakeDevice::addReply(const QByteArray &trigger, const QByteArray &reply)
{
    // Open connections mark the trigger's current occurrences as answered, so only later ones are
    // replied to. New connections start from 0.
    m_replies.append(qMakePair(trigger, reply));
    for (Connection *connection : qAsConst(m_connections))
        connection->answered.append(occurrences(connection->stream, trigger));
}

void FakeDevice::answerHeartbeats()
{
    addReply("/:HeartBeat;", "<HeartBeat>\r\n");
}

void FakeDevice::addDrop(const QByteArray &trigger)
{
    m_drops.append(trigger);
    // Same rule as replies: occurrences already in a stream never cause a drop.
    for (Connection *connection : qAsConst(m_connections))
        connection->dropsSeen.append(occurrences(connection->stream, trigger));
}

void FakeDevice::clearScript()
{
    m_replyOnConnect.clear();
    m_replies.clear();
    m_drops.clear();
    m_splitPoints.clear();
    // Also ends silent mode and empties the per-connection counts to match the empty rule lists.
    m_silent = false;
    for (Connection *connection : qAsConst(m_connections)) {
        connection->answered.clear();
        connection->dropsSeen.clear();
    }
}

void FakeDevice::setSplitPoints(const QList<int> &offsets, int pauseMs)
{
    m_splitPoints = offsets;
    // Sorted so that writePieces cuts in order. The pause is the spacing between pieces.
    std::sort(m_splitPoints.begin(), m_splitPoints.end());
    m_splitPauseMs = pauseMs;
}

void FakeDevice::send(const QByteArray &bytes)
{
    // Each open control connection gets the bytes, split as set.
    for (Connection *connection : qAsConst(m_connections))
        writePieces(connection->socket, bytes);
}

void FakeDevice::dropConnections()
{
    // The list is emptied before abort and handlers are disconnected, so no disconnected handler
    // deletes a connection that is deleted here.
    const QList<Connection *> connections = m_connections;
    m_connections.clear();
    for (Connection *connection : connections) {
        connection->socket->disconnect(this);
        connection->socket->abort();
        connection->socket->deleteLater();
        delete connection;
    }
}

void FakeDevice::writePieces(QTcpSocket *socket, const QByteArray &bytes)
{
    int from = 0;
    int step = 0;
    QList<int> cuts;
    for (int offset : qAsConst(m_splitPoints)) {
        // Offsets of 0, or at or past the end, would give empty pieces and are ignored.
        if (offset > 0 && offset < bytes.size())
            cuts.append(offset);
    }
    cuts.append(bytes.size());
    QPointer<QTcpSocket> guarded(socket);
    for (int cut : qAsConst(cuts)) {
        // Skips repeated offsets, which would give an empty piece.
        if (cut <= from)
            continue;
        const QByteArray piece = bytes.mid(from, cut - from);
        from = cut;
        // The first piece goes out at once and piece k after k times the pause. For example, 10
        // bytes with splits 3 and 7 and a 20 ms pause go as 3 bytes now, 4 at 20 ms and 3 at 40
        // ms.
        if (step == 0) {
            socket->write(piece);
            socket->flush();
        } else {
            // The QPointer becomes null if the socket is deleted, and the state check skips a
            // socket that closed meanwhile.
            QTimer::singleShot(m_splitPauseMs * step, this, [guarded, piece] {
                if (guarded && guarded->state() == QAbstractSocket::ConnectedState) {
                    guarded->write(piece);
                    guarded->flush();
                }
            });
        }
        ++step;
    }
}

void FakeDevice::onNewConnection()
{
    while (QTcpSocket *socket = m_server->nextPendingConnection()) {
        auto *connection = new Connection;
        connection->socket = socket;
        // Numbers start at 1 and keep growing across drops, so no number names two connections.
        connection->index = ++m_connectionCount;
        // One zero counter per existing rule, so triggers in this connection's first bytes are
        // answered.
        connection->answered.fill(0, m_replies.size());
        connection->dropsSeen.fill(0, m_drops.size());
        m_connections.append(connection);
        connect(socket, &QTcpSocket::readyRead, this, [this, connection] { onReadyRead(connection); });
        connect(socket, &QTcpSocket::disconnected, this, [this, connection] {
            // If a drop or dropConnections already removed and deleted the connection, the handler
            // stops here.
            if (!m_connections.removeOne(connection))
                return;
            connection->socket->deleteLater();
            delete connection;
        });
        // Emitted before the connect reply is written. Silent mode suppresses that reply.
        emit newConnection(connection->index);
        if (!m_silent && !m_replyOnConnect.isEmpty())
            writePieces(socket, m_replyOnConnect);
    }
}

void FakeDevice::onImageConnection()
{
    while (QTcpSocket *socket = m_imageServer->nextPendingConnection()) {
        ++m_imageConnectionCount;
        m_imageSockets.append(socket);
        connect(socket, &QTcpSocket::readyRead, this,
                [this, socket] { m_imageReceived += socket->readAll(); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            if (m_imageSockets.removeOne(socket))
                socket->deleteLater();
        });
    }
}

void FakeDevice::onReadyRead(Connection *connection)
{
    const QByteArray bytes = connection->socket->readAll();
    if (bytes.isEmpty())
        return;
    // The chunk is recorded even in silent mode, before replies and drops are handled.
    m_chunks.append(Chunk{m_clock.elapsed(), connection->index, bytes});
    connection->stream += bytes;
    emit bytesArrived(connection->index, bytes);

    // Replies in the order their triggers completed in the stream.
    struct Due { int end; int rule; };
    QList<Due> due;
    for (int rule = 0; rule < m_replies.size(); ++rule) {
        const QByteArray &trigger = m_replies.at(rule).first;
        // Only occurrences past the answered count are new, and their end offsets in the stream
        // are collected.
        const int total = occurrences(connection->stream, trigger);
        const int seen = connection->answered.value(rule);
        if (total <= seen)
            continue;
        int from = 0;
        int index = 0;
        while ((from = connection->stream.indexOf(trigger, from)) >= 0) {
            if (index >= seen)
                due.append(Due{from + trigger.size(), rule});
            ++index;
            from += trigger.size();
        }
        // The count advances even when silent, so triggers seen while silent are never answered
        // later.
        connection->answered[rule] = total;
    }
    // Replies follow the order in which their triggers ended, and equal ends keep rule order. In
    // the stream "XY", a rule for "Y" (end 2) added before a rule for "X" (end 1) still replies
    // after it.
    std::stable_sort(due.begin(), due.end(), [](const Due &a, const Due &b) { return a.end < b.end; });
    if (!m_silent) {
        for (const Due &entry : qAsConst(due))
            writePieces(connection->socket, m_replies.at(entry.rule).second);
    }

    // After replies are written, the first rule with a new occurrence closes the connection. The
    // return is needed because the connection object has been deleted.
    for (int rule = 0; rule < m_drops.size(); ++rule) {
        const int total = occurrences(connection->stream, m_drops.at(rule));
        if (total > connection->dropsSeen.value(rule)) {
            connection->dropsSeen[rule] = total;
            QTcpSocket *socket = connection->socket;
            m_connections.removeOne(connection);
            socket->disconnect(this);
            socket->abort();
            socket->deleteLater();
            delete connection;
            return;
        }
    }
}

bool FakeDevice::waitForConnections(int total, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    // Polls every 5 ms. The result comes from a final check, so a count reached in the last turn
    // still counts.
    while (m_connectionCount < total && timer.elapsed() < timeoutMs)
        spinEvents(5);
    return m_connectionCount >= total;
}

bool FakeDevice::waitForReceived(const QByteArray &text, int wanted, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    // Counts over the bytes of all connections since the last clearReceived, closed ones included.
    while (count(text) < wanted && timer.elapsed() < timeoutMs)
        spinEvents(5);
    return count(text) >= wanted;
}

bool FakeDevice::waitForImageConnections(int total, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (m_imageConnectionCount < total && timer.elapsed() < timeoutMs)
        spinEvents(5);
    return m_imageConnectionCount >= total;
}
