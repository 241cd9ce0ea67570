#pragma once

#include <QObject>

// The matrix-output registry: output items and their data.
class CDataMatrixOutputMgr : public QObject
{
    Q_OBJECT
public:
    explicit CDataMatrixOutputMgr(QObject *parent = nullptr) : QObject(parent) {}
};

extern CDataMatrixOutputMgr *g_pDataMatrixOutputMgr;
