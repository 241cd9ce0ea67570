#pragma once

#include <QByteArray>

// The writer of the commands that dialogs put on the link themselves rather
// than through a gateway sender: the user accounts and the central-control
// list. Their bytes come from the encoders in src/protocol (usercommands.h,
// controlcommands.h).
namespace UserCommands {

// True while the gateway has a link and counts as connected; the only time
// such commands are written.
bool linkReady();

// Writes the bytes to the gateway's current link while linkReady() holds;
// nothing otherwise. No terminator, no flush, no monitor echo (an account
// record holds a password), no wait for an answer. Returns the socket's
// result, 0 when nothing was written.
qint64 writeUserCommand(const QByteArray &bytes);

} // namespace UserCommands
