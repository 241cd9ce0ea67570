/*
 * Builds the IP input card's network commands and the camera movement and focus commands. Each
 * text goes to formatCommand, or to formatAddressCommand with a prefix that stops just before the
 * first address number. No state is kept here: choosing the port is only a command in the stream.
 * A caller that wants a setting applied to one port therefore puts FormatSetIP or FormatSetIPOut
 * into the buffer before that setting.
 */
#include "encoders_ipcard.h"

#include <QString>

// The port-selection forms end in '.' and carry no angle brackets, the same shape as the Turn and
// Focus commands below.
int FormatSetIP(CommandBuffer &buffer, int input)
{
    return formatCommand(buffer, QStringLiteral("SetIP%1.").arg(input));
}

int FormatSetIPOut(CommandBuffer &buffer, int output)
{
    return formatCommand(buffer, QStringLiteral("SetIPOut%1.").arg(output));
}

int FormatGetQueryLocalNet(CommandBuffer &buffer)
{
    return formatCommand(buffer, QStringLiteral("<^LocalNet>"));
}

int FormatLocalSIPR(CommandBuffer &buffer, uint a, uint b, uint c, uint d)
{
    // The prefix is passed as a plain char string without the address numbers, and
    // formatAddressCommand appends the four values.
    return formatAddressCommand(buffer, "<#LocalSIPR", a, b, c, d);
}

int FormatLocalSUBR(CommandBuffer &buffer, uint a, uint b, uint c, uint d)
{
    return formatAddressCommand(buffer, "<#LocalSUBR", a, b, c, d);
}

int FormatLocalGAR(CommandBuffer &buffer, uint a, uint b, uint c, uint d)
{
    return formatAddressCommand(buffer, "<#LocalGAR", a, b, c, d);
}

// Unlike the four-part addresses, the six numbers are formatted here in decimal without padding.
// For example, (0, 17, 34, 51, 68, 85) gives "<#LocalSHAR0.17.34.51.68.85>", not two hex digits
// per byte as in FormatHSSHAR.
int FormatLocalSHAR(CommandBuffer &buffer, uint a, uint b, uint c, uint d, uint e, uint f)
{
    return formatCommand(buffer,
                         QStringLiteral("<#LocalSHAR%1.%2.%3.%4.%5.%6>").arg(a).arg(b).arg(c).arg(d).arg(e).arg(f));
}

int FormatGetQueryRemoteNet(CommandBuffer &buffer)
{
    return formatCommand(buffer, QStringLiteral("<^RemoteNet>"));
}

int FormatRemoteSIPR(CommandBuffer &buffer, uint a, uint b, uint c, uint d)
{
    return formatAddressCommand(buffer, "<#RemoteSIPR", a, b, c, d);
}

int FormatRemoteSUBR(CommandBuffer &buffer, uint a, uint b, uint c, uint d)
{
    return formatAddressCommand(buffer, "<#RemoteSUBR", a, b, c, d);
}

int FormatRemoteGAR(CommandBuffer &buffer, uint a, uint b, uint c, uint d)
{
    return formatAddressCommand(buffer, "<#RemoteGAR", a, b, c, d);
}

int FormatGroupIP(CommandBuffer &buffer, uint a, uint b, uint c, uint d)
{
    return formatAddressCommand(buffer, "<#GroupIP", a, b, c, d);
}

// port is a signed int, so a negative value is written with its minus sign; for example, -1 gives
// "<#GroupPort-1>".
int FormatGroupPort(CommandBuffer &buffer, int port)
{
    return formatCommand(buffer, QStringLiteral("<#GroupPort%1>").arg(port));
}

int FormatNetAuto(CommandBuffer &buffer)
{
    return formatCommand(buffer, QStringLiteral("<#NetAuto>"));
}

int FormatCREATOR(CommandBuffer &buffer)
{
    return formatCommand(buffer, QStringLiteral("<#CREATOR>"));
}

int FormatRTSP(CommandBuffer &buffer)
{
    return formatCommand(buffer, QStringLiteral("<#RTSP>"));
}

int FormatMULTICAST(CommandBuffer &buffer)
{
    return formatCommand(buffer, QStringLiteral("<#MULTICAST>"));
}

int FormatTurnLeft(CommandBuffer &buffer)
{
    return formatCommand(buffer, QStringLiteral("TurnLeft."));
}

int FormatTurnRight(CommandBuffer &buffer)
{
    return formatCommand(buffer, QStringLiteral("TurnRight."));
}

int FormatTurnUp(CommandBuffer &buffer)
{
    return formatCommand(buffer, QStringLiteral("TurnUp."));
}

int FormatTurnDown(CommandBuffer &buffer)
{
    return formatCommand(buffer, QStringLiteral("TurnDown."));
}

int FormatTurnStop(CommandBuffer &buffer)
{
    return formatCommand(buffer, QStringLiteral("TurnStop."));
}

int FormatFocusNear(CommandBuffer &buffer)
{
    return formatCommand(buffer, QStringLiteral("FocusNear."));
}

int FormatFocusFar(CommandBuffer &buffer)
{
    return formatCommand(buffer, QStringLiteral("FocusFar."));
}
