#include "widget_forms.h"

#include <QWidget>

namespace {

bool takesFocusIn(const QWidget *widget, const QWidget *window)
{
    // A combo box's list is a window of its own.
    return widget->focusPolicy() != Qt::NoFocus && widget->window() == window;
}

} // namespace

QWidget *WidgetForms::focusableHolder(QWidget *page)
{
    QWidget *window = page->window();
    for (QWidget *up = page->parentWidget(); up && up != window; up = up->parentWidget()) {
        if (takesFocusIn(up, window))
            return up;
    }
    return nullptr;
}

QWidget *WidgetForms::focusableBefore(QWidget *widget)
{
    QWidget *window = widget->window();
    for (QWidget *w = widget->previousInFocusChain(); w != widget && w != window; w = w->previousInFocusChain()) {
        if (takesFocusIn(w, window))
            return w;
    }
    return nullptr;
}

QWidget *WidgetForms::lastFocusableOf(QWidget *page, QWidget *start)
{
    if (!start)
        return nullptr;
    // Only the order of the widgets that take focus is kept in the chain.
    QWidget *last = start;
    for (QWidget *w = start->nextInFocusChain(); w != start; w = w->nextInFocusChain()) {
        if (!takesFocusIn(w, start->window()))
            continue;
        if (!page->isAncestorOf(w))
            break;
        last = w;
    }
    return last;
}

void WidgetForms::placeInFocusChain(QWidget *after, const QList<QWidget *> &pages)
{
    if (!after)
        return;
    QWidget *previous = after;
    for (QWidget *page : pages) {
        for (QWidget *w : page->findChildren<QWidget *>()) {
            if (!takesFocusIn(w, after->window()))
                continue;
            QWidget::setTabOrder(previous, w);
            previous = w;
        }
    }
}
