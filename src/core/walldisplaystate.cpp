#include "walldisplaystate.h"

#include <QMutex>
#include <QMutexLocker>

namespace {
QBasicMutex s_wallStateMutex;
WallDisplayState *s_wallState = nullptr;
} // namespace

WallDisplayState *WallDisplayState::instance()
{
    // Both the GUI thread and the reply-analysis thread may make the first call.
    QMutexLocker locker(&s_wallStateMutex);
    if (!s_wallState)
        s_wallState = new WallDisplayState();
    return s_wallState;
}
