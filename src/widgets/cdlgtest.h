#pragma once

#include <QDialog>
#include <QPoint>

namespace Ui {
class CDlgTest;
}

// A small frameless colour test panel: eight swatches, a slider, a picture
// button and "Set as background" / "Ok" / "Cancel". Only closing and
// dragging do anything; the other controls are placeholders.
class CDlgTest : public QDialog
{
    Q_OBJECT

public:
    explicit CDlgTest(QWidget *parent = nullptr);
    ~CDlgTest() override;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private slots:
    void on_btnCloseDialog_clicked();
    // A button press ends the background drag, so that releasing over a
    // button and moving on does not drag the panel.
    void button_pressed();
    void on_btnCancel_clicked();

private:
    QPoint lastScreenPos;
    bool dragging = false;
    Ui::CDlgTest *ui;
};
