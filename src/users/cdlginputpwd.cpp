#include "cdlginputpwd.h"

CDlgInputPWD::CDlgInputPWD(QWidget *parent)
    : QDialog(parent)
{
}
