/*
 * Moves the main window by the pointer's screen movement while its title bar is held. A press
 * grabs the mouse and records the rounded screen position. Each move adds the difference since the
 * last event to the window's position. The release frees the grab. MainWindowAccess holds the
 * armed and pointer-operation flags that other code shares.
 */
#include "cframewindowtitle.h"

#include "mainwindowaccess.h"

#include <QMouseEvent>

#include <cmath>

CFrameWindowTitle::CFrameWindowTitle(QWidget *parent)
    : QFrame(parent)
{
}

void CFrameWindowTitle::mousePressEvent(QMouseEvent *event)
{
    // A press re-arms the drag that the minimise and restore buttons disarm.
    MainWindowAccess::setMoveByTitleArmed(true);
    // The grab keeps move events coming here even when the pointer leaves the bar.
    grabMouse();
    MainWindowAccess::setPointerOperationActive(true);
    lastScreenX = int(std::lround(event->screenPos().x()));
    lastScreenY = int(std::lround(event->screenPos().y()));
}

void CFrameWindowTitle::mouseMoveEvent(QMouseEvent *event)
{
    QWidget *mainWindow = MainWindowAccess::window();
    // A maximised window stays put, and the last position is not updated either.
    if (mainWindow && mainWindow->isMaximized())
        return;
    const int x = int(std::lround(event->screenPos().x()));
    const int y = int(std::lround(event->screenPos().y()));
    // Example: last (100,50), now (103,48) gives delta (3,-2), which moves the window 3 right and
    // 2 up.
    const QPoint delta(x - lastScreenX, y - lastScreenY);
    lastScreenX = x;
    lastScreenY = y;
    if (mainWindow && MainWindowAccess::moveByTitleArmed())
        mainWindow->move(mainWindow->pos() + delta);
}

void CFrameWindowTitle::mouseReleaseEvent(QMouseEvent *event)
{
    Q_UNUSED(event);
    MainWindowAccess::setPointerOperationActive(false);
    releaseMouse();
}
