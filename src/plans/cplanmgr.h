#pragma once

#include <QObject>

// The one in-memory registry of matrix and splicing plans.
class CPlanMgr : public QObject
{
    Q_OBJECT
public:
    explicit CPlanMgr(QObject *parent = nullptr) : QObject(parent) {}
};

extern CPlanMgr *g_pPlanMgr;
