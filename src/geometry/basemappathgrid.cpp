/*
 * Keeps one path text per cell in a flat vector, row by row, sized rows times columns. resize
 * rebuilds the vector full of prompts. A read outside the bounds gives the prompt, and a write
 * outside them changes nothing.
 */
#include "basemappathgrid.h"

#include <QCoreApplication>

BaseMapPathGrid::BaseMapPathGrid()
    : m_cells(m_rows * m_columns, prompt())
{
}

QString BaseMapPathGrid::prompt()
{
    return QCoreApplication::translate("CDlgSpliceSetResolution", "Please select the path");
}

void BaseMapPathGrid::resize(int rows, int columns)
{
    if (rows < 1 || columns < 1 || (rows == m_rows && columns == m_columns))
        return;
    m_rows = rows;
    m_columns = columns;
    m_cells = QVector<QString>(rows * columns, prompt());
}

bool BaseMapPathGrid::contains(int row, int column) const
{
    return row >= 0 && row < m_rows && column >= 0 && column < m_columns;
}

QString BaseMapPathGrid::path(int row, int column) const
{
    // Cells are stored row by row, so cell (2, 3) of a 20-column grid is element 2 * 20 + 3 = 43.
    return contains(row, column) ? m_cells.at(row * m_columns + column) : prompt();
}

void BaseMapPathGrid::setPath(int row, int column, const QString &text)
{
    if (contains(row, column))
        m_cells[row * m_columns + column] = text;
}
