#include "cbasehost.h"

#include "ctcpclient.h"
#include "systemcommands.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHostAddress>
#include <QNetworkProxy>
#include <QTcpSocket>
#include <QTimer>

CBaseHost::CBaseHost()
{
    // The encoders below the link echo and send through the one gateway.
    setCommandEchoHook([this](const QString &text) { echoToMonitor(text); });
    setImmediateSendHook([this](const QString &text) { sendString(text); });
}

CBaseHost::~CBaseHost() = default;

CBaseHost *CBaseHost::instance()
{
    // Created on first use and kept until the process ends: senders, views
    // and the link reach it from everywhere, also during shutdown.
    static CBaseHost *host = new CBaseHost;
    return host;
}

void CBaseHost::setLink(CTcpClient *client)
{
    link = client;
}

qint64 CBaseHost::writeCommand(const char *bytes, int length, bool flush)
{
    if (!link)
        return -1;
    // A closed socket (link down, reconnect pending) fails the same way,
    // without a device-not-open warning in the log for every heartbeat.
    if (!link->socket->isOpen())
        return -1;
    const qint64 written = link->socket->write(bytes, length);
    if (flush)
        link->socket->flush();
    return written;
}

qint64 CBaseHost::writeBytes(const QByteArray &bytes)
{
    if (!link)
        return 0;
    if (!link->socket->isOpen())
        return -1;
    return link->socket->write(bytes);
}

qint64 CBaseHost::sendString(const QString &text)
{
    if (text.isEmpty())
        return 0;
    return writeBytes(text.toLatin1());
}

bool CBaseHost::waitMs(int ms, const std::function<bool()> &until)
{
    // A nested event loop that sleeps until the next event or the end of the
    // slice, rather than a processEvents spin, so a wait costs no CPU.
    const int slice = until ? 10 : 100;
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        if (until && until())
            return true;
        const qint64 left = ms - clock.elapsed();
        if (left <= 0)
            return until ? until() : false;
        QEventLoop loop;
        QTimer::singleShot(int(qMin<qint64>(left, slice)), &loop, &QEventLoop::quit);
        loop.exec();
    }
}

void CBaseHost::openImageSocket()
{
    if (imageSocket || !link)
        return;
    imageSocket = new QTcpSocket;
    imageSocket->setProxy(QNetworkProxy::NoProxy);
    // Connected in the background: pictures written while it connects are
    // buffered by the socket, and nothing reads from it, so the reply handler
    // need not block the user interface for it.
    imageSocket->connectToHost(link->ip, quint16(link->port + 1000), QIODevice::ReadWrite,
                               QAbstractSocket::IPv4Protocol);
}

void CBaseHost::closeImageSocket()
{
    if (!imageSocket)
        return;
    QTcpSocket *socket = imageSocket;
    imageSocket = nullptr;
    socket->disconnect();
    socket->abort();
    socket->deleteLater();
}

void CBaseHost::startComLink()
{
    if (link)
        link->startComLink();
}

void CBaseHost::applyScreenSetting(int screen, int value)
{
    Q_UNUSED(screen)
    Q_UNUSED(value)
}

void CBaseHost::echoToMonitor(const QString &text)
{
    emit si_setMonitorSendCommand(monitorSafeText(text));
}

// ---- system and link commands ----

void CBaseHost::SendType()
{
    sendEncoded(false, FormatType);
}

void CBaseHost::SendGetQueryVersion()
{
    sendEncoded(false, FormatGetQueryVersion);
}

void CBaseHost::SendBellOff()
{
    sendEncoded(false, FormatBellOff);
}

void CBaseHost::SendBellOn()
{
    sendEncoded(false, FormatBellOn);
}

void CBaseHost::SendMessageOff()
{
    sendEncoded(false, FormatMessageOff);
}

void CBaseHost::SendMessageOn()
{
    sendEncoded(false, FormatMessageOn);
}

void CBaseHost::SendLock()
{
    sendEncoded(false, FormatLock);
}

void CBaseHost::SendUnlock()
{
    sendEncoded(false, FormatUnlock);
}

void CBaseHost::SendScanPortResolution()
{
    sendEncoded(false, FormatScanPortResolution);
}

void CBaseHost::SendScanPortType()
{
    sendEncoded(true, FormatScanPortType);
}

void CBaseHost::SendHeartBeat()
{
    sendEncoded(true, FormatHeartBeat);
}

void CBaseHost::SendGetQueryProtocalVersion()
{
    qDebug() << "SendGetQueryProtocalVersion";
    sendEncoded(false, FormatGetQueryProtocalVersion);
    qDebug() << "end SendGetQueryProtocalVersion";
}

qint64 CBaseHost::SendText(const QString &text)
{
    return sendEncoded(false, FormatText, text);
}

void CBaseHost::SendDemo()
{
    sendEncoded(false, FormatDemo);
}

void CBaseHost::SendAllHash()
{
    sendEncoded(false, FormatAllHash);
}

void CBaseHost::SendFanTemp(uint value)
{
    sendEncoded(false, FormatFanTemp, value);
}
