/*
 * Builds switch-list command text and stores it through formatCommand. switchListText does all the
 * joining; the six letter encoders only choose the letter they pass to formatSwitchList. An empty
 * list gives empty text, which formatSwitchList turns into a 0 return without calling
 * formatCommand.
 */
#include "encoders_switch.h"

QString switchListText(int first, char letter, const QList<int> &list)
{
    if (list.isEmpty())
        return QString();
    // The uint cast prints a negative number as its unsigned value: a first of -1 goes out as
    // "4294967295".
    QString text = QString::number(uint(first)) + QLatin1Char(letter);
    for (int i = 0; i < list.size(); ++i) {
        // The comma goes only before the second and later items, so a single-item list {7} with
        // first 5 and 'V' gives "5V7.".
        if (i > 0)
            text += QLatin1Char(',');
        text += QString::number(uint(list.at(i)));
    }
    return text + QLatin1Char('.');
}

namespace {
int formatSwitchList(CommandBuffer &buffer, int first, char letter, const QList<int> &list)
{
    const QString text = switchListText(first, letter, list);
    // A non-empty list always yields at least "<first><letter><n>.", so an empty text here can
    // only mean an empty list.
    return text.isEmpty() ? 0 : formatCommand(buffer, text);
}
} // namespace

int FormatSwitchListR(CommandBuffer &buffer, int first, const QList<int> &list)
{
    return formatSwitchList(buffer, first, 'R', list);
}

int FormatSwitchListS(CommandBuffer &buffer, int first, const QList<int> &list)
{
    return formatSwitchList(buffer, first, 'S', list);
}

int FormatSwitchListQ(CommandBuffer &buffer, int first, const QList<int> &list)
{
    return formatSwitchList(buffer, first, 'Q', list);
}

int FormatSwitchListF(CommandBuffer &buffer, int first, const QList<int> &list)
{
    return formatSwitchList(buffer, first, 'F', list);
}

int FormatSwitchListT(CommandBuffer &buffer, int first, const QList<int> &list)
{
    return formatSwitchList(buffer, first, 'T', list);
}

int FormatSwitchListV(CommandBuffer &buffer, int first, const QList<int> &list)
{
    return formatSwitchList(buffer, first, 'V', list);
}
