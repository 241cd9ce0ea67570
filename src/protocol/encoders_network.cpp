/*
 * Builds the control card and preview card network command texts. Most functions pass their text
 * to formatCommand with the caller's buffer, and the four-part addresses go through
 * formatAddressCommand with a prefix. The two factory-default commands go through
 * formatCommandWithZero. The two control-card hardware address setters bypass the buffer through
 * sendAtOnce, while the preview card's hardware address is checked byte by byte before it is
 * buffered.
 */
#include "encoders_network.h"

#include <QDebug>
#include <QString>

namespace {
// Six decimal numbers are joined by '.' with no padding or range check: (0, 17, 34, 51, 68, 85)
// gives "0.17.34.51.68.85".
QString hardwareAddress(uint a, uint b, uint c, uint d, uint e, uint f)
{
    return QStringLiteral("%1.%2.%3.%4.%5.%6").arg(a).arg(b).arg(c).arg(d).arg(e).arg(f);
}

// Sends first and echoes second. The length is counted on the Latin-1 form, one byte per
// character, so "<#SHAR0.17.34.51.68.85>" returns 23.
int sendAtOnce(const QString &text)
{
    sendCommandNow(text);
    echoCommand(text);
    return text.toLatin1().size();
}
} // namespace

int FormatGetQueryNET(CommandBuffer &buffer)
{
    return formatCommand(buffer, QStringLiteral("<^NET>"));
}

int FormatGetQuerySPORT(CommandBuffer &buffer)
{
    return formatCommand(buffer, QStringLiteral("<^SPORT>"));
}

int FormatGetQuerySIPR(CommandBuffer &buffer)
{
    return formatCommand(buffer, QStringLiteral("<^SIPR>"));
}

int FormatGetQuerySUBR(CommandBuffer &buffer)
{
    return formatCommand(buffer, QStringLiteral("<^SUBR>"));
}

int FormatGetQueryGAR(CommandBuffer &buffer)
{
    return formatCommand(buffer, QStringLiteral("<^GAR>"));
}

int FormatGetQuerySHAR(CommandBuffer &buffer)
{
    return formatCommand(buffer, QStringLiteral("<^SHAR>"));
}

int FormatSPORT(CommandBuffer &buffer, uint port)
{
    return formatCommand(buffer, QStringLiteral("<#SPORT%1>").arg(port));
}

int FormatSIPR(CommandBuffer &buffer, uint a, uint b, uint c, uint d)
{
    return formatAddressCommand(buffer, "<#SIPR", a, b, c, d);
}

int FormatSUBR(CommandBuffer &buffer, uint a, uint b, uint c, uint d)
{
    return formatAddressCommand(buffer, "<#SUBR", a, b, c, d);
}

int FormatGAR(CommandBuffer &buffer, uint a, uint b, uint c, uint d)
{
    return formatAddressCommand(buffer, "<#GAR", a, b, c, d);
}

int FormatSIPRColon(CommandBuffer &buffer, uint a, uint b, uint c, uint d)
{
    return formatAddressCommand(buffer, "<#SIPR:", a, b, c, d);
}

int FormatSUBRColon(CommandBuffer &buffer, uint a, uint b, uint c, uint d)
{
    return formatAddressCommand(buffer, "<#SUBR:", a, b, c, d);
}

int FormatGARColon(CommandBuffer &buffer, uint a, uint b, uint c, uint d)
{
    return formatAddressCommand(buffer, "<#GAR:", a, b, c, d);
}

int FormatSHAR(CommandBuffer &buffer, uint a, uint b, uint c, uint d, uint e, uint f)
{
    // Q_UNUSED suppresses the unused-parameter warning; the parameter keeps the same signature as
    // the other Format functions.
    Q_UNUSED(buffer)
    return sendAtOnce(QStringLiteral("<#SHAR") + hardwareAddress(a, b, c, d, e, f) + QLatin1Char('>'));
}

int FormatSHARColon(CommandBuffer &buffer, uint a, uint b, uint c, uint d, uint e, uint f)
{
    Q_UNUSED(buffer)
    return sendAtOnce(QStringLiteral("<#SHAR:") + hardwareAddress(a, b, c, d, e, f) + QLatin1Char('>'));
}

int FormatNETDEFAULT(CommandBuffer &buffer)
{
    return formatCommandWithZero(buffer, QStringLiteral("<#NETDEFAULT>"));
}

int FormatGetQueryViewIP(CommandBuffer &buffer)
{
    return formatCommand(buffer, QStringLiteral("<^ViewIP>"));
}

int FormatGetQueryHSSPORT(CommandBuffer &buffer)
{
    return formatCommand(buffer, QStringLiteral("<^HSSPORT>"));
}

int FormatGetQueryHSSUBR(CommandBuffer &buffer)
{
    return formatCommand(buffer, QStringLiteral("<^HSSUBR>"));
}

int FormatGetQueryHSGAR(CommandBuffer &buffer)
{
    return formatCommand(buffer, QStringLiteral("<^HSGAR>"));
}

int FormatGetQueryHSSHAR(CommandBuffer &buffer)
{
    return formatCommand(buffer, QStringLiteral("<^HSSHAR>"));
}

int FormatHSSPORT(CommandBuffer &buffer, uint port)
{
    return formatCommand(buffer, QStringLiteral("<#HSSPORT%1>").arg(port));
}

int FormatHSSIPR(CommandBuffer &buffer, uint a, uint b, uint c, uint d)
{
    return formatAddressCommand(buffer, "<#HSSIPR", a, b, c, d);
}

int FormatHSSUBR(CommandBuffer &buffer, uint a, uint b, uint c, uint d)
{
    return formatAddressCommand(buffer, "<#HSSUBR", a, b, c, d);
}

int FormatHSGAR(CommandBuffer &buffer, uint a, uint b, uint c, uint d)
{
    return formatAddressCommand(buffer, "<#HSGAR", a, b, c, d);
}

int FormatHSSHAR(CommandBuffer &buffer, uint a, uint b, uint c, uint d, uint e, uint f)
{
    // Copying the six arguments into an array lets one loop check and format them in order.
    const uint bytes[6] = {a, b, c, d, e, f};
    QString text = QStringLiteral("<#HSSHAR");
    for (int i = 0; i < 6; ++i) {
        // Every byte is checked before anything reaches the buffer. The first value above 0xFF
        // ends the call, and the partly built text is dropped.
        if (bytes[i] > 0xFF) {
            // Two hex digits per byte is the device's field: a wider value
            // would be a different (malformed) address, and cutting it to a
            // byte would set an address nobody asked for.
            qWarning().noquote() << QStringLiteral("Hardware address refused: %1 is not a byte").arg(bytes[i]);
            return 0;
        }
        if (i > 0)
            text += QLatin1Char('.');
        // Width 2, base 16 and the '0' fill pad single-digit bytes, and toUpper makes the letters
        // capitals. For example, (0, 17, 34, 171, 205, 239) gives "<#HSSHAR00.11.22.AB.CD.EF>".
        text += QStringLiteral("%1").arg(bytes[i], 2, 16, QLatin1Char('0')).toUpper();
    }
    return formatCommand(buffer, text + QLatin1Char('>'));
}

int FormatHSNETDEFAULT(CommandBuffer &buffer)
{
    return formatCommandWithZero(buffer, QStringLiteral("<#HSNETDEFAULT>"));
}
