#pragma once

#include <QList>
#include <QMap>

// The physical screens of each wall as the device reports them: the real
// grid, and either one size for every screen (LCD) or per-column widths and
// per-row heights (LED cabinets). GUI thread only.
class CScreenLayoutMgr
{
public:
    struct Layout
    {
        int rows = 0;
        int columns = 0;
        int screenWidth = 0;
        int screenHeight = 0;
        QList<int> columnWidths;
        QList<int> rowHeights;
    };

    static CScreenLayoutMgr *instance();

    // Rows up to 18 and columns up to 16; larger values are cut there.
    void setRealRowsColumns(int scene, int rows, int columns);
    void setUniformScreenSize(int scene, int width, int height);
    void setColumnWidths(int scene, const QList<int> &widths);
    void setRowHeights(int scene, const QList<int> &heights);

    Layout layout(int scene) const { return m_layouts.value(scene); }

private:
    CScreenLayoutMgr() = default;

    QMap<int, Layout> m_layouts;
};
