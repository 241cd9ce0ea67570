#include "cdlgsplicecaptionsetting.h"

CDlgSpliceCaptionSetting::CDlgSpliceCaptionSetting(QWidget *parent)
    : QDialog(parent)
{
}
