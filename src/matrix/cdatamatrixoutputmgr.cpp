/*
 * Keeps a map from matrix cells to their output records, plus a separate cell list. Lookups by
 * port scan the map, and the port setters go from port to cell to record. removeData deletes the
 * record it unbinds, while insert hands the replaced record back to the caller.
 */
#include "cdatamatrixoutputmgr.h"

#include "cdatamatrixoutput.h"

// Null until it is set elsewhere; helpers such as the close dialog's check it before use.
CDataMatrixOutputMgr *g_pDataMatrixOutputMgr = nullptr;

CDataMatrixOutputMgr::CDataMatrixOutputMgr(QObject *parent)
    : QObject(parent)
{
}

CDataMatrixOutput *CDataMatrixOutputMgr::insert(CItemMatrix *item, CDataMatrixOutput *data)
{
    if (!item || !data)
        return nullptr;
    // The old value is read first because insert overwrites the entry of a key that is already
    // present.
    CDataMatrixOutput *previous = m_mapItemData.value(item, nullptr);
    m_mapItemData.insert(item, data);
    return previous;
}

CDataMatrixOutput *CDataMatrixOutputMgr::dataOfItem(CItemMatrix *item) const
{
    if (!item)
        return nullptr;
    return m_mapItemData.value(item, nullptr);
}

CDataMatrixOutput *CDataMatrixOutputMgr::dataOfPort(int port) const
{
    for (auto it = m_mapItemData.cbegin(); it != m_mapItemData.cend(); ++it) {
        // This is a linear scan in key order, so when two records share a port, the one under the
        // lowest cell pointer wins.
        if (it.value() && it.value()->m_nPortOut == port)
            return it.value();
    }
    return nullptr;
}

CItemMatrix *CDataMatrixOutputMgr::itemOfPort(int port) const
{
    for (auto it = m_mapItemData.cbegin(); it != m_mapItemData.cend(); ++it) {
        if (it.value() && it.value()->m_nPortOut == port)
            return it.key();
    }
    return nullptr;
}

void CDataMatrixOutputMgr::removeData(CItemMatrix *item)
{
    if (!item)
        return;
    auto it = m_mapItemData.find(item);
    if (it == m_mapItemData.end())
        return;
    CDataMatrixOutput *data = it.value();
    // The entry is erased before the delete, so the map never holds the deleted pointer.
    m_mapItemData.erase(it);
    delete data;
}

bool CDataMatrixOutputMgr::holdsData(const CDataMatrixOutput *data) const
{
    if (!data)
        return false;
    for (auto it = m_mapItemData.cbegin(); it != m_mapItemData.cend(); ++it) {
        if (it.value() == data)
            return true;
    }
    return false;
}

void CDataMatrixOutputMgr::removeItem(CItemMatrix *item)
{
    if (item)
        m_listItems.removeOne(item);
}

void CDataMatrixOutputMgr::setResolution(int port, const QString &text)
{
    // A port with no cell gives a null item, and dataOfItem turns that into null, so nothing is
    // written.
    if (CDataMatrixOutput *data = dataOfItem(itemOfPort(port)))
        data->m_strResolution = text;
}

void CDataMatrixOutputMgr::setTemperature(int port, float value)
{
    if (CDataMatrixOutput *data = dataOfItem(itemOfPort(port)))
        data->m_fTemperature = value;
}
