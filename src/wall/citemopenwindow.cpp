#include "citemopenwindow.h"

#include "cbasehost.h"
#include "citemopenwindowtotalmgr.h"

#include <QGraphicsScene>

CItemOpenWindow::CItemOpenWindow(int scene, int windowId, int inputPort, int layer)
    : m_scene(scene)
    , m_windowId(windowId)
    , m_inputPort(inputPort)
    , m_layer(layer)
{
    setZValue(layer);
}

void CItemOpenWindow::setInputPort(int port)
{
    m_inputPort = port;
    update();
}

void CItemOpenWindow::closeWindow()
{
    if (g_pItemOpenWindowTotalMgr) {
        if (CItemOpenWindowMgr *manager = g_pItemOpenWindowTotalMgr->findWindowMgr(m_scene))
            manager->removeWindow(this);
    }
    if (scene())
        scene()->removeItem(this);
    // Direct-connect scenes 6 to 10 belong to walls 1 to 5 on the device.
    const int wall = m_scene > 5 ? m_scene - 5 : m_scene;
    CBaseHost::instance()->SendCLOSE(uint(wall), uint(m_windowId));
    delete this;
}
