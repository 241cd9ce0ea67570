#include "cdlgprogrammable.h"

CDlgProgrammable::CDlgProgrammable(QWidget *parent)
    : QDialog(parent)
{
}
