#pragma once

#include <QByteArray>
#include <QString>

// The device's user commands and the login frame. Their fields are UTF-8
// texts filled up with zero bytes to a fixed width; the device reads them by
// position, so the widths below are part of the protocol. The writer that
// puts them on the link is in src/link (usercommandwriter.h).
namespace UserCommands {

constexpr int NameField = 40;
constexpr int PasswordField = 20;
constexpr int LimitField = 8;
constexpr int PortRightsField = 288;

// The one helper for zero-filled fields: the UTF-8 bytes of `text`, then
// zero bytes until `width` is reached. A longer text is kept whole, never
// cut: the device, not the console, decides what to do with it.
QByteArray paddedField(const QString &text, int width);

// "<EntrySys/" + name (40) + password (20) + ">": 71 bytes for texts that
// fit. It carries the password in clear, so it is written straight to the
// socket and never shown in the monitor or a log.
QByteArray loginFrame(const QString &name, const QString &password);

// "<#User/<id>/1/" + name (40) + password (20) + rights (8) + ">".
QByteArray userAccount(const QString &id, const QString &name, const QString &password,
                       const QString &limit);
// "<#User/<id>/<kind>/" + the port rights text (288) + ">"; kind 2 for the
// input ports, 3 for the output ports.
QByteArray userPortRights(const QString &id, int kind, const QString &ports);
// "<#Del/<id>>".
QByteArray userDelete(const QString &id);

} // namespace UserCommands
