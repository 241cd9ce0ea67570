/*
 * Tests each character's code against the three ASCII hexadecimal digit ranges; the first
 * character outside them returns false, and empty text returns true.
 */
#include "centralcontrolrules.h"

namespace CentralControl {

bool isHexText(const QString &text)
{
    for (const QChar ch : text) {
        const ushort c = ch.unicode();
        const bool digit = c >= '0' && c <= '9';
        const bool upper = c >= 'A' && c <= 'F';
        const bool lower = c >= 'a' && c <= 'f';
        if (!digit && !upper && !lower)
            return false;
    }
    return true;
}

} // namespace CentralControl
