#include "cdlgscreengroupsetting.h"

CDlgScreenGroupSetting::CDlgScreenGroupSetting(QWidget *parent)
    : CDialog(parent)
{
}
