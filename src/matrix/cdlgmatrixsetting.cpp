#include "cdlgmatrixsetting.h"

CDlgMatrixSetting::CDlgMatrixSetting(QWidget *parent)
    : QDialog(parent)
{
}
