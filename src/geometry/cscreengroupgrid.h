#pragma once

#include <QPoint>
#include <QSize>
#include <QVector>

// Position and size of every physical panel of one screen group, in the
// wall's device pixels, rows first. The screen-group dialog keeps it one row
// and one column larger than the group's panels.
//
// Sizes are stored clamped: the device takes at most 4096 pixels a side, and
// a side it reports as 0 (or never reported) stands for a full-HD panel.
class CScreenGroupGrid
{
public:
    static constexpr int kMaxSide = 4096;
    static constexpr int kDefaultWidth = 1920;
    static constexpr int kDefaultHeight = 1080;

    // 20 x 20 cells at (0, 0), each 1920 x 1080.
    CScreenGroupGrid();

    int rowCount() const { return m_rows; }
    int columnCount() const { return m_columns; }

    // Replaces the grid by rows x columns cells with every position and size
    // (0, 0); nothing happens for a count below 1 or for the same counts.
    void resize(int rows, int columns);

    // Cells outside the grid are ignored (read as zero).
    void setPosition(int row, int column, int x, int y);
    void setX(int row, int column, int x);
    void setY(int row, int column, int y);
    void setSize(int row, int column, int width, int height);
    void setWidth(int row, int column, int width);
    void setHeight(int row, int column, int height);
    QPoint position(int row, int column) const;
    QSize size(int row, int column) const;

    static int clampWidth(int width);
    static int clampHeight(int height);

private:
    int indexOf(int row, int column) const;

    int m_rows = 0;
    int m_columns = 0;
    QVector<QPoint> m_positions;
    QVector<QSize> m_sizes;
};
