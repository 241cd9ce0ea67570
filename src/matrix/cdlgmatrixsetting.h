#pragma once

#include <QDialog>

// The external matrix connection dialog.
// The main window builds it hidden and owns it. Only the construction exists
// so far; its form and behaviour come with matrix switching.
class CDlgMatrixSetting : public QDialog
{
    Q_OBJECT

public:
    explicit CDlgMatrixSetting(QWidget *parent = nullptr);
};
