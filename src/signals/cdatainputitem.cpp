#include "cdatainputitem.h"

#include <QCoreApplication>

// The sentinels are stored as they stand: every comparison with "NoName" and
// "noinput" reads the literal, which a translated default would defeat.
const char CDataInputItem::NoName[] = QT_TRANSLATE_NOOP("QObject", "NoName");
const char CDataInputItem::NoInput[] = QT_TRANSLATE_NOOP("QObject", "noinput");

CDataInputItem::CDataInputItem()
    : m_strName(QLatin1String(NoName))
    , m_strMCUVersion(QStringLiteral("Ver0.0"))
    , m_strFPGAVersion(QStringLiteral("Ver0.0"))
    , m_strResolution(QLatin1String(NoInput))
{
}

QString CDataInputItem::displayText(const QString &text)
{
    if (text == QLatin1String(NoName) || text == QLatin1String(NoInput))
        return QCoreApplication::translate("QObject", text.toUtf8().constData());
    return text;
}
