#include "windowechoes.h"

#include "citemopenwindow.h"
#include "citemopenwindowtotalmgr.h"
#include "projectchangeflags.h"

#include <QDebug>
#include <QGraphicsScene>

#include <algorithm>
#include <climits>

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

// The window is placed by its rectangle; whatever offset its item carries
// is taken off so that it lands on the echoed scene position.
void placeWindow(CItemOpenWindow *item, qreal x, qreal y, qreal width, qreal height)
{
    item->setRect(QRectF(QPointF(x, y) - item->pos(), QSizeF(width, height)));
}

void dropWindow(CItemOpenWindowMgr *manager, CItemOpenWindow *item)
{
    manager->removeWindow(item);
    if (QGraphicsScene *scene = item->scene())
        scene->removeItem(item);
    delete item;
}

// Every other window whose layer lies in [from, to] moves by `step`.
void shiftLayers(CItemOpenWindowMgr *manager, CItemOpenWindow *except, int from, int to, int step)
{
    const QList<CItemOpenWindow *> windows = manager->windows();
    for (CItemOpenWindow *item : windows) {
        if (item != except && item->layer() >= from && item->layer() <= to)
            item->setLayer(item->layer() + step);
    }
}

} // namespace

void applyWindowMoveEcho(int wall, int window, int x, int y)
{
    CItemOpenWindow *item = findWindow(managerOf(wall), window);
    if (!item)
        return;
    const QRectF rect = item->rect();
    placeWindow(item, x, y, rect.width(), rect.height());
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
    const int layer = item->layer();
    dropWindow(manager, item);
    shiftLayers(manager, nullptr, layer + 1, INT_MAX, -1);
    markWindowsChanged(manager);
}

void applyCloseAllEcho(int wall)
{
    CItemOpenWindowMgr *manager = managerOf(wall);
    if (!manager || manager->windows().isEmpty())
        return;
    const QList<CItemOpenWindow *> windows = manager->windows();
    for (CItemOpenWindow *item : windows)
        dropWindow(manager, item);
    markWindowsChanged(manager);
}

void applyWindowLayerEcho(int wall, int window, int layer)
{
    CItemOpenWindowMgr *manager = managerOf(wall);
    CItemOpenWindow *item = findWindow(manager, window);
    if (!item)
        return;
    const int current = item->layer();
    if (layer == current)
        return;
    int top = 0;
    const QList<CItemOpenWindow *> windows = manager->windows();
    for (const CItemOpenWindow *other : windows)
        top = std::max(top, other->layer());

    int target = current;
    if (layer == top) {
        qDebug() << "Layer Send to front";
        shiftLayers(manager, item, current + 1, top, -1);
        target = top;
    } else if (layer == 1) {
        qDebug() << "Layer Send to Back";
        shiftLayers(manager, item, 1, current - 1, +1);
        target = 1;
    } else {
        // One step only, whatever the distance: the window it passes takes
        // its old layer.
        target = current < layer ? current + 1 : current - 1;
        // Already at the top or the bottom: there is no layer to pass.
        if (target < 1 || target > top)
            return;
        shiftLayers(manager, item, target, target, current - target);
    }
    item->setLayer(target);
    markWindowsChanged(manager);
}
