#pragma once

#include <QDialog>
#include <QPoint>

namespace Ui {
class CDlgAdvancedResolutionSetting;
}

// A timing editor: porches, sync widths, totals, active sizes, sync
// polarities and refresh rate. Its values feed nothing and no control opens
// it; Reset puts the form's values back and Yes only closes.
class CDlgAdvancedResolutionSetting : public QDialog
{
    Q_OBJECT

public:
    explicit CDlgAdvancedResolutionSetting(QWidget *parent = nullptr);
    ~CDlgAdvancedResolutionSetting() override;

public slots:
    void on_btnCancel_clicked();
    void on_btnRestore_clicked();
    void on_btnCloseDialog_clicked();
    void on_btnOK_clicked();
    void button_pressed();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    Ui::CDlgAdvancedResolutionSetting *ui;
    QPoint m_lastScreenPos;
    bool m_bDragging = false;
};
