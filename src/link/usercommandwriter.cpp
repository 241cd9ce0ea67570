/*
 * Writes dialog-built commands to the gateway link, but only while it is connected.
 */
#include "usercommandwriter.h"

#include "cbasehost.h"

namespace UserCommands {

bool linkReady()
{
    const CBaseHost *host = CBaseHost::instance();
    return host->link && host->connected;
}

qint64 writeUserCommand(const QByteArray &bytes)
{
    if (!linkReady())
        return 0;
    const qint64 written = CBaseHost::instance()->writeBytes(bytes);
    // A socket error, which is a negative count, is reported as 0.
    return written > 0 ? written : 0;
}

} // namespace UserCommands
