#include "cdlgipcardsettings.h"

CDlgIPCardSettings::CDlgIPCardSettings(QWidget *parent)
    : QDialog(parent)
{
    loadSourceList();
}

void CDlgIPCardSettings::clearSourceTable()
{
    m_sourceRows.clear();
}

void CDlgIPCardSettings::loadSourceList()
{
    readSourceRows();
}
