#pragma once

#include <QDialog>
#include <QPoint>

namespace Ui {
class CDlgSMOutputChannel;
}

// Screen numbers against matrix output ports of a large screen. Its table
// feeds nothing; it only shows and hides.
class CDlgSMOutputChannel : public QDialog
{
    Q_OBJECT

public:
    explicit CDlgSMOutputChannel(QWidget *parent = nullptr);
    ~CDlgSMOutputChannel() override;

private slots:
    void on_btnCancel_clicked();
    void on_btnCloseDialog_clicked();
    void button_pressed();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    QPoint m_lastScreenPos;
    bool m_bPressed = false;
    Ui::CDlgSMOutputChannel *ui;
};
