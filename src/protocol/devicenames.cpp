/*
 * Tells whether a name's UTF-8 bytes fit the 40-byte field; exactly 40 bytes still fits.
 */
#include "devicenames.h"

namespace DeviceNames {

bool fits(const QString &name)
{
    return name.toUtf8().size() <= FieldBytes;
}

} // namespace DeviceNames
