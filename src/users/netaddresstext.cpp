#include "netaddresstext.h"

#include <QStringList>

bool parseDottedAddress(const QString &text, uint octets[4])
{
    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() != 4)
        return false;
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        const uint value = parts.at(i).toUInt(&ok, 10);
        if (!ok || value > 255)
            return false;
        octets[i] = value;
    }
    return true;
}

bool parsePortNumber(const QString &text, int minimum, int maximum, uint *port)
{
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    if (!ok || value < minimum || value > maximum)
        return false;
    *port = uint(value);
    return true;
}
