/*
 * Writes the text's UTF-8 bytes through the gateway singleton, only while connected.
 */
#include "directcommand.h"

#include "cbasehost.h"

qint64 sendWhileConnected(const QString &text)
{
    CBaseHost *host = CBaseHost::instance();
    if (!host->connected)
        return 0;
    return host->writeBytes(text.toUtf8());
}
