#pragma once

#include <QByteArray>

// The IP card dialogs write their commands straight to the control socket
// of the gateway's link: no encoder, no terminator, no monitor echo.
namespace IPCardLink {

// The gateway has a link.
bool exists();
// The gateway has a link and the device counts as connected.
bool up();
// Nothing without a link; flushed at once when asked.
void write(const QByteArray &bytes, bool flush = false);

} // namespace IPCardLink
