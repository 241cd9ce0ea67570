/*
 * Registers the shared metatypes first, then the six reply structs by name, so queued signals can
 * copy them across threads.
 */
#include "devicereplyvalues.h"

void registerDeviceReplyTypes()
{
    registerSharedMetaTypes();
    qRegisterMetaType<NetworkReply>("NetworkReply");
    qRegisterMetaType<SubtitleReply>("SubtitleReply");
    qRegisterMetaType<OverlayReply>("OverlayReply");
    qRegisterMetaType<EdidReply>("EdidReply");
    qRegisterMetaType<WallReply>("WallReply");
    qRegisterMetaType<EchoReply>("EchoReply");
}
