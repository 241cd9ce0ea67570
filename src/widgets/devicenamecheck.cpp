#include "devicenamecheck.h"

#include "cdlginputormessage.h"

#include <QCoreApplication>

namespace DeviceNameCheck {

bool acceptable(const QString &name)
{
    for (const QChar c : name) {
        if (c == QLatin1Char('<') || c == QLatin1Char('>') || c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

bool refuse(QWidget *parent, const QString &name)
{
    if (acceptable(name))
        return false;
    CDlgInputOrMessage box(CDlgInputOrMessage::Notice, QCoreApplication::translate("QObject", "Information"),
                           QCoreApplication::translate("QObject", "Names cannot contain <, > or control characters."),
                           QString(), parent);
    box.exec();
    return true;
}

} // namespace DeviceNameCheck
