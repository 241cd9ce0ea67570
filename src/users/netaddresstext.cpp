#include "netaddresstext.h"

#include <QStringList>

namespace {

// Digits only: QString's number readers also take a sign and surrounding
// blanks, which no address or port is written with.
bool isDecimal(const QString &text)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

} // namespace

bool parseDottedAddress(const QString &text, uint octets[4])
{
    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() != 4)
        return false;
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        const uint value = parts.at(i).toUInt(&ok, 10);
        if (!isDecimal(parts.at(i)) || !ok || value > 255)
            return false;
        octets[i] = value;
    }
    return true;
}

bool parsePortNumber(const QString &text, int minimum, int maximum, uint *port)
{
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    if (!isDecimal(text) || !ok || value < minimum || value > maximum)
        return false;
    *port = uint(value);
    return true;
}
