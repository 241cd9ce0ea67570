#pragma once

#include <QObject>

// The input-port model: input tree items and their input records.
class CTreeWidgetSignalMgr : public QObject
{
    Q_OBJECT
public:
    explicit CTreeWidgetSignalMgr(QObject *parent = nullptr) : QObject(parent) {}
};

extern CTreeWidgetSignalMgr *g_pTreeWidgetSignalMgr;
