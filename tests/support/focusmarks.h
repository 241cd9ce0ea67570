#pragma once

// Whether a window shows where the keyboard focus is. A button or check box
// is pictured with the area one pixel beyond it, without the focus and with
// it; the ring is there when the pixels just outside the button changed all
// round (those inside the window). Only the outside counts: a hover or
// pressed colour changes the inside, never the ring.

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QPointer>
#include <QStringList>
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
// and something of it on screen.
inline bool reachable(const QWidget *widget)
{
    return widget->isVisible() && widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus)
           && !widget->visibleRegion().isEmpty();
}

inline QRect areaAround(const QWidget *button)
{
    return QRect(button->mapTo(button->window(), QPoint(0, 0)), button->size()).adjusted(-1, -1, 1, 1);
}

// The button and the pixel beyond each of its edges, as its window shows
// them now.
inline QImage pictureAround(QAbstractButton *button)
{
    QCoreApplication::processEvents();
    return button->window()->grab(areaAround(button)).toImage();
}

// Whether the button is ringed now, against a picture taken without the
// focus.
inline bool ringed(QAbstractButton *button, const QImage &without)
{
    const QImage with = pictureAround(button);
    const QRect area = areaAround(button);
    const QRect window = button->window()->rect();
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

// Whether the button, given the focus as Tab gives it, holds it and rings
// itself. Its window is made the active one first: only there does a widget
// hold the focus.
inline bool marked(QAbstractButton *button)
{
    QWidget *window = button->window();
    if (QApplication::activeWindow() != window)
        QApplication::setActiveWindow(window);
    // Nothing holds the focus for the first picture: a neighbour's ring
    // would otherwise lie where the button's own is drawn.
    if (QWidget *focus = QApplication::focusWidget())
        focus->clearFocus();
    const QImage without = pictureAround(button);
    // What a pressed Tab does: Qt marks the window as steered by keyboard
    // before it moves the focus.
    window->setAttribute(Qt::WA_KeyboardFocusChange);
    button->setFocus(Qt::TabFocusReason);
    return button->hasFocus() && ringed(button, without);
}

// The buttons and check boxes of the window that the keyboard can reach but
// that show no ring when they hold the focus, by name. The focus and the
// active window are given back as they were.
inline QStringList unmarked(QWidget *window)
{
    QPointer<QWidget> active = QApplication::activeWindow();
    QPointer<QWidget> focus = window->focusWidget();
    QStringList found;
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        if (button->window() != window || !reachable(button) || marked(button))
            continue;
        found << (button->hasFocus() ? nameOf(button) : nameOf(button) + QStringLiteral(" (takes no focus)"));
    }
    if (focus)
        focus->setFocus(Qt::OtherFocusReason);
    if (active && active != window)
        QApplication::setActiveWindow(active);
    return found;
}

} // namespace FocusMarks
