#include "cdlgcentercontrolsetting.h"

CDlgCenterControlSetting::CDlgCenterControlSetting(QWidget *parent)
    : CDialog(parent)
{
}
