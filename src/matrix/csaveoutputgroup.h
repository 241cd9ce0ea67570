#pragma once

#include <QObject>

// The matrix output groups and their colours.
class CSaveOutputGroup : public QObject
{
    Q_OBJECT
public:
    explicit CSaveOutputGroup(QObject *parent = nullptr) : QObject(parent) {}
};

extern CSaveOutputGroup *g_pSaveOutputGroup;
