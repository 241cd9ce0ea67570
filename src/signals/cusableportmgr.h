#pragma once

#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>

#include "cdatamatrixoutput.h"

class CDataInputItem;

// The input and output ports the device reported in its last port scan: the
// staging area between a scan and the views rebuilt from it (input tree,
// matrix view, splice dialogs, temperature warnings, window-layer limit).
// GUI thread only: the scan's replies reach it through CPortReplyEffects,
// which fills a second registry while a scan is answered and hands it over
// whole (adoptScan), so readers never see a scan half applied.
//
// Ownership: the input-port model and the matrix-output registry adopt the
// records when they rebuild, and then own them. Every record or object this
// registry refers to that neither of them holds belongs to the registry: it
// is freed when the registry lets go of it (a replacing insertInput, a
// dropped insertOutput result, adoptScan, releaseAll), never while a view
// holds it.
class CUsablePortMgr : public QObject
{
    Q_OBJECT
public:
    explicit CUsablePortMgr(QObject *parent = nullptr);

    // Empties the three lists and both maps without freeing anything; the
    // flags keep their values.
    void clear();
    // Empties the lists and maps and frees every record and object that no
    // view holds; the flags keep their values.
    void releaseAll();
    // Takes over a finished scan: its lists, maps and the three flags. What
    // this registry referred to before is freed unless a view or the new
    // scan holds it. `scan` is left empty.
    void adoptScan(CUsablePortMgr &scan);

    // Ports below 1 and null records are ignored. A record this one replaces
    // is freed unless a view or another port still holds it.
    void insertInput(int port, CDataInputItem *record);
    CDataInputItem *findInput(int port) const;
    // Removes the port's entry and deletes its record.
    void removeInput(int port);
    // Drops every entry that points at the record, which is about to be
    // deleted by its owner: the registry never hands out a deleted record.
    void forgetInputRecord(const CDataInputItem *record);

    // Stores the object as the port's entry and returns the one it replaced
    // (the caller's to keep or drop); null and no change for a null object
    // or a port below 1.
    CDataMatrixOutput *insertOutput(int port, CDataMatrixOutput *data);
    // The port's object; null when none, or when its owner has deleted it.
    CDataMatrixOutput *findOutput(int port) const;
    // Removes the port's entry and deletes the object.
    void removeOutput(int port);
    // Frees an object insertOutput handed back, unless a view or a port of
    // this registry still holds it.
    void releaseOutput(CDataMatrixOutput *data);

    // Report order, repeats kept.
    QList<int> m_listInputPorts;
    QList<int> m_listOutputPorts;        // preview-card outputs are not listed
    QList<int> m_listSpliceOutputPorts;

    bool m_bPreviewCardFound = false;    // a preview-card output in the scan being answered
    bool m_bTwoLayerSplice = true;       // no splice card of a later kind since the last refresh
    bool m_bEightLayerSplice = false;    // a splice card of the "1" kind since the last refresh

private:
    void releaseInput(CDataInputItem *record);

    QMap<int, CDataInputItem *> m_mapInputItems;
    QMap<int, QPointer<CDataMatrixOutput>> m_mapOutputItems;
};

extern CUsablePortMgr *g_pUsablePortMgr;
