#include "cdlgipcardsettings.h"

CDlgIPCardSettings::CDlgIPCardSettings(QWidget *parent)
    : QDialog(parent)
{
}
