/*
 * Keeps the on/off records of direct-connect screen tiles: a global registry maps each scene
 * number to a per-scene manager, which maps each tile to its record. Destroying the registry
 * destroys its managers, and each manager destroys its records. Removing a tile from the list
 * leaves its record alone.
 */
#include "cdatadirectconnecttotalmgr.h"

#include <QVariant>

CDataDirectConnectTotalMgr *g_pDataDirectConnectTotalMgr = nullptr;

int CDataDirectConnect::fromStored(const QVariant &stored)
{
    // QVariant::toInt gives 0 for a value it cannot convert, so such a value reads as Off.
    return stored.toInt() != 0 ? On : Off;
}

CDataDirectConnect *CDataDirectConnectMgr::setData(CItemDirectConnect *item, CDataDirectConnect *data)
{
    if (!item || !data)
        return nullptr;
    CDataDirectConnect *previous = m_mapData.value(item, nullptr);
    m_mapData.insert(item, data);
    return previous;
}

CDataDirectConnect *CDataDirectConnectMgr::findData(CItemDirectConnect *item) const
{
    return item ? m_mapData.value(item, nullptr) : nullptr;
}

void CDataDirectConnectMgr::removeData(CItemDirectConnect *item)
{
    if (!item)
        return;
    delete m_mapData.take(item);
}

void CDataDirectConnectMgr::removeItem(CItemDirectConnect *item)
{
    if (item)
        m_lstItem.removeOne(item);
}

CDataDirectConnectTotalMgr::~CDataDirectConnectTotalMgr()
{
    // Each manager destroyed here destroys its own records in turn.
    qDeleteAll(m_managers);
}

CDataDirectConnectMgr *CDataDirectConnectTotalMgr::findMgr(int scene) const
{
    return scene <= 0 ? nullptr : m_managers.value(scene, nullptr);
}

void CDataDirectConnectTotalMgr::setMgr(int scene, CDataDirectConnectMgr *manager)
{
    if (!manager || scene < 1)
        return;
    CDataDirectConnectMgr *previous = m_managers.value(scene, nullptr);
    m_managers.insert(scene, manager);
    // Registering the manager that is already stored must not destroy it.
    if (previous != manager)
        delete previous;
}

void CDataDirectConnectTotalMgr::removeMgr(int scene)
{
    if (scene < 1)
        return;
    delete m_managers.take(scene);
}
