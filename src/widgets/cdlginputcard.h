#pragma once

#include <QDialog>
#include <QPoint>

namespace Ui {
class CDlgInputCard;
}

// A frameless input/output control panel: pictures of five cards on the
// left, and for card 1, slot 1 eight attribute fields (contrast, brightness,
// frequency, phase, start position, sample size). The fields are bound to
// nothing yet; the panel only closes and drags.
class CDlgInputCard : public QDialog
{
    Q_OBJECT

public:
    explicit CDlgInputCard(QWidget *parent = nullptr);
    ~CDlgInputCard() override;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private slots:
    void on_btnCloseDialog_clicked();
    // A press on the close button ends the background drag.
    void button_pressed();

private:
    QPoint lastScreenPos;
    bool dragging = false;
    Ui::CDlgInputCard *ui;
};
