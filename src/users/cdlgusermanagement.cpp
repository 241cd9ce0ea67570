#include "cdlgusermanagement.h"

CDlgUserManagement::CDlgUserManagement(QWidget *parent)
    : CDialog(parent)
{
}
