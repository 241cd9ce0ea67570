/*
 * Builds the per-port command texts and writes them straight through the CBaseHost link, writing
 * nothing when there is no link or its connected flag is clear.
 */
#include "portcommands.h"

#include "cbasehost.h"

bool directLinkReady()
{
    const CBaseHost *host = CBaseHost::instance();
    return host->link && host->connected;
}

qint64 sendDirect(const QByteArray &bytes)
{
    // Checked on every call, so a command sent while offline is not kept for later; the call just
    // returns 0.
    if (!directLinkReady())
        return 0;
    return CBaseHost::instance()->writeBytes(bytes);
}

qint64 sendDirect(const QString &text)
{
    return sendDirect(text.toUtf8());
}

QString patternCommand(const QString &head, const QString &direction, int port, int mode, int red, int green,
                       int blue)
{
    return QStringLiteral("%1%2,%3,%4,%5,%6,%7>").arg(head, direction).arg(port).arg(mode).arg(red).arg(green).arg(blue);
}

QString cropQueryCommand(int port)
{
    return QStringLiteral("<^CropInput%1>").arg(port);
}

QString cropSetCommand(int port, int startX, int startY, int sizeX, int sizeY)
{
    // Port 2 cropped at start 0,0 with size 1920 by 1080 gives "<#CropInput2,0,0,1920,1080>".
    return QStringLiteral("<#CropInput%1,%2,%3,%4,%5>").arg(port).arg(startX).arg(startY).arg(sizeX).arg(sizeY);
}

QString edidCopyCommand(const QString &source, const QString &target)
{
    // Source "1" and target "3" give "1EDIDTo3.".
    return source + QStringLiteral("EDIDTo") + target + QLatin1Char('.');
}

QByteArray edidUploadCommand(const QString &port, const QByteArray &file)
{
    return QByteArrayLiteral("<#UpdateEDID") + port.toUtf8() + '/' + file + '>';
}
