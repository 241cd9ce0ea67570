#include "windowechoes.h"

#include "citemopenwindow.h"
#include "citemopenwindowtotalmgr.h"
#include "projectchangeflags.h"

#include <QDebug>
#include <QGraphicsScene>

namespace {

constexpr int kWallCount = 5;

CItemOpenWindowMgr *managerOf(int wall)
{
    if (wall < 1 || wall > kWallCount || !g_pItemOpenWindowTotalMgr)
        return nullptr;
    return g_pItemOpenWindowTotalMgr->findWindowMgr(wall);
}

CItemOpenWindow *findWindow(CItemOpenWindowMgr *manager, int window)
{
    if (!manager || window == 0)
        return nullptr;
    const QList<CItemOpenWindow *> windows = manager->windows();
    for (CItemOpenWindow *item : windows) {
        if (item->windowId() == window)
            return item;
    }
    return nullptr;
}

void markWindowsChanged(CItemOpenWindowMgr *manager)
{
    manager->changed = true;
    if (g_pProjectChangeFlags)
        g_pProjectChangeFlags->openWindowsChanged = true;
}

void placeWindow(CItemOpenWindow *item, qreal x, qreal y, qreal width, qreal height)
{
    item->setGeometry(QRectF(x, y, width, height));
}

void dropWindow(CItemOpenWindowMgr *manager, CItemOpenWindow *item)
{
    manager->removeWindow(item);
    if (QGraphicsScene *scene = item->scene())
        scene->removeItem(item);
    delete item;
}

} // namespace

void applyWindowMoveEcho(int wall, int window, int x, int y)
{
    CItemOpenWindow *item = findWindow(managerOf(wall), window);
    if (!item)
        return;
    placeWindow(item, x, y, item->width(), item->height());
}

void applyWindowResizeEcho(int wall, int window, int x, int y, int width, int height)
{
    CItemOpenWindow *item = findWindow(managerOf(wall), window);
    if (!item)
        return;
    placeWindow(item, x, y, width, height);
}

void applyWindowCloseEcho(int wall, int window)
{
    CItemOpenWindowMgr *manager = managerOf(wall);
    CItemOpenWindow *item = findWindow(manager, window);
    if (!item)
        return;
    manager->freeWindowId(item->windowId());
    manager->removeLayer(item->layer());
    dropWindow(manager, item);
    markWindowsChanged(manager);
}

void applyCloseAllEcho(int wall)
{
    CItemOpenWindowMgr *manager = managerOf(wall);
    if (!manager || manager->windows().isEmpty())
        return;
    manager->clearAll(wall);
    markWindowsChanged(manager);
}

void applyWindowLayerEcho(int wall, int window, int layer)
{
    CItemOpenWindowMgr *manager = managerOf(wall);
    CItemOpenWindow *item = findWindow(manager, window);
    if (!item)
        return;
    const int current = manager->layerOf(item);
    if (layer == current)
        return;
    if (layer == manager->topLayer()) {
        qDebug() << "Layer Send to front";
        manager->raiseToTop(item);
    } else if (layer == 1) {
        qDebug() << "Layer Send to Back";
        manager->lowerToBottom(item);
    } else if (current < layer) {
        // One step only, whatever the distance.
        manager->raiseOneLayer(item);
    } else {
        manager->lowerOneLayer(item);
    }
    markWindowsChanged(manager);
}
