/*
 * Builds the video port, picture adjustment and position/size command texts and passes each to
 * formatCommand with the caller's buffer. Three shapes appear: "<#…>" settings and "<^…>" queries
 * in angle brackets, and bare words ending in '.'. The two eight-value setters share eightValues
 * for their comma list, and no state is kept between calls.
 */
#include "encoders_picture.h"

#include <QString>

namespace {
// The chained arg calls fill %1 first, and each later call fills the lowest placeholder left, so
// the values land in argument order. For example, (1, 2, 3, 4, 5, 6, 7, 8) gives
// "1,2,3,4,5,6,7,8", without range check or padding.
QString eightValues(uint v1, uint v2, uint v3, uint v4, uint v5, uint v6, uint v7, uint v8)
{
    return QStringLiteral("%1,%2,%3,%4,%5,%6,%7,%8")
        .arg(v1)
        .arg(v2)
        .arg(v3)
        .arg(v4)
        .arg(v5)
        .arg(v6)
        .arg(v7)
        .arg(v8);
}
} // namespace

// Only the prefix differs from FormatVedioSetOut: the values (1, …, 8) give
// "<#VedioSetIn1,2,3,4,5,6,7,8>".
int FormatVedioSetIn(CommandBuffer &buffer, uint v1, uint v2, uint v3, uint v4, uint v5, uint v6, uint v7, uint v8)
{
    return formatCommand(buffer,
                         QStringLiteral("<#VedioSetIn") + eightValues(v1, v2, v3, v4, v5, v6, v7, v8) + QLatin1Char('>'));
}

int FormatVedioGetIn(CommandBuffer &buffer, uint port)
{
    return formatCommand(buffer, QStringLiteral("<#VedioGetIn%1>").arg(port));
}

int FormatVedioSetOut(CommandBuffer &buffer, uint v1, uint v2, uint v3, uint v4, uint v5, uint v6, uint v7, uint v8)
{
    return formatCommand(buffer,
                         QStringLiteral("<#VedioSetOut") + eightValues(v1, v2, v3, v4, v5, v6, v7, v8) + QLatin1Char('>'));
}

int FormatVedioGetOut(CommandBuffer &buffer, uint port)
{
    return formatCommand(buffer, QStringLiteral("<#VedioGetOut%1>").arg(port));
}

int FormatSetVGAIn(CommandBuffer &buffer, uint port)
{
    return formatCommand(buffer, QStringLiteral("SetVGAIn%1.").arg(port));
}

int FormatSetVGAOut(CommandBuffer &buffer, uint port)
{
    return formatCommand(buffer, QStringLiteral("SetVGAOut%1.").arg(port));
}

// The adjustment setters share one shape: word, then unsigned decimal, then '.'. For example,
// value 50 gives "Bright50."; no range is checked here.
int FormatBright(CommandBuffer &buffer, uint value)
{
    return formatCommand(buffer, QStringLiteral("Bright%1.").arg(value));
}

int FormatContrast(CommandBuffer &buffer, uint value)
{
    return formatCommand(buffer, QStringLiteral("Contrast%1.").arg(value));
}

int FormatSaturation(CommandBuffer &buffer, uint value)
{
    return formatCommand(buffer, QStringLiteral("Saturation%1.").arg(value));
}

int FormatSharp(CommandBuffer &buffer, uint value)
{
    return formatCommand(buffer, QStringLiteral("Sharp%1.").arg(value));
}

int FormatRed(CommandBuffer &buffer, uint value)
{
    return formatCommand(buffer, QStringLiteral("Red%1.").arg(value));
}

int FormatGreen(CommandBuffer &buffer, uint value)
{
    return formatCommand(buffer, QStringLiteral("Green%1.").arg(value));
}

int FormatBlue(CommandBuffer &buffer, uint value)
{
    return formatCommand(buffer, QStringLiteral("Blue%1.").arg(value));
}

int FormatAutoConfig(CommandBuffer &buffer)
{
    return formatCommand(buffer, QStringLiteral("AutoConfig."));
}

// The position and size commands carry no number, so only the word decides what is sent, e.g.
// "HPosUp.".
int FormatHPosUp(CommandBuffer &buffer)
{
    return formatCommand(buffer, QStringLiteral("HPosUp."));
}

int FormatHPosDown(CommandBuffer &buffer)
{
    return formatCommand(buffer, QStringLiteral("HPosDown."));
}

int FormatVPosUp(CommandBuffer &buffer)
{
    return formatCommand(buffer, QStringLiteral("VPosUp."));
}

int FormatVPosDown(CommandBuffer &buffer)
{
    return formatCommand(buffer, QStringLiteral("VPosDown."));
}

int FormatPosReset(CommandBuffer &buffer)
{
    return formatCommand(buffer, QStringLiteral("PosReset."));
}

int FormatHSizeUp(CommandBuffer &buffer)
{
    return formatCommand(buffer, QStringLiteral("HSizeUp."));
}

int FormatHSizeDown(CommandBuffer &buffer)
{
    return formatCommand(buffer, QStringLiteral("HSizeDown."));
}

int FormatVSizeUp(CommandBuffer &buffer)
{
    return formatCommand(buffer, QStringLiteral("VSizeUp."));
}

int FormatVSizeDown(CommandBuffer &buffer)
{
    return formatCommand(buffer, QStringLiteral("VSizeDown."));
}

// port and code are signed and both written in decimal, port first: port 2, code 1 gives
// "<#ColorSpace2,1>".
int FormatColorSpace(CommandBuffer &buffer, int port, int code)
{
    return formatCommand(buffer, QStringLiteral("<#ColorSpace%1,%2>").arg(port).arg(code));
}

// The query carries only the port; the matching setter adds the code after a comma.
int FormatGetQueryColorSpace(CommandBuffer &buffer, int port)
{
    return formatCommand(buffer, QStringLiteral("<^ColorSpace%1>").arg(port));
}

int FormatInputMode(CommandBuffer &buffer, int port, int code)
{
    return formatCommand(buffer, QStringLiteral("<#InputMode%1,%2>").arg(port).arg(code));
}

int FormatGetQueryInputMode(CommandBuffer &buffer, int port)
{
    return formatCommand(buffer, QStringLiteral("<^InputMode%1>").arg(port));
}
