#pragma once

#include <QColor>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

class QTreeWidgetItem;

// The record of one output group: its output ports, its colours and name.
class CSaveOutputGroupItemData : public QObject
{
    Q_OBJECT
public:
    explicit CSaveOutputGroupItemData(QObject *parent = nullptr) : QObject(parent) {}
    ~CSaveOutputGroupItemData() override = default;

    QList<int> m_listPorts;
    QColor m_colorCur;
    QColor m_colorPre;
    QString m_strName;
};

// The matrix output groups and their colours: the group items in order and
// the record of each.
class CSaveOutputGroup : public QObject
{
    Q_OBJECT
public:
    explicit CSaveOutputGroup(QObject *parent = nullptr) : QObject(parent) {}

    QList<QTreeWidgetItem *> groupItems;

    // The item's record; null when it has none.
    CSaveOutputGroupItemData *groupData(QTreeWidgetItem *item) const { return m_groupData.value(item); }
    void setGroupData(QTreeWidgetItem *item, CSaveOutputGroupItemData *data) { m_groupData.insert(item, data); }

private:
    QMap<QTreeWidgetItem *, CSaveOutputGroupItemData *> m_groupData;
};

extern CSaveOutputGroup *g_pSaveOutputGroup;
