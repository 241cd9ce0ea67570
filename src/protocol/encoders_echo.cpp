/*
 * Builds the echo, echo split, loop split, view split, query and picture command texts and passes
 * each to formatCommand with the caller's buffer, returning whatever it returns. The functions
 * keep no state and need no call order. Most fill one number into a fixed pattern; only
 * FormatEchoArray assembles its text piece by piece.
 */
#include "encoders_echo.h"

#include <QString>

int FormatGetQueryEchoState(CommandBuffer &buffer)
{
    return formatCommand(buffer, QStringLiteral("<^EchoState>"));
}

int FormatEchoUpdate(CommandBuffer &buffer)
{
    return formatCommand(buffer, QStringLiteral("<#EchoUpdate>"));
}

int FormatEchoOpen(CommandBuffer &buffer)
{
    return formatCommand(buffer, QStringLiteral("<#EchoOpen>"));
}

int FormatEchoClose(CommandBuffer &buffer)
{
    return formatCommand(buffer, QStringLiteral("<#EchoClose>"));
}

int FormatGetQueryEchoSplit(CommandBuffer &buffer)
{
    return formatCommand(buffer, QStringLiteral("<^EchoSplit>"));
}

int FormatEchoSplit(CommandBuffer &buffer, int code)
{
    return formatCommand(buffer, QStringLiteral("<#EchoSplit%1>").arg(code));
}

int FormatGetQueryEchoArray(CommandBuffer &buffer)
{
    return formatCommand(buffer, QStringLiteral("<^EchoArray>"));
}

// values arrives by value, so padding it changes only this copy, never the caller's list. Example:
// {5, 7} becomes {5, 7, 0, 0} and gives "<#EchoArray5,7,0,0>"; an empty list gives
// "<#EchoArray0,0,0,0>".
int FormatEchoArray(CommandBuffer &buffer, QList<int> values)
{
    while (values.size() < 4)
        values.append(0);
    QString text = QStringLiteral("<#EchoArray");
    for (int i = 0; i < values.size(); ++i) {
        // The comma goes before every value except the first, so no trailing comma reaches the
        // closing '>'.
        if (i > 0)
            text += QLatin1Char(',');
        text += QString::number(values.at(i));
    }
    return formatCommand(buffer, text + QLatin1Char('>'));
}

int FormatGetQueryLoopSplit(CommandBuffer &buffer)
{
    return formatCommand(buffer, QStringLiteral("<^LoopSplit>"));
}

// split is unsigned, so the text never carries a minus sign, unlike the int code of
// FormatEchoSplit and FormatViewSplit.
int FormatLoopSplit(CommandBuffer &buffer, uint split)
{
    return formatCommand(buffer, QStringLiteral("<#LoopSplit%1>").arg(split));
}

int FormatLoopAuto(CommandBuffer &buffer)
{
    return formatCommand(buffer, QStringLiteral("<#LoopAuto>"));
}

int FormatViewSplit(CommandBuffer &buffer, int code)
{
    return formatCommand(buffer, QStringLiteral("<#ViewSplit%1>").arg(code));
}

int FormatViewAuto(CommandBuffer &buffer)
{
    return formatCommand(buffer, QStringLiteral("<#ViewAuto>"));
}

int FormatGetQueryViewSplit(CommandBuffer &buffer)
{
    return formatCommand(buffer, QStringLiteral("<^ViewSplit>"));
}

int FormatGetQueryMaxChan(CommandBuffer &buffer)
{
    return formatCommand(buffer, QStringLiteral("<^Max_Chan>"));
}

int FormatGetQueryHSResolution(CommandBuffer &buffer)
{
    return formatCommand(buffer, QStringLiteral("<^HSResolution>"));
}

int FormatPICSnap(CommandBuffer &buffer, uint input)
{
    return formatCommand(buffer, QStringLiteral("<#PIC_Snap%1>").arg(input));
}

int FormatSavePic(CommandBuffer &buffer, int picture)
{
    return formatCommand(buffer, QStringLiteral("<#SavePic%1>").arg(picture));
}
