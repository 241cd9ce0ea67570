#pragma once

#include <QByteArray>
#include <QString>

// The central-control commands. The device keeps a numbered list of named
// commands and puts one out, on request, on its chosen control output at the
// chosen rate. Numbers are decimal without padding; names and command texts
// travel as UTF-8 filled with zero bytes to a fixed width, before the
// closing ">". The dialogs that take them refuse "<", ">" and control
// characters, which would end the frame early on the device.
namespace ControlCommands {

constexpr int NameField = 40;
constexpr int CommandField = 50;

// Whether the text fits its field; longer texts are refused before padding,
// never cut.
bool nameFits(const QString &name);
bool commandFits(const QString &command);

QByteArray port(int index);    // "<#Cmd_Port%1>": 0 "COM0", 1 "COM1", 2 "KeyBoard"
QByteArray baud(int index);    // "<#Cmd_Baud%1>": 9600, 38400, 115200, 230400
// "<#AddControl_Name/<id>/<type>/" + name (40) + ">"
QByteArray addName(int id, int type, const QString &name);
// "<#AddControl_Cmd/<id>/" + command (50) + ">"
QByteArray addCommand(int id, const QString &command);
QByteArray remove(int id);     // "<#DelControl/%1>"
QByteArray send(int id);       // "<#Cmd_Send%1>"

} // namespace ControlCommands
