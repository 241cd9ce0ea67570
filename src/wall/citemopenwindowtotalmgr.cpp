/*
 * Tracks the open windows of each wall and pushes their stacking and geometry changes to the
 * device. Each CItemOpenWindowMgr keeps two 288-slot tables, where slot k holds k + 1 when that ID
 * or layer is taken and 0 when free, plus the window list and pointers to the top and bottom
 * windows. Every layer operation rewrites window layers, keeps those pointers in step and then
 * sends one layer command through the CBaseHost instance. The zoom operations find the current
 * wall's scene through the joint view and the runtime state, set a new geometry and send a RESIZE
 * in device pixels.
 */
#include "citemopenwindowtotalmgr.h"

#include "cbasehost.h"
#include "carrangeview.h"
#include "citemopenwindow.h"
#include "cscreenlayoutmgr.h"
#include "csceneopenwindow.h"
#include "wallhooks.h"
#include "runtimestate.h"

#include <QDebug>

#include <algorithm>

// Starts null; nothing in this file assigns it.
CItemOpenWindowTotalMgr *g_pItemOpenWindowTotalMgr = nullptr;

namespace {

// Marks the first empty slot with its own 1-based value and returns it: with slots 0 and 1 taken,
// slot 2 becomes 3 and 3 is returned. A full table gives 0, which inRange rejects as an ID or
// layer.
int takeLowestFree(int (&table)[CItemOpenWindowMgr::kMaxWindows])
{
    for (int k = 0; k < CItemOpenWindowMgr::kMaxWindows; ++k) {
        if (table[k] == 0) {
            table[k] = k + 1;
            return k + 1;
        }
    }
    return 0;
}

// Guards every table index value - 1, so 0, negatives and 289 never reach the arrays.
bool inRange(int value)
{
    return value >= 1 && value <= CItemOpenWindowMgr::kMaxWindows;
}

} // namespace

CItemOpenWindowMgr::CItemOpenWindowMgr(QObject *parent)
    : QObject(parent)
{
}

// Null and a pointer already listed are ignored, so each window appears once. Neither an ID nor a
// layer is allocated here.
void CItemOpenWindowMgr::addWindow(CItemOpenWindow *window)
{
    if (!window || m_windows.contains(window))
        return;
    m_windows.append(window);
    changed = true;
}

// Only a listed window sets changed. Top and bottom are cleared so they never point at a removed
// window. Its ID and layer stay taken, and the window is not deleted.
void CItemOpenWindowMgr::removeWindow(CItemOpenWindow *window)
{
    if (!m_windows.removeOne(window))
        return;
    changed = true;
    if (m_pTop == window)
        m_pTop = nullptr;
    if (m_pBottom == window)
        m_pBottom = nullptr;
}

CItemOpenWindow *CItemOpenWindowMgr::windowWithLayer(int layer) const
{
    for (CItemOpenWindow *window : m_windows) {
        if (window->layer() == layer)
            return window;
    }
    return nullptr;
}

CItemOpenWindow *CItemOpenWindowMgr::windowWithId(int id) const
{
    for (CItemOpenWindow *window : m_windows) {
        if (window->windowId() == id)
            return window;
    }
    return nullptr;
}

int CItemOpenWindowMgr::allocWindowId()
{
    return takeLowestFree(m_ids);
}

// IDs outside 1 to 288 are ignored, and freeing a free ID leaves it free.
void CItemOpenWindowMgr::freeWindowId(int id)
{
    if (inRange(id))
        m_ids[id - 1] = 0;
}

// The ID comes back even when it is out of range and so not recorded.
int CItemOpenWindowMgr::claimWindowId(int id)
{
    if (inRange(id))
        m_ids[id - 1] = id;
    return id;
}

bool CItemOpenWindowMgr::isWindowIdTaken(int id) const
{
    return inRange(id) && m_ids[id - 1] != 0;
}

bool CItemOpenWindowMgr::isFull() const
{
    // The lambda takes the array by reference to its fixed size, so std::begin and std::end cover
    // all 288 slots.
    const auto taken = [](const int(&table)[kMaxWindows]) {
        return std::all_of(std::begin(table), std::end(table), [](int entry) { return entry != 0; });
    };
    return taken(m_ids) || taken(m_layers);
}

bool CItemOpenWindowMgr::isLayerTaken(int layer) const
{
    return inRange(layer) && m_layers[layer - 1] != 0;
}

int CItemOpenWindowMgr::allocLayer()
{
    // Layer 1 comes back only when slot 0 was free. The first listed window then becomes the
    // bottom, which is the new window only if it was added to an empty list before this call. The
    // top pointer is left as it was.
    const int layer = takeLowestFree(m_layers);
    if (layer == 1 && !m_windows.isEmpty())
        m_pBottom = m_windows.first();
    return layer;
}

// Example: claiming 3, then 1, then 2 first makes the layer-3 window both top and bottom, then
// moves the bottom to the layer-1 window, then changes neither. The window must already carry the
// layer and be listed; otherwise only the table slot is marked.
void CItemOpenWindowMgr::claimLayer(int layer)
{
    if (!inRange(layer))
        return;
    m_layers[layer - 1] = layer;
    CItemOpenWindow *window = windowWithLayer(layer);
    if (!window)
        return;
    if (!m_pTop || m_pTop->layer() <= layer)
        m_pTop = window;
    if (!m_pBottom || m_pBottom->layer() >= layer)
        m_pBottom = window;
}

// Does nothing until top and bottom are both set. The slot holding the value is searched for
// rather than indexed. Example with layers 1 to 4, removing 2: the layer-3 and layer-4 windows
// become 2 and 3, their table entries shift down a slot, and the old top, now at 3, stays top.
void CItemOpenWindowMgr::removeLayer(int layer)
{
    if (!m_pTop || !m_pBottom || !inRange(layer))
        return;
    const int top = m_pTop->layer();
    const int bottom = m_pBottom->layer();
    int k = 0;
    while (k < kMaxWindows && m_layers[k] != layer)
        ++k;
    if (k == kMaxWindows)
        return;
    m_layers[k] = 0;

    // Removing the top hands it to the window one layer lower, since nothing lies above to shift;
    // removing layer 1 as top leaves no top.
    if (layer == top)
        m_pTop = layer > 1 ? windowWithLayer(layer - 1) : nullptr;
    // The window above takes the bottom below; with none, no bottom is left.
    if (layer == bottom)
        m_pBottom = nullptr;

    // Every window above moves down one, closing the gap.
    for (int next = k + 1; next < kMaxWindows; ++next) {
        const int value = m_layers[next];
        if (value == 0)
            continue;
        CItemOpenWindow *window = windowWithLayer(value);
        if (!window)
            continue;
        window->setLayer(value - 1);
        m_layers[next - 1] = value - 1;
        m_layers[next] = 0;
        if (value == top)
            m_pTop = window;
        // When the bottom itself was removed, the window sliding into its layer becomes the new
        // bottom: removing layer 1 of layers 1 to 3 makes the former layer-2 window the bottom.
        if (value - 1 == bottom)
            m_pBottom = window;
    }
}

int CItemOpenWindowMgr::layerOf(const CItemOpenWindow *window) const
{
    return window ? window->layer() : -1;
}

int CItemOpenWindowMgr::topLayer() const
{
    return m_pTop ? m_pTop->layer() : 0;
}

// Step +1 finds the window directly above, -1 the one below. The window itself is excluded and
// must not be null.
CItemOpenWindow *CItemOpenWindowMgr::windowBeyond(const CItemOpenWindow *window, int step) const
{
    const int layer = window->layer() + step;
    for (CItemOpenWindow *other : m_windows) {
        if (other != window && other->layer() == layer)
            return other;
    }
    return nullptr;
}

// Every window from layer + 1 up to the top slides down one, and the window takes the old top
// layer. With layers 1 to 4, raising the layer-2 window moves 3 and 4 to 2 and 3 and puts it at 4.
// When it was the bottom, the window that slides into the bottom layer becomes the new bottom.
void CItemOpenWindowMgr::raiseToTop(CItemOpenWindow *window)
{
    if (!window || !m_pTop || !m_pBottom || !m_windows.contains(window))
        return;
    const int layer = window->layer();
    const int top = m_pTop->layer();
    const int bottom = m_pBottom->layer();
    if (layer == top)
        return;
    for (int i = layer + 1; i <= top; ++i) {
        CItemOpenWindow *other = nullptr;
        for (CItemOpenWindow *candidate : m_windows) {
            if (candidate != window && candidate->layer() == i) {
                other = candidate;
                break;
            }
        }
        if (!other)
            continue;
        other->setLayer(i - 1);
        if (i - 1 == bottom)
            m_pBottom = other;
    }
    // The layer is set before the command because sendLayerCommand reads it from the window.
    window->setLayer(top);
    sendLayerCommand(window);
    m_pTop = window;
}

// Mirror of raiseToTop: windows from layer - 1 down to the bottom slide up one, and the window
// takes the old bottom layer. Lowering the layer-3 window of 1 to 4 moves 1 and 2 to 2 and 3. If
// it was the top, the window that slides into the top layer becomes top.
void CItemOpenWindowMgr::lowerToBottom(CItemOpenWindow *window)
{
    if (!window || !m_pTop || !m_pBottom || !m_windows.contains(window))
        return;
    const int layer = window->layer();
    const int top = m_pTop->layer();
    const int bottom = m_pBottom->layer();
    if (layer == bottom)
        return;
    for (int i = layer - 1; i >= bottom; --i) {
        CItemOpenWindow *other = nullptr;
        for (CItemOpenWindow *candidate : m_windows) {
            if (candidate != window && candidate->layer() == i) {
                other = candidate;
                break;
            }
        }
        if (!other)
            continue;
        other->setLayer(i + 1);
        if (i + 1 == top)
            m_pTop = other;
    }
    window->setLayer(bottom);
    sendLayerCommand(window);
    m_pBottom = window;
}

// Swaps with the window one layer up, and does nothing at the top or without such a neighbour. The
// layer-2 window of 1 to 4 goes to 3 and the layer-3 one to 2. Top follows when the neighbour was
// top, and bottom follows when the window was bottom.
void CItemOpenWindowMgr::raiseOneLayer(CItemOpenWindow *window)
{
    if (!window || !m_pTop || !m_pBottom || !m_windows.contains(window))
        return;
    const int layer = window->layer();
    const int top = m_pTop->layer();
    const int bottom = m_pBottom->layer();
    CItemOpenWindow *other = windowBeyond(window, +1);
    if (layer == top || !other)
        return;
    window->setLayer(layer + 1);
    other->setLayer(layer);
    if (layer + 1 == top)
        m_pTop = window;
    if (layer == bottom)
        m_pBottom = other;
    sendLayerCommand(window);
}

// Swaps with the window one layer down, the mirror of raiseOneLayer; the command goes out for the
// passed window only.
void CItemOpenWindowMgr::lowerOneLayer(CItemOpenWindow *window)
{
    if (!window || !m_pTop || !m_pBottom || !m_windows.contains(window))
        return;
    const int layer = window->layer();
    const int top = m_pTop->layer();
    const int bottom = m_pBottom->layer();
    CItemOpenWindow *other = windowBeyond(window, -1);
    if (layer == bottom || !other)
        return;
    other->setLayer(layer);
    window->setLayer(layer - 1);
    if (layer == top)
        m_pTop = other;
    if (layer - 1 == bottom)
        m_pBottom = window;
    sendLayerCommand(window);
}

void CItemOpenWindowMgr::sendLayerCommand(CItemOpenWindow *window)
{
    CBaseHost *host = CBaseHost::instance();
    // The device reported this layer itself: telling it back would echo
    // again.
    if (!host->layerSendEnabled) {
        // A clear flag is set again and nothing is sent, whatever the window, so exactly one call
        // is swallowed per clear. While disconnected, the command is dropped rather than queued.
        host->layerSendEnabled = true;
        return;
    }
    if (!window || !host->connected)
        return;
    // Without runtime state wall 1 is assumed; wall 1, ID 5 and layer 3 give "<#LAYER1,5,3>".
    const int wall = g_pRuntimeState ? g_pRuntimeState->currentWall() : 1;
    // Not the gateway's layer sender: no monitor echo, no window-command
    // log, and not held back without a splice card.
    host->writeBytes(
        QStringLiteral("<#LAYER%1,%2,%3>").arg(wall).arg(window->windowId()).arg(window->layer()).toUtf8());
}

// The manager owns its listed windows: takeLast removes each pointer before it is deleted. The
// pointers and both tables are then reset, leaving the manager as freshly built.
void CItemOpenWindowMgr::clearAll(int wall)
{
    Q_UNUSED(wall)
    while (!m_windows.isEmpty())
        delete m_windows.takeLast();
    changed = true;
    m_pTop = nullptr;
    m_pBottom = nullptr;
    std::fill(std::begin(m_ids), std::end(m_ids), 0);
    std::fill(std::begin(m_layers), std::end(m_layers), 0);
}

CItemOpenWindowMgr *CItemOpenWindowTotalMgr::createWindowMgr(int wall)
{
    // take removes and returns the old manager, or null when the wall had none, and deleting null
    // does nothing. The new manager is a child of this object.
    delete m_managers.take(wall);
    auto *manager = new CItemOpenWindowMgr(this);
    m_managers.insert(wall, manager);
    return manager;
}

// ---- zooms to screens ----

namespace {

int currentManagedWall()
{
    // Without runtime state, wall 1 is the one managed.
    return g_pRuntimeState ? g_pRuntimeState->currentWall() : 1;
}

CSceneOpenWindow *currentWallScene()
{
    // Null when the joint view does not exist.
    CArrangeView *view = WallHooks::jointView();
    return view ? view->openWindowScene(currentManagedWall()) : nullptr;
}

// Position and size as whole device pixels, as the device is told them.
QRect devicePixels(const CItemOpenWindow *window)
{
    const int k = CSceneOpenWindow::kPixelsPerUnit;
    // int() truncates toward zero, so sub-pixel fractions of position and size are dropped.
    return QRect(int(window->x() * k), int(window->y() * k), int(window->width() * k), int(window->height() * k));
}

void sendResize(const CItemOpenWindow *window)
{
    // Reports the window's present geometry, so the geometry must be set before this is called.
    const QRect r = devicePixels(window);
    CBaseHost::instance()->SendRESIZE(uint(currentManagedWall()), uint(window->windowId()), r.x(), r.y(),
                                      uint(r.width()), uint(r.height()));
}

} // namespace

bool CItemOpenWindowMgr::zoomIntoOwnScreen(CItemOpenWindow *window, bool repaint)
{
    CSceneOpenWindow *scene = currentWallScene();
    if (!window || !scene)
        return false;
    // The old geometry is saved before any check, so it is kept even when the zoom is refused
    // below.
    window->setSavedGeometry(window->geometry());
    const qreal screenWidth = scene->screenWidth();
    const qreal screenHeight = scene->screenHeight();
    if (screenWidth <= 0 || screenHeight <= 0)
        return false;
    const int k = CSceneOpenWindow::kPixelsPerUnit;
    // Screen sizes are in device pixels and the window is in scene units, so the corner is scaled
    // by kPixelsPerUnit before dividing. A corner at 2500 device pixels over 1920-pixel screens
    // gives column 1, and the target starts at 1920 device pixels, converted back to units.
    const int column = int(window->x() * k / screenWidth);
    const int row = int(window->y() * k / screenHeight);
    const QRectF target(column * screenWidth / k, row * screenHeight / k, screenWidth / k, screenHeight / k);
    // Checked once the target is known but before anything changes.
    if (!checkWallLayerLimit(currentManagedWall(), false))
        return false;
    // An unchanged geometry counts as success and sends no RESIZE.
    if (target == window->geometry())
        return true;
    window->setGeometry(target);
    sendResize(window);
    // allWindowsToAScreen passes false here to skip the per-window scene update.
    if (repaint)
        scene->update();
    return true;
}

bool CItemOpenWindowMgr::zoomIntoAScreen(CItemOpenWindow *window)
{
    return zoomIntoOwnScreen(window, true);
}

bool CItemOpenWindowMgr::allWindowsToAScreen()
{
    if (!currentWallScene())
        return false;
    // A copy: a window the device closes meanwhile leaves the list.
    const QList<CItemOpenWindow *> windows = m_windows;
    for (CItemOpenWindow *window : windows) {
        if (!zoomIntoOwnScreen(window, false))
            return false;
    }
    return true;
}

void CItemOpenWindowMgr::zoomToScreen(CItemOpenWindow *window)
{
    CSceneOpenWindow *scene = currentWallScene();
    if (!window || !scene)
        return;
    // x and y are compared as truncated integers but width and height exactly, so a window at x
    // 0.4 with the wall's size counts as already at full size.
    if (int(window->x()) == 0 && int(window->y()) == 0 && window->width() == scene->wallWidth()
        && window->height() == scene->wallHeight()) {
        qDebug() << "ZoomToScreen Old Item Size is Max , we will return " << scene->wallWidth()
                 << scene->wallHeight();
        return;
    }
    // Compared in device pixels, so a change smaller than one pixel sends nothing.
    const QRect before = devicePixels(window);
    window->fitToCoveredScreens();
    if (devicePixels(window) != before)
        sendResize(window);
}

void CItemOpenWindowMgr::maxToAllScreen(CItemOpenWindow *window)
{
    CSceneOpenWindow *scene = currentWallScene();
    if (!window || !scene)
        return;
    // Saved even when the window already covers the wall; x and y are truncated to whole units
    // first.
    window->setSavedGeometry(QRectF(int(window->x()), int(window->y()), window->width(), window->height()));
    const QRectF wall(0, 0, scene->wallWidth(), scene->wallHeight());
    if (int(window->x()) == 0 && int(window->y()) == 0 && window->width() == wall.width()
        && window->height() == wall.height())
        return;
    window->setGeometry(wall);
    sendResize(window);
}

void CItemOpenWindowTotalMgr::clearWall(int wall)
{
    // A wall without a manager is left alone.
    if (CItemOpenWindowMgr *manager = findWindowMgr(wall))
        manager->clearAll(wall);
}
