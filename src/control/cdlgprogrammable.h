#pragma once

#include <QDialog>

// The programmable command buttons dialog.
// The main window builds it hidden and owns it. Only the construction exists
// so far; its form and behaviour come with central control.
class CDlgProgrammable : public QDialog
{
    Q_OBJECT

public:
    explicit CDlgProgrammable(QWidget *parent = nullptr);
};
