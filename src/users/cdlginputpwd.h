#pragma once

#include <QDialog>

// The administrator password prompt.
// The main window builds it hidden and owns it. Only the construction exists
// so far; its form and behaviour come with the user layer.
class CDlgInputPWD : public QDialog
{
    Q_OBJECT

public:
    explicit CDlgInputPWD(QWidget *parent = nullptr);
};
