#include "ctcpclient.h"

#include "cbasehost.h"
#include "devicesession.h"
#include "linkevents.h"
#include "linkstate.h"

#include <QDebug>
#include <QFile>
#include <QNetworkProxy>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

namespace {

const QByteArray kStorageStartTag = QByteArrayLiteral("<SQ_Start>");
const QByteArray kStorageEndTag = QByteArrayLiteral("<SQ_End>");
const QByteArray kExportEndMarkers[] = {QByteArrayLiteral("<KEL-VOR"), QByteArrayLiteral("<VOV-")};

// A device-database file is a few megabytes at most; a transfer that runs
// past this without its end tag is abandoned instead of filling memory.
constexpr int kStorageTransferLimit = 64 * 1024 * 1024;

// Length of the longest end of `bytes` that is a proper beginning of `tag`
// (the part of a tag that may continue in the next read).
int tagPrefixAtEnd(const QByteArray &bytes, const QByteArray &tag)
{
    for (int length = qMin(bytes.size(), tag.size() - 1); length > 0; --length) {
        if (bytes.endsWith(tag.left(length)))
            return length;
    }
    return 0;
}

} // namespace

CTcpClient::CTcpClient(QObject *parent, const LinkTimings &timings)
    : QObject(parent)
    , m_timings(timings)
{
    supervisionTimer = new QTimer(this);
    supervisionTimer->setInterval(m_timings.supervisionMs);
    connect(supervisionTimer, &QTimer::timeout, this, &CTcpClient::sl_timerOut);

    heartbeatTimer = new QTimer(this);
    connect(heartbeatTimer, &QTimer::timeout, this, &CTcpClient::sl_sendGetConnectState);

    socket = new QTcpSocket(this);
    socket->setProxy(QNetworkProxy::NoProxy);
    connect(socket, &QTcpSocket::readyRead, this, &CTcpClient::sl_TcpRecvMessage);
    connect(socket, &QTcpSocket::connected, this, &CTcpClient::sl_netConnected);
    connect(socket, &QTcpSocket::disconnected, this, &CTcpClient::sl_netDisconnected);

    // The tail that finds an end marker split across reads belongs to one
    // export: the last bytes of a timed-out export must not join the next
    // export's first bytes into a false end marker.
    connect(LinkEvents::instance(), &LinkEvents::si_statusExportChanged, this, [this] { m_exportTail.clear(); });
}

CTcpClient::~CTcpClient()
{
    // Leaving quietly: the object is half destroyed, so no state handlers.
    socket->disconnect(this);
}

void CTcpClient::setTimings(const LinkTimings &timings)
{
    m_timings = timings;
    supervisionTimer->setInterval(m_timings.supervisionMs);
    if (heartbeatTimer->isActive())
        heartbeatTimer->start(m_timings.heartbeatMs);
}

QString CTcpClient::titleText(const QString &stateText)
{
    return tr("Lumarion_4WP") + tr(" V4.2.4") + tr("(0728)") + stateText;
}

void CTcpClient::emitTitle(const QString &stateText)
{
    emit LinkEvents::instance()->si_titleText(titleText(stateText));
}

// ---- connection management ----

void CTcpClient::reconnectSocket()
{
    socket->abort();
    dropStreamState();
    socket->connectToHost(ip, port, QIODevice::ReadWrite, QAbstractSocket::IPv4Protocol);
    // Events are processed meanwhile; the client may even go away in them.
    QPointer<CTcpClient> self(this);
    CBaseHost::waitMs(m_timings.connectWaitMs, [self] {
        return !self || self->socket->state() == QAbstractSocket::ConnectedState;
    });
    if (self)
        restartSupervision();
}

void CTcpClient::restartSupervision()
{
    supervisionTimer->stop();
    supervisionTimer->start(m_timings.supervisionMs);
}

void CTcpClient::stopSupervision()
{
    supervisionTimer->stop();
}

void CTcpClient::resetSupervisionState()
{
    missCount = 0;
    heartbeatSent = false;
    heartbeatAnswered = false;
    m_reconnecting = false;
    m_regainOwed = false;
}

void CTcpClient::openLink()
{
    loginMode = true;
    socket->connectToHost(ip, port, QIODevice::ReadWrite, QAbstractSocket::IPv4Protocol);
}

void CTcpClient::closeLink()
{
    socket->disconnectFromHost();
}

void CTcpClient::startComLink()
{
}

void CTcpClient::setConnected(bool on)
{
    // One line per change of state, none per retry: a device that stays away
    // must not fill the log while the supervision keeps trying.
    if (on != connected)
        qInfo().noquote() << (on ? "(Connected)" : "(Disconnect)") << QStringLiteral("%1:%2").arg(ip).arg(port);
    if (on)
        m_reconnecting = false;
    // While the supervision reconnects, the abort of the old socket reports a
    // disconnect; the title keeps saying that a reconnect is under way.
    emitTitle(on ? tr("(Connected)") : m_reconnecting ? tr("(Disconnect Connect again...)") : tr("(Disconnect)"));

    if (on) {
        int peer = linkPeerType.load();
        if (peer != 2)
            linkPeerType.compare_exchange_strong(peer, 1);
        linkConnected = true;
        connected = true;
        if (!heartbeatTimer->isActive())
            heartbeatTimer->start(m_timings.heartbeatMs);
    } else {
        linkConnected = false;
        connected = false;
        CBaseHost::instance()->closeImageSocket();
        heartbeatTimer->stop();
    }
    emit LinkEvents::instance()->si_connectedChanged(on);
    // Only a socket that is up again ends the outage: a late answer of the
    // old connection must not use up the one fresh read.
    if (on && m_regainOwed && socket->state() == QAbstractSocket::ConnectedState) {
        m_regainOwed = false;
        emit si_linkRegained();
    }
}

// ---- heartbeat and supervision ----

void CTcpClient::sl_sendGetConnectState()
{
    CBaseHost::instance()->SendHeartBeat();
    heartbeatSent = true;
}

void CTcpClient::sl_timerOut()
{
    if (heartbeatSent && !heartbeatAnswered)
        ++missCount;
    if (missCount == 3) {
        m_regainOwed = true;
        setConnected(false);
    }
    if (missCount <= 4) {
        restartSupervision();
        CBaseHost::instance()->SendHeartBeat();
        heartbeatSent = true;
        heartbeatAnswered = false;
        return;
    }

    // Five ticks without an answer: drop the connection and try again, once
    // per tick, for as long as the device stays silent.
    heartbeatSent = false;
    m_reconnecting = true;
    emitTitle(tr("(Disconnect Connect again...)"));
    QPointer<CTcpClient> self(this);
    reconnectSocket();
    if (!self)
        return;
    restartSupervision();
    CBaseHost::instance()->SendHeartBeat();
    heartbeatSent = true;
    if (missCount == 10)
        missCount = 5;
    heartbeatAnswered = false;
}

void CTcpClient::sl_netConnected()
{
    if (loginMode) {
        qInfo() << "Tcp Connected";
        loginConnected = true;
        return;
    }
    // A reconnect only counts once the device answers again: a socket that
    // accepts but never replies must not read as connected.
    if (m_reconnecting)
        return;
    setConnected(true);
}

void CTcpClient::sl_netDisconnected()
{
    dropStreamState();
    setConnected(false);
}

void CTcpClient::dropStreamState()
{
    // What was held back or half received belongs to the connection that
    // ended; a transfer cut off by it would otherwise swallow the replies of
    // the next connection until some later end tag.
    m_heldBack.clear();
    m_exportTail.clear();
    CBaseHost *host = CBaseHost::instance();
    if (host->link == this && host->storageReceiving) {
        qWarning() << "Device database transfer abandoned: the connection ended";
        host->storageReceiving = false;
        host->storageBuffer.clear();
        emit LinkEvents::instance()->si_storageDatabaseFailed();
    }
}

void CTcpClient::sl_receiveHeartBeat()
{
    missCount = 0;
    setConnected(true);
    heartbeatAnswered = true;
}

// ---- receiving ----

void CTcpClient::sl_TcpRecvMessage()
{
    // A handler further down may process events (a wait, a dialog); bytes
    // that arrive meanwhile stay in the socket and are read by the loop
    // below, so chunks are always handled whole and in order.
    if (m_receiving)
        return;
    m_receiving = true;
    QPointer<CTcpClient> self(this);
    bool consumed = true;
    while (consumed && self && socket->bytesAvailable() > 0)
        consumed = receiveOnce();
    if (self)
        m_receiving = false;
}

bool CTcpClient::receiveOnce()
{
    if (!loginMode) {
        if (socket->bytesAvailable() <= 0)
            return false;
        restartSupervision();
        missCount = 0;
        if (LinkEvents::instance()->statusExportActive())
            return exportStep();
    }
    const QByteArray chunk = socket->readAll();
    if (chunk.isEmpty())
        return false;
    routeChunk(chunk);
    return true;
}

bool CTcpClient::exportStep()
{
    LinkEvents *events = LinkEvents::instance();
    QFile file(events->statusExportPath());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) {
        // The bytes stay in the socket; the main window's export time-out
        // ends the export.
        return false;
    }
    const QByteArray bytes = socket->readAll();
    file.write(bytes);
    file.close();

    // The end marker may be split across two reads: look at the joined end.
    const QByteArray probe = m_exportTail + bytes;
    bool finished = false;
    int tail = 0;
    for (const QByteArray &marker : kExportEndMarkers) {
        finished = finished || probe.contains(marker);
        tail = qMax(tail, marker.size() - 1);
    }
    m_exportTail = probe.right(tail);
    if (finished) {
        events->stopStatusExport();
        emit events->si_statusExportFinished();
    }
    return true;
}

void CTcpClient::routeChunk(QByteArray bytes)
{
    CBaseHost *host = CBaseHost::instance();
    // Stream tags are looked for on the stream, not per read: bytes that may
    // be the beginning of "<SQ_Start>" wait for the next read.
    bytes.prepend(m_heldBack);
    m_heldBack.clear();

    while (!bytes.isEmpty()) {
        if (!host->storageReceiving) {
            const int start = bytes.indexOf(kStorageStartTag);
            if (start < 0) {
                const int keep = tagPrefixAtEnd(bytes, kStorageStartTag);
                m_heldBack = bytes.right(keep);
                bytes.chop(keep);
                if (!bytes.isEmpty())
                    handleNormal(bytes);
                return;
            }
            if (start > 0 && !handleNormal(bytes.left(start)))
                return;
            host->storageReceiving = true;
            host->storageBuffer.clear();
            bytes.remove(0, start);
        }

        // The end tag may straddle two reads: search the joined stream.
        const int searchFrom = qMax(kStorageStartTag.size(), host->storageBuffer.size() - (kStorageEndTag.size() - 1));
        host->storageBuffer += bytes;
        bytes.clear();
        const int end = host->storageBuffer.indexOf(kStorageEndTag, searchFrom);
        if (end < 0) {
            if (host->storageBuffer.size() > kStorageTransferLimit) {
                qWarning() << "Device database transfer abandoned: no end tag within" << kStorageTransferLimit << "bytes";
                host->storageReceiving = false;
                host->storageBuffer.clear();
                emit LinkEvents::instance()->si_storageDatabaseFailed();
            }
            return;
        }
        // Bytes after the end tag are ordinary replies again.
        const int after = end + kStorageEndTag.size();
        bytes = host->storageBuffer.mid(after);
        host->storageBuffer.truncate(after);
        QPointer<CTcpClient> self(this);
        finishStorageTransfer();
        if (!self)
            return;
    }
}

void CTcpClient::finishStorageTransfer()
{
    CBaseHost *host = CBaseHost::instance();
    qDebug() << "Reception completed;Content saved;Terminating reception";
    host->storageReceiving = false;
    // The login waits for these flags before it sends the user's name.
    if (host->saveStorageDatabase(host->storageBuffer)) {
        DeviceSession::instance()->markDatabaseSaved();
        emit LinkEvents::instance()->si_storageDatabaseSaved();
    } else {
        emit LinkEvents::instance()->si_storageDatabaseFailed();
    }
}

bool CTcpClient::handleNormal(const QByteArray &bytes)
{
    // The reply handler reads text up to the first zero byte; the monitor and
    // the analysis thread get every byte.
    QPointer<CTcpClient> self(this);
    const int zero = bytes.indexOf('\0');
    CBaseHost::instance()->handleReply(QString::fromLatin1(zero < 0 ? bytes : bytes.left(zero)));
    emit LinkEvents::instance()->si_monitorReceived(bytes);
    if (!self)
        return false;
    for (int from = 0; from < bytes.size() && self; from += ReceiveBufferSize)
        emit si_dataReceived(bytes.mid(from, ReceiveBufferSize));
    return !self.isNull();
}
