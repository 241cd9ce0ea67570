#pragma once

#include <QObject>

// The direct-connect screens of every wall.
class CDataDirectConnectTotalMgr : public QObject
{
    Q_OBJECT
public:
    explicit CDataDirectConnectTotalMgr(QObject *parent = nullptr) : QObject(parent) {}
};

extern CDataDirectConnectTotalMgr *g_pDataDirectConnectTotalMgr;
