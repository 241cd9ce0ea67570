#pragma once

class QWidget;

// The main window is built in a library above this one. The shared pieces
// that act on it (the title bar frame, the touch drag assist) reach it here:
// the entry function registers the window right after building it, and the
// window keeps its two pointer flags in this place so that both sides read
// the same values.
namespace MainWindowAccess {

void setWindow(QWidget *window);
// Null until registered and after the window is destroyed.
QWidget *window();

// Set while a title-bar press, a touch drag assist, a refresh or a user
// change is under way; the periodic splice-view refresh skips its work then,
// and the preview shows no frame (the decoders read it: atomic).
bool pointerOperationActive();
void setPointerOperationActive(bool active);

// True from start-up; the minimise and restore buttons clear it and every
// press on the title bar sets it again. While set, title-bar moves move the
// main window.
bool moveByTitleArmed();
void setMoveByTitleArmed(bool armed);

// Set by a preview decoder on every frame that passes its gates and cleared
// when a decode loop ends; the preview watchdog and the splice-view refresh
// read it. Atomic: the decoders write it from their own threads.
bool previewLive();
void setPreviewLive(bool live);

// Set while the help navigator is shown. The preview's decoders read it
// from their own threads, so it is atomic.
bool helpShown();
void setHelpShown(bool shown);

} // namespace MainWindowAccess
