#pragma once

#include <QDialog>

// The splice dialog: rows, columns and margins of walls 1 to 5.
// The main window builds it hidden and owns it. Only the construction exists
// so far; its form and behaviour come with the wall geometry.
class CDlgSplice : public QDialog
{
    Q_OBJECT

public:
    explicit CDlgSplice(QWidget *parent = nullptr);
};
