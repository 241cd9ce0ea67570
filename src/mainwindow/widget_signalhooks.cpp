// What the input tree and the per-port dialogs ask of the main window and of
// the plan trees, which sit in libraries above them.

#include "widget.h"
#include "ui_widget.h"

#include "cbasedlgrename.h"
#include "cmainview.h"
#include "cplanmgr.h"
#include "cdlgpoll.h"
#include "cscenematrix.h"
#include "ctreewidgetjointplan.h"
#include "ctreewidgetplan.h"
#include "planservices.h"
#include "ctreewidgetsignal.h"
#include "signalservices.h"

#include <QTreeWidgetItem>

void Widget::installSignalHooks()
{
    SignalServices::Hooks hooks;
    hooks.userLevel = [this] { return updateUserLevel(); };
    hooks.hasRight = [this](int right) { return hasRight(right); };
    hooks.deviceDataChanged = [this] { addDeviceDataChanges(1); };
    SignalServices::install(hooks);
    ui->signalTreeWidget->setMatrixScene(ui->mainView->matrixScene());

    CDlgMatrixPlanReName::setLabelSource([] {
        QStringList labels;
        if (g_pPlanMgr) {
            for (const QTreeWidgetItem *item : qAsConst(g_pPlanMgr->matrixPlanItems))
                labels.append(item->text(0));
        }
        return labels;
    });
    CTreeWidgetJointPlan *jointTree = ui->jointTreeWidget;
    CDlgJointPlanReName::setLabelSource([jointTree] { return jointTree->planNames(); });

    PlanServices::Hooks planHooks;
    planHooks.planTree = [this] { return getPlanTreeWidget(); };
    planHooks.jointTree = [this] { return getJointTreeWidget(); };
    planHooks.dlgPoll = [this] { return m_pDlgPoll; };
    planHooks.repaintMatrixScene = [this] {
        if (CSceneMatrix *scene = ui->mainView->matrixScene())
            scene->update();
    };
    planHooks.recallMatrixPlan = [this](const QString &label) { recallMatrixPlan(label); };
    planHooks.recallJointPlan = [this](const QString &label, int wall) { recallJointPlan(label, wall); };
    PlanServices::install(planHooks);
}

void Widget::removeSignalHooks()
{
    SignalServices::install({});
    CDlgMatrixPlanReName::setLabelSource(nullptr);
    CDlgJointPlanReName::setLabelSource(nullptr);
    PlanServices::install({});
}
