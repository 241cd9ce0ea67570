/*
 * The global group store keeps two containers: the item list gives the order, and the map ties
 * each tree item to its record. groups and groupsOfPort walk the list and look each item up in the
 * map.
 */
#include "csaveoutputgroup.h"

CSaveOutputGroup *g_pSaveOutputGroup = nullptr;

CSaveOutputGroupItemData *CSaveOutputGroup::groupData(QTreeWidgetItem *item) const
{
    // Gives null for an item that was never inserted.
    return m_mapItemData.value(item, nullptr);
}

CSaveOutputGroupItemData *CSaveOutputGroup::insertGroup(QTreeWidgetItem *item, CSaveOutputGroupItemData *data)
{
    CSaveOutputGroupItemData *previous = m_mapItemData.value(item, nullptr);
    // The previous record stays with the caller, who must free it.
    m_mapItemData.insert(item, data);
    return previous;
}

void CSaveOutputGroup::removeGroup(QTreeWidgetItem *item)
{
    auto it = m_mapItemData.find(item);
    if (it == m_mapItemData.end())
        return;
    // The record is deleted only after its entry is erased, so the map never points at a freed
    // record.
    CSaveOutputGroupItemData *data = it.value();
    m_mapItemData.erase(it);
    delete data;
}

QList<CSaveOutputGroupItemData *> CSaveOutputGroup::groups() const
{
    QList<CSaveOutputGroupItemData *> result;
    // Items in the list that have no record are skipped, and records whose item is missing from
    // the list are never returned.
    for (QTreeWidgetItem *item : m_listItems) {
        if (CSaveOutputGroupItemData *data = groupData(item))
            result.append(data);
    }
    return result;
}

QList<CSaveOutputGroupItemData *> CSaveOutputGroup::groupsOfPort(int port) const
{
    QList<CSaveOutputGroupItemData *> result;
    // Port numbers below 1 never match any group.
    if (port < 1)
        return result;
    for (CSaveOutputGroupItemData *data : groups()) {
        if (data->m_listPorts.contains(quint32(port)))
            result.append(data);
    }
    return result;
}
