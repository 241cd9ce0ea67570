/*
 * Each function encodes one system or link command. Most pass a fixed literal to one of three
 * shared formatters; only FormatFanTemp and FormatText use what the caller passes. The heartbeat
 * goes through formatCommandNoEcho, unlock through formatCommandWithZero, and every other command
 * through formatCommand.
 */
#include "systemcommands.h"

int FormatType(CommandBuffer &buffer)
{
    return formatCommand(buffer, QStringLiteral("/*Type;"));
}

int FormatGetQueryVersion(CommandBuffer &buffer)
{
    return formatCommand(buffer, QStringLiteral("/^Version;"));
}

int FormatBellOff(CommandBuffer &buffer)
{
    return formatCommand(buffer, QStringLiteral("/:BellOff;"));
}

int FormatBellOn(CommandBuffer &buffer)
{
    return formatCommand(buffer, QStringLiteral("/:BellOn;"));
}

int FormatMessageOff(CommandBuffer &buffer)
{
    return formatCommand(buffer, QStringLiteral("/:MessageOff;"));
}

int FormatMessageOn(CommandBuffer &buffer)
{
    return formatCommand(buffer, QStringLiteral("/:MessageOn;"));
}

int FormatLock(CommandBuffer &buffer)
{
    return formatCommand(buffer, QStringLiteral("/%Lock;"));
}

int FormatUnlock(CommandBuffer &buffer)
{
    // This is the only caller of formatCommandWithZero. "/%Unlock;" is 9 characters, so the
    // header's 10 bytes are those 9 plus the zero byte.
    return formatCommandWithZero(buffer, QStringLiteral("/%Unlock;"));
}

int FormatScanPortResolution(CommandBuffer &buffer)
{
    return formatCommand(buffer, QStringLiteral("/:ScanPortResolution;"));
}

int FormatScanPortType(CommandBuffer &buffer)
{
    return formatCommand(buffer, QStringLiteral("/:ScanPortType;"));
}

int FormatHeartBeat(CommandBuffer &buffer)
{
    // Written every 3 s: echoing it would drown the monitor.
    return formatCommandNoEcho(buffer, QStringLiteral("/:HeartBeat;"));
}

int FormatGetQueryProtocalVersion(CommandBuffer &buffer)
{
    return formatCommand(buffer, QStringLiteral("/^Protocol;"));
}

int FormatText(CommandBuffer &buffer, const QString &text)
{
    // Nothing is added around the text: the caller supplies the whole command, framing included.
    return formatCommand(buffer, text);
}

int FormatDemo(CommandBuffer &buffer)
{
    // The bare words end with a full stop instead of the "/" … ";" framing of the commands above.
    return formatCommand(buffer, QStringLiteral("Demo."));
}

int FormatAllHash(CommandBuffer &buffer)
{
    return formatCommand(buffer, QStringLiteral("All#."));
}

int FormatFanTemp(CommandBuffer &buffer, uint value)
{
    // The value is written in plain decimal with no padding, so 45 gives "FanTemp45.".
    return formatCommand(buffer, QStringLiteral("FanTemp%1.").arg(value));
}
