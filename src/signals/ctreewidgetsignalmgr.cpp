/*
 * Links the input tree's items to their port records and keeps the ordered list of input items,
 * the two held apart so an item can be in one and not the other. A record is owned through the
 * item map: removeItem deletes it only when no other item still maps to it (shareRecord lets
 * several items share one), and first has the usable-port registry forget it. Port lookups scan
 * the whole map and return the first match in key order. The global g_pTreeWidgetSignalMgr is the
 * instance that the tree's menu and the registry consult.
 */
#include "ctreewidgetsignalmgr.h"

#include "cardtypeicons.h"
#include "cbasehost.h"
#include "cdatainputitem.h"
#include "cusableportmgr.h"

#include <QIcon>
#include <QTreeWidgetItem>

// Callers in the menu and the registry test this for null before use.
CTreeWidgetSignalMgr *g_pTreeWidgetSignalMgr = nullptr;

CTreeWidgetSignalMgr::CTreeWidgetSignalMgr(QObject *parent)
    : QObject(parent)
{
}

CDataInputItem *CTreeWidgetSignalMgr::dataOfItem(QTreeWidgetItem *item) const
{
    if (!item)
        return nullptr;
    return m_mapItemData.value(item, nullptr);
}

CDataInputItem *CTreeWidgetSignalMgr::insert(QTreeWidgetItem *item, CDataInputItem *record)
{
    if (!item || !record)
        return nullptr;
    // A replaced record is handed back, not deleted; disposing of it is up to the caller.
    CDataInputItem *previous = m_mapItemData.value(item, nullptr);
    m_mapItemData.insert(item, record);
    return previous;
}

void CTreeWidgetSignalMgr::removeItem(QTreeWidgetItem *item)
{
    if (!item)
        return;
    auto it = m_mapItemData.find(item);
    if (it == m_mapItemData.end())
        return;
    CDataInputItem *record = it.value();
    // Erased before the holdsRecord test, so that test sees only other items.
    m_mapItemData.erase(it);
    // A record shared with a further item (shareRecord) lives on with it.
    if (holdsRecord(record))
        return;
    // The registry may point at this record (the colour-space and input-mode
    // replies file the model's record there); it must not outlive it.
    if (g_pUsablePortMgr)
        g_pUsablePortMgr->forgetInputRecord(record);
    delete record;
}

void CTreeWidgetSignalMgr::setItemList(const QList<QTreeWidgetItem *> &items)
{
    // Replaces only the list; map entries of items that drop out of it stay until removeItem.
    m_listItems = items;
    if (CBaseHost::instance()->connected)
        emit si_updateDeviceList();
}

void CTreeWidgetSignalMgr::removeFromItemList(QTreeWidgetItem *item)
{
    if (item)
        m_listItems.removeAll(item);
}

CDataInputItem *CTreeWidgetSignalMgr::findByPort(int port) const
{
    // QMap orders by item pointer, so when two records share a port the match found does not
    // follow display order.
    for (auto it = m_mapItemData.cbegin(); it != m_mapItemData.cend(); ++it) {
        if (it.value() && it.value()->m_nPort == port)
            return it.value();
    }
    return nullptr;
}

QTreeWidgetItem *CTreeWidgetSignalMgr::itemOfPort(int port) const
{
    for (auto it = m_mapItemData.cbegin(); it != m_mapItemData.cend(); ++it) {
        if (it.value() && it.value()->m_nPort == port)
            return it.key();
    }
    return nullptr;
}

QString CTreeWidgetSignalMgr::nameOfPort(int port) const
{
    if (const CDataInputItem *record = findByPort(port))
        return record->m_strName;
    return tr("Error, uninitialized");
}

void CTreeWidgetSignalMgr::setResolution(int port, const QString &text)
{
    if (CDataInputItem *record = dataOfItem(itemOfPort(port)))
        record->m_strResolution = text;
}

void CTreeWidgetSignalMgr::setTemperature(int port, float value)
{
    if (CDataInputItem *record = dataOfItem(itemOfPort(port)))
        record->m_fTemperature = value;
}

void CTreeWidgetSignalMgr::shareRecord(QTreeWidgetItem *newItem, QTreeWidgetItem *existing)
{
    if (!newItem || !existing)
        return;
    CDataInputItem *record = dataOfItem(existing);
    if (!record)
        return;
    // Writes the map directly: a record newItem had before is overwritten without being deleted.
    m_mapItemData.insert(newItem, record);
    newItem->setText(0, record->m_strName);
    newItem->setIcon(0, inputCardIcon(record->m_nCardType, record->isLinked()));
}

bool CTreeWidgetSignalMgr::holdsRecord(const CDataInputItem *record) const
{
    if (!record)
        return false;
    // Linear scan over all mappings; several items may map to the one record.
    for (auto it = m_mapItemData.cbegin(); it != m_mapItemData.cend(); ++it) {
        if (it.value() == record)
            return true;
    }
    return false;
}
