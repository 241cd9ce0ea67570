/*
 * Handles window placement, input and compositing checks through Qt, with X11 queries when built
 * with the X11 extras. showMaximized and showNormal work as a pair. When no window manager
 * maximises windows, the first gives the window the screen's available area and stores its old
 * geometry in a dynamic property, and the second restores it. overrideTranslucentWindowsComposited
 * can force the compositing answer either way, and it wins over every platform check.
 */
#include "platformwindow.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QScreen>
#include <QWidget>

#ifdef LUMARION_HAVE_X11EXTRAS
#include <QX11Info>
#include <xcb/xcb.h>

#include <cstdlib>
#endif

namespace Platform {

QRect windowRect(const QWidget *window)
{
    return window ? window->frameGeometry() : QRect();
}

void placeWindow(QWidget *window, const QRect &rect)
{
    if (window)
        window->setGeometry(rect);
}

QWidget *foregroundWindow()
{
    // A core or GUI-only application has no widgets, so there is no active window to return.
    return qobject_cast<QApplication *>(QCoreApplication::instance()) ? QApplication::activeWindow()
                                                                       : nullptr;
}

void synthesizeLeftButtonUp()
{
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return;
    const QPoint global = QCursor::pos();
    QWidget *target = QWidget::mouseGrabber();
    if (!target)
        target = QApplication::widgetAt(global);
    if (!target)
        return;
    // No button stays held after the release. The event queue takes ownership of the posted event
    // and delivers it later, not during this call.
    QMouseEvent *release = new QMouseEvent(QEvent::MouseButtonRelease, target->mapFromGlobal(global),
                                           global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::postEvent(target, release);
}

namespace {
// -1 means no override; 0 and 1 force the answer.
int g_compositedOverride = -1;
} // namespace

bool translucentWindowsComposited()
{
    if (g_compositedOverride >= 0)
        return g_compositedOverride != 0;
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("xcb")) {
#ifdef LUMARION_HAVE_X11EXTRAS
        return QX11Info::isCompositingManagerRunning();
#else
        return false;
#endif
    }
    // Offscreen and minimal platforms give false; every other platform apart from X11 is taken as
    // composited.
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

void overrideTranslucentWindowsComposited(int composited)
{
    // Any negative value clears the override, and any non-zero value forces true.
    g_compositedOverride = composited < 0 ? -1 : (composited ? 1 : 0);
}

namespace {

#ifdef LUMARION_HAVE_X11EXTRAS
// A window manager that follows the freedesktop conventions (every one that
// maximises windows on request) names its check window on the root window.
bool x11WindowManagerRunning()
{
    xcb_connection_t *connection = QX11Info::connection();
    if (!connection)
        return false;
    static const char name[] = "_NET_SUPPORTING_WM_CHECK";
    xcb_intern_atom_reply_t *atom
        = xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 1, sizeof(name) - 1, name), nullptr);
    if (!atom)
        return false;
    const xcb_atom_t check = atom->atom;
    std::free(atom);
    if (check == XCB_ATOM_NONE)
        return false;
    xcb_get_property_reply_t *property = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, QX11Info::appRootWindow(), check, XCB_ATOM_WINDOW, 0, 1),
        nullptr);
    if (!property)
        return false;
    // The property must hold a window id, which is one 32-bit value of at least four bytes.
    const bool named = property->type == XCB_ATOM_WINDOW && xcb_get_property_value_length(property) >= 4;
    std::free(property);
    return named;
}
#endif

// Where a window stood before it was given the screen's area.
const char kNormalGeometry[] = "lumarionNormalGeometry";

QScreen *screenOf(const QWidget *window)
{
    QScreen *screen = window->screen();
    return screen ? screen : QGuiApplication::primaryScreen();
}

} // namespace

bool windowSystemMaximizes()
{
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
#ifdef LUMARION_HAVE_X11EXTRAS
        return x11WindowManagerRunning();
#else
        return false;
#endif
    }
    return true;
}

void showMaximized(QWidget *window)
{
    if (!window)
        return;
    if (windowSystemMaximizes()) {
        window->showMaximized();
        return;
    }
    // An explicit geometry takes a window out of the maximised state, so the
    // area comes first and the state after it; the window's own geometry is
    // kept for showNormal, as a window manager keeps it.
    if (!window->isMaximized() && !window->isFullScreen())
        window->setProperty(kNormalGeometry, window->geometry());
    if (QScreen *screen = screenOf(window))
        window->setGeometry(screen->availableGeometry());
    window->showMaximized();
}

void showNormal(QWidget *window)
{
    if (!window)
        return;
    window->showNormal();
    if (windowSystemMaximizes())
        return;
    const QRect normal = window->property(kNormalGeometry).toRect();
    // When nothing was stored, for example for a window never maximised this way, the geometry
    // showNormal gave is kept.
    if (normal.isValid())
        window->setGeometry(normal);
}

} // namespace Platform
