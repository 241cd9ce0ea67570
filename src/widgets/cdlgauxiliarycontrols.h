#pragma once

#include <QPointer>
#include <QWidget>

class QTimer;

// Keeps touch-screen drags alive. A drag of the console waits for pointer
// movement; a resting finger gives none, so while an assisted drag is under
// way this invisible widget nudges the cursor ten pixels away and back after
// every 200 ms of stillness. The main window creates one and keeps it in
// `dragAssistControls`; drag sources call beginDragAssist() as they start.
//
// The assist ends at the first button press or release after the drag. To
// see it the pointer is grabbed, on a widget that takes input even while a
// modal dialog is open (a grab on a window the dialog blocks would swallow
// every later click of the application), and the application's events are
// watched until then, so that the assist and its grab end whichever window
// the press or release reaches.
class CDlgAuxiliaryControls : public QWidget
{
    Q_OBJECT

public:
    explicit CDlgAuxiliaryControls(QWidget *parent = nullptr);

    void beginDragAssist();
    bool isDragActive() const { return dragActive; }
    // The widget holding the assist's grab; null when the assist holds none.
    QWidget *grabbingWidget() const { return grabWidget; }

    bool eventFilter(QObject *watched, QEvent *event) override;

public slots:
    void sl_PosGestureAssist();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    class EndWatcher;

    void endDragAssist();
    void releaseGrab();

    static const int kTickMs = 20;
    static const int kStillTicksBeforeNudge = 9;
    static const int kNudgePixels = 10;

    QTimer *assistTimer = nullptr;
    bool dragActive = false;
    int lastCursorX = 0;
    int lastCursorY = 0;
    int stillTicks = 0;
    QPointer<QWidget> grabWidget;
    EndWatcher *endWatcher = nullptr;
};

// The one drag-assist widget of the process; null until the main window
// creates it.
extern CDlgAuxiliaryControls *dragAssistControls;
