#pragma once

#include <QDialog>

#include "dialogdrag.h"
#include "dialogframe.h"

class QComboBox;
class QLabel;
class QPushButton;

// The property dialogs of ports: what the device reported about a port
// (name, card, resolution, temperature, MCU and FPGA versions) and the few
// settings a port offers. A frameless dialog built in code; the captions,
// boxes, value labels and buttons are created here without a parent and each
// kind places those it uses in its own layout on the background panel, then
// calls layoutFrame. "Yes" runs the kind's sl_Ok.
class CBaseDlgProperty : public QDialog
{
    Q_OBJECT

public:
    explicit CBaseDlgProperty(QWidget *parent = nullptr);
    // Also deletes the fields a kind left out of its layout.
    ~CBaseDlgProperty() override;

    // Sizes the dialog to its contents and places the frame, once.
    void layoutFrame();

    QLabel *m_pLblOutputName = nullptr;
    QLabel *m_pLblPort = nullptr;
    QLabel *m_pLblType = nullptr;
    QLabel *m_pLblMcuVersion = nullptr;
    QLabel *m_pLblFpgaVersion = nullptr;
    QLabel *m_pLblResolution = nullptr;
    QLabel *m_pLblTemperature = nullptr;
    QComboBox *m_pCmbName = nullptr;
    QComboBox *m_pCmbPort = nullptr;
    QLabel *m_pLblTypeValue = nullptr;
    QLabel *m_pLblMcuValue = nullptr;
    QLabel *m_pLblFpgaValue = nullptr;
    QComboBox *m_pCmbResolution = nullptr;
    QLabel *m_pLblTemperatureValue = nullptr;
    QPushButton *m_pBtnOk = nullptr;
    QPushButton *m_pBtnCancel = nullptr;
    QLabel *m_pLblTitle = nullptr;
    QPushButton *m_pBtnClose = nullptr;

public slots:
    virtual void sl_Ok() = 0;
    void sl_Cancel();
    void sl_BtnOkPress();
    void sl_BtnCancelPress();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

    // The background panel the kinds lay their fields out on.
    QWidget *background() const { return m_frame.background; }
    // "%1 ℃" with the temperature in general notation.
    static QString temperatureText(float temperature);

private:
    DialogFrame::Parts m_frame;
    DialogDrag m_drag;
};
