#pragma once

#include <QByteArray>
#include <QString>

// Commands that the per-port dialogs write straight to the control link
// rather than through a gateway sender: they are not shown in the command
// monitor, not flushed (the event loop sends them), and written only while
// the gateway reports the device connected.

// Writes the bytes in one write to the gateway's link while it has one and
// its connected flag is set. Returns what the write returned, 0 when nothing
// was written.
qint64 sendDirect(const QByteArray &bytes);
// The UTF-8 bytes of the text, as above.
qint64 sendDirect(const QString &text);

// Whether sendDirect would write now.
bool directLinkReady();

// A generated picture for one port: head ("<#TestColor" or "<#SignalMode"),
// direction, port, mode (0 to 10 fixed pictures, 11 a solid colour) and the
// colour, which the fixed pictures leave at 0, 0, 0. "<#TestColor2,12,11,255,0,0>".
QString patternCommand(const QString &head, const QString &direction, int port, int mode,
                       int red = 0, int green = 0, int blue = 0);

// The input crop query and set of one input port.
QString cropQueryCommand(int port);
QString cropSetCommand(int port, int startX, int startY, int sizeX, int sizeY);

// EDID copy in the form the EDID dialogs write: "<source>EDIDTo<target>.",
// both port texts as the dialog holds them.
QString edidCopyCommand(const QString &source, const QString &target);

// EDID upload: "<#UpdateEDID" + port + "/" + the file's bytes unchanged + ">".
QByteArray edidUploadCommand(const QString &port, const QByteArray &file);
