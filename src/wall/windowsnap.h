#pragma once

#include <QtGlobal>

// The arithmetic that snaps open windows to screen borders, apart from the
// items so that it reads and tests as plain numbers. Division and remainder
// truncate toward zero, as the device's own figures do. A cell (screen) size
// of 0 or less snaps nothing: the wall's size is then not known yet.
namespace WindowSnap {

// While a window is dragged (scene units): a left edge up to 8 past a border
// or 5 before it sits on the border. Returns the new x.
qreal dragSnapX(int x, qreal cellWidth);
// The top edge: only up to 5 past a border, never down to the next one.
qreal dragSnapY(int y, qreal cellHeight);

// The pointer of an edge resize (scene units, already clamped into the
// wall): x sits on a border when up to 5 past it or 8 before it, y when up
// to 5 on either side.
qreal resizeSnapX(qreal x, qreal cellWidth);
qreal resizeSnapY(qreal y, qreal cellHeight);

// A rectangle in device pixels.
struct PixelRect
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const PixelRect &other) const
    {
        return x == other.x && y == other.y && width == other.width && height == other.height;
    }
    bool operator!=(const PixelRect &other) const { return !(*this == other); }
};

// The latch when a gesture ends (device pixels): the corner moves onto a
// border within 32 pixels; the far edges follow under the rules below and
// `resized` tells whether they did. The size is kept when the right or the
// bottom edge already lies on a border, or when the bottom is well off one
// and the right edge did not latch. The latched size ends at the wall's
// right and bottom.
struct LatchResult
{
    PixelRect rect;
    bool resized = false;
};
LatchResult latch(const PixelRect &window, int cellWidth, int cellHeight, int wallWidth, int wallHeight);

// The screens a window touches: from the one under its top-left corner to
// the one under its bottom-right edge; an edge exactly on a border does not
// take in the next screen. x and y are device pixels (4 × the scene value,
// not truncated), width and height whole device pixels.
struct ScreenSpan
{
    int column = 0;
    int row = 0;
    int columns = 0;
    int rows = 0;
};
ScreenSpan coveredScreens(qreal x, qreal y, int width, int height, int cellWidth, int cellHeight);

// The position and size typed into the window property dialog, snapped to
// the screen grid: the left edge 5 past or 30 before a border, the top 5
// either side, the right and bottom edges 30 either side.
PixelRect snapWindowToScreens(const PixelRect &window, int screenWidth, int screenHeight);

} // namespace WindowSnap
