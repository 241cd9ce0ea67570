#pragma once

#include <QDialog>

class QMouseEvent;

// A translucent, frameless overlay that reports presses and moves over it
// as drag signals instead of handling them. Touches are tracked so that the
// mouse events a touch screen synthesizes do not start a second drag. The
// window system cannot close it.
class CShadeDialog : public QDialog
{
    Q_OBJECT

public:
    // Mode 0 reports a press as the start of a drag, mode 1 as a plain press.
    explicit CShadeDialog(int mode, QWidget *parent = nullptr);

signals:
    void si_startDrag(QMouseEvent *event);
    void si_windowMove(QMouseEvent *event);
    void si_mousePressed(QMouseEvent *event);

protected:
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    int m_mode = 0;
    bool m_touching = false;
};
