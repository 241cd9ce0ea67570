#pragma once

#include <QDialog>

// The matrix plan mode dialog (signal pre-switch).
// The main window builds it hidden and owns it. Only the construction exists
// so far; its form and behaviour come with matrix switching.
class CDlgMatrixPlanSet : public QDialog
{
    Q_OBJECT

public:
    explicit CDlgMatrixPlanSet(QWidget *parent = nullptr);
};
