/*
 * Holds the registered main window and four flags in file-local globals behind plain getters and
 * setters, so the window and the shared pieces of this library read the same values; three flags
 * are atomics with default ordering.
 */
#include "mainwindowaccess.h"

#include <QPointer>
#include <QWidget>

#include <atomic>

namespace {
QPointer<QWidget> g_window;
// Read by the preview decoders on their own threads.
std::atomic<bool> g_pointerOperationActive{false};
bool g_moveByTitleArmed = true;
std::atomic<bool> g_helpShown{false};
std::atomic<bool> g_previewLive{false};
} // namespace

namespace MainWindowAccess {

void setWindow(QWidget *window)
{
    g_window = window;
}

QWidget *window()
{
    // The QPointer turns null once the window is destroyed, so callers get null rather than a
    // dangling pointer.
    return g_window.data();
}

bool pointerOperationActive()
{
    return g_pointerOperationActive.load();
}

void setPointerOperationActive(bool active)
{
    g_pointerOperationActive.store(active);
}

bool moveByTitleArmed()
{
    return g_moveByTitleArmed;
}

void setMoveByTitleArmed(bool armed)
{
    g_moveByTitleArmed = armed;
}

bool previewLive()
{
    return g_previewLive.load();
}

void setPreviewLive(bool live)
{
    g_previewLive.store(live);
}

bool helpShown()
{
    return g_helpShown.load();
}

void setHelpShown(bool shown)
{
    g_helpShown.store(shown);
}

} // namespace MainWindowAccess
