#include "ctreewidgetsignalmgr.h"

#include "cdatainputitem.h"
#include "cusableportmgr.h"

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
    m_mapItemData.erase(it);
    // The registry may point at this record (the colour-space and input-mode
    // replies file the model's record there); it must not outlive it.
    if (g_pUsablePortMgr)
        g_pUsablePortMgr->forgetInputRecord(record);
    delete record;
}

void CTreeWidgetSignalMgr::removeFromItemList(QTreeWidgetItem *item)
{
    if (item)
        m_listItems.removeAll(item);
}

CDataInputItem *CTreeWidgetSignalMgr::findByPort(int port) const
{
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
