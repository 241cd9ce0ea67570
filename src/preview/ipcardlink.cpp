/*
 * Thin accessors for the IP card dialogs over the CBaseHost instance: whether a link exists,
 * whether the device is connected, and raw writes either flushed as a command or passed to
 * writeBytes.
 */
#include "ipcardlink.h"

#include "cbasehost.h"

namespace IPCardLink {

bool exists()
{
    return !CBaseHost::instance()->link.isNull();
}

bool up()
{
    return exists() && CBaseHost::instance()->connected;
}

void write(const QByteArray &bytes, bool flush)
{
    CBaseHost *host = CBaseHost::instance();
    if (flush)
        host->writeCommand(bytes.constData(), bytes.size(), true);
    else
        host->writeBytes(bytes);
}

} // namespace IPCardLink
