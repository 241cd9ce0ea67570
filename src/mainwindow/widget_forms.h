#pragma once

#include "ui_paneljointplans.h"
#include "ui_paneljointplantree.h"
#include "ui_panelgroups.h"
#include "ui_panelmatrixplans.h"
#include "ui_panelmatrixplantree.h"
#include "ui_panelpreviewlist.h"
#include "ui_panelsignals.h"
#include "ui_widget.h"

#include <QList>

class QWidget;

// The main window's form and the panels set up on its pages. A tool box, a
// stacked widget or a scroll area shows every page it is given, and showing
// polishes the page with everything on it and sizes it: the trees' items,
// their fonts and the style sheets of the hidden window, the dearest part of
// building it. So the main form hands its containers empty pages and each
// panel is set up on its page afterwards, nested ones after their page's
// container: the same widgets, names and parents, nothing shown or polished
// before the window's first showing. Names are unique across the forms, so
// `ui->` reaches every widget as the single form did.
struct WidgetForms : Ui::Widget,
                     Ui::PanelSignals,
                     Ui::PanelPreviewList,
                     Ui::PanelMatrixPlans,
                     Ui::PanelMatrixPlanTree,
                     Ui::PanelGroups,
                     Ui::PanelJointPlans,
                     Ui::PanelJointPlanTree {
    void setupUi(QDialog *window)
    {
        Ui::Widget::setupUi(window);
        // Taken while the chain is still the main form's own.
        QWidget *beforePlans = focusableBefore(pageMatrix);
        // A page of a tool box or scroll area sits in a scroll area, which a
        // single form built right before the page's widgets.
        setupPanel(Splicelist, [this] { Ui::PanelSignals::setupUi(Splicelist); });
        setupPanel(Previewlist, [this] { Ui::PanelPreviewList::setupUi(Previewlist); });
        setupPanel(pageMatrix, [this] { Ui::PanelMatrixPlans::setupUi(pageMatrix); }, beforePlans);
        setupPanel(tabMatrixPC, [this] { Ui::PanelMatrixPlanTree::setupUi(tabMatrixPC); });
        setupPanel(tabGroup, [this] { Ui::PanelGroups::setupUi(tabGroup); });
        setupPanel(pageJoint, [this] { Ui::PanelJointPlans::setupUi(pageJoint); },
                   lastFocusableOf(pageMatrix, beforePlans));
        setupPanel(tabJointPC, [this] { Ui::PanelJointPlanTree::setupUi(tabJointPC); });
    }

private:
    // Built on a page that is in the window already, the panel's widgets
    // would come last in the window's Tab order; they take the place they
    // had when the page was built with them: after `before`, by default the
    // scroll area holding the page.
    template <typename Setup>
    static void setupPanel(QWidget *page, Setup setup, QWidget *before = nullptr)
    {
        setup();
        placeInFocusChain(before ? before : focusableHolder(page), {page});
    }

    // The nearest ancestor of `page` in its window that takes focus.
    static QWidget *focusableHolder(QWidget *page);
    // The last widget before `widget` in its window's chain that takes focus.
    static QWidget *focusableBefore(QWidget *widget);
    // The last widget on `page` that takes focus, in the chain from `start`
    // on; `start` when there is none.
    static QWidget *lastFocusableOf(QWidget *page, QWidget *start);

public:
    // Puts the focusable widgets on `pages`, in the order they were built,
    // into the Tab order right after `after`.
    static void placeInFocusChain(QWidget *after, const QList<QWidget *> &pages);
};
