#pragma once

#include <QRect>

class QWidget;

// Window placement and the foreground window: the part of the platform layer
// that needs Qt Widgets, kept apart so that the libraries without widgets can
// use the rest.
namespace Platform {

QRect windowRect(const QWidget *window);
void placeWindow(QWidget *window, const QRect &rect);
// The active top-level window (the one that takes the keyboard), or null.
QWidget *foregroundWindow();
// Ends a left-button press the window system still believes is held (a
// touch that ended without its release): a left-button release is delivered
// at the cursor, which also ends a drag in progress.
void synthesizeLeftButtonUp();

// Whether translucent windows are composited (their transparent pixels show
// what lies behind them). On X11 that needs a compositing manager; a plain X
// server draws them black. Platforms that always composite answer true, the
// offscreen platform false. Tests may fix the answer (-1 gives it back to
// the platform).
bool translucentWindowsComposited();
void overrideTranslucentWindowsComposited(int composited);

// Whether the window system maximises a window that asks for it. On X11
// that is the window manager's work: a plain X server (Xvfb, the way the
// console runs without a display) leaves the window as it was.
bool windowSystemMaximizes();
// Shows the window maximised; where the window system does not maximise, it
// is given its screen's available geometry.
void showMaximized(QWidget *window);
// Shows it normal again; where the window system does not maximise, at the
// geometry it had before it was maximised.
void showNormal(QWidget *window);

} // namespace Platform
