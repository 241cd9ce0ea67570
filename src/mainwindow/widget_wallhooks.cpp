// What the wall library asks of the main window: it sits below it and
// reaches it through these hooks only.

#include "widget.h"

#include "widget_forms.h"
#include "carrangeview.h"
#include "cdatainputitem.h"
#include "cdlginpropery.h"
#include "cdlgscreengroupsetting.h"
#include "cdlgsplice.h"
#include "cdlgsplicesetresolution.h"
#include "cplanjointmgr.h"
#include "cplanmgr.h"
#include "ctreewidgetjointplan.h"
#include "ctreewidgetsignal.h"
#include "ctreewidgetsignalmgr.h"
#include "cusableportmgr.h"
#include "cvideopreviewitem.h"
#include "cvideopreviewwidget.h"
#include "mainwindowaccess.h"
#include "wallhooks.h"

namespace {

int portOfItem(QTreeWidgetItem *item)
{
    // Zero whenever the signal manager, the item or its record is missing, so callers get 0 both
    // for no input and for an unknown one.
    const CDataInputItem *record = g_pTreeWidgetSignalMgr ? g_pTreeWidgetSignalMgr->dataOfItem(item) : nullptr;
    return record ? record->m_nPort : 0;
}

} // namespace

// Fills the wall library's hooks with lambdas bound to this window and its panels. removeWallHooks
// installs empty ones, and must run before the window or panels go, since the lambdas hold their
// pointers.
void Widget::installWallHooks()
{
    WallHooks::Hooks hooks;
    CArrangeView *view = panels->JointView;
    // The wall view pointer is taken once, at install time.
    hooks.jointView = [view] { return view; };
    hooks.previewFramesSeen = [] { return MainWindowAccess::previewLive(); };
    hooks.setScaleSliderValue = [this](double value) { setScaleSliderValue(value); };
    hooks.userLevel = [this] { return updateUserLevel(); };
    hooks.hasRight = [this](int right) { return hasRight(right); };
    hooks.setWallPressed = [this](bool pressed) { setWallPressed(pressed); };
    // The input tree's current and first input and an input's name, read
    // from the tree and the input-port model.
    hooks.currentInputPort = [this] { return portOfItem(getSignalTreeWidget()->currentItem()); };
    hooks.firstInputPort = [] {
        if (!g_pTreeWidgetSignalMgr)
            return 0;
        const QList<QTreeWidgetItem *> items = g_pTreeWidgetSignalMgr->itemList();
        return items.isEmpty() ? 0 : portOfItem(items.first());
    };
    hooks.inputName = [](int port) {
        QTreeWidgetItem *item = g_pTreeWidgetSignalMgr ? g_pTreeWidgetSignalMgr->itemOfPort(port) : nullptr;
        return item ? item->text(0) : QString();
    };
    hooks.previewCellPorts = [this] {
        QList<int> ports;
        if (CVideoPreviewWidget *panel = getVideoPreviewWidget()) {
            for (const CVideoPreviewItem *cell : panel->items)
                ports.append(cell->inputPort);
        }
        return ports;
    };
    // Without a port manager a two-layer splice is assumed and an eight-layer one is not. With a
    // manager both read its own flags.
    hooks.twoLayerSplice = [] { return !g_pUsablePortMgr || g_pUsablePortMgr->m_bTwoLayerSplice; };
    hooks.eightLayerSplice = [] { return g_pUsablePortMgr && g_pUsablePortMgr->m_bEightLayerSplice; };
    hooks.revealWallView = [this] {
        // When the wall view is hidden, it is shown and hidden again within this call, and the
        // main view ends up shown as before.
        if (panels->JointView->isVisible())
            return;
        panels->mainView->hide();
        panels->JointView->show();
        panels->JointView->hide();
        panels->mainView->show();
    };
    hooks.wallName = [this](int wall) { return getScreenWallName(wall); };
    // The plan of the splice plan tree's current item, kept in memory by the
    // wall's plan manager; walls have none unless a project-side plan
    // operation made one.
    hooks.selectedJointPlan = [this](int wall, JointPlanView &view) {
        QTreeWidgetItem *item = panels->jointTreeWidget->currentItem();
        CPlanJointMgr *mgr = g_pPlanMgr ? g_pPlanMgr->jointPlanMgr(getScreenWallName(wall)) : nullptr;
        const CPlanJoint *plan = item && mgr ? mgr->findPlanAliased(item->text(0)) : nullptr;
        // False when there is no current item, plan manager, wall manager or plan matching the
        // item's text; the view is left untouched then.
        if (!plan)
            return false;
        view.rows = plan->layout.rows;
        view.columns = plan->layout.columns;
        view.zoom = plan->layout.zoom;
        view.margin = plan->layout.margin;
        view.screenWidth = plan->layout.screenWidth;
        view.screenHeight = plan->layout.screenHeight;
        view.windows = plan->windowMgr;
        return true;
    };
    hooks.recallJointPlan = [this](const QString &name, int wall) {
        if (CTreeWidgetJointPlan *tree = getJointTreeWidget())
            tree->recallJointPlan(name, wall);
    };
    hooks.connectWallNames = [this, view] {
        // UniqueConnection lets this hook run repeatedly without duplicating connections. Only
        // four walls' name edits are connected here.
        connect(view, &CArrangeView::si_Change_MainWndLeftScreenLineEdit, this, &Widget::sl_LEdtLeftScreen_Change,
                Qt::UniqueConnection);
        connect(view, &CArrangeView::si_Change_MainWndCenterScreenLineEdit, this,
                &Widget::sl_LEdtCenterScreen_Change, Qt::UniqueConnection);
        connect(view, &CArrangeView::si_Change_MainWndRightScreenLineEdit, this,
                &Widget::sl_LEdtRightScreen_Change, Qt::UniqueConnection);
        connect(view, &CArrangeView::si_Change_MainWndOtherScreenLineEdit, this,
                &Widget::sl_LEdtOtherScreen_Change, Qt::UniqueConnection);
    };
    hooks.wallLayoutApplied = [this](int wall, int rows, int columns, int margin, int width, int height) {
        // The splice and group dialogs and the resolution setter take a 0-based index, but the
        // margin signal takes the wall number. For wall 3, rows go to index 2 and the margin to 3.
        emit m_pDlgSplice->si_setRowColumn(wall - 1, rows, columns);
        emit m_pDlgSplice->si_setScreenMarginPix(wall, margin);
        m_pDlgSpliceSetResolution->setWallResolution(wall - 1, width, height);
        emit m_pDlgScreenGroupSetting->si_setRowColumn(wall - 1, rows, columns);
    };
    hooks.delayMsec = [this](int ms) { delayMsec(ms); };
    hooks.showInputProperty = [](int port) {
        CDlgInPropery dialog(port);
        dialog.exec();
    };
    WallHooks::install(hooks);
}

void Widget::removeWallHooks()
{
    // Empty hooks cut the library's only path into this window.
    WallHooks::install({});
}
