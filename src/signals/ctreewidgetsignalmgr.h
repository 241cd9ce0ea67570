#pragma once

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

class CDataInputItem;
class QTreeWidgetItem;

// The input-port model: maps every input item of the input tree to its
// record and keeps the tree's input items in display order. It owns the
// records mapped to items. GUI thread only: the device's reports about
// inputs reach it through CPortReplyEffects.
//
// The preview-card dialog sits in a library above this one: the main window
// connects si_updateDeviceList to CDlgPreviewCardSetUp::UpdateDeviceList.
class CTreeWidgetSignalMgr : public QObject
{
    Q_OBJECT
public:
    explicit CTreeWidgetSignalMgr(QObject *parent = nullptr);

    // The item's record; null for a null item, an unmapped item or a mapping without record.
    CDataInputItem *dataOfItem(QTreeWidgetItem *item) const;
    // Maps the item to the record and returns the record mapped before (not
    // deleted). Null arguments: nothing, null.
    CDataInputItem *insert(QTreeWidgetItem *item, CDataInputItem *record);
    // Erases the item's mapping and deletes its record; the item list stays.
    void removeItem(QTreeWidgetItem *item);

    QList<QTreeWidgetItem *> itemList() const { return m_listItems; }
    // Replaces the item list; while the device link is up the preview side
    // is told (si_updateDeviceList) so that it lists the new inputs.
    void setItemList(const QList<QTreeWidgetItem *> &items);
    void removeFromItemList(QTreeWidgetItem *item);

    // Lookups by port walk the map; null (or the "uninitialized" text) when
    // no record has the port.
    CDataInputItem *findByPort(int port) const;
    QTreeWidgetItem *itemOfPort(int port) const;
    QString nameOfPort(int port) const;

    // Store a device report on the record of the port's tree item; nothing
    // when the port has no item.
    void setResolution(int port, const QString &text);
    void setTemperature(int port, float value);

    // Maps a further item to the record of an existing item and shows the
    // record's name and card picture (linked unless "noinput") on it. A null
    // argument or an existing item without a record: nothing.
    void shareRecord(QTreeWidgetItem *newItem, QTreeWidgetItem *existing);

    // Whether some item is mapped to the record (the model then owns it).
    bool holdsRecord(const CDataInputItem *record) const;

signals:
    void si_updateDeviceList();

private:
    QMap<QTreeWidgetItem *, CDataInputItem *> m_mapItemData;
    QList<QTreeWidgetItem *> m_listItems;
};

extern CTreeWidgetSignalMgr *g_pTreeWidgetSignalMgr;
