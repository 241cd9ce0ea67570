#include "overlaylink.h"

#include "cbasehost.h"

namespace OverlayLink {

bool isLinked()
{
    const CBaseHost *host = CBaseHost::instance();
    return host->connected && host->link;
}

bool sendRaw(const QString &text)
{
    if (!isLinked())
        return false;
    // UTF-8, not the Latin-1 of sendString: captions may carry any text.
    return CBaseHost::instance()->writeBytes(text.toUtf8()) > 0;
}

} // namespace OverlayLink
