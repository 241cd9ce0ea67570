#pragma once

#include "carrangescene.h"

#include <QList>
#include <QStringList>

class CItemOpenWindow;
class QGraphicsRectItem;

// The open-window scene of one wall: a grid of screen cells over which the
// windows lie. Scene units are device pixels divided by 4.
class CSceneOpenWindow : public CArrangeScene
{
    Q_OBJECT

public:
    static constexpr int kPixelsPerUnit = 4;

    explicit CSceneOpenWindow(int wall, QObject *parent = nullptr);

    int screenWidth() const { return m_screenWidth; }
    int screenHeight() const { return m_screenHeight; }
    int margin() const { return m_margin; }
    void setMargin(int pixels) { m_margin = pixels; }

    // Recomputes the scene rectangle from the screen size, rows and columns.
    void updateSceneRect();
    // Rebuilds the wall's screen cells; the output map that labels them
    // comes with the screen groups, so it is not read yet.
    void buildScreenCells(const QList<int> *outputMap = nullptr);
    // Drops the screen cells (the windows stay).
    void clearScreenCells();
    int screenCellCount() const { return m_cells.size(); }
    // Screen size in device pixels; also sets the scene rectangle.
    void setScreenResolution(int width, int height);

    // Creates a window from an eight-field description (wall, window ID,
    // input, layer, x, y, width, height in device pixels) in the wall's
    // window manager, unless another window holds the layer. False when
    // nothing was created (too few or bad fields, no manager, layer taken).
    bool restoreWindow(const QStringList &description, int flag);

    // For an input above 0: a window one screen cell in size on the cell
    // (column, row), with the lowest free window ID and layer, sent to the
    // device in device pixels. The scene number argument is not used.
    // Returns the window, or null when none was opened.
    CItemOpenWindow *openWindowInCell(int input, int sceneNumber, int column, int row);

private:
    int m_screenWidth = 1280;
    int m_screenHeight = 720;
    int m_margin = 0;
    QList<QGraphicsRectItem *> m_cells;
};
