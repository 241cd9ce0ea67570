#include "cdlgsplicesetresolution.h"

CDlgSpliceSetResolution::CDlgSpliceSetResolution(QWidget *parent)
    : CDialog(parent)
{
}
