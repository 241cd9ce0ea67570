#pragma once

#include "cdialog.h"

namespace Ui {
class CDlgGraphicalTestMode;
}

// Makes the device replace the picture of one input or output port by a
// generated test picture, a solid colour, or its live signal again ("By
// pass"). Every choice is sent the moment it is clicked; OK, Cancel and the
// close button only close the dialog, nothing is undone. The dialog asks the
// device nothing, so it opens with no choice selected.
class CDlgGraphicalTestMode : public CDialog
{
    Q_OBJECT

public:
    explicit CDlgGraphicalTestMode(QWidget *parent = nullptr);
    ~CDlgGraphicalTestMode() override;

    // The port for the dialog's whole life; direction 1 input, 2 output.
    void setPort(int port, int direction);
    int port() const { return m_nPort; }
    int direction() const { return m_nDirection; }

public slots:
    void on_radioButton_SolidColor_clicked();
    void on_toolButton_ColorPalette_clicked();
    void on_pushButton_2_clicked();
    void on_pushButton_clicked();
    void on_btnCloseDialog_clicked();

private:
    void choosePattern(int mode);

    Ui::CDlgGraphicalTestMode *ui;
    int m_nPort = 0;
    int m_nDirection = -1;
};
