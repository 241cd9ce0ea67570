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
// The maps own nothing: the input-port model and the matrix-output registry
// adopt the records when they rebuild. GUI thread only: the scan's replies
// reach it through CPortReplyEffects.
class CUsablePortMgr : public QObject
{
    Q_OBJECT
public:
    explicit CUsablePortMgr(QObject *parent = nullptr);

    // Empties the three lists and both maps; the flags keep their values.
    void clear();

    // Ports below 1 and null records are ignored.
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

    // Report order, repeats kept.
    QList<int> m_listInputPorts;
    QList<int> m_listOutputPorts;        // preview-card outputs are not listed
    QList<int> m_listSpliceOutputPorts;

    bool m_bPreviewCardFound = false;    // a preview-card output in the scan being answered
    bool m_bTwoLayerSplice = true;       // no splice card of a later kind since the last refresh
    bool m_bEightLayerSplice = false;    // a splice card of the "1" kind since the last refresh

private:
    QMap<int, CDataInputItem *> m_mapInputItems;
    QMap<int, QPointer<CDataMatrixOutput>> m_mapOutputItems;
};

extern CUsablePortMgr *g_pUsablePortMgr;
