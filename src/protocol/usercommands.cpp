/*
 * Builds the login and user-command frames as byte arrays. Each frame joins fixed ASCII prefixes,
 * raw UTF-8 ids and zero-padded fields. Nothing here writes them to the link.
 */
#include "usercommands.h"

namespace UserCommands {

QByteArray paddedField(const QString &text, int width)
{
    QByteArray bytes = text.toUtf8();
    // The width counts bytes, not characters. For example, "Zoë" is 4 UTF-8 bytes, so a width of
    // 40 adds 36 zero bytes.
    if (bytes.size() < width)
        bytes.append(QByteArray(width - bytes.size(), '\0'));
    return bytes;
}

QByteArray loginFrame(const QString &name, const QString &password)
{
    return QByteArrayLiteral("<EntrySys/") + paddedField(name, NameField) + paddedField(password, PasswordField)
           + '>';
}

QByteArray userAccount(const QString &id, const QString &name, const QString &password, const QString &limit)
{
    return QByteArrayLiteral("<#User/") + id.toUtf8() + QByteArrayLiteral("/1/") + paddedField(name, NameField)
           + paddedField(password, PasswordField) + paddedField(limit, LimitField) + '>';
}

QByteArray userPortRights(const QString &id, int kind, const QString &ports)
{
    // The id is not padded, so every field after it starts at an offset that depends on the id's
    // length. kind is written in decimal.
    return QByteArrayLiteral("<#User/") + id.toUtf8() + '/' + QByteArray::number(kind) + '/'
           + paddedField(ports, PortRightsField) + '>';
}

QByteArray userDelete(const QString &id)
{
    return QByteArrayLiteral("<#Del/") + id.toUtf8() + '>';
}

} // namespace UserCommands
