#include "walldisplaystate.h"

#include <QMutex>
#include <QMutexLocker>

namespace {
QBasicMutex s_creationMutex;
WallDisplayState *s_instance = nullptr;
} // namespace

WallDisplayState *WallDisplayState::instance()
{
    // Both the GUI thread and the reply-analysis thread may make the first call.
    QMutexLocker locker(&s_creationMutex);
    if (!s_instance)
        s_instance = new WallDisplayState();
    return s_instance;
}
