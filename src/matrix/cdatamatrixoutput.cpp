#include "cdatamatrixoutput.h"

#include <QTextCharFormat>

CDataMatrixOutput::CDataMatrixOutput(QObject *parent)
    : QObject(parent)
    , m_font(tr("song typeface"), 12, QFont::Normal, false)
    , m_pTextFormat(new QTextCharFormat)
{
    m_pTextFormat->setFont(m_font);
}

CDataMatrixOutput::~CDataMatrixOutput()
{
    delete m_pTextFormat;
}

void CDataMatrixOutput::takeDisplaySettings(const CDataMatrixOutput &other)
{
    m_strName = other.m_strName;
    m_colorCur = other.m_colorCur;
    m_colorPre = other.m_colorPre;
    m_font = other.m_font;
    *m_pTextFormat = *other.m_pTextFormat;
}
