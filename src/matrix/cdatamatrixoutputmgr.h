#pragma once

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

class CDataMatrixOutput;
class CItemMatrix;

// The matrix-output registry: binds each cell of the matrix view to its
// output record and keeps the cells in creation order. It owns the records
// bound to cells. GUI thread only.
class CDataMatrixOutputMgr : public QObject
{
    Q_OBJECT
public:
    explicit CDataMatrixOutputMgr(QObject *parent = nullptr);

    // Binds the record to the cell and returns the record bound before (null
    // when none), which is neither deleted nor kept. Null arguments: nothing, null.
    CDataMatrixOutput *insert(CItemMatrix *item, CDataMatrixOutput *data);
    // The cell's record; null for a null cell or a cell without one.
    CDataMatrixOutput *dataOfItem(CItemMatrix *item) const;
    // The first record, in map order, of that output port; null when none.
    CDataMatrixOutput *dataOfPort(int port) const;
    // The cell of that record; null when none.
    CItemMatrix *itemOfPort(int port) const;
    // Removes the cell's entry and deletes its record; the cell list stays.
    void removeData(CItemMatrix *item);
    // Whether a cell is bound to the record (the registry then owns it).
    bool holdsData(const CDataMatrixOutput *data) const;
    // Removes the first occurrence of the cell from the cell list.
    void removeItem(CItemMatrix *item);

    QList<CItemMatrix *> itemList() const { return m_listItems; }
    void setItemList(const QList<CItemMatrix *> &items) { m_listItems = items; }

    // Store the device's report on the record of the port's cell; nothing
    // when no cell shows the port.
    void setResolution(int port, const QString &text);
    void setTemperature(int port, float value);

private:
    QMap<CItemMatrix *, CDataMatrixOutput *> m_mapItemData;
    QList<CItemMatrix *> m_listItems;
};

extern CDataMatrixOutputMgr *g_pDataMatrixOutputMgr;
