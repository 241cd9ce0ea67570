#pragma once

#include <QList>
#include <QMap>
#include <QObject>

class CItemDirectConnect;

// The mark of one direct-connect screen: 1 on, 2 off. The project table
// stores on as 1 and off as 0; any non-zero value reads as on.
class CDataDirectConnect : public QObject
{
    Q_OBJECT
public:
    enum State { On = 1, Off = 2 };

    explicit CDataDirectConnect(QObject *parent = nullptr) : QObject(parent) {}

    static int fromStored(const QVariant &stored);
    static int toStored(int state) { return state == On ? 1 : 0; }

    int m_nState = Off;
};

// The screens of one direct-connect scene and the record of each. Owns the
// records, not the screens (the scene does).
class CDataDirectConnectMgr : public QObject
{
    Q_OBJECT
public:
    explicit CDataDirectConnectMgr(QObject *parent = nullptr) : QObject(parent) {}
    // Records still held (a scene rebuilt without clearing) go too.
    ~CDataDirectConnectMgr() override { qDeleteAll(m_mapData); }

    // Stores the record for the item and hands back the one it replaces (not
    // destroyed); nothing for a null item or record.
    CDataDirectConnect *setData(CItemDirectConnect *item, CDataDirectConnect *data);
    CDataDirectConnect *findData(CItemDirectConnect *item) const;
    // Destroys the item's record; the item stays in the list.
    void removeData(CItemDirectConnect *item);
    void removeItem(CItemDirectConnect *item);

    // The scene's screens in the order it built them, row by row.
    QList<CItemDirectConnect *> m_lstItem;

private:
    QMap<CItemDirectConnect *, CDataDirectConnect *> m_mapData;
};

// The registry of every direct-connect scene, by scene number 6 to 10 (walls
// 1 to 5). Owns the registries: a replaced or removed one is destroyed.
class CDataDirectConnectTotalMgr : public QObject
{
    Q_OBJECT
public:
    explicit CDataDirectConnectTotalMgr(QObject *parent = nullptr) : QObject(parent) {}
    ~CDataDirectConnectTotalMgr() override;

    // None for 0 or less and for a number without a registry.
    CDataDirectConnectMgr *findMgr(int scene) const;
    void setMgr(int scene, CDataDirectConnectMgr *manager);
    void removeMgr(int scene);

private:
    QMap<int, CDataDirectConnectMgr *> m_managers;
};

extern CDataDirectConnectTotalMgr *g_pDataDirectConnectTotalMgr;
