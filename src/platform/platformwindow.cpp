#include "platformwindow.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QWidget>

#ifdef LUMARION_HAVE_X11EXTRAS
#include <QX11Info>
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
    QMouseEvent *release = new QMouseEvent(QEvent::MouseButtonRelease, target->mapFromGlobal(global),
                                           global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::postEvent(target, release);
}

namespace {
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
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

void overrideTranslucentWindowsComposited(int composited)
{
    g_compositedOverride = composited < 0 ? -1 : (composited ? 1 : 0);
}

} // namespace Platform
