/*
 * Builds the IP input card's RTSP source and channel commands as exact byte arrays.
 * UserCommands::paddedField pads names to NameField and URLs to UrlField. fits lets a caller check
 * a text's UTF-8 length against a field before building a command. cardSide maps a port to the
 * side number that setChnStreamAddr takes.
 */
#include "ipcardcommands.h"

#include "usercommands.h"

namespace IPCardCommands {

bool fits(const QString &text, int width)
{
    // Counts UTF-8 bytes, not characters: a 40-character name that holds one two-byte letter is 41
    // bytes and fails for NameField.
    return text.toUtf8().size() <= width;
}

QByteArray addRtspName(int id, const QString &name)
{
    return QByteArrayLiteral("<#AddRtspName/") + QByteArray::number(id) + '/'
           + UserCommands::paddedField(name, NameField) + '>';
}

QByteArray addRtspUrl(int id, const QString &url)
{
    return QByteArrayLiteral("<#AddRtspUrl/") + QByteArray::number(id) + '/'
           + UserCommands::paddedField(url, UrlField) + '>';
}

QByteArray delRtspList(int id)
{
    return QByteArrayLiteral("<#DelRtspList/") + QByteArray::number(id) + '>';
}

QByteArray setChnStreamAddr(int side, int channel, int id)
{
    return QByteArrayLiteral("<#SetChnStreamAddr/") + QByteArray::number(side) + '/' + QByteArray::number(channel)
           + '/' + QByteArray::number(id) + '>';
}

int cardSide(int port)
{
    // In C++, % keeps the sign of port. So 5 gives 1 (side 1), 6 gives 2 (side 2), -4 gives 0
    // (side 2), and -1 gives -1, which falls to default.
    switch (port % 4) {
    case 1:
    case 3:
        return 1;
    case 0:
    case 2:
        return 2;
    default:
        return -1;
    }
}

} // namespace IPCardCommands
