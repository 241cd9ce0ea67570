/*
 * Port senders for resolution and type reads, temperatures, resets to defaults, control, analysis,
 * signal type and status. Most come in In and Out pairs, with an All form that takes no port. Each
 * is a one-line sendEncoded call that drops the result.
 */
#include "cbasehost.h"
#include "encoders_ports.h"

// Port status, temperature, reset and analysis senders.

void CBaseHost::SendReadInResolution(uint port)
{
    sendEncoded(false, FormatReadInResolution, port);
}

void CBaseHost::SendReadOutResolution(uint port)
{
    sendEncoded(false, FormatReadOutResolution, port);
}

void CBaseHost::SendReadInType(uint port)
{
    sendEncoded(false, FormatReadInType, port);
}

void CBaseHost::SendReadOutType(uint port)
{
    sendEncoded(false, FormatReadOutType, port);
}

void CBaseHost::SendTemperatureIn(uint port)
{
    sendEncoded(false, FormatTemperatureIn, port);
}

void CBaseHost::SendTemperatureOut(uint port)
{
    sendEncoded(false, FormatTemperatureOut, port);
}

void CBaseHost::SendAllTemperatureIn()
{
    sendEncoded(false, FormatAllTemperatureIn);
}

void CBaseHost::SendAllTemperatureOut()
{
    sendEncoded(false, FormatAllTemperatureOut);
}

// SendDefault takes no port and has its own encoder, separate from the All In and All Out default
// senders.
void CBaseHost::SendDefault()
{
    sendEncoded(false, FormatDefault);
}

void CBaseHost::SendDefaultIn(uint port)
{
    sendEncoded(false, FormatDefaultIn, port);
}

void CBaseHost::SendDefaultOut(uint port)
{
    sendEncoded(false, FormatDefaultOut, port);
}

void CBaseHost::SendAllDefaultIn()
{
    sendEncoded(false, FormatAllDefaultIn);
}

void CBaseHost::SendAllDefaultOut()
{
    sendEncoded(false, FormatAllDefaultOut);
}

void CBaseHost::SendControlIn(uint port)
{
    sendEncoded(false, FormatControlIn, port);
}

void CBaseHost::SendControlOut(uint port)
{
    sendEncoded(false, FormatControlOut, port);
}

void CBaseHost::SendAllAnalyseIn()
{
    sendEncoded(false, FormatAllAnalyseIn);
}

void CBaseHost::SendAllAnalyseOut()
{
    sendEncoded(false, FormatAllAnalyseOut);
}

void CBaseHost::SendAnalyseIn(uint port)
{
    sendEncoded(false, FormatAnalyseIn, port);
}

void CBaseHost::SendAnalyseOut(uint port)
{
    sendEncoded(false, FormatAnalyseOut, port);
}

// The signal-type index is a signed int beside an unsigned port, and both are passed to the
// encoder as given.
void CBaseHost::SendSignalTypeIn(uint port, int index)
{
    sendEncoded(false, FormatSignalTypeIn, port, index);
}

void CBaseHost::SendSignalTypeOut(uint port, int index)
{
    sendEncoded(false, FormatSignalTypeOut, port, index);
}

void CBaseHost::SendStatus(uint port)
{
    sendEncoded(false, FormatStatus, port);
}

void CBaseHost::SendStatusAll()
{
    sendEncoded(false, FormatStatusAll);
}

void CBaseHost::SendGetQueryCardType()
{
    // This is the only sender in these files that calls sendEncoded with true as its first
    // argument, the same value the switch-list code passes for its T and V lists.
    sendEncoded(true, FormatGetQueryCardType);
}
