#pragma once

#include <QFrame>

// Title bar of the main window: dragging over it moves the main window
// registered with MainWindowAccess.
class CFrameWindowTitle : public QFrame
{
    Q_OBJECT

public:
    explicit CFrameWindowTitle(QWidget *parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    int lastScreenX = 0;
    int lastScreenY = 0;
};
