#pragma once

#include <QColor>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

class QTreeWidgetItem;

// One output group (a "partition" to the user): its outputs, the two colours
// they take and its name, which is also its tree item's text.
class CSaveOutputGroupItemData : public QObject
{
    Q_OBJECT
public:
    explicit CSaveOutputGroupItemData(QObject *parent = nullptr)
        : QObject(parent)
    {
    }

    QList<quint32> m_listPorts; // in the order the group was formed or loaded
    QColor m_colorCur;
    QColor m_colorPre;
    QString m_strName;
};

// The output groups, in group-tree order, each tied to its tree item. It
// owns the records; the group tree owns the items. Writers follow one
// protocol: to add, create the item, create the record, insertGroup, append
// the item; to remove, removeGroup, drop the item from the list, delete the
// item. GUI thread only.
class CSaveOutputGroup : public QObject
{
    Q_OBJECT
public:
    explicit CSaveOutputGroup(QObject *parent = nullptr)
        : QObject(parent)
    {
    }

    // The item's record; null when the item has none.
    CSaveOutputGroupItemData *groupData(QTreeWidgetItem *item) const;
    // Makes the record the item's record and returns the one it replaced
    // (not freed); the item list is not touched.
    CSaveOutputGroupItemData *insertGroup(QTreeWidgetItem *item, CSaveOutputGroupItemData *data);
    // Drops the item's entry and deletes its record; the item list is not
    // touched.
    void removeGroup(QTreeWidgetItem *item);

    // The records of every group, in item-list order.
    QList<CSaveOutputGroupItemData *> groups() const;
    // The groups that hold the port, in item-list order.
    QList<CSaveOutputGroupItemData *> groupsOfPort(int port) const;

    QList<QTreeWidgetItem *> m_listItems;
    QMap<QTreeWidgetItem *, CSaveOutputGroupItemData *> m_mapItemData;
};

extern CSaveOutputGroup *g_pSaveOutputGroup;
