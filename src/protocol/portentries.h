#pragma once

#include <QString>

// The port-scan entries the gateway keeps (CBaseHost::portEntries), one per
// reported port: "<Port /3/In/HDMI/V1.0/V2.0>"; older devices put a blank
// after the number ("<Port /3 /In/...>").

// The entry's port: the digits right after its first "/", up to the next
// "/" or blank. 0 when there are none.
int portOfEntry(const QString &entry);
