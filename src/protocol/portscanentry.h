#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Reading the device's port-scan entries ("<Port /12/Out/PJ-HDMI/V1/V2>";
// older firmware puts a blank after the number: "<Port /12 /Out/...>") and
// the "[port] name" labels that lists and combo boxes show for a port. Every
// reader of either goes through these, so one device variant is never read
// one way here and another way there.

// The port of a scan entry: the digits right after "<Port /", up to the next
// "/" or blank. 0 for an entry that holds no number there
// ("<Port/StartScanning>", "<Port /x/In/...>").
int portOfEntry(const QString &entry);

// The text between a label's first "[" and its first "]", both searched from
// the start; the whole label when it has neither. "[5] Center Video5" gives
// "5", "7" gives "7".
QString portTextOfLabel(const QString &label);

// Whether the input `port` is an HDMI input by the scan: the first entry that
// contains "/In" and names that port decides, by containing "HDMI". False for
// port 0 and for a port no input entry names.
bool isHdmiInputEntry(const QStringList &entries, int port);

// Ports of the splice-card outputs ("/Out/PJ") of the scan, in scan order.
QList<int> spliceOutputPorts(const QStringList &entries);
