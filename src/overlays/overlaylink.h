#pragma once

#include <QString>

// The caption and subtitle dialogs talk to the device past the gateway's
// senders: their commands go to the control socket as they stand, without
// terminator, command-monitor echo or log, and only while the link is up.
namespace OverlayLink {

// The gateway has a link and counts it as connected.
bool isLinked();

// Writes the text's UTF-8 bytes to the link while linked; otherwise nothing.
// Returns whether the bytes were handed to the socket.
bool sendRaw(const QString &text);

} // namespace OverlayLink
