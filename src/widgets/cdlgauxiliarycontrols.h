#pragma once

#include <QWidget>

class QTimer;

// Keeps touch-screen drags alive. A drag of the console waits for pointer
// movement; a resting finger gives none, so while an assisted drag is under
// way this invisible widget nudges the cursor ten pixels away and back after
// every 200 ms of stillness. The main window creates one and keeps it in
// `dragAssistControls`; drag sources call beginDragAssist() as they start.
class CDlgAuxiliaryControls : public QWidget
{
    Q_OBJECT

public:
    explicit CDlgAuxiliaryControls(QWidget *parent = nullptr);

    void beginDragAssist();
    bool isDragActive() const { return dragActive; }

    bool eventFilter(QObject *watched, QEvent *event) override;

public slots:
    void sl_PosGestureAssist();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void endDragAssist();

    static const int kTickMs = 20;
    static const int kStillTicksBeforeNudge = 9;
    static const int kNudgePixels = 10;

    QTimer *assistTimer = nullptr;
    bool dragActive = false;
    int lastCursorX = 0;
    int lastCursorY = 0;
    int stillTicks = 0;
};

// The one drag-assist widget of the process; null until the main window
// creates it.
extern CDlgAuxiliaryControls *dragAssistControls;
