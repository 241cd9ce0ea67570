#pragma once

#include <QString>

#include "commandbuffer.h"

// Encoders of the system and link commands ("/" ... ";" and a few bare
// words). Each stores its command in the buffer, echoes it to the command
// monitor (except the heartbeat) and returns its length.

int FormatType(CommandBuffer &buffer);                    // "/*Type;"
int FormatGetQueryVersion(CommandBuffer &buffer);         // "/^Version;"
int FormatBellOff(CommandBuffer &buffer);                 // "/:BellOff;"
int FormatBellOn(CommandBuffer &buffer);                  // "/:BellOn;"
int FormatMessageOff(CommandBuffer &buffer);              // "/:MessageOff;"
int FormatMessageOn(CommandBuffer &buffer);               // "/:MessageOn;"
int FormatLock(CommandBuffer &buffer);                    // "/%Lock;"
int FormatUnlock(CommandBuffer &buffer);                  // "/%Unlock;" + zero byte (10 bytes)
int FormatScanPortResolution(CommandBuffer &buffer);      // "/:ScanPortResolution;"
int FormatScanPortType(CommandBuffer &buffer);            // "/:ScanPortType;"
int FormatHeartBeat(CommandBuffer &buffer);               // "/:HeartBeat;", never echoed
int FormatGetQueryProtocalVersion(CommandBuffer &buffer); // "/^Protocol;"
int FormatText(CommandBuffer &buffer, const QString &text); // the caller's whole command
int FormatDemo(CommandBuffer &buffer);                    // "Demo."
int FormatAllHash(CommandBuffer &buffer);                 // "All#."
int FormatFanTemp(CommandBuffer &buffer, uint value);     // "FanTemp%1." (unsigned: -1 is 4294967295)
