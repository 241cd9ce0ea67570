// Device state decoded in the reply-analysis thread reaches the GUI thread
// through the main window's signals. Every connection is automatic: the
// emitting thread differs from this window's, so each call is queued and
// runs here in reply order.

#include "widget.h"

#include "sigmanager.h"
#include "walldisplaystate.h"

void Widget::connectDeviceState()
{
    qRegisterMetaType<MATRIXTYPE>("MATRIXTYPE");

    // The relays into the views and dialogs join this list with the work that
    // owns each of them; a signal without a receiver here stays unconnected.
    connect(this, &Widget::si_updateWallRefrenshRate, this, [](int wallIndex, int refrenshRate) {
        WallDisplayState::instance()->setWallRefreshRate(wallIndex, refrenshRate);
    });
    connect(this, &Widget::si_updateScreenWallType, this, [](int type) {
        WallDisplayState::instance()->setWallType(type);
        emit SigManager::instance()->VsVersionWallTypeMsg();
    });
    // si_BaseMapPicSnapFullScreen only confirms a base-map snapshot; nothing
    // follows from it, so it has no receiver.
}
