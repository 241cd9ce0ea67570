#pragma once

#include <QObject>

// The open windows of every wall.
class CItemOpenWindowTotalMgr : public QObject
{
    Q_OBJECT
public:
    explicit CItemOpenWindowTotalMgr(QObject *parent = nullptr) : QObject(parent) {}
};

extern CItemOpenWindowTotalMgr *g_pItemOpenWindowTotalMgr;
