// What the input tree and the per-port dialogs ask of the main window and of
// the plan trees, which sit in libraries above them.

#include "widget.h"
#include "widget_forms.h"

#include "cbasedlgrename.h"
#include "cbasehost.h"
#include "cdatamatrixoutput.h"
#include "cdatamatrixoutputmgr.h"
#include "cdlgaddcamera.h"
#include "cdlgedidwindws_in.h"
#include "cdlggraphicaltestmode.h"
#include "cdlghdbasetsetting.h"
#include "cdlghdmisetting.h"
#include "cdlginputsignalcharinfo.h"
#include "cdlgipcardsettings.h"
#include "cdlgsignaltailor.h"
#include "cmainview.h"
#include "cplanmgr.h"
#include "cdlgpoll.h"
#include "cscenematrix.h"
#include "ctreewidgetjointplan.h"
#include "ctreewidgetplan.h"
#include "planservices.h"
#include "ctreewidgetsignal.h"
#include "cvideopreviewwidget.h"
#include "signalservices.h"

#include <QTreeWidgetItem>

namespace {

// What the EDID dialog offers as copy sources: every matrix output, in cell
// order, by port and name.
QList<QPair<int, QString>> matrixOutputNames()
{
    QList<QPair<int, QString>> outputs;
    if (!g_pDataMatrixOutputMgr)
        return outputs;
    // Cells whose data lookup gives null are skipped, so the list can be shorter than the
    // manager's cell list. It is empty when no output manager exists yet.
    for (CItemMatrix *cell : g_pDataMatrixOutputMgr->itemList()) {
        if (const CDataMatrixOutput *data = g_pDataMatrixOutputMgr->dataOfItem(cell))
            outputs.append({data->m_nPortOut, data->m_strName});
    }
    return outputs;
}

} // namespace

// Gives the input library its callbacks into this window, the two rename dialogs their label
// sources and the plan library its hooks. It then relays the window's port reports and wires the
// input tree's requests to their dialogs. removeSignalHooks undoes the first three.
void Widget::installSignalHooks()
{
    SignalServices::Hooks hooks;
    hooks.userLevel = [this] { return updateUserLevel(); };
    hooks.hasRight = [this](int right) { return hasRight(right); };
    // Each change the input library reports counts as one device data change. save_project commits
    // the count through commitDeviceDataChanges before it writes the project.
    hooks.deviceDataChanged = [this] { addDeviceDataChanges(1); };
    SignalServices::install(hooks);
    panels->signalTreeWidget->setMatrixScene(panels->mainView->matrixScene());

    // The labels are read from the plan manager's item list at each call, so a rename sees the
    // current plans. The list is empty while no plan manager exists.
    CDlgMatrixPlanReName::setLabelSource([] {
        QStringList labels;
        if (g_pPlanMgr) {
            for (const QTreeWidgetItem *item : qAsConst(g_pPlanMgr->matrixPlanItems))
                labels.append(item->text(0));
        }
        return labels;
    });
    CTreeWidgetJointPlan *jointTree = panels->jointTreeWidget;
    // The joint tree pointer is fixed now, while the plan hooks below fetch their trees through
    // getters at each call.
    CDlgJointPlanReName::setLabelSource([jointTree] { return jointTree->planNames(); });

    PlanServices::Hooks planHooks;
    planHooks.planTree = [this] { return getPlanTreeWidget(); };
    planHooks.jointTree = [this] { return getJointTreeWidget(); };
    planHooks.dlgPoll = [this] { return m_pDlgPoll; };
    planHooks.repaintMatrixScene = [this] {
        // Without a matrix scene the repaint request does nothing.
        if (CSceneMatrix *scene = panels->mainView->matrixScene())
            scene->update();
    };
    planHooks.recallMatrixPlan = [this](const QString &label) { recallMatrixPlan(label); };
    planHooks.recallJointPlan = [this](const QString &label, int wall) { recallJointPlan(label, wall); };
    planHooks.deviceCopyRunning = [this] { return deviceCopyRunning(); };
    PlanServices::install(planHooks);

    // Reports of the reply thread, passed on to the dialogs and menus below.
    CPortReports *reports = SignalServices::portReports();
    // Each connection is signal to signal: emitting the window's signal re-emits the reports
    // object's signal, which the dialogs and menus listen to.
    connect(this, &Widget::si_updatePortVolumnVal, reports, &CPortReports::si_updatePortVolumnVal);
    connect(this, &Widget::si_updateInputmodel, reports, &CPortReports::si_updateInputmodel);
    connect(this, &Widget::si_updateColorSpace, reports, &CPortReports::si_updateColorSpace);

    // Lambda connections cannot be made unique, so each extra call of this method adds a second
    // set and every request would open its dialog twice.
    connectInputTreeDialogs();
}

void Widget::connectInputTreeDialogs()
{
    CTreeWidgetSignal *tree = panels->signalTreeWidget;
    connect(tree, &CTreeWidgetSignal::si_ReName, m_pVideoPreviewWidget, &CVideoPreviewWidget::si_ReName);
    // Each dialog below lives on the stack and exec blocks until it closes. This one alone takes
    // the tree, not the window, as its parent.
    connect(tree, &CTreeWidgetSignal::si_openStationMark, this, [tree](int port, const QString &label) {
        CDlgInputSignalCharInfo dialog(tree, port);
        dialog.setStationTitle(label, port);
        dialog.exec();
    });
    connect(tree, &CTreeWidgetSignal::si_openSignalTailor, this, [this](int port) {
        CDlgSignalTailor dialog(this, port);
        dialog.exec();
    });
    connect(tree, &CTreeWidgetSignal::si_openTestMode, this, [this](int port) {
        CDlgGraphicalTestMode dialog(this);
        dialog.setPort(port, 1);
        dialog.exec();
    });
    connect(tree, &CTreeWidgetSignal::si_openInputEdid, this, [this](const QString &portText) {
        CDlgEDIDWindws_In dialog(this);
        // The copy sources are rebuilt at each opening, so outputs added or renamed since the last
        // one show up.
        dialog.addSourcePorts(matrixOutputNames(), CBaseHost::instance()->portEntries);
        dialog.m_strPort = portText;
        dialog.exec();
    });
    connect(tree, &CTreeWidgetSignal::si_openIpCardSetting, this, [this](int port) {
        // Unlike the others, this is a long-lived member dialog shown without blocking. Each
        // request points the same dialog at the new port and refreshes its controls.
        m_pDlgIPCardSettings->show();
        m_pDlgIPCardSettings->setInputPort(port);
        m_pDlgIPCardSettings->updatePortControls();
        m_pDlgIPCardSettings->retranslate();
    });
    connect(tree, &CTreeWidgetSignal::si_applyHdmiAudio, this, [this](int port, const QString &label, bool digital) {
        // No dialog is shown here: one is built only to apply the chosen audio type to the port,
        // then destroyed when the lambda returns.
        CDlgHDMISetting dialog(this);
        dialog.setPort(port);
        dialog.setPortName(label);
        dialog.loadAudioType();
        dialog.setAudioType(digital);
        dialog.apply();
    });
    connect(tree, &CTreeWidgetSignal::si_openHdbaset, this, [this](int port, const QString &label) {
        CDlgHDBasetSetting dialog(this);
        dialog.setPort(port);
        dialog.setDirection(0);
        dialog.setPortName(label);
        dialog.loadInputType();
        dialog.exec();
    });
    connect(tree, &CTreeWidgetSignal::si_addCamera, this, [this](QTreeWidgetItem *target) {
        CDlgAddCamera dialog(target, this);
        dialog.exec();
    });
}

void Widget::removeSignalHooks()
{
    // The connections made by installSignalHooks stay; only the hooks and label sources are
    // emptied.
    SignalServices::install({});
    CDlgMatrixPlanReName::setLabelSource(nullptr);
    CDlgJointPlanReName::setLabelSource(nullptr);
    PlanServices::install({});
}
