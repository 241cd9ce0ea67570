#include "widget_forms.h"

#include <QCoreApplication>
#include <QScrollArea>
#include <QToolBox>
#include <QWidget>

namespace {

bool takesFocusIn(const QWidget *widget, const QWidget *window)
{
    // A combo box's list is a window of its own.
    return widget->focusPolicy() != Qt::NoFocus && widget->window() == window;
}

// A scroll area whose page its trees and views cover takes the focus by Tab
// all the same: a stop before them that shows nothing. The trees, views and
// buttons on the page are the stops. (A tool box puts each page in a scroll
// area of its own.) Taken out once the pages hold their place in the chain:
// Qt orders no widget after one that takes no focus.
void passOverPageFrames(QToolBox *box)
{
    for (QScrollArea *frame : box->findChildren<QScrollArea *>(QString(), Qt::FindDirectChildrenOnly))
        frame->setFocusPolicy(Qt::NoFocus);
}

} // namespace

QWidget *WidgetPanels::newPage(QWidget *window)
{
    // Not in any layout, and not hidden: the form's containers show their
    // pages, and the window is never shown before its form is built. Sized
    // as an empty page: a tool box sizes a page it is given to the page's
    // size hint unless the page was sized before, and the single form's
    // pages were empty then.
    auto *page = new QWidget(window);
    page->resize(page->sizeHint());
    return page;
}

void WidgetForms::setupUi(QDialog *window, const WidgetPanels &panels)
{
    Ui::Widget::setupUi(window);
    // Taken while the chain is still the main form's own.
    QWidget *beforeSignals = focusableBefore(toolBoxSignalPaging);
    QWidget *beforePlans = focusableBefore(pageMatrix);

    // The tool box's pages in the single form's order; the list's panel
    // once its page is in the box. Its texts are the ones the single form
    // gave them.
    toolBoxSignalPaging->addItem(panels.Splicelist, QCoreApplication::translate("Widget", "DeviceList"));
    Previewlist = new QWidget();
    toolBoxSignalPaging->addItem(Previewlist, QCoreApplication::translate("Widget", "Preview"));
    toolBoxSignalPaging->setCurrentIndex(0);
    Ui::PanelPreviewList::setupUi(Previewlist);
    placeInFocusChain(beforeSignals, {toolBoxSignalPaging});

    scrollAreaView->setWidget(panels.scrollAreaWidgetContents);
    placeInFocusChain(scrollAreaView, {panels.scrollAreaWidgetContents});

    setupPanel(
        pageMatrix,
        [this, &panels] {
            Ui::PanelMatrixPlans::setupUi(pageMatrix);
            toolBoxMatrix->addItem(panels.tabMatrixPC, QCoreApplication::translate("PanelMatrixPlans", "tabMatrixPC"));
            toolBoxMatrix->addItem(panels.tabGroup, QCoreApplication::translate("PanelMatrixPlans", "tabGroup"));
            toolBoxMatrix->setCurrentIndex(0);
        },
        beforePlans);
    setupPanel(
        pageJoint,
        [this, &panels] {
            Ui::PanelJointPlans::setupUi(pageJoint);
            toolBoxJoint->addItem(panels.tabJointPC, QCoreApplication::translate("PanelJointPlans", "tabJointPC"));
            toolBoxJoint->setCurrentIndex(0);
        },
        lastFocusableOf(pageMatrix, beforePlans));
    for (QToolBox *box : {toolBoxSignalPaging, toolBoxMatrix, toolBoxJoint})
        passOverPageFrames(box);
    scrollAreaView->setFocusPolicy(Qt::NoFocus);
}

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
