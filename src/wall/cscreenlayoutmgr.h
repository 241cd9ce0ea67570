#pragma once

#include <QList>
#include <QMap>
#include <QRect>
#include <QRectF>

// The physical screens of one wall as the device reports them: its real
// grid and per-column widths and per-row heights in device pixels. Until
// the device reports them a wall counts as 18 × 16 screens of 4096 pixels.
struct ScreenLayout
{
    static constexpr int kMaxRows = 18;
    static constexpr int kMaxColumns = 16;
    static constexpr int kMaxSize = 4096;

    ScreenLayout();

    int rows = kMaxRows;
    int columns = kMaxColumns;
    int columnWidths[kMaxColumns];
    int rowHeights[kMaxRows];
};

// The layouts of every wall, by the wall number the device reports (1 to
// 5), and the per-screen layer limit they serve. GUI thread only.
class CScreenLayoutMgr
{
public:
    static CScreenLayoutMgr *instance();

    // The wall's layout, created with the defaults when missing.
    ScreenLayout &layout(int wall);

    // Rows up to 18 and columns up to 16; larger values are cut there.
    void setRealRowsColumns(int wall, int rows, int columns);
    // A width of 1 to 4096 fills every column width, a height every row
    // height; a value outside that range leaves its dimension.
    void setUniformScreenSize(int wall, int width, int height);
    // The first 16 widths (18 heights) in order; values outside 1 to 4096
    // leave their column (row) as it was.
    void setColumnWidths(int wall, const QList<int> &widths);
    void setRowHeights(int wall, const QList<int> &heights);

    // The wall's physical screens in device pixels, row by row.
    void physicalScreenRects(int wall, QList<QRect> &rects);

    // True when no physical screen of the wall lies under more windows than
    // the limit, counting the rectangle (scene units) as one more window
    // where it overlaps a screen when countNew is set. False without the
    // main window's wall view.
    bool checkLayerLimit(const QRectF &rect, int wall, bool countNew);

private:
    CScreenLayoutMgr() = default;

    QMap<int, ScreenLayout> m_layouts;
};

// Window layers allowed per physical screen: 2, 4 or 8 by the splice cards,
// doubled on devices of type 2.
int layerLimit();
// The check with the rectangle counted; on failure, with warn, the
// "cannot exceed" warning.
bool checkWindowLayerLimit(const QRectF &rect, int wall, int cell, bool warn);
bool checkRectLayerLimit(int wall, qreal x, qreal y, qreal width, qreal height, bool warn);
// The windows as they are on the wall; on failure, with warn, the
// "restore" warning.
bool checkWallLayerLimit(int wall, bool warn);
// The warning box, in its restore form or its "cannot exceed" form.
void showLayerLimitWarning(bool restoreForm);
// The "cannot exceed" warning for a refused drop, shown once the drop has
// finished (a box run inside the drop could not take a click).
void showLayerLimitWarningAfterDrop();
// The translated word of the current limit ("Two" … "Sixteen").
QString layerLimitWord();
