/*
 * Builds the audio, EDID, firmware-download and FPGA command strings and hands each to
 * formatCommand, returning whatever that returns. The strings come in four shapes: "$port…!"
 * actions, "<#…>" settings, "<^…>" requests and bare words ending in a full stop. Numbers go in
 * through QString::arg, where each chained call fills the lowest-numbered marker still left, so
 * the first arg fills %1 and the second %2. One function only builds the text and sends nothing
 * through a buffer.
 */
#include "encoders_audio.h"

int FormatAudioA(CommandBuffer &buffer, uint port)
{
    return formatCommand(buffer, QStringLiteral("$%1AudioA!").arg(port));
}

int FormatAudioD(CommandBuffer &buffer, uint port)
{
    return formatCommand(buffer, QStringLiteral("$%1AudioD!").arg(port));
}

int FormatAudioAOut(CommandBuffer &buffer, uint port)
{
    return formatCommand(buffer, QStringLiteral("$%1AudioAOut!").arg(port));
}

int FormatAudioDOut(CommandBuffer &buffer, uint port)
{
    return formatCommand(buffer, QStringLiteral("$%1AudioDOut!").arg(port));
}

int FormatAudioOnOff(CommandBuffer &buffer, uint port, bool on)
{
    // The literal is picked first and arg applied to it: port 3 with on false gives "$3AudioOff!".
    return formatCommand(buffer, (on ? QStringLiteral("$%1AudioOn!") : QStringLiteral("$%1AudioOff!")).arg(port));
}

QString audioAloneFollowText(uint port, bool alone)
{
    // Port 2 with alone true gives "$2AudioAlone!"; port 2 with alone false gives
    // "$2AudioFollow!".
    return (alone ? QStringLiteral("$%1AudioAlone!") : QStringLiteral("$%1AudioFollow!")).arg(port);
}

int FormatVolumeIn(CommandBuffer &buffer, int port, uint volume)
{
    // Port 3 and volume 50 give "<#VolumeIn3,50>"; port is an int here, so a negative one would be
    // written with its minus sign.
    return formatCommand(buffer, QStringLiteral("<#VolumeIn%1,%2>").arg(port).arg(volume));
}

int FormatGetQueryVolumeIn(CommandBuffer &buffer, int port)
{
    return formatCommand(buffer, QStringLiteral("<^VolumeIn%1>").arg(port));
}

int FormatGetQueryAudioSel(CommandBuffer &buffer)
{
    return formatCommand(buffer, QStringLiteral("<^AudioSel>"));
}

int FormatAudioSel(CommandBuffer &buffer, int selection)
{
    return formatCommand(buffer, QStringLiteral("<#AudioSel%1>").arg(selection));
}

int FormatEDIDTo(CommandBuffer &buffer, uint port, uint source)
{
    // Port 2 and source 5 give "$2EDIDTo5.".
    return formatCommand(buffer, QStringLiteral("$%1EDIDTo%2.").arg(port).arg(source));
}

int FormatEDIDSel(CommandBuffer &buffer, int first, int second)
{
    // First 1 and second 4 give "EDIDSel1/4.", with no port prefix and no angle brackets.
    return formatCommand(buffer, QStringLiteral("EDIDSel%1/%2.").arg(first).arg(second));
}

int FormatUpdateEDID(CommandBuffer &buffer, uint port)
{
    return formatCommand(buffer, QStringLiteral("UpdateEDID%1.").arg(port));
}

int FormatUpdateEnd(CommandBuffer &buffer)
{
    return formatCommand(buffer, QStringLiteral("UpdateEnd."));
}

int FormatDownLoadCode(CommandBuffer &buffer)
{
    return formatCommand(buffer, QStringLiteral("DownLoadCode."));
}

int FormatDownLoadIn(CommandBuffer &buffer, uint card)
{
    return formatCommand(buffer, QStringLiteral("DownLoadIn%1.").arg(card));
}

int FormatDownLoadOut(CommandBuffer &buffer, uint card)
{
    return formatCommand(buffer, QStringLiteral("DownLoadOut%1.").arg(card));
}

int FormatDownLoadFPGAIn(CommandBuffer &buffer, uint card)
{
    return formatCommand(buffer, QStringLiteral("DownLoadFPGAIn%1.").arg(card));
}

int FormatDownLoadFPGAOut(CommandBuffer &buffer, uint card)
{
    return formatCommand(buffer, QStringLiteral("DownLoadFPGAOut%1.").arg(card));
}

int FormatEnd(CommandBuffer &buffer)
{
    return formatCommand(buffer, QStringLiteral("End."));
}

int FormatLoadFPGA(CommandBuffer &buffer, uint port, uint mode)
{
    // Port 1 and mode 3 give "<#LoadFPGA1,3>"; mode goes out as given.
    return formatCommand(buffer, QStringLiteral("<#LoadFPGA%1,%2>").arg(port).arg(mode));
}

int FormatGetQueryLoadFPGA(CommandBuffer &buffer, uint port)
{
    return formatCommand(buffer, QStringLiteral("<^LoadFPGA%1>").arg(port));
}
