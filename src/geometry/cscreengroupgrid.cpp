/*
 * Holds a position and a size for each cell of a rows x columns grid, in two flat row-major
 * vectors. Every setter and getter goes through indexOf: a setter ignores a cell outside the grid,
 * and a getter returns zero for it. Sizes go through the clamps on each write, while positions are
 * stored as given.
 */
#include "cscreengroupgrid.h"

namespace {

constexpr int kInitialSide = 20;

} // namespace

// Starts with full-HD sizes, whereas resize fills the new grid with zero sizes.
CScreenGroupGrid::CScreenGroupGrid()
    : m_rows(kInitialSide)
    , m_columns(kInitialSide)
    , m_positions(kInitialSide * kInitialSide, QPoint(0, 0))
    , m_sizes(kInitialSide * kInitialSide, QSize(kDefaultWidth, kDefaultHeight))
{
}

// Every earlier position and size is discarded, not only the cells outside the new counts. Calling
// it with the same counts keeps them all.
void CScreenGroupGrid::resize(int rows, int columns)
{
    if (rows < 1 || columns < 1 || (rows == m_rows && columns == m_columns))
        return;
    m_rows = rows;
    m_columns = columns;
    m_positions = QVector<QPoint>(rows * columns, QPoint(0, 0));
    m_sizes = QVector<QSize>(rows * columns, QSize(0, 0));
}

// With 3 columns, row 2, column 1 maps to index 7.
int CScreenGroupGrid::indexOf(int row, int column) const
{
    if (row < 0 || row >= m_rows || column < 0 || column >= m_columns)
        return -1;
    return row * m_columns + column;
}

// 0 and -5 both become 1920, 5000 becomes 4096, and 800 is kept.
int CScreenGroupGrid::clampWidth(int width)
{
    // A negative side is no more a size than 0 is.
    if (width < 1)
        return kDefaultWidth;
    return width > kMaxSide ? kMaxSide : width;
}

int CScreenGroupGrid::clampHeight(int height)
{
    if (height < 1)
        return kDefaultHeight;
    return height > kMaxSide ? kMaxSide : height;
}

void CScreenGroupGrid::setPosition(int row, int column, int x, int y)
{
    const int index = indexOf(row, column);
    if (index >= 0)
        m_positions[index] = QPoint(x, y);
}

// Changes only one coordinate, so the other one keeps its value.
void CScreenGroupGrid::setX(int row, int column, int x)
{
    const int index = indexOf(row, column);
    if (index >= 0)
        m_positions[index].setX(x);
}

void CScreenGroupGrid::setY(int row, int column, int y)
{
    const int index = indexOf(row, column);
    if (index >= 0)
        m_positions[index].setY(y);
}

void CScreenGroupGrid::setSize(int row, int column, int width, int height)
{
    const int index = indexOf(row, column);
    if (index >= 0)
        m_sizes[index] = QSize(clampWidth(width), clampHeight(height));
}

void CScreenGroupGrid::setWidth(int row, int column, int width)
{
    const int index = indexOf(row, column);
    if (index >= 0)
        m_sizes[index].setWidth(clampWidth(width));
}

void CScreenGroupGrid::setHeight(int row, int column, int height)
{
    const int index = indexOf(row, column);
    if (index >= 0)
        m_sizes[index].setHeight(clampHeight(height));
}

// A cell outside the grid reads as (0, 0), just like a zeroed cell, so the two cannot be told
// apart here.
QPoint CScreenGroupGrid::position(int row, int column) const
{
    const int index = indexOf(row, column);
    return index >= 0 ? m_positions.at(index) : QPoint(0, 0);
}

QSize CScreenGroupGrid::size(int row, int column) const
{
    const int index = indexOf(row, column);
    return index >= 0 ? m_sizes.at(index) : QSize(0, 0);
}
