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

} // namespace FocusMarks
