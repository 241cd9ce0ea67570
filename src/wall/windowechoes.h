#pragma once

// The device's echoes of window commands that the console did not send
// itself (another console, the device's own panel): they make the wall's
// open windows follow the device. Positions and sizes are in scene units
// (device pixels / 4). Nothing is ever sent back to the device.
//
// A window is found in its wall's window manager by its ID. A wall outside
// 1 to 5, an ID or a layer outside 1 to 288, a wall without manager or an
// ID that no window has changes nothing.

// The window's position becomes (x, y); its size stays.
void applyWindowMoveEcho(int wall, int window, int x, int y);
// Position and size, the drawn size as well.
void applyWindowResizeEcho(int wall, int window, int x, int y, int width, int height);
// The window goes: its ID and layer are freed, the windows above it move
// down one layer, and the view deletes it.
void applyWindowCloseEcho(int wall, int window);
// Every window of the wall goes.
void applyCloseAllEcho(int wall);
// The window moves towards the echoed layer: to the top when the layer is
// the wall's top layer, to the bottom for layer 1, otherwise one layer up
// or down.
void applyWindowLayerEcho(int wall, int window, int layer);
