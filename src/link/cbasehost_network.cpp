/*
 * Network-settings query and set senders, each passing its encoder and arguments to sendEncoded
 * with false as the first argument. The query senders take no arguments and discard the result,
 * while most set senders return it. An HS group of queries and setters sits beside the plain group
 * and uses its own encoders. The two hardware-address senders at the end do not go through
 * sendEncoded: they call beginCommand themselves and return the encoder's int.
 */
#include "cbasehost.h"
#include "encoders_network.h"

// Network settings senders of the control card and the preview card.

void CBaseHost::SendGetQueryNET()
{
    sendEncoded(false, FormatGetQueryNET);
}

void CBaseHost::SendGetQuerySPORT()
{
    sendEncoded(false, FormatGetQuerySPORT);
}

void CBaseHost::SendGetQuerySIPR()
{
    sendEncoded(false, FormatGetQuerySIPR);
}

void CBaseHost::SendGetQuerySUBR()
{
    sendEncoded(false, FormatGetQuerySUBR);
}

void CBaseHost::SendGetQueryGAR()
{
    sendEncoded(false, FormatGetQueryGAR);
}

void CBaseHost::SendGetQuerySHAR()
{
    sendEncoded(false, FormatGetQuerySHAR);
}

qint64 CBaseHost::SendSPORT(uint port)
{
    return sendEncoded(false, FormatSPORT, port);
}

// The four values reach the encoder in the order given, and the Colon variants pass the same four
// values to separate encoders.
qint64 CBaseHost::SendSIPR(uint a, uint b, uint c, uint d)
{
    return sendEncoded(false, FormatSIPR, a, b, c, d);
}

qint64 CBaseHost::SendSUBR(uint a, uint b, uint c, uint d)
{
    return sendEncoded(false, FormatSUBR, a, b, c, d);
}

qint64 CBaseHost::SendGAR(uint a, uint b, uint c, uint d)
{
    return sendEncoded(false, FormatGAR, a, b, c, d);
}

qint64 CBaseHost::SendSIPRColon(uint a, uint b, uint c, uint d)
{
    return sendEncoded(false, FormatSIPRColon, a, b, c, d);
}

qint64 CBaseHost::SendSUBRColon(uint a, uint b, uint c, uint d)
{
    return sendEncoded(false, FormatSUBRColon, a, b, c, d);
}

qint64 CBaseHost::SendGARColon(uint a, uint b, uint c, uint d)
{
    return sendEncoded(false, FormatGARColon, a, b, c, d);
}

qint64 CBaseHost::SendNETDEFAULT()
{
    return sendEncoded(false, FormatNETDEFAULT);
}

void CBaseHost::SendGetQueryViewIP()
{
    sendEncoded(false, FormatGetQueryViewIP);
}

void CBaseHost::SendGetQueryHSSPORT()
{
    sendEncoded(false, FormatGetQueryHSSPORT);
}

void CBaseHost::SendGetQueryHSSUBR()
{
    sendEncoded(false, FormatGetQueryHSSUBR);
}

void CBaseHost::SendGetQueryHSGAR()
{
    sendEncoded(false, FormatGetQueryHSGAR);
}

void CBaseHost::SendGetQueryHSSHAR()
{
    sendEncoded(false, FormatGetQueryHSSHAR);
}

qint64 CBaseHost::SendHSSPORT(uint port)
{
    return sendEncoded(false, FormatHSSPORT, port);
}

qint64 CBaseHost::SendHSSIPR(uint a, uint b, uint c, uint d)
{
    return sendEncoded(false, FormatHSSIPR, a, b, c, d);
}

qint64 CBaseHost::SendHSSUBR(uint a, uint b, uint c, uint d)
{
    return sendEncoded(false, FormatHSSUBR, a, b, c, d);
}

qint64 CBaseHost::SendHSGAR(uint a, uint b, uint c, uint d)
{
    return sendEncoded(false, FormatHSGAR, a, b, c, d);
}

// Unlike the other HS setters, this six-value sender returns nothing, so a caller cannot see
// sendEncoded's result.
void CBaseHost::SendHSSHAR(uint a, uint b, uint c, uint d, uint e, uint f)
{
    sendEncoded(false, FormatHSSHAR, a, b, c, d, e, f);
}

qint64 CBaseHost::SendHSNETDEFAULT()
{
    return sendEncoded(false, FormatHSNETDEFAULT);
}

// The hardware-address encoders write their command themselves; the buffer
// is only taken to keep the sender's usual first steps.
int CBaseHost::SendSHARViaBuffer(uint a, uint b, uint c, uint d, uint e, uint f)
{
    // beginCommand is called before the encoder runs, and the encoder's int result is returned as
    // is, so these two senders report an int rather than the qint64 of the other setters.
    CommandBuffer buffer;
    beginCommand();
    return FormatSHAR(buffer, a, b, c, d, e, f);
}

int CBaseHost::SendSHARColonViaBuffer(uint a, uint b, uint c, uint d, uint e, uint f)
{
    CommandBuffer buffer;
    beginCommand();
    return FormatSHARColon(buffer, a, b, c, d, e, f);
}
