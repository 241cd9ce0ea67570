#include "cwarnpop.h"

CWarnPop::CWarnPop(QWidget *parent)
    : QWidget(parent)
{
}
