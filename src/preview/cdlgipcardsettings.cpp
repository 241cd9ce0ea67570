#include "cdlgipcardsettings.h"

#include "cbasehost.h"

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

void CDlgIPCardSettings::setInputPort(int port)
{
    if (port < 1)
        return;
    m_inputPort = port;
    CBaseHost::instance()->SendSetIP(port);
}

void CDlgIPCardSettings::updatePortControls()
{
    setWindowTitle(m_inputPort > 0 ? tr("IP card setting [%1]").arg(m_inputPort) : tr("IP card setting"));
}

void CDlgIPCardSettings::retranslate()
{
    updatePortControls();
}
