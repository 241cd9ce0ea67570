/*
 * Both readers hand each number and its range to parseWholeNumber and stop at the first failure. A
 * dotted address must split into exactly four parts, so "1.2.3" fails. Octets read before a
 * failing part stay written.
 */
#include "netaddresstext.h"

#include "wholenumber.h"

#include <QStringList>

bool parseDottedAddress(const QString &text, uint octets[4])
{
    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() != 4)
        return false;
    for (int i = 0; i < 4; ++i) {
        int value = 0;
        if (!parseWholeNumber(parts.at(i), 0, 255, &value))
            return false;
        octets[i] = uint(value);
    }
    return true;
}

bool parsePortNumber(const QString &text, int minimum, int maximum, uint *port)
{
    int value = 0;
    if (!parseWholeNumber(text, minimum, maximum, &value))
        return false;
    *port = uint(value);
    return true;
}
