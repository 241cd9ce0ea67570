#pragma once

#include <QDialog>

#include "dialogdrag.h"
#include "pictureadjust.h"

namespace Ui {
class CDlgOutputSignalAdjust;
}

// The output twin of CDlgSignalAdjust, opened from the matrix view: it
// selects the output ("SetVGAOut<port>."), and only brightness and contrast
// can be changed.
class CDlgOutputSignalAdjust : public QDialog
{
    Q_OBJECT

public:
    CDlgOutputSignalAdjust(int port, QWidget *parent = nullptr);
    ~CDlgOutputSignalAdjust() override;

    int port() const { return m_nPort; }

private slots:
    // Connected by name: each value's slider release, slider action and box
    // change; each position and size button; "Ok" (and the close button).
    void on_m_pHSliderLight_sliderReleased();
    void on_m_pHSliderContrast_sliderReleased();
    void on_m_pHSliderSaturability_sliderReleased();
    void on_m_pHSliderAcutance_sliderReleased();
    void on_m_pHSliderRed_sliderReleased();
    void on_m_pHSliderGreen_sliderReleased();
    void on_m_pHSliderBlue_sliderReleased();
    void on_m_pHSliderLight_actionTriggered(int action);
    void on_m_pHSliderContrast_actionTriggered(int action);
    void on_m_pHSliderSaturability_actionTriggered(int action);
    void on_m_pHSliderAcutance_actionTriggered(int action);
    void on_m_pHSliderRed_actionTriggered(int action);
    void on_m_pHSliderGreen_actionTriggered(int action);
    void on_m_pHSliderBlue_actionTriggered(int action);
    void on_m_pSpinBoxLight_valueChanged(int value);
    void on_m_pSpinBoxContrast_valueChanged(int value);
    void on_m_pSpinBoxSaturability_valueChanged(int value);
    void on_m_pSpinBoxAcutance_valueChanged(int value);
    void on_m_pSpinBoxRed_valueChanged(int value);
    void on_m_pSpinBoxGreen_valueChanged(int value);
    void on_m_pSpinBoxBlue_valueChanged(int value);
    void on_m_pBtnHPosUp_clicked();
    void on_m_pBtnHPosDown_clicked();
    void on_m_pBtnVPosUp_clicked();
    void on_m_pBtnVPosDown_clicked();
    void on_m_pBtnPosReset_clicked();
    void on_m_pBtnHSizeUp_clicked();
    void on_m_pBtnHSizeDown_clicked();
    void on_m_pBtnVSizeUp_clicked();
    void on_m_pBtnVSizeDown_clicked();
    void on_m_pBtnAutoConfig_clicked();
    void on_m_pBtnOK_clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    Ui::CDlgOutputSignalAdjust *ui;
    DialogDrag m_drag;
    int m_nPort = 0;
    bool m_bFound = false; // a record existed for the port at opening
    PictureAdjust m_adjust;
};
