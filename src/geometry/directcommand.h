#pragma once

#include <QString>

// The wall geometry dialogs write some commands themselves, worded as the
// device takes them: UTF-8 straight onto the gateway's link, only while the
// gateway reports the device connected, with no terminator, no flush, no
// command-monitor echo and no log. Returns the write result, 0 when nothing
// was written.
qint64 sendWhileConnected(const QString &text);
