#include "devicenames.h"

#include <QCoreApplication>

namespace DeviceNames {

bool isSafe(const QString &name)
{
    for (const QChar ch : name) {
        if (ch == QLatin1Char('<') || ch == QLatin1Char('>') || ch.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

bool fits(const QString &name)
{
    return name.toUtf8().size() <= FieldBytes;
}

QString refusalTitle()
{
    return QCoreApplication::translate("DeviceNames", "Information");
}

QString refusalText()
{
    return QCoreApplication::translate("DeviceNames", "Names cannot contain <, > or control characters.");
}

} // namespace DeviceNames
