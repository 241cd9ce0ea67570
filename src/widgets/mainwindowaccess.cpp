#include "mainwindowaccess.h"

#include <QPointer>
#include <QWidget>

namespace {
QPointer<QWidget> g_window;
bool g_pointerOperationActive = false;
bool g_moveByTitleArmed = true;
} // namespace

namespace MainWindowAccess {

void setWindow(QWidget *window)
{
    g_window = window;
}

QWidget *window()
{
    return g_window.data();
}

bool pointerOperationActive()
{
    return g_pointerOperationActive;
}

void setPointerOperationActive(bool active)
{
    g_pointerOperationActive = active;
}

bool moveByTitleArmed()
{
    return g_moveByTitleArmed;
}

void setMoveByTitleArmed(bool armed)
{
    g_moveByTitleArmed = armed;
}

} // namespace MainWindowAccess
