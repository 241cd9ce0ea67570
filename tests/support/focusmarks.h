#pragma once

// Whether a window shows where the keyboard focus is. A button, check box,
// combo box, slider or tab bar is pictured with the area one pixel beyond
// it, without the focus and with it; the ring is there when the pixels just
// outside it changed all round (those inside the window). Only the outside
// counts: a hover or pressed colour changes the inside, never the ring. A
// list, tree, table or wall view carries its ring on its own edge, which is
// looked at instead.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QApplication>
#include <QComboBox>
#include <QGraphicsView>
#include <QImage>
#include <QPointer>
#include <QStringList>
#include <QTabBar>
#include <QTest>
#include <QWidget>

namespace FocusMarks {

// Object names from the window down; a widget without one is named by its
// class.
inline QString nameOf(const QWidget *widget)
{
    QStringList parts;
    for (const QWidget *w = widget; w && !w->isWindow(); w = w->parentWidget())
        parts.prepend(w->objectName().isEmpty() ? QLatin1String(w->metaObject()->className()) : w->objectName());
    return parts.join(QLatin1Char('/'));
}

// Focusable as Tab would find it: shown, enabled, in the window's chain,
// and something of it on screen (of a view, through the viewport that
// covers it).
inline bool reachable(const QWidget *widget)
{
    QRegion shown = widget->visibleRegion();
    if (const auto *view = qobject_cast<const QAbstractScrollArea *>(widget))
        shown += view->viewport()->visibleRegion().translated(view->viewport()->pos());
    return widget->isVisible() && widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus) && !shown.isEmpty();
}

// The views, ringed on their own edge (a combo box's open list excepted).
inline bool ringedInside(const QWidget *widget)
{
    return (qobject_cast<const QAbstractItemView *>(widget) || qobject_cast<const QGraphicsView *>(widget))
           && widget->window()->windowType() != Qt::Popup;
}

// The kinds of widget that ring themselves.
inline bool takesRing(const QWidget *widget)
{
    return qobject_cast<const QAbstractButton *>(widget) || qobject_cast<const QComboBox *>(widget)
           || qobject_cast<const QAbstractSlider *>(widget) || qobject_cast<const QTabBar *>(widget)
           || ringedInside(widget);
}

// Where the ring of the widget lies, in its window: the pixel beyond each
// of its edges, or for a view its own edge.
inline QRect areaAround(const QWidget *widget)
{
    const QRect shown(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size());
    return ringedInside(widget) ? shown : shown.adjusted(-1, -1, 1, 1);
}

// The widget and where its ring lies, as its window shows them now.
inline QImage pictureAround(QWidget *widget)
{
    QCoreApplication::processEvents();
    return widget->window()->grab(areaAround(widget)).toImage();
}

// Whether the widget is ringed now, against a picture taken without the
// focus.
inline bool ringed(QWidget *widget, const QImage &without)
{
    const QImage with = pictureAround(widget);
    const QRect area = areaAround(widget);
    const QRect window = widget->window()->rect();
    int places = 0;
    int changed = 0;
    const auto look = [&](int x, int y) {
        if (!window.contains(area.topLeft() + QPoint(x, y)) || x >= with.width() || y >= with.height()
            || x >= without.width() || y >= without.height())
            return;
        ++places;
        changed += with.pixel(x, y) != without.pixel(x, y) ? 1 : 0;
    };
    for (int x = 1; x < area.width() - 1; ++x) {
        look(x, 0);
        look(x, area.height() - 1);
    }
    for (int y = 1; y < area.height() - 1; ++y) {
        look(0, y);
        look(area.width() - 1, y);
    }
    return places > 0 && changed >= places * 9 / 10;
}

// Whether the widget, given the focus as Tab gives it, holds it and rings
// itself. Its window is made the active one first: only there does a widget
// hold the focus.
inline bool marked(QWidget *widget)
{
    QWidget *window = widget->window();
    if (QApplication::activeWindow() != window)
        QApplication::setActiveWindow(window);
    // Nothing holds the focus for the first picture: a neighbour's ring
    // would otherwise lie where the widget's own is drawn.
    if (QWidget *focus = QApplication::focusWidget())
        focus->clearFocus();
    const QImage without = pictureAround(widget);
    // What a pressed Tab does: Qt marks the window as steered by keyboard
    // before it moves the focus.
    window->setAttribute(Qt::WA_KeyboardFocusChange);
    widget->setFocus(Qt::TabFocusReason);
    return widget->hasFocus() && ringed(widget, without);
}

// The widgets of the window that ring themselves (takesRing) and that the
// keyboard can reach, but that show no ring when they hold the focus, by
// name. The focus and the active window are given back as they were.
inline QStringList unmarked(QWidget *window)
{
    QPointer<QWidget> active = QApplication::activeWindow();
    QPointer<QWidget> focus = window->focusWidget();
    QStringList found;
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (!takesRing(widget) || widget->window() != window || !reachable(widget) || marked(widget))
            continue;
        found << (widget->hasFocus() ? nameOf(widget) : nameOf(widget) + QStringLiteral(" (takes no focus)"));
    }
    if (focus)
        focus->setFocus(Qt::OtherFocusReason);
    if (active && active != window)
        QApplication::setActiveWindow(active);
    return found;
}

// The widget a Tab stop at `widget` is, as the user sees it: the nearest
// of it and its parents that takes the focus by Tab, through focus proxies
// (a scroll area's viewport is the scroll area); null for none.
inline QWidget *stopOf(QWidget *widget)
{
    for (QWidget *w = widget; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
        QWidget *stop = w;
        while (stop->focusProxy())
            stop = stop->focusProxy();
        if (stop->focusPolicy() & Qt::TabFocus)
            return stop;
    }
    return nullptr;
}

// Whether the user can see a stop: a point of its window, within all the
// stop's parents, that shows the stop itself rather than a widget laid over
// it or another stop that it holds. (A scroll area whose page is covered by
// the trees and buttons on it shows nothing of its own when it holds the
// focus.)
inline bool onScreen(QWidget *widget)
{
    QWidget *window = widget->window();
    if (!widget->isVisible())
        return false;
    QRect area(widget->mapTo(window, QPoint(0, 0)), widget->size());
    for (QWidget *p = widget->parentWidget(); p && p != window; p = p->parentWidget())
        area &= QRect(p->mapTo(window, QPoint(0, 0)), p->size());
    area &= window->rect();
    if (area.width() < 2 || area.height() < 2)
        return false;
    constexpr int steps = 16;
    for (int i = 0; i <= steps; ++i) {
        for (int j = 0; j <= steps; ++j) {
            const QPoint at(area.left() + (area.width() - 1) * i / steps, area.top() + (area.height() - 1) * j / steps);
            if (QWidget *shown = window->childAt(at); shown && stopOf(shown) == widget)
                return true;
        }
    }
    return false;
}

// Where the focus goes as `key` (Tab, or Qt::Key_Backtab for Shift+Tab) is
// pressed again and again in the active window, from where the focus is:
// each widget as it takes the focus, until one comes a second time.
// `closed` tells whether that one is the first (the walk went round) rather
// than a widget that keeps the focus or a smaller round that leaves the
// first one out. `unseen` names the stops the user cannot tell: nothing of
// them on screen (onScreen), or nothing around them that changed as they
// took the focus (no ring, no cursor, no marked item).
struct TabWalk
{
    QList<QPointer<QWidget>> stops;
    QStringList names;
    QStringList unseen;
    bool closed = false;
};

inline TabWalk walkTabs(QWidget *window, Qt::Key key = Qt::Key_Tab, int limit = 400)
{
    TabWalk walk;
    for (int press = 0; press < limit; ++press) {
        QCoreApplication::processEvents();
        const QImage before = window->grab().toImage();
        QWidget *from = QApplication::focusWidget();
        QTest::keyClick(from ? from : window, key);
        QWidget *focus = QApplication::focusWidget();
        if (!focus || focus->window() != window)
            break;
        if (walk.stops.contains(focus)) {
            walk.closed = walk.stops.first() == focus;
            if (!walk.closed)
                walk.names << nameOf(focus) + QStringLiteral(" again");
            break;
        }
        walk.stops << focus;
        walk.names << nameOf(focus);
        QCoreApplication::processEvents();
        const QRect area = areaAround(focus) & window->rect();
        const QString where = QStringLiteral("%1 (stop %2, %3 %4x%5 at %6,%7")
                                  .arg(nameOf(focus))
                                  .arg(press + 1)
                                  .arg(QLatin1String(focus->metaObject()->className()))
                                  .arg(focus->width())
                                  .arg(focus->height())
                                  .arg(focus->mapTo(window, QPoint(0, 0)).x())
                                  .arg(focus->mapTo(window, QPoint(0, 0)).y());
        if (!onScreen(focus))
            walk.unseen << where + QStringLiteral(", nothing of it on screen)");
        else if (window->grab(area).toImage() == before.copy(area))
            walk.unseen << where + QStringLiteral(", shows no focus)");
    }
    return walk;
}

} // namespace FocusMarks
