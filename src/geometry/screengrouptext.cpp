/*
 * Formats an output's translated label and reads a port back from its trailing ASCII digits.
 */
#include "screengrouptext.h"

#include <QCoreApplication>

namespace ScreenGroupText {

QString outputText(int port)
{
    return QCoreApplication::translate("CDlgScreenGroupSetting", "Out%1").arg(port);
}

int outputPortOf(const QString &text)
{
    int start = text.size();
    // "Out12" stops at index 3 and parses "12"; a non-ASCII digit ends the walk.
    while (start > 0 && text.at(start - 1).isDigit() && text.at(start - 1).unicode() < 128)
        --start;
    if (start == text.size())
        return 0;
    bool ok = false;
    const int port = text.midRef(start).toInt(&ok);
    return ok ? port : 0;
}

} // namespace ScreenGroupText
