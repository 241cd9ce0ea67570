#include "citemopenwindowtotalmgr.h"

#include "citemopenwindow.h"

CItemOpenWindowTotalMgr *g_pItemOpenWindowTotalMgr = nullptr;

void CItemOpenWindowMgr::addWindow(CItemOpenWindow *window)
{
    if (!window || m_windows.contains(window))
        return;
    m_windows.append(window);
    changed = true;
}

void CItemOpenWindowMgr::removeWindow(CItemOpenWindow *window)
{
    if (m_windows.removeOne(window))
        changed = true;
}

CItemOpenWindow *CItemOpenWindowMgr::windowWithLayer(int layer) const
{
    for (CItemOpenWindow *window : m_windows) {
        if (window->layer() == layer)
            return window;
    }
    return nullptr;
}

CItemOpenWindowMgr *CItemOpenWindowTotalMgr::createWindowMgr(int scene)
{
    delete m_managers.take(scene);
    auto *manager = new CItemOpenWindowMgr(this);
    m_managers.insert(scene, manager);
    return manager;
}
