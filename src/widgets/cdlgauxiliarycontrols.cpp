#include "cdlgauxiliarycontrols.h"

#include "mainwindowaccess.h"
#include "platform/platform.h"
#include "platform/platformwindow.h"

#include <QDebug>
#include <QEvent>
#include <QTimer>

CDlgAuxiliaryControls *dragAssistControls = nullptr;

CDlgAuxiliaryControls::CDlgAuxiliaryControls(QWidget *parent)
    : QWidget(parent)
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    // It lies over a corner of its parent but only ever acts on events that
    // reach it through its own mouse grab; ordinary clicks pass through.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setWindowOpacity(1.0);

    assistTimer = new QTimer(this);
    connect(assistTimer, &QTimer::timeout, this, &CDlgAuxiliaryControls::sl_PosGestureAssist);
    assistTimer->start(kTickMs);
}

void CDlgAuxiliaryControls::beginDragAssist()
{
    grabMouse();
    MainWindowAccess::setPointerOperationActive(true);
    dragActive = true;
}

void CDlgAuxiliaryControls::endDragAssist()
{
    releaseMouse();
    MainWindowAccess::setPointerOperationActive(false);
    dragActive = false;
}

void CDlgAuxiliaryControls::sl_PosGestureAssist()
{
    if (!dragActive || !MainWindowAccess::pointerOperationActive()) {
        lastCursorX = 0;
        lastCursorY = 0;
        stillTicks = 0;
        return;
    }
    const QPoint pos = Platform::cursorPosition();
    if (pos.x() != lastCursorX || pos.y() != lastCursorY) {
        lastCursorX = pos.x();
        lastCursorY = pos.y();
        stillTicks = 0;
        return;
    }
    if (++stillTicks > kStillTicksBeforeNudge) {
        const QPoint now = Platform::cursorPosition();
        Platform::setCursorPosition(now + QPoint(kNudgePixels, kNudgePixels));
        Platform::setCursorPosition(now);
        stillTicks = 0;
        qDebug() << "Trigger auxiliary lift gesture";
    }
}

void CDlgAuxiliaryControls::mousePressEvent(QMouseEvent *event)
{
    Q_UNUSED(event);
    endDragAssist();
}

void CDlgAuxiliaryControls::mouseReleaseEvent(QMouseEvent *event)
{
    Q_UNUSED(event);
    endDragAssist();
}

bool CDlgAuxiliaryControls::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::TouchEnd) {
        // A touch that ends without the matching button release would leave
        // the drag hanging: deliver the release ourselves.
        Platform::synthesizeLeftButtonUp();
        dragActive = false;
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
