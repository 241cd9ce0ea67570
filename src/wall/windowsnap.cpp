#include "windowsnap.h"

#include <algorithm>

namespace WindowSnap {

qreal dragSnapX(int x, qreal cellWidth)
{
    const int cw = int(cellWidth);
    if (cw <= 0)
        return x;
    const int rest = x % cw;
    if (x > 0 && rest <= 8)
        return (x / cw) * cellWidth;
    if (rest >= cw - 5)
        return (x / cw + 1) * cellWidth;
    return x;
}

qreal dragSnapY(int y, qreal cellHeight)
{
    const int ch = int(cellHeight);
    if (ch <= 0)
        return y;
    if (y > 0 && y % ch <= 5)
        return y - y % ch;
    return y;
}

namespace {

qreal resizeSnap(qreal value, qreal cell, int below, int above)
{
    const int size = int(cell);
    if (size <= 0)
        return value;
    const int whole = int(value);
    const int rest = whole % size;
    if (value > 0 && rest <= below)
        return (whole / size) * cell;
    if (rest >= size - above)
        return (whole / size + 1) * cell;
    return value;
}

// A coordinate moved onto the border before it when the remainder is at
// most `down`, onto the next when it is at least size - `up`. Tells whether
// it moved onto a border.
bool toBorder(int &value, int size, int down, int up)
{
    const int rest = value % size;
    if (rest <= down) {
        value = (value / size) * size;
        return true;
    }
    if (rest >= size - up) {
        value = (value / size + 1) * size;
        return true;
    }
    return false;
}

} // namespace

qreal resizeSnapX(qreal x, qreal cellWidth)
{
    return resizeSnap(x, cellWidth, 5, 8);
}

qreal resizeSnapY(qreal y, qreal cellHeight)
{
    return resizeSnap(y, cellHeight, 5, 5);
}

LatchResult latch(const PixelRect &window, int cellWidth, int cellHeight, int wallWidth, int wallHeight)
{
    LatchResult result;
    result.rect = window;
    if (cellWidth <= 0 || cellHeight <= 0)
        return result;
    PixelRect &rect = result.rect;
    toBorder(rect.x, cellWidth, 32, 32);
    toBorder(rect.y, cellHeight, 32, 32);

    int right = window.width + rect.x;
    int bottom = window.height + rect.y;
    const int restRight = right % cellWidth;
    const int restBottom = bottom % cellHeight;
    const bool rightLatched = toBorder(right, cellWidth, 32, 32);
    // An edge already on a border, or a bottom well off one while the right
    // edge did not latch, keeps the size.
    if (restRight == 0 || restBottom == 0
        || (restBottom > 32 && restBottom < cellHeight - 32 && !rightLatched))
        return result;
    toBorder(bottom, cellHeight, 32, 32);
    rect.width = std::min(right, wallWidth) - rect.x;
    rect.height = std::min(bottom, wallHeight) - rect.y;
    result.resized = true;
    return result;
}

ScreenSpan coveredScreens(qreal x, qreal y, int width, int height, int cellWidth, int cellHeight)
{
    ScreenSpan span;
    if (cellWidth <= 0 || cellHeight <= 0)
        return span;
    span.column = int(x / cellWidth);
    span.row = int(y / cellHeight);
    const int right = int(x + width);
    const int bottom = int(y + height);
    span.columns = right / cellWidth - span.column + (right % cellWidth > 0 ? 1 : 0);
    span.rows = bottom / cellHeight - span.row + (bottom % cellHeight > 0 ? 1 : 0);
    return span;
}

PixelRect snapWindowToScreens(const PixelRect &window, int screenWidth, int screenHeight)
{
    PixelRect rect = window;
    const int a = screenWidth;
    const int b = screenHeight;
    if (a <= 0 || b <= 0)
        return rect;
    // Left edge: 5 past a border or 30 before one.
    if (rect.x > 0 && rect.x % a <= 5)
        rect.x = (rect.x / a) * a;
    else if (rect.x % a >= a - 30)
        rect.x = (rect.x / a + 1) * a;
    // Top edge: 5 either side.
    if (rect.y > 0 && rect.y % b <= 5)
        rect.y = (rect.y / b) * b;
    else if (rect.y % b >= b - 5)
        rect.y = (rect.y / b + 1) * b;
    // Right and bottom edges: 30 either side, measured from the snapped
    // corner.
    int right = rect.x + rect.width;
    if (toBorder(right, a, 30, 30))
        rect.width = right - rect.x;
    int bottom = rect.y + rect.height;
    if (toBorder(bottom, b, 30, 30))
        rect.height = bottom - rect.y;
    return rect;
}

} // namespace WindowSnap
