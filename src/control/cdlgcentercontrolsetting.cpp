#include "cdlgcentercontrolsetting.h"

CDlgCenterControlSetting::CDlgCenterControlSetting(QWidget *parent)
    : CDialog(parent)
{
    loadFromProject();
}

void CDlgCenterControlSetting::clearCommandTable()
{
    m_commandRows.clear();
}

void CDlgCenterControlSetting::loadFromProject()
{
    readCommandRows();
}
