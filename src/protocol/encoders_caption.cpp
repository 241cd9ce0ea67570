/*
 * Builds the input-caption and wall-title command strings and passes each to formatCommand,
 * returning its result. Settings take the "<#Name…>" shape with comma-separated numbers, the
 * requests the "<^Name…>" shape, and the caption on/off switch is a bare word ending in a full
 * stop. Values are written in decimal by QString::arg, in the order the parameters are listed,
 * with no range check.
 */
#include "encoders_caption.h"

int FormatColor(CommandBuffer &buffer, int red, int green, int blue)
{
    // Red 255, green 128 and blue 0 give "<#Color255,128,0>".
    return formatCommand(buffer, QStringLiteral("<#Color%1,%2,%3>").arg(red).arg(green).arg(blue));
}

int FormatCharPos(CommandBuffer &buffer, int x, int y)
{
    return formatCommand(buffer, QStringLiteral("<#CharPos%1,%2>").arg(x).arg(y));
}

int FormatCharSize(CommandBuffer &buffer, int width, int height)
{
    return formatCommand(buffer, QStringLiteral("<#CharSize%1,%2>").arg(width).arg(height));
}

int FormatCharOpenClose(CommandBuffer &buffer, bool open)
{
    return formatCommand(buffer, open ? QStringLiteral("CharOpen.") : QStringLiteral("CharClose."));
}

int FormatCharInfo(CommandBuffer &buffer, int number, const QString &text)
{
    // Built by concatenation, so `text` goes in as it stands and no "%" marker inside it is read
    // as a placeholder; number 2 with "Hi" gives "<#CharInfo2,Hi>".
    return formatCommand(buffer, QStringLiteral("<#CharInfo") + QString::number(number) + QLatin1Char(',') + text
                                     + QLatin1Char('>'));
}

int FormatGetQueryColor(CommandBuffer &buffer)
{
    return formatCommand(buffer, QStringLiteral("<^Color>"));
}

int FormatGetQueryCharPos(CommandBuffer &buffer)
{
    return formatCommand(buffer, QStringLiteral("<^CharPos>"));
}

int FormatGetQueryCharSize(CommandBuffer &buffer)
{
    return formatCommand(buffer, QStringLiteral("<^CharSize>"));
}

int FormatTitleOpen(CommandBuffer &buffer, int title)
{
    return formatCommand(buffer, QStringLiteral("<#TitleOpen%1>").arg(title));
}

int FormatTitleClose(CommandBuffer &buffer, int title)
{
    return formatCommand(buffer, QStringLiteral("<#TitleClose%1>").arg(title));
}

int FormatTitleBackOpen(CommandBuffer &buffer, int title)
{
    return formatCommand(buffer, QStringLiteral("<#TitleBackOpen%1>").arg(title));
}

int FormatTitleBackClose(CommandBuffer &buffer, int title)
{
    return formatCommand(buffer, QStringLiteral("<#TitleBackClose%1>").arg(title));
}

int FormatTitleBackColor(CommandBuffer &buffer, int title, int red, int green, int blue)
{
    // Four chained arg calls fill %1 to %4 in turn: title 1 with 0, 0, 255 gives
    // "<#TitleBackColor1,0,0,255>".
    return formatCommand(buffer,
                         QStringLiteral("<#TitleBackColor%1,%2,%3,%4>").arg(title).arg(red).arg(green).arg(blue));
}

int FormatTitleLeft(CommandBuffer &buffer, int title)
{
    return formatCommand(buffer, QStringLiteral("<#TitleLeft%1>").arg(title));
}

int FormatTitleRight(CommandBuffer &buffer, int title)
{
    return formatCommand(buffer, QStringLiteral("<#TitleRight%1>").arg(title));
}

int FormatTitleRightPair(CommandBuffer &buffer, int wall, int value)
{
    // Same keyword as FormatTitleRight but with a second number: wall 2 and value 1 give
    // "<#TitleRight2,1>".
    return formatCommand(buffer, QStringLiteral("<#TitleRight%1,%2>").arg(wall).arg(value));
}

int FormatTitleSpeed(CommandBuffer &buffer, int title, int speed)
{
    return formatCommand(buffer, QStringLiteral("<#TitleSpeed%1,%2>").arg(title).arg(speed));
}

int FormatTitleColor(CommandBuffer &buffer, int title, int red, int green, int blue)
{
    // Title 2 with 255, 0, 0 gives "<#TitleColor2,255,0,0>".
    return formatCommand(buffer, QStringLiteral("<#TitleColor%1,%2,%3,%4>").arg(title).arg(red).arg(green).arg(blue));
}

int FormatTitlePosH(CommandBuffer &buffer, int title, int position)
{
    return formatCommand(buffer, QStringLiteral("<#TitlePosH%1,%2>").arg(title).arg(position));
}

int FormatTitlePosV(CommandBuffer &buffer, int title, int position)
{
    return formatCommand(buffer, QStringLiteral("<#TitlePosV%1,%2>").arg(title).arg(position));
}

int FormatTitleStatus(CommandBuffer &buffer, int title)
{
    return formatCommand(buffer, QStringLiteral("<#TitleStatus%1>").arg(title));
}

int FormatGetQueryTitle(CommandBuffer &buffer, int title)
{
    // The request form takes only the title number: title 1 gives "<^Title1>".
    return formatCommand(buffer, QStringLiteral("<^Title%1>").arg(title));
}

int FormatSaveTitle(CommandBuffer &buffer, int title)
{
    return formatCommand(buffer, QStringLiteral("<#SaveTitle%1>").arg(title));
}

int FormatDownLoadTitle(CommandBuffer &buffer, int title)
{
    // Title 3 gives "<#DownLoadTitle3>".
    return formatCommand(buffer, QStringLiteral("<#DownLoadTitle%1>").arg(title));
}
