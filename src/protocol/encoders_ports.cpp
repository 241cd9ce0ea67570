/*
 * Builds the text of port status, temperature, reset, analysis and signal-type commands, hands
 * each to formatCommand and returns its result. Most per-port encoders go through
 * formatPortCommand, which wraps a keyword with "$", the decimal port and "!". The signal-type
 * encoders instead put a word from getSignalWord between the port and the direction. The status
 * encoders use the dotted "Status" form and the card-type query uses the angle-bracket form. The
 * "All" and default encoders send fixed strings. No function keeps state, so calls may come in any
 * order.
 */
#include "encoders_ports.h"

namespace {
// The port goes out as an unsigned decimal: port 3 with "TemperatureIn" gives "$3TemperatureIn!".
int formatPortCommand(CommandBuffer &buffer, uint port, const char *keyword)
{
    return formatCommand(buffer, QLatin1Char('$') + QString::number(port) + QLatin1String(keyword)
                                     + QLatin1Char('!'));
}
} // namespace

QString getSignalWord(int index)
{
    // The range check below counts this table with sizeof, so a word added here becomes a valid
    // index with no other change.
    static const char *const words[] = {"VGA", "YUV", "YC", "CV"};
    // Unsigned comparison: a negative index is out of range, not a word.
    if (uint(index) >= uint(sizeof words / sizeof *words))
        return QString();
    // Index 2 returns "YC"; index 4 fails the check above and returns the empty string.
    return QLatin1String(words[index]);
}

int FormatReadInResolution(CommandBuffer &buffer, uint port)
{
    return formatPortCommand(buffer, port, "ReadInResolution");
}

int FormatReadOutResolution(CommandBuffer &buffer, uint port)
{
    return formatPortCommand(buffer, port, "ReadOutResolution");
}

int FormatReadInType(CommandBuffer &buffer, uint port)
{
    return formatPortCommand(buffer, port, "ReadInType");
}

int FormatReadOutType(CommandBuffer &buffer, uint port)
{
    return formatPortCommand(buffer, port, "ReadOutType");
}

int FormatTemperatureIn(CommandBuffer &buffer, uint port)
{
    return formatPortCommand(buffer, port, "TemperatureIn");
}

int FormatTemperatureOut(CommandBuffer &buffer, uint port)
{
    return formatPortCommand(buffer, port, "TemperatureOut");
}

int FormatAllTemperatureIn(CommandBuffer &buffer)
{
    return formatCommand(buffer, QStringLiteral("AllTemperatureIn!"));
}

int FormatAllTemperatureOut(CommandBuffer &buffer)
{
    return formatCommand(buffer, QStringLiteral("AllTemperatureOut!"));
}

// Has the "$" prefix but no port number, unlike AllTemperatureIn and AllAnalyseIn, which have
// neither. FormatDefaultLogged in the window encoders forwards here.
int FormatDefault(CommandBuffer &buffer)
{
    return formatCommand(buffer, QStringLiteral("$Default!"));
}

int FormatDefaultIn(CommandBuffer &buffer, uint port)
{
    return formatPortCommand(buffer, port, "DefaultIn");
}

int FormatDefaultOut(CommandBuffer &buffer, uint port)
{
    return formatPortCommand(buffer, port, "DefaultOut");
}

int FormatAllDefaultIn(CommandBuffer &buffer)
{
    return formatCommand(buffer, QStringLiteral("$AllDefaultIn!"));
}

int FormatAllDefaultOut(CommandBuffer &buffer)
{
    return formatCommand(buffer, QStringLiteral("$AllDefaultOut!"));
}

int FormatControlIn(CommandBuffer &buffer, uint port)
{
    return formatPortCommand(buffer, port, "ControlIn");
}

int FormatControlOut(CommandBuffer &buffer, uint port)
{
    return formatPortCommand(buffer, port, "ControlOut");
}

int FormatAllAnalyseIn(CommandBuffer &buffer)
{
    return formatCommand(buffer, QStringLiteral("AllAnalyseIn!"));
}

int FormatAllAnalyseOut(CommandBuffer &buffer)
{
    return formatCommand(buffer, QStringLiteral("AllAnalyseOut!"));
}

int FormatAnalyseIn(CommandBuffer &buffer, uint port)
{
    return formatPortCommand(buffer, port, "AnalyseIn");
}

int FormatAnalyseOut(CommandBuffer &buffer, uint port)
{
    return formatPortCommand(buffer, port, "AnalyseOut");
}

// Port 2 with index 1 gives "$2YUVIn!". An index outside 0 to 3 adds no word, giving "$2In!".
int FormatSignalTypeIn(CommandBuffer &buffer, uint port, int index)
{
    return formatCommand(buffer, QLatin1Char('$') + QString::number(port) + getSignalWord(index)
                                     + QStringLiteral("In!"));
}

// Differs from FormatSignalTypeIn only in the "Out!" suffix, so both take the same port and index
// rules.
int FormatSignalTypeOut(CommandBuffer &buffer, uint port, int index)
{
    return formatCommand(buffer, QLatin1Char('$') + QString::number(port) + getSignalWord(index)
                                     + QStringLiteral("Out!"));
}

// The dotted form has no "$" prefix: port 4 gives "Status4.". FormatStatusAll sends the same form
// with no number.
int FormatStatus(CommandBuffer &buffer, uint port)
{
    return formatCommand(buffer, QStringLiteral("Status%1.").arg(port));
}

int FormatStatusAll(CommandBuffer &buffer)
{
    return formatCommand(buffer, QStringLiteral("Status."));
}

int FormatGetQueryCardType(CommandBuffer &buffer)
{
    // Read-only query in the "<^...>" form; it takes no port, unlike the other encoders here.
    return formatCommand(buffer, QStringLiteral("<^CardType>"));
}
