#pragma once

#include <QObject>

// The input and output ports the device reported in its last port scan.
class CUsablePortMgr : public QObject
{
    Q_OBJECT
public:
    explicit CUsablePortMgr(QObject *parent = nullptr) : QObject(parent) {}
};

extern CUsablePortMgr *g_pUsablePortMgr;
