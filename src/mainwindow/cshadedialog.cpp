/*
 * A frameless, translucent overlay whose event handler turns mouse presses and moves into signals.
 * It swallows touch events, double clicks and close requests.
 */
#include "cshadedialog.h"

#include <QCloseEvent>
#include <QDragMoveEvent>
#include <QMouseEvent>

CShadeDialog::CShadeDialog(int mode, QWidget *parent)
    : QDialog(parent)
    , m_mode(mode)
{
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setWindowOpacity(0.61);
    setStyleSheet(QStringLiteral("border: 2px solid lightblue;"));
    setAcceptDrops(true);
    // Touches reach a widget only when it asks for them; without them the
    // touch flag could never be set.
    setAttribute(Qt::WA_AcceptTouchEvents);
}

bool CShadeDialog::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        // While a touch is in progress, presses and moves are the ones synthesized from it, and
        // they are dropped.
        if (!m_touching) {
            auto *mouse = static_cast<QMouseEvent *>(event);
            // A mode other than 0 or 1 emits nothing on a press.
            if (m_mode == 0)
                emit si_startDrag(mouse);
            if (m_mode == 1)
                emit si_mousePressed(mouse);
        }
        return true;
    case QEvent::MouseMove:
        if (!m_touching)
            emit si_windowMove(static_cast<QMouseEvent *>(event));
        return true;
    case QEvent::MouseButtonRelease:
        // The release that ends a touch clears the flag, so later real mouse presses are reported
        // again.
        m_touching = false;
        return true;
    case QEvent::MouseButtonDblClick:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        return true;
    case QEvent::TouchBegin:
        m_touching = true;
        return true;
    default:
        return QDialog::event(event);
    }
}

void CShadeDialog::closeEvent(QCloseEvent *event)
{
    // The close request is ignored, so the dialog stays open.
    event->ignore();
}

void CShadeDialog::dragEnterEvent(QDragEnterEvent *event)
{
    Q_UNUSED(event)
}

void CShadeDialog::dragMoveEvent(QDragMoveEvent *event)
{
    event->accept();
}

void CShadeDialog::dropEvent(QDropEvent *event)
{
    Q_UNUSED(event)
}
