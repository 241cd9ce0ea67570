#pragma once

#include "lazyform.h"

#include <QDialog>
#include <QPair>
#include <QPoint>
#include <QVector>

class QSpinBox;

namespace Ui {
class CDlgInputSignalSet;
}

// The device-wide character box: colour, position and size of the
// characters and whether the device shows them. Each group goes to the
// device with its own "Set" button, the show state at once from the slide
// switch; every close keeps the values in the project's one CCharSetting
// row. The main window builds one, keeps it hidden and hands it to the reply
// side, whose colour, position and size answers fill the fields.
class CDlgInputSignalSet : public QDialog
{
    Q_OBJECT

public:
    explicit CDlgInputSignalSet(QWidget *parent = nullptr, FormTiming timing = FormTiming::Now);
    ~CDlgInputSignalSet() override;

    void setVisible(bool visible) override;

    // Asks the device for colour, position and size.
    void queryCharSettings();
    // Fills the fields from the stored row; no row changes nothing.
    void loadCharSetting();
    // Black, position 0,0, size 16 x 16.
    void resetCharSetting();

signals:
    void si_InitRGB(int nR, int nG, int nB);
    void si_InitPosition(int nX, int nY);
    void si_InitSize(int nWidth, int nHeight);
    void si_InitIsShow(bool flag);

public slots:
    void sl_InitRGB(int nR, int nG, int nB);
    void sl_InitPosition(int nX, int nY);
    void sl_InitSize(int nWidth, int nHeight);
    void sl_InitIsShow(bool flag);
    void sl_BtnSlideSwitchClicked(bool flag);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private slots:
    void on_m_pBtnSetRGB_pressed();
    void on_m_pBtnSetPos_pressed();
    void on_m_pBtnSetSize_pressed();
    void on_m_pBtnOK_pressed();
    void on_m_pBtnCancel_pressed();
    void on_m_pBtnCloseDialog_pressed();
    void on_m_pBtnCloseDialog_clicked();
    void on_m_pBtnOK_clicked();
    void on_m_pBtnCancel_clicked();
    void on_m_pBtnSetRGB_clicked();
    void on_m_pBtnSetPos_clicked();
    void on_m_pBtnSetSize_clicked();
    void on_horizontalSliderR_valueChanged(int value);
    void on_horizontalSliderG_valueChanged(int value);
    void on_horizontalSliderB_valueChanged(int value);
    void on_m_pBtnColor_clicked();

private:
    using SpinBoxField = QSpinBox *Ui::CDlgInputSignalSet::*;

    void buildForm(Ui::CDlgInputSignalSet *form);
    // Sets a spin box, or keeps the value for the form while it is not
    // built (the last value of each box wins, as it would on the box).
    void setSpinBox(SpinBoxField box, int value);
    void setPreviewColor(int red, int green, int blue);
    // Writes the one row (update, else insert); false when the project
    // refused it.
    bool storeCharSetting();

    LazyForm<Ui::CDlgInputSignalSet> ui;
    // The device's answers that came before the form was built.
    HeldFieldValues<Ui::CDlgInputSignalSet, QSpinBox, int> m_heldValues;
    bool m_bDragging = false;
    QPoint m_lastScreenPos;
};
