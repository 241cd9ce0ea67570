#pragma once

#include <QList>
#include <QMap>
#include <QObject>

class CItemOpenWindow;

// The open windows of one wall (or of one splicing plan): which window IDs
// and layers are taken, the windows in the order they were added, and which
// window is on top and at the bottom. IDs and layers run from 1 to 288; the
// layers in use are always 1 to n for n windows, and a window's stacking
// value is its layer, so a new window (layer n + 1) lands on top.
class CItemOpenWindowMgr : public QObject
{
    Q_OBJECT
public:
    static constexpr int kMaxWindows = 288;

    explicit CItemOpenWindowMgr(QObject *parent = nullptr);

    // ---- window list ----
    QList<CItemOpenWindow *> windows() const { return m_windows; }
    void addWindow(CItemOpenWindow *window);
    void removeWindow(CItemOpenWindow *window);
    // The first window in list order that holds the layer; null when none.
    CItemOpenWindow *windowWithLayer(int layer) const;
    CItemOpenWindow *windowWithId(int id) const;

    // Set when windows are added or removed; cleared by whoever reads it.
    bool changed = false;

    // ---- IDs and layers ----
    // The lowest free ID, now taken; 0 when all 288 are taken.
    int allocWindowId();
    void freeWindowId(int id);
    // Marks a known ID as taken (restored windows); values outside 1 to 288
    // are not recorded. Returns the ID.
    int claimWindowId(int id);
    // The lowest free layer, now taken; 0 when none is free. Taking layer 1
    // makes the first window of the list the bottom window.
    int allocLayer();
    // Marks a known layer as taken (restored windows). The window holding
    // it becomes the top when no window lies higher and the bottom when no
    // window lies lower, so windows may be restored in any order.
    void claimLayer(int layer);
    // Frees a layer and moves every window above it down one layer.
    void removeLayer(int layer);
    bool isWindowIdTaken(int id) const;
    // No free ID or no free layer is left.
    bool isFull() const;
    bool isLayerTaken(int layer) const;

    // -1 for no window.
    int layerOf(const CItemOpenWindow *window) const;
    // The top window's layer; 0 while the wall has none.
    int topLayer() const;
    CItemOpenWindow *topWindow() const { return m_pTop; }
    CItemOpenWindow *bottomWindow() const { return m_pBottom; }
    void setTopWindow(CItemOpenWindow *window) { m_pTop = window; }

    // ---- layer operations ----
    // Each moves one window and tells the device its new layer; the windows
    // shifted around it follow on the device by themselves.
    void raiseToTop(CItemOpenWindow *window);
    void lowerToBottom(CItemOpenWindow *window);
    void raiseOneLayer(CItemOpenWindow *window);
    void lowerOneLayer(CItemOpenWindow *window);
    // "<#LAYER%1,%2,%3>" for the current wall, straight to the link while
    // connected. The one command caused by applying a device layer echo is
    // swallowed (the gateway's layerSendEnabled is clear then).
    void sendLayerCommand(CItemOpenWindow *window);

    // Deletes every window (last first) and frees every ID and layer; sends
    // nothing. The wall argument is not used.
    void clearAll(int wall = 0);

    // ---- zooms to screens ----
    // Each works on the current wall's scene, keeps the window's geometry as
    // the one a restore returns to and sends one RESIZE when the geometry
    // changed; without a window or a scene nothing happens (false).
    // The one screen under the window's top-left corner; false, with nothing
    // changed, while a screen of the wall is over its layer limit.
    bool zoomIntoAScreen(CItemOpenWindow *window);
    // Every screen the window touches.
    void zoomToScreen(CItemOpenWindow *window);
    // The whole wall.
    void maxToAllScreen(CItemOpenWindow *window);
    // zoomIntoAScreen for every window in list order; false at the first
    // refused one, those before it keep their new geometry.
    bool allWindowsToAScreen();

private:
    bool zoomIntoOwnScreen(CItemOpenWindow *window, bool repaint);
    CItemOpenWindow *windowBeyond(const CItemOpenWindow *window, int step) const;

    int m_ids[kMaxWindows] = {};
    int m_layers[kMaxWindows] = {};
    QList<CItemOpenWindow *> m_windows;
    CItemOpenWindow *m_pTop = nullptr;
    CItemOpenWindow *m_pBottom = nullptr;
};

// The window manager of every wall, by wall number. Managers are created
// by the wall view; a plan's manager is not listed here.
class CItemOpenWindowTotalMgr : public QObject
{
    Q_OBJECT
public:
    explicit CItemOpenWindowTotalMgr(QObject *parent = nullptr) : QObject(parent) {}

    // Null for a wall below 1 or one without a manager.
    CItemOpenWindowMgr *findWindowMgr(int wall) const { return wall < 1 ? nullptr : m_managers.value(wall, nullptr); }
    // A new, empty manager for the wall, replacing (and deleting) the old,
    // emptied one.
    CItemOpenWindowMgr *createWindowMgr(int wall);
    // Deletes every window of the wall and frees its IDs and layers; nothing
    // goes to the device.
    void clearWall(int wall);

private:
    QMap<int, CItemOpenWindowMgr *> m_managers;
};

extern CItemOpenWindowTotalMgr *g_pItemOpenWindowTotalMgr;
