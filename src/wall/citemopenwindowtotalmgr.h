#pragma once

#include <QList>
#include <QMap>
#include <QObject>

class CItemOpenWindow;

// The windows of one wall scene, in the order they were opened.
class CItemOpenWindowMgr : public QObject
{
    Q_OBJECT
public:
    explicit CItemOpenWindowMgr(QObject *parent = nullptr) : QObject(parent) {}

    QList<CItemOpenWindow *> windows() const { return m_windows; }
    void addWindow(CItemOpenWindow *window);
    void removeWindow(CItemOpenWindow *window);
    // The window that holds the layer; null when none.
    CItemOpenWindow *windowWithLayer(int layer) const;

    // Set when windows are added or removed; cleared by whoever reads it.
    bool changed = false;

private:
    QList<CItemOpenWindow *> m_windows;
};

// The open windows of every wall: one window manager per scene.
class CItemOpenWindowTotalMgr : public QObject
{
    Q_OBJECT
public:
    explicit CItemOpenWindowTotalMgr(QObject *parent = nullptr) : QObject(parent) {}

    // The manager of scene 1 to 10; null when the scene has none.
    CItemOpenWindowMgr *findWindowMgr(int scene) const { return m_managers.value(scene, nullptr); }
    // A new, empty manager for the scene, replacing (and deleting) the old one.
    CItemOpenWindowMgr *createWindowMgr(int scene);

private:
    QMap<int, CItemOpenWindowMgr *> m_managers;
};

extern CItemOpenWindowTotalMgr *g_pItemOpenWindowTotalMgr;
