#include "cusableportmgr.h"

#include "cdatainputitem.h"

CUsablePortMgr *g_pUsablePortMgr = nullptr;

CUsablePortMgr::CUsablePortMgr(QObject *parent)
    : QObject(parent)
{
}

void CUsablePortMgr::clear()
{
    m_listInputPorts.clear();
    m_listOutputPorts.clear();
    m_listSpliceOutputPorts.clear();
    m_mapInputItems.clear();
    m_mapOutputItems.clear();
}

void CUsablePortMgr::insertInput(int port, CDataInputItem *record)
{
    if (port < 1 || !record)
        return;
    m_mapInputItems.insert(port, record);
}

CDataInputItem *CUsablePortMgr::findInput(int port) const
{
    if (port < 1)
        return nullptr;
    return m_mapInputItems.value(port, nullptr);
}

void CUsablePortMgr::removeInput(int port)
{
    if (port < 1)
        return;
    auto it = m_mapInputItems.find(port);
    if (it == m_mapInputItems.end())
        return;
    CDataInputItem *record = it.value();
    m_mapInputItems.erase(it);
    forgetInputRecord(record);
    delete record;
}

void CUsablePortMgr::forgetInputRecord(const CDataInputItem *record)
{
    if (!record)
        return;
    for (auto it = m_mapInputItems.begin(); it != m_mapInputItems.end();) {
        if (it.value() == record)
            it = m_mapInputItems.erase(it);
        else
            ++it;
    }
}

CDataMatrixOutput *CUsablePortMgr::insertOutput(int port, CDataMatrixOutput *data)
{
    if (port < 1 || !data)
        return nullptr;
    CDataMatrixOutput *previous = m_mapOutputItems.value(port).data();
    m_mapOutputItems.insert(port, data);
    return previous;
}

CDataMatrixOutput *CUsablePortMgr::findOutput(int port) const
{
    if (port < 1)
        return nullptr;
    return m_mapOutputItems.value(port).data();
}

void CUsablePortMgr::removeOutput(int port)
{
    if (port < 1)
        return;
    auto it = m_mapOutputItems.find(port);
    if (it == m_mapOutputItems.end())
        return;
    CDataMatrixOutput *data = it.value().data();
    m_mapOutputItems.erase(it);
    delete data;
}
