/*
 * Applies the device's echoes of window move, resize, close, close-all and layer changes to the
 * window items of walls 1 to 5. Each window is found through the total manager by wall and window
 * ID. An echo naming an unknown wall, an ID out of range or a missing window is dropped without
 * any notice.
 */
#include "windowechoes.h"

#include "citemopenwindow.h"
#include "citemopenwindowtotalmgr.h"

namespace {

constexpr int kEchoWallCount = 5;

bool inWindowRange(int value)
{
    return value >= 1 && value <= CItemOpenWindowMgr::kMaxWindows;
}

CItemOpenWindowMgr *managerOf(int wall)
{
    // A wall outside 1 to 5, or a total manager not yet created, gives null.
    if (wall < 1 || wall > kEchoWallCount || !g_pItemOpenWindowTotalMgr)
        return nullptr;
    return g_pItemOpenWindowTotalMgr->findWindowMgr(wall);
}

CItemOpenWindow *findWindow(int wall, int window)
{
    CItemOpenWindowMgr *manager = managerOf(wall);
    // IDs outside 1 to kMaxWindows are never looked up.
    if (!manager || !inWindowRange(window))
        return nullptr;
    return manager->windowWithId(window);
}

} // namespace

void applyWindowMoveEcho(int wall, int window, int x, int y)
{
    if (CItemOpenWindow *item = findWindow(wall, window))
        item->setPos(x, y);
}

void applyWindowResizeEcho(int wall, int window, int x, int y, int width, int height)
{
    if (CItemOpenWindow *item = findWindow(wall, window))
        item->setGeometry(QRectF(x, y, width, height));
}

void applyWindowCloseEcho(int wall, int window)
{
    if (CItemOpenWindow *item = findWindow(wall, window))
        item->removeOnCloseEcho(wall, window);
}

void applyCloseAllEcho(int wall)
{
    CItemOpenWindowMgr *manager = managerOf(wall);
    if (!manager || manager->windows().isEmpty())
        return;
    // Close-all is handed to the wall's first window item, which receives the wall number; a wall
    // with no windows ignores the echo.
    manager->windows().first()->requestCloseAllFromEcho(wall);
}

void applyWindowLayerEcho(int wall, int window, int layer)
{
    // The layer must lie in the same 1 to kMaxWindows range as window IDs.
    if (!inWindowRange(layer))
        return;
    if (CItemOpenWindow *item = findWindow(wall, window))
        item->applyLayerFromEcho(wall, layer);
}
