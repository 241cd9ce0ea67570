/*
 * Registry of usable ports: per port, the input record and output data found by a scan, plus the
 * port lists and splice flags. Records can also be held by the tree model or the output model, so
 * releaseInput and releaseOutput delete one only when neither model nor this registry still holds
 * it. adoptScan moves a second registry's scan here and then releases the records it replaced;
 * clear only forgets entries, while releaseAll also deletes what nobody else holds. removeInput
 * and removeOutput delete their record without those checks.
 */
#include "cusableportmgr.h"

#include "cdatainputitem.h"
#include "cdatamatrixoutputmgr.h"
#include "ctreewidgetsignalmgr.h"

// Callers elsewhere in this code test it for null before use.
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

void CUsablePortMgr::releaseAll()
{
    // Entries are copied out and cleared first, so that release no longer finds them in this
    // registry; releasing before clear would keep every one of them.
    const QList<CDataInputItem *> inputs = m_mapInputItems.values();
    QList<CDataMatrixOutput *> outputs;
    // QPointer gives null for an output already destroyed; releaseOutput ignores null.
    for (const QPointer<CDataMatrixOutput> &data : qAsConst(m_mapOutputItems))
        outputs.append(data.data());
    clear();
    for (CDataInputItem *record : inputs)
        releaseInput(record);
    for (CDataMatrixOutput *data : outputs)
        releaseOutput(data);
}

void CUsablePortMgr::adoptScan(CUsablePortMgr &scan)
{
    // Adopting itself would clear its own maps, so it is refused.
    if (&scan == this)
        return;
    const QList<CDataInputItem *> oldInputs = m_mapInputItems.values();
    QList<CDataMatrixOutput *> oldOutputs;
    for (const QPointer<CDataMatrixOutput> &data : qAsConst(m_mapOutputItems))
        oldOutputs.append(data.data());

    // Maps and flags are copied and the scan is then cleared, so each record stays listed in one
    // registry only; clearing the scan deletes nothing.
    m_listInputPorts = scan.m_listInputPorts;
    m_listOutputPorts = scan.m_listOutputPorts;
    m_listSpliceOutputPorts = scan.m_listSpliceOutputPorts;
    m_mapInputItems = scan.m_mapInputItems;
    m_mapOutputItems = scan.m_mapOutputItems;
    m_bPreviewCardFound = scan.m_bPreviewCardFound;
    m_bTwoLayerSplice = scan.m_bTwoLayerSplice;
    m_bEightLayerSplice = scan.m_bEightLayerSplice;
    scan.clear();

    // Records the views adopted stay with them; records the new scan reuses
    // stay here; the rest were only ever this registry's.
    for (CDataInputItem *record : oldInputs)
        releaseInput(record);
    for (CDataMatrixOutput *data : oldOutputs)
        releaseOutput(data);
}

void CUsablePortMgr::insertInput(int port, CDataInputItem *record)
{
    // Ports below 1 and null records are refused.
    if (port < 1 || !record)
        return;
    CDataInputItem *previous = m_mapInputItems.value(port, nullptr);
    m_mapInputItems.insert(port, record);
    // A different record displaced from the port is released, that is deleted only if no one else
    // holds it; inserting the same record again changes nothing more.
    if (previous && previous != record)
        releaseInput(previous);
}

void CUsablePortMgr::releaseInput(CDataInputItem *record)
{
    if (!record)
        return;
    // The tree model is checked first; a record it maps to is never deleted here.
    if (g_pTreeWidgetSignalMgr && g_pTreeWidgetSignalMgr->holdsRecord(record))
        return;
    for (CDataInputItem *held : qAsConst(m_mapInputItems)) {
        if (held == record)
            return;
    }
    delete record;
}

void CUsablePortMgr::releaseOutput(CDataMatrixOutput *data)
{
    if (!data)
        return;
    if (g_pDataMatrixOutputMgr && g_pDataMatrixOutputMgr->holdsData(data))
        return;
    for (const QPointer<CDataMatrixOutput> &held : qAsConst(m_mapOutputItems)) {
        if (held == data)
            return;
    }
    delete data;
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
    // Every other port keyed to the same record is dropped too before the delete, so no registry
    // entry points at freed memory.
    forgetInputRecord(record);
    delete record;
}

void CUsablePortMgr::forgetInputRecord(const CDataInputItem *record)
{
    if (!record)
        return;
    // Erases every port mapped to the record, not only the first.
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
    // Unlike insertInput, the displaced output is returned, not released; QPointer makes it null
    // if it was already destroyed.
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
    // Deleted without the holdsData and map checks that releaseOutput makes.
    delete data;
}
