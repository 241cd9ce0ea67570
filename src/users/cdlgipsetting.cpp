#include "cdlgipsetting.h"

CDlgIPSetting::CDlgIPSetting(QWidget *parent)
    : CDialog(parent)
{
}
