#pragma once

#include "ui_paneljointplans.h"
#include "ui_paneljointplantree.h"
#include "ui_panelgroups.h"
#include "ui_panelmatrixplans.h"
#include "ui_panelmatrixplantree.h"
#include "ui_panelpreviewlist.h"
#include "ui_panelsignals.h"
#include "ui_panelviews.h"
#include "ui_widget.h"

#include <QList>

class QWidget;

// The main window's panels that hold the project's data: the input, plan,
// group and splicing-plan trees and the matrix and wall views. The save, the
// plan manager and the device's replies work on them before any login, so
// they are set up with the window, each on a page of its own: children of
// the window until the main form takes the pages into its tool boxes and
// scroll area (WidgetForms). Nothing of them is shown, polished or sized
// before.
struct WidgetPanels : Ui::PanelSignals,
                      Ui::PanelMatrixPlanTree,
                      Ui::PanelGroups,
                      Ui::PanelJointPlanTree,
                      Ui::PanelViews {
    // The pages, named by their forms.
    QWidget *Splicelist = nullptr;
    QWidget *tabMatrixPC = nullptr;
    QWidget *tabGroup = nullptr;
    QWidget *tabJointPC = nullptr;
    QWidget *scrollAreaWidgetContents = nullptr;

    void setupOn(QWidget *window)
    {
        Splicelist = newPage(window);
        Ui::PanelSignals::setupUi(Splicelist);
        tabMatrixPC = newPage(window);
        Ui::PanelMatrixPlanTree::setupUi(tabMatrixPC);
        tabGroup = newPage(window);
        Ui::PanelGroups::setupUi(tabGroup);
        tabJointPC = newPage(window);
        Ui::PanelJointPlanTree::setupUi(tabJointPC);
        scrollAreaWidgetContents = newPage(window);
        Ui::PanelViews::setupUi(scrollAreaWidgetContents);
    }

private:
    static QWidget *newPage(QWidget *window);
};

// The rest of the main window's form, which nothing shows before a login:
// the title bar, the tab bar, the tool boxes, the scroll areas and the plan
// pages, with the panels set up on its pages. The window builds it when it
// is first shown or one of its widgets is first touched (LazyForm), and it
// takes the data panels' pages where the single form had them.
//
// A tool box, a stacked widget or a scroll area shows every page it is
// given, and showing polishes the page with everything on it and sizes it.
// So the main form hands its containers empty pages and each panel is set
// up on its page afterwards, nested ones after their page's container: the
// same widgets, names and parents as one form. Names are unique across the
// forms, so `ui->` reaches every widget as the single form did.
struct WidgetForms : Ui::Widget, Ui::PanelPreviewList, Ui::PanelMatrixPlans, Ui::PanelJointPlans {
    // The preview list's page, second in the input tool box.
    QWidget *Previewlist = nullptr;

    void setupUi(QDialog *window, const WidgetPanels &panels);

private:
    // Built on a page that is in the window already, the panel's widgets
    // would come last in the window's Tab order (the data panels' come
    // first: they were built before the form); they take the place they had
    // when the page was built with them: after `before`, by default the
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
