#include "cscreenlayoutmgr.h"

#include <algorithm>

CScreenLayoutMgr *CScreenLayoutMgr::instance()
{
    static CScreenLayoutMgr manager;
    return &manager;
}

void CScreenLayoutMgr::setRealRowsColumns(int scene, int rows, int columns)
{
    Layout &layout = m_layouts[scene];
    layout.rows = std::clamp(rows, 0, 18);
    layout.columns = std::clamp(columns, 0, 16);
}

void CScreenLayoutMgr::setUniformScreenSize(int scene, int width, int height)
{
    Layout &layout = m_layouts[scene];
    layout.screenWidth = width;
    layout.screenHeight = height;
}

void CScreenLayoutMgr::setColumnWidths(int scene, const QList<int> &widths)
{
    m_layouts[scene].columnWidths = widths;
}

void CScreenLayoutMgr::setRowHeights(int scene, const QList<int> &heights)
{
    m_layouts[scene].rowHeights = heights;
}
