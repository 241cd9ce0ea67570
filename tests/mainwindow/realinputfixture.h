#pragma once

// Real-input tests: the main window as the entry function builds it, shown
// on the xcb platform under the test's own Xvfb (no window manager), and a
// real pointer and keyboard driven through the X server with xdotool. They
// see what a user sees: mouse grabs, modal blocking, drags and the Return
// key go through the X server and Qt's own handling of them.
//
// Run them alone with `ctest -L realinput`.

#include "cdlgauxiliarycontrols.h"
#include "mainwindowfixture.h"
#include "realinput.h"
#include "xvfbdisplay.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDialog>
#include <QDrag>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWindow>
#include <QtTest>

#include <cstdio>

// The test's main: the X server first (one screen of the given size), then
// the application on it, set up as the console's entry function sets up its
// own.
#define LUMARION_REAL_INPUT_MAIN_ON_SCREEN(TestObject, screenWidth, screenHeight)                                \
    int main(int argc, char **argv)                                                                              \
    {                                                                                                            \
        XvfbDisplay display;                                                                                     \
        if (!display.start(screenWidth, screenHeight)) {                                                         \
            std::fprintf(stderr, "FAIL: no X server for the real-input test: %s\n", qPrintable(display.error())); \
            return 1;                                                                                            \
        }                                                                                                        \
        if (!RealInput::available()) {                                                                           \
            std::fprintf(stderr, "FAIL: xdotool is not installed (Debian package xdotool)\n");                   \
            return 1;                                                                                            \
        }                                                                                                        \
        qputenv("QT_QPA_PLATFORM", "xcb");                                                                       \
        qputenv("QT_SCALE_FACTOR", "1");                                                                         \
        QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);                                             \
        QApplication app(argc, argv);                                                                            \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                                 \
        TestObject test;                                                                                         \
        QTEST_SET_MAIN_SOURCE_PATH                                                                               \
        return QTest::qExec(&test, argc, argv);                                                                  \
    }

#define LUMARION_REAL_INPUT_MAIN(TestObject) LUMARION_REAL_INPUT_MAIN_ON_SCREEN(TestObject, 1920, 1080)

namespace RealInputSupport {

inline QPoint globalCentre(const QWidget *widget)
{
    return widget->mapToGlobal(widget->rect().center());
}

// The centre of an item's rectangle in a view's viewport.
inline QPoint globalViewportCentre(const QAbstractItemView *view, const QRect &itemRect)
{
    return view->viewport()->mapToGlobal(itemRect.center());
}

// Shows a top-level window and waits until the X server has mapped and
// exposed it.
inline bool showExposed(QWidget *window)
{
    window->show();
    return QTest::qWaitForWindowExposed(window);
}

// Whether a drag started by `source` is under way.
inline bool dragging(const QObject *source)
{
    return source->findChild<QDrag *>() != nullptr;
}

// What holds the application after a script has failed is let go, so that
// the test reports its failure: a drag that waits for a release its window
// never gets is cancelled, a mouse grab is released, and modal dialogs are
// closed.
inline void rescue()
{
    for (QWindow *window : QGuiApplication::topLevelWindows()) {
        if (window->isVisible())
            QCoreApplication::postEvent(window, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    }
    if (QWidget *grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
    if (auto *modal = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
        modal->reject();
}

// Counts the button presses that reach the widgets of one window.
class PressCounter : public QObject
{
public:
    explicit PressCounter(QWidget *window)
        : m_window(window)
    {
        qApp->installEventFilter(this);
    }
    ~PressCounter() override { qApp->removeEventFilter(this); }
    int presses = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonPress && watched->isWidgetType()
            && static_cast<QWidget *>(watched)->window() == m_window)
            ++presses;
        return false;
    }

private:
    QWidget *m_window;
};

// Where the last pointer move that reached a widget of the application was
// (global coordinates), and where the last drag move did. Moves that queue
// up while the application is busy may reach it as one, and a drag begins
// only on a second move past the start distance: a script waits for the
// first move to arrive before it makes the next. A drop counts only where
// the drop target has seen the drag (it answers the drag's source through
// the X server): a script waits for the drag at its place before it lets go.
class MoveWatch : public QObject
{
public:
    MoveWatch() { qApp->installEventFilter(this); }
    ~MoveWatch() override { qApp->removeEventFilter(this); }
    QPoint last() const { return m_last; }
    QPoint lastDrag() const { return m_lastDrag; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!watched->isWidgetType())
            return false;
        if (event->type() == QEvent::MouseMove)
            m_last = static_cast<QMouseEvent *>(event)->globalPos();
        if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove)
            m_lastDrag = static_cast<QWidget *>(watched)->mapToGlobal(static_cast<QDragMoveEvent *>(event)->pos());
        return false;
    }

private:
    QPoint m_last;
    QPoint m_lastDrag;
};

} // namespace RealInputSupport
