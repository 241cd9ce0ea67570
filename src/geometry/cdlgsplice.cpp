#include "cdlgsplice.h"

CDlgSplice::CDlgSplice(QWidget *parent)
    : QDialog(parent)
{
    connect(this, &CDlgSplice::si_setRowColumn, this, [this](int index, int row, int column) {
        if (index < 0 || index > 4)
            return;
        rows[index] = row;
        columns[index] = column;
    });
}

void CDlgSplice::loadControls()
{
}
