/*
 * Reads the port number of a port-scan entry and the port text of a "[port] name" label. The HDMI
 * and splice-output lookups find ports only through portOfEntry, so both agree on which entries
 * name which port.
 */
#include "portscanentry.h"

int portOfEntry(const QString &entry)
{
    static const QLatin1String head("<Port /");
    const int at = entry.indexOf(head);
    if (at < 0)
        return 0;
    const int start = at + head.size();
    int end = start;
    // The number ends at the first '/', blank or '>', so "<Port /12/Out" and the older "<Port /12
    // /Out" both give 12. An empty or non-digit run fails toInt and yields 0.
    while (end < entry.size() && entry.at(end) != QLatin1Char('/') && entry.at(end) != QLatin1Char(' ')
           && entry.at(end) != QLatin1Char('>'))
        ++end;
    bool ok = false;
    const int port = entry.mid(start, end - start).toInt(&ok, 10);
    return ok && port > 0 ? port : 0;
}

QString portTextOfLabel(const QString &label)
{
    const int open = label.indexOf(QLatin1Char('['));
    const int close = label.indexOf(QLatin1Char(']'));
    // A negative length (no "]", or "]" before "[") takes the rest.
    return label.mid(open + 1, close - open - 1);
}

bool isHdmiInputEntry(const QStringList &entries, int port)
{
    if (port <= 0)
        return false;
    for (const QString &entry : entries) {
        if (entry.contains(QLatin1String("/In")) && portOfEntry(entry) == port)
            return entry.contains(QLatin1String("HDMI"));
    }
    return false;
}

QList<int> spliceOutputPorts(const QStringList &entries)
{
    QList<int> ports;
    for (const QString &entry : entries) {
        if (!entry.contains(QLatin1String("/Out/PJ")))
            continue;
        if (const int port = portOfEntry(entry))
            ports.append(port);
    }
    return ports;
}
