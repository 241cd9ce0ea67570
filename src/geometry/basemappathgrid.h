#pragma once

#include <QString>
#include <QVector>

// The picture last uploaded to an output port.
struct PortPicture
{
    int port = 0;
    QString path;
};

// The picture file chosen for each cell of one wall, row by row. Every cell
// starts as the translated prompt "Please select the path".
class BaseMapPathGrid
{
public:
    BaseMapPathGrid();

    // Nothing for a count below 1 or the same counts; otherwise every cell
    // becomes the prompt again.
    void resize(int rows, int columns);
    // A cell outside the grid reads as the prompt and takes no path.
    QString path(int row, int column) const;
    void setPath(int row, int column, const QString &text);

    int rows() const { return m_rows; }
    int columns() const { return m_columns; }

    static QString prompt();

private:
    bool contains(int row, int column) const;

    int m_columns = 20;
    int m_rows = 20;
    QVector<QString> m_cells;
};
