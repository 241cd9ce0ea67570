/*
 * Takes text only when every character is a decimal digit and the int it converts to lies within
 * bounds; overflow fails through toInt's flag.
 */
#include "wholenumber.h"

bool parseWholeNumber(const QString &text, int minimum, int maximum, int *value)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    bool ok = false;
    const int number = text.toInt(&ok, 10);
    if (!ok || number < minimum || number > maximum)
        return false;
    if (value)
        *value = number;
    return true;
}
