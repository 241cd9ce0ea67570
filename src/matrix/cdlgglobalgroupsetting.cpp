#include "cdlgglobalgroupsetting.h"

CDlgGlobalGroupSetting::CDlgGlobalGroupSetting(QWidget *parent)
    : QDialog(parent)
{
}
