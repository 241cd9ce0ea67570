/*
 * Converts between the editor's choices and the three stored limit texts. functionRightsText and
 * portRightsText encode them; setUserLimits decodes them, reading hexadecimal pairs with hexByte
 * and port entries with permittedPorts.
 */
#include "userrights.h"

namespace {

int hexDigit(QChar c)
{
    const ushort u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

// A pair counts only when every character of it is a hexadecimal digit:
// anything else (a sign, a blank, "0x") grants nothing.
int hexByte(const QString &pair)
{
    int value = 0;
    for (const QChar c : pair) {
        const int digit = hexDigit(c);
        if (digit < 0)
            return 0;
        value = value * 16 + digit;
    }
    return value;
}

QStringList permittedPorts(const QStringList &entries)
{
    QStringList ports;
    for (int i = 0; i < entries.size(); ++i) {
        // Only an exact "1" permits a port; "01" and " 1" do not. Entry index 0 is port 1.
        if (entries.at(i) == QLatin1String("1"))
            ports.append(QString::number(i + 1));
    }
    return ports;
}

} // namespace

namespace UserRights {

int levelOfType(const QString &type)
{
    // Type names are matched exactly, letter case included.
    if (type == QLatin1String("Administrators"))
        return 3;
    if (type == QLatin1String("User") || type == QLatin1String("Advanced User"))
        return 2;
    return 0;
}

QString functionRightsText(const QVector<bool> &granted)
{
    // Right r sets bit r % 8 of byte r / 8. For example, rights 0 and 10 give bytes 0x01 and 0x04,
    // and so the text "010400".
    int bytes[3] = {0, 0, 0};
    for (int right = 0; right < kRightCount && right < granted.size(); ++right) {
        if (granted.at(right))
            bytes[right / 8] |= 1 << (right % 8);
    }
    QString text;
    for (int byte : bytes)
        text += QStringLiteral("%1").arg(byte, 2, 16, QLatin1Char('0'));
    return text;
}

QString portRightsText(const QSet<int> &permittedPorts)
{
    QStringList entries;
    entries.reserve(kPortEntryCount);
    for (int port = 1; port <= kPortEntryCount; ++port)
        entries.append(permittedPorts.contains(port) ? QStringLiteral("1") : QStringLiteral("0"));
    return entries.join(QLatin1Char(','));
}

} // namespace UserRights

void setUserLimits(QStringList &limits, QStringList &inputs, QStringList &outputs)
{
    // An empty limits list leaves hex empty, so no right is granted.
    const QString hex = limits.isEmpty() ? QString() : limits.first();
    limits.clear();
    // An odd length leaves a last pair of one digit, read on its own.
    for (int pair = 0; pair * 2 < hex.size(); ++pair) {
        const int byte = hexByte(hex.mid(pair * 2, 2));
        for (int bit = 0; bit < 8; ++bit) {
            const int right = pair * 8 + bit;
            // The break stops at right 18, so "FFFFFFFF" decodes to rights 0 to 17 only. The last
            // two bits of its third pair and all of its fourth pair are ignored.
            if (right >= UserRights::kRightCount)
                break;
            if (byte & (1 << bit))
                limits.append(QString::number(right));
        }
    }
    inputs = permittedPorts(inputs);
    outputs = permittedPorts(outputs);
}
