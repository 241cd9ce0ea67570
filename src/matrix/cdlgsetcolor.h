#pragma once

#include <QColor>
#include <QDialog>

#include "dialogframe.h"

class QLabel;
class QPushButton;
class QSpinBox;

// A colour picker of red, green and blue boxes with a swatch. `initUi` with
// one row shows the current colour only. Its modal run returns 1 for "Yes"
// and 0 for "Cancel"; currentColor() is then the colour of the boxes.
class CDlgSetColor : public QDialog
{
    Q_OBJECT

public:
    explicit CDlgSetColor(QWidget *parent = nullptr);

    // Builds the rows; `mode` names what the colour is for (1 text colour).
    void initUi(int rows, int mode);
    void setCurrentRgb(int r, int g, int b);
    QColor currentColor() const;

    QSpinBox *m_pSpinRed = nullptr;
    QSpinBox *m_pSpinGreen = nullptr;
    QSpinBox *m_pSpinBlue = nullptr;
    QLabel *m_pLblSwatch = nullptr;
    QPushButton *m_pBtnYes = nullptr;
    QPushButton *m_pBtnCancel = nullptr;

private:
    void showSwatch();

    DialogFrame::Parts m_frame;
};
