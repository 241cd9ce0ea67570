#include "cdlgipcardsetting.h"

CDlgIpCardSetting::CDlgIpCardSetting(QWidget *parent)
    : QDialog(parent)
{
}
