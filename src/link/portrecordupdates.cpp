#include "portrecordupdates.h"

#include "apppaths.h"
#include "cdatabaseproject.h"

#include <QVariant>

namespace {

// The stored texts keep the file format: the value always stands as text,
// the port as a number except in the input-resolution row, whose port
// column the console has always written as text.
bool runUpdate(const QString &statement, const QVariantList &values)
{
    // One statement, committed by itself: its failure is the commit's.
    CDataBaseProject project(currentProjectPath);
    const bool stored = project.execBound(statement, values);
    project.close();
    return stored;
}

QString temperatureText(float temperature)
{
    return QStringLiteral("%1").arg(double(temperature), 0, 'g', -1);
}

} // namespace

bool updateOutputResolutionRecord(int port, const QString &resolution)
{
    return runUpdate(QStringLiteral("UPDATE COutMatrix SET com_Resolution=? WHERE com_PortOut=?"),
                     {resolution, port});
}

bool updateInputTemperatureRecord(int port, float temperature)
{
    return runUpdate(QStringLiteral("UPDATE CInputItem SET cii_Temperature=? WHERE cii_Port=?"),
                     {temperatureText(temperature), port});
}

bool updateOutputTemperatureRecord(int port, float temperature)
{
    return runUpdate(QStringLiteral("UPDATE COutMatrix SET com_Temperature=? WHERE com_PortOut=?"),
                     {temperatureText(temperature), port});
}

bool updateInputResolutionRecord(int port, const QString &resolution)
{
    return runUpdate(QStringLiteral("UPDATE CInputItem SET cii_Resolution=? WHERE cii_Port=?"),
                     {resolution, QString::number(port)});
}
