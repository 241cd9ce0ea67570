#include "cdlgauxiliarycontrols.h"

#include "mainwindowaccess.h"
#include "platform/platform.h"
#include "platform/platformwindow.h"

#include <QApplication>
#include <QDebug>
#include <QEvent>
#include <QTimer>

CDlgAuxiliaryControls *dragAssistControls = nullptr;

// Watches the application's events while an assist runs: the first button
// press or release, wherever it goes, ends the assist; so does the grabbing
// widget being hidden, which would otherwise keep the grab and take every
// later click.
class CDlgAuxiliaryControls::EndWatcher : public QObject
{
public:
    explicit EndWatcher(CDlgAuxiliaryControls *assist)
        : QObject(assist), m_assist(assist)
    {
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
            m_assist->endDragAssist();
            break;
        case QEvent::Hide:
            if (watched == m_assist->grabWidget)
                m_assist->endDragAssist();
            break;
        default:
            break;
        }
        return false;
    }

private:
    CDlgAuxiliaryControls *m_assist;
};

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
    releaseGrab();
    // A modal dialog blocks every other window, the main window (and so this
    // widget) among them: events for a blocked window are dropped, so the
    // grab goes to the dialog, which is where a drag inside it begins.
    QWidget *grabber = QApplication::activeModalWidget();
    if (!grabber || !grabber->isVisible())
        grabber = this;
    grabber->grabMouse();
    grabWidget = grabber;
    if (!endWatcher)
        endWatcher = new EndWatcher(this);
    qApp->installEventFilter(endWatcher);
    MainWindowAccess::setPointerOperationActive(true);
    dragActive = true;
}

void CDlgAuxiliaryControls::releaseGrab()
{
    if (endWatcher)
        qApp->removeEventFilter(endWatcher);
    if (grabWidget && QWidget::mouseGrabber() == grabWidget)
        grabWidget->releaseMouse();
    grabWidget = nullptr;
}

void CDlgAuxiliaryControls::endDragAssist()
{
    if (!dragActive && !grabWidget)
        return;
    releaseGrab();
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
