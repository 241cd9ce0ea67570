#include "cdlgpoll.h"

CDlgPoll::CDlgPoll(QWidget *parent)
    : CDialog(parent)
{
}
