#include "cdatainputitem.h"

#include <QObject>

CDataInputItem::CDataInputItem()
    : m_strName(QObject::tr("NoName"))
    , m_strMCUVersion(QStringLiteral("Ver0.0"))
    , m_strFPGAVersion(QStringLiteral("Ver0.0"))
    , m_strResolution(QObject::tr("noinput"))
{
}
