#pragma once

class QWidget;

// Window placement and cursor helpers for the console's self-drawn frames.
// Each acts on the given top-level window, or on the foreground window when
// none is given; without a window (or without a readable cursor) they fall
// back to the values named below and skip the placement.

// Where a point lies over a window: inside, on an edge or on a corner.
enum EdgeZone {
    EdgeNone = 0,
    EdgeTop = 1,
    EdgeBottom = 2,
    EdgeLeft = 3,
    EdgeRight = 4,
    EdgeTopLeft = 5,
    EdgeTopRight = 6,
    EdgeBottomLeft = 7,
    EdgeBottomRight = 8
};

// Cursor position in screen coordinates; (10, 10) when it cannot be read.
void getCursorScreenPos(int &x, int &y);

// Screen rectangle of the window, right and bottom exclusive; all four 10
// without a window.
void getForegroundWindowRect(int &left, int &top, int &right, int &bottom,
                             QWidget *window = nullptr);

// Top-left corner of the window; (10, 10) without a window.
void getForegroundWindowPos(int &x, int &y, QWidget *window = nullptr);

// Places the window at (x, y) with size w by h, leaving its stacking order and
// activation alone. Returns 1 on success, 0 without a window.
int setForegroundWindowGeometry(int x, int y, int w, int h, QWidget *window = nullptr);

// Moves the window to (x, y) keeping its size.
void moveForegroundWindow(int x, int y, QWidget *window = nullptr);

// Resizes the window at its current corner; sizes of 100 or less are refused.
void resizeForegroundWindow(int w, int h, QWidget *window = nullptr);

// Full size of the monitor nearest to the cursor; 1920 by 1080 when unknown.
void getCursorMonitorSize(double &w, double &h);

// Edge zone of the cursor over w: bands of 10 pixels on the left and top,
// 9 on the right and bottom; points outside w count towards the nearest edge.
int hitTestEdgeZone(QWidget *w);
int edgeZoneAt(int x, int y, int width, int height);

// Shows on w the resize cursor of the zone under the cursor.
void updateEdgeCursor(QWidget *w);

// Soft grey shadow around w.
void applyDropShadow(QWidget *w, int blurRadius);
