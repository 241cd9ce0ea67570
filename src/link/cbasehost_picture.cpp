/*
 * Picture senders for per-port video settings, VGA selection, colour, position and size steps,
 * colour space and input mode. Each is a one-line call to sendEncoded with false as the first
 * argument, and its result is dropped. Setters take their values, the step and reset senders take
 * none, and each query sender takes only the port it asks about.
 */
#include "cbasehost.h"
#include "encoders_picture.h"

// Picture adjustment, colour space and input mode senders.

void CBaseHost::SendVedioSetIn(uint v1, uint v2, uint v3, uint v4, uint v5, uint v6, uint v7, uint v8)
{
    // The eight values go to the encoder in argument order with no checks here; SendVedioSetOut
    // does the same through its own encoder.
    sendEncoded(false, FormatVedioSetIn, v1, v2, v3, v4, v5, v6, v7, v8);
}

void CBaseHost::SendVedioGetIn(uint port)
{
    sendEncoded(false, FormatVedioGetIn, port);
}

void CBaseHost::SendVedioSetOut(uint v1, uint v2, uint v3, uint v4, uint v5, uint v6, uint v7, uint v8)
{
    sendEncoded(false, FormatVedioSetOut, v1, v2, v3, v4, v5, v6, v7, v8);
}

void CBaseHost::SendVedioGetOut(uint port)
{
    sendEncoded(false, FormatVedioGetOut, port);
}

void CBaseHost::SendSetVGAIn(uint port)
{
    sendEncoded(false, FormatSetVGAIn, port);
}

void CBaseHost::SendSetVGAOut(uint port)
{
    sendEncoded(false, FormatSetVGAOut, port);
}

// Each of these seven senders passes one value straight to its encoder, and no range is checked
// here.
void CBaseHost::SendBright(uint value)
{
    sendEncoded(false, FormatBright, value);
}

void CBaseHost::SendContrast(uint value)
{
    sendEncoded(false, FormatContrast, value);
}

void CBaseHost::SendSaturation(uint value)
{
    sendEncoded(false, FormatSaturation, value);
}

void CBaseHost::SendSharp(uint value)
{
    sendEncoded(false, FormatSharp, value);
}

void CBaseHost::SendRed(uint value)
{
    sendEncoded(false, FormatRed, value);
}

void CBaseHost::SendGreen(uint value)
{
    sendEncoded(false, FormatGreen, value);
}

void CBaseHost::SendBlue(uint value)
{
    sendEncoded(false, FormatBlue, value);
}

void CBaseHost::SendAutoConfig()
{
    sendEncoded(false, FormatAutoConfig);
}

// None of the position and size senders takes an argument, so the encoder alone decides what each
// call sends.
void CBaseHost::SendHPosUp()
{
    sendEncoded(false, FormatHPosUp);
}

void CBaseHost::SendHPosDown()
{
    sendEncoded(false, FormatHPosDown);
}

void CBaseHost::SendVPosUp()
{
    sendEncoded(false, FormatVPosUp);
}

void CBaseHost::SendVPosDown()
{
    sendEncoded(false, FormatVPosDown);
}

void CBaseHost::SendPosReset()
{
    sendEncoded(false, FormatPosReset);
}

void CBaseHost::SendHSizeUp()
{
    sendEncoded(false, FormatHSizeUp);
}

void CBaseHost::SendHSizeDown()
{
    sendEncoded(false, FormatHSizeDown);
}

void CBaseHost::SendVSizeUp()
{
    sendEncoded(false, FormatVSizeUp);
}

void CBaseHost::SendVSizeDown()
{
    sendEncoded(false, FormatVSizeDown);
}

// Colour space and input mode take signed port and code values, unlike the unsigned ports
// elsewhere in this file.
void CBaseHost::SendColorSpace(int port, int code)
{
    sendEncoded(false, FormatColorSpace, port, code);
}

void CBaseHost::SendGetQueryColorSpace(int port)
{
    sendEncoded(false, FormatGetQueryColorSpace, port);
}

void CBaseHost::SendInputMode(int port, int code)
{
    sendEncoded(false, FormatInputMode, port, code);
}

void CBaseHost::SendGetQueryInputMode(int port)
{
    sendEncoded(false, FormatGetQueryInputMode, port);
}
