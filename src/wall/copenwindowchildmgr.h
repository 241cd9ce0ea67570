#pragma once

#include <QList>
#include <QMap>
#include <QObject>
#include <QRectF>

// One output screen of a wall as its open-window scene draws it: its
// rectangle in scene units and its number (row-major, from 1).
struct COpenWindowChild
{
    QRectF rect;
    int number = 0;
};

// The screen cells of every wall, by the open-window scene number 1 to 5,
// each list in number order. Create-on-first-use; GUI thread only.
class COpenWindowChildMgr : public QObject
{
    Q_OBJECT
public:
    static COpenWindowChildMgr *instance();

    void addCell(int wall, const COpenWindowChild &cell);
    void removeWallCells(int wall);
    int cellCount(int wall) const;
    // The index-th cell's left half, where its number is written; a zero
    // rectangle outside the list.
    QRectF cellLabelRect(int wall, int index) const;
    bool containsPoint(int wall, const QPointF &point) const;
    // The number of the first cell containing the point, edges included, so
    // a shared edge belongs to the lower number; 0 when none does.
    int cellNumberAt(int wall, const QPointF &point) const;
    // A zero rectangle when the wall has no cell of that number.
    QRectF cellRect(int wall, int number) const;
    QList<COpenWindowChild> cells(int wall) const { return m_cells.value(wall); }

private:
    COpenWindowChildMgr() = default;

    QMap<int, QList<COpenWindowChild>> m_cells;
};
