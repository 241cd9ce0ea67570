#include "cdlgpreviewcardsetup.h"

CDlgPreviewCardSetUp::CDlgPreviewCardSetUp(QWidget *parent)
    : QDialog(parent)
{
}
