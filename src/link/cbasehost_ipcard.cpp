/*
 * IP input card and camera control senders, all plain calls to sendEncoded without flush. The
 * address setters take four address parts a to d in order, and SendLocalSHAR takes six parts; all
 * of them go unchanged to the encoders. The local address, mask and gateway setters and
 * SendRemoteSIPR return the write result, which is -1 with no link or a closed socket. The other
 * remote setters and the group setters discard it.
 */
#include "cbasehost.h"
#include "encoders_ipcard.h"

// IP input card and camera control senders.

void CBaseHost::SendSetIP(int input)
{
    sendEncoded(false, FormatSetIP, input);
}

void CBaseHost::SendSetIPOut(int output)
{
    sendEncoded(false, FormatSetIPOut, output);
}

void CBaseHost::SendGetQueryLocalNet()
{
    sendEncoded(false, FormatGetQueryLocalNet);
}

qint64 CBaseHost::SendLocalSIPR(uint a, uint b, uint c, uint d)
{
    return sendEncoded(false, FormatLocalSIPR, a, b, c, d);
}

qint64 CBaseHost::SendLocalSUBR(uint a, uint b, uint c, uint d)
{
    return sendEncoded(false, FormatLocalSUBR, a, b, c, d);
}

qint64 CBaseHost::SendLocalGAR(uint a, uint b, uint c, uint d)
{
    return sendEncoded(false, FormatLocalGAR, a, b, c, d);
}

void CBaseHost::SendLocalSHAR(uint a, uint b, uint c, uint d, uint e, uint f)
{
    sendEncoded(false, FormatLocalSHAR, a, b, c, d, e, f);
}

void CBaseHost::SendGetQueryRemoteNet()
{
    sendEncoded(false, FormatGetQueryRemoteNet);
}

// This is the only remote setter that returns the write result.
qint64 CBaseHost::SendRemoteSIPR(uint a, uint b, uint c, uint d)
{
    return sendEncoded(false, FormatRemoteSIPR, a, b, c, d);
}

void CBaseHost::SendRemoteSUBR(uint a, uint b, uint c, uint d)
{
    sendEncoded(false, FormatRemoteSUBR, a, b, c, d);
}

void CBaseHost::SendRemoteGAR(uint a, uint b, uint c, uint d)
{
    sendEncoded(false, FormatRemoteGAR, a, b, c, d);
}

void CBaseHost::SendGroupIP(uint a, uint b, uint c, uint d)
{
    sendEncoded(false, FormatGroupIP, a, b, c, d);
}

// The group port is its own command and is passed as an int, unlike the uint address parts.
void CBaseHost::SendGroupPort(int port)
{
    sendEncoded(false, FormatGroupPort, port);
}

void CBaseHost::SendNetAuto()
{
    sendEncoded(false, FormatNetAuto);
}

void CBaseHost::SendCREATOR()
{
    sendEncoded(false, FormatCREATOR);
}

void CBaseHost::SendRTSP()
{
    sendEncoded(false, FormatRTSP);
}

void CBaseHost::SendMULTICAST()
{
    sendEncoded(false, FormatMULTICAST);
}

void CBaseHost::SendTurnLeft()
{
    sendEncoded(false, FormatTurnLeft);
}

void CBaseHost::SendTurnRight()
{
    sendEncoded(false, FormatTurnRight);
}

void CBaseHost::SendTurnUp()
{
    sendEncoded(false, FormatTurnUp);
}

void CBaseHost::SendTurnDown()
{
    sendEncoded(false, FormatTurnDown);
}

void CBaseHost::SendTurnStop()
{
    sendEncoded(false, FormatTurnStop);
}

void CBaseHost::SendFocusNear()
{
    sendEncoded(false, FormatFocusNear);
}

void CBaseHost::SendFocusFar()
{
    sendEncoded(false, FormatFocusFar);
}
