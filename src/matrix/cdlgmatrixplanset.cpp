#include "cdlgmatrixplanset.h"

CDlgMatrixPlanSet::CDlgMatrixPlanSet(QWidget *parent)
    : QDialog(parent)
{
}
