/*
 * Builds the central-control frames as raw bytes: numbers through QByteArray::number, and names
 * and command texts through UserCommands::paddedField at their fixed widths. The fit checks count
 * UTF-8 bytes, not characters, so a name of 20 two-byte characters is 40 bytes and still fits
 * NameField, while 21 of them do not.
 */
#include "controlcommands.h"

#include "usercommands.h"

namespace ControlCommands {

bool nameFits(const QString &name)
{
    return name.toUtf8().size() <= NameField;
}

bool commandFits(const QString &command)
{
    return command.toUtf8().size() <= CommandField;
}

QByteArray port(int index)
{
    return QByteArrayLiteral("<#Cmd_Port") + QByteArray::number(index) + '>';
}

QByteArray baud(int index)
{
    return QByteArrayLiteral("<#Cmd_Baud") + QByteArray::number(index) + '>';
}

QByteArray addName(int id, int type, const QString &name)
{
    return QByteArrayLiteral("<#AddControl_Name/") + QByteArray::number(id) + '/' + QByteArray::number(type) + '/'
           + UserCommands::paddedField(name, NameField) + '>';
}

QByteArray addCommand(int id, const QString &command)
{
    return QByteArrayLiteral("<#AddControl_Cmd/") + QByteArray::number(id) + '/'
           + UserCommands::paddedField(command, CommandField) + '>';
}

QByteArray remove(int id)
{
    return QByteArrayLiteral("<#DelControl/") + QByteArray::number(id) + '>';
}

QByteArray send(int id)
{
    return QByteArrayLiteral("<#Cmd_Send") + QByteArray::number(id) + '>';
}

} // namespace ControlCommands
