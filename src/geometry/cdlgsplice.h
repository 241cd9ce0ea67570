#pragma once

#include <QDialog>

// The splice dialog: rows, columns and margins of walls 1 to 5.
// The main window builds it hidden and owns it. So far it keeps the three
// per-wall arrays; its form and behaviour come with the wall geometry.
class CDlgSplice : public QDialog
{
    Q_OBJECT

public:
    explicit CDlgSplice(QWidget *parent = nullptr);

    // Index 0 to 4 for walls 1 to 5.
    int rows[5] = {4, 3, 2, 2, 1};
    int columns[5] = {4, 3, 2, 2, 1};
    int marginPix[5] = {0, 0, 0, 0, 0};

    // Fills the rows, columns and margin controls from the arrays; the
    // controls come with the form.
    void loadControls();

signals:
    // The device reported a wall's grid (index 0 to 4); the arrays follow.
    void si_setRowColumn(int index, int row, int column);
};
