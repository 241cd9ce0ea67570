#include "portentries.h"

int portOfEntry(const QString &entry)
{
    const int slash = entry.indexOf(QLatin1Char('/'));
    if (slash < 0)
        return 0;
    int end = slash + 1;
    // Four digits at most: no device has more ports, and a longer run is no port.
    while (end < entry.size() && entry.at(end).isDigit() && end - slash <= 4)
        ++end;
    return entry.mid(slash + 1, end - slash - 1).toInt();
}
