/*
 * Stores each wall's screen cells in a map of lists, filled by addCell and dropped per wall by
 * removeWallCells; every lookup scans a wall's list in insertion order.
 */
#include "copenwindowchildmgr.h"

namespace {

// QRectF::contains leaves out the right and bottom edges; a screen owns all
// four of its edges here.
bool containsWithEdges(const QRectF &rect, const QPointF &point)
{
    return point.x() >= rect.left() && point.x() <= rect.right() && point.y() >= rect.top()
           && point.y() <= rect.bottom();
}

} // namespace

COpenWindowChildMgr *COpenWindowChildMgr::instance()
{
    // Built on the first call and never deleted.
    static COpenWindowChildMgr *registry = new COpenWindowChildMgr;
    return registry;
}

void COpenWindowChildMgr::addCell(int wall, const COpenWindowChild &cell)
{
    // operator[] creates the list for a new wall; duplicates are appended as given.
    m_cells[wall].append(cell);
}

void COpenWindowChildMgr::removeWallCells(int wall)
{
    m_cells.remove(wall);
}

int COpenWindowChildMgr::cellCount(int wall) const
{
    // An unknown wall gives an empty list and so 0.
    return m_cells.value(wall).size();
}

QRectF COpenWindowChildMgr::cellLabelRect(int wall, int index) const
{
    const QList<COpenWindowChild> list = m_cells.value(wall);
    if (index < 0 || index >= list.size())
        return QRectF(0, 0, 0, 0);
    const QRectF rect = list.at(index).rect;
    // Position and height are kept and width halved: a 200 by 100 cell gives a 100 by 100 label
    // area.
    return QRectF(rect.x(), rect.y(), rect.width() / 2, rect.height());
}

bool COpenWindowChildMgr::containsPoint(int wall, const QPointF &point) const
{
    // A cell numbered 0 counts as not containing the point.
    return cellNumberAt(wall, point) != 0;
}

int COpenWindowChildMgr::cellNumberAt(int wall, const QPointF &point) const
{
    const auto it = m_cells.constFind(wall);
    if (it == m_cells.constEnd())
        return 0;
    for (const COpenWindowChild &cell : *it) {
        if (containsWithEdges(cell.rect, point))
            return cell.number;
    }
    return 0;
}

QRectF COpenWindowChildMgr::cellRect(int wall, int number) const
{
    const auto it = m_cells.constFind(wall);
    if (it != m_cells.constEnd()) {
        for (const COpenWindowChild &cell : *it) {
            if (cell.number == number)
                return cell.rect;
        }
    }
    return QRectF(0, 0, 0, 0);
}
