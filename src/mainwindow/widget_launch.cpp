// The tool buttons of the tab pages that save plans, start polling tours and
// open the owned dialogs: what each does before its dialog takes over. Also
// the plan-recall and cell-open entry points other subsystems call, and the
// relays that rebuild the input tree and the matrix cells after a port scan.

#include "widget.h"
#include "widget_forms.h"
#include "widget_ribbon.h"

#include "carrangeview.h"
#include "cbasehost.h"
#include "cdlgcentercontrolsetting.h"
#include "cdlgcommandmonitor.h"
#include "cdlgglobalgroupsetting.h"
#include "cdlginputormessage.h"
#include "cdlgipsetting.h"
#include "cdlgmatrixplanset.h"
#include "cdlgpoll.h"
#include "cdlgpreviewcardsetup.h"
#include "cdlgscreengroupsetting.h"
#include "cdlgscreenwallshowsetting.h"
#include "cdlgsplicecaptionsetting.h"
#include "cdlgsplicesetresolution.h"
#include "cdlgusermanagement.h"
#include "cmainview.h"
#include "cscenematrix.h"
#include "csceneopenwindow.h"
#include "ctreewidgetjointplan.h"
#include "ctreewidgetplan.h"
#include "ctreewidgetsignal.h"
#include "cusableportmgr.h"
#include "linkstate.h"
#include "runtimestate.h"
#include "settings.h"

#include <QPushButton>
#include <QSettings>
#include <QToolBox>

namespace {

constexpr int kJointPlans = 0;
constexpr int kMatrixPlans = 1;
// Lets the device's answer to one query arrive before the next step.
constexpr int kQueryPauseMs = 20;

void showLaunchNotice(QWidget *parent, const QString &title, const QString &text)
{
    CDlgInputOrMessage box(CDlgInputOrMessage::Notice, title, text, QString(), parent);
    box.exec();
}

} // namespace

void Widget::connectLaunchControls()
{
    // The plan save buttons are connected with the form (connectFormControls).
    connect(this, &Widget::si_reloadTreeSignal, this, &Widget::sl_reloadTreeSignal);
    connect(this, &Widget::si_updateMainView, this, &Widget::sl_updateMainView);
}

// ---- dialogs ----

void Widget::on_screenGroupButton_clicked()
{
    m_pDlgScreenGroupSetting->showSettings();
    m_pDlgScreenGroupSetting->show();
}

void Widget::on_wallShowSetting_clicked()
{
    m_pDlgScreenWallShowSetting->show();
}

void Widget::on_centerControlButton_clicked()
{
    CBaseHost *host = CBaseHost::instance();
    // The device answers with its serial port and baud choices, which the
    // gateway hands to the dialog; without a link the dialog opens as it is.
    if (host->link && host->connected)
        host->writeBytes(QByteArrayLiteral("<^Cmd_Port>"));
    m_pDlgCenterControlSetting->retranslateTexts();
    m_pDlgCenterControlSetting->show();
}

void Widget::on_firmwareUpgradeButton_clicked()
{
    m_pDlgPreviewCardSetUp->openSetup(linkPeerType.load());
    m_pDlgPreviewCardSetUp->exec();
}

void Widget::on_ipSettingButton_clicked()
{
    if (!linkConnected.load()) {
        showLaunchNotice(this, tr("Information"),
                   tr("No connection to the host devices, to IP Settings!Please connect host devices."));
        return;
    }
    waitWithEvents(kQueryPauseMs);
    CBaseHost::instance()->SendGetQueryNET();
    waitWithEvents(kQueryPauseMs);
    // The answers reach the dialog through the network-value relays.
    m_pDlgIPSetting->setModal(true);
    m_pDlgIPSetting->show();
}

void Widget::on_globalGroupSetting_clicked()
{
    CDlgGlobalGroupSetting *dialog = globalGroupDialog();
    dialog->setGlobalChecked(g_pRuntimeState->globalGroupUse);
    dialog->applyUserLevel(m_nUserLevel);
    dialog->exec();
}

void Widget::sl_SetJointResolution()
{
    m_pDlgSpliceSetResolution->refreshAll();
    // The dialog's background-picture upload reports its progress here.
    m_pMapSendTimeLabel = ui->label_ShowMapSendTime;
    m_pDlgSpliceSetResolution->show();
}

void Widget::sl_CommandMonitor()
{
    m_pDlgCommandMonitor->exec();
}

void Widget::on_userManagerButton_clicked()
{
    CDlgUserManagement *dialog = userManagementDialog();
    dialog->setCurrentUser(m_strCurrentUserName, m_strCurrentUserType);
    dialog->loadUsers();
    dialog->setModal(true);
    dialog->show();
}

void Widget::on_planSettingButton_clicked()
{
    CDlgMatrixPlanSet *dialog = matrixPlanModeDialog();
    dialog->setPreviewChecked(g_pRuntimeState->planPreviewMode);
    dialog->applyUserLevel(m_nUserLevel);
    dialog->exec();
    // Written whatever the dialog's result: the dialog sets the flag itself.
    auto settings = openSettings();
    settings->setValue(QStringLiteral("MatrixPlan/Mode"), g_pRuntimeState->planPreviewMode);
    settings->sync();
}

// ---- plans and tours ----

void Widget::sl_SaveJointPlan()
{
    if (m_pDlgPoll->isTourRunning()) {
        showLaunchNotice(this, tr("Information"), tr("Splicing plan is under a state of round tour, can't do this!"));
        return;
    }
    if (isCurrentWallEmpty()) {
        showLaunchNotice(this, tr("Warning"), tr("Open window number 0 can't save the patchwork plan, please try again!"));
        return;
    }
    panels->jointTreeWidget->saveJointPlanAs();
}

void Widget::sl_SaveMatrixPlan()
{
    if (m_pDlgPoll->isTourRunning()) {
        showLaunchNotice(this, tr("Information"), tr("Matrix plan is under a state of round tour, can't do this!"));
        return;
    }
    if (panels->planTreeWidget->saveMatrixPlanAs())
        ui->toolBoxMatrix->setCurrentIndex(0);
}

void Widget::on_btnPollJointPlan_clicked()
{
    m_pDlgPoll->setTitle(tr("Splicing Plans"));
    m_pDlgPoll->setPlanKind(kJointPlans);
    m_pDlgPoll->reloadPlans();
    m_pDlgPoll->setModal(true);
    m_pDlgPoll->show();
}

void Widget::on_btnPollMatrixPlan_clicked()
{
    m_pDlgPoll->setTitle(tr("Matrix Plans"));
    m_pDlgPoll->setPlanKind(kMatrixPlans);
    m_pDlgPoll->reloadPlans();
    m_pDlgPoll->setModal(true);
    m_pDlgPoll->show();
}

void Widget::recallMatrixPlan(const QString &planLabel)
{
    panels->planTreeWidget->recallMatrixPlan(planLabel);
}

void Widget::recallJointPlan(const QString &planName, int wall)
{
    panels->jointTreeWidget->recallJointPlan(planName, wall);
}

void Widget::openWindowAtCell(int wall, int input, int column, int row)
{
    // Only an open-window scene has cells to open a window on; a wall shown
    // in direct-connect mode (or no wall at all) opens nothing.
    if (wall < 1 || wall > 5 || m_nWallMode[wall - 1] != 1)
        return;
    panels->JointView->openWindowScene(wall)->openWindowInCell(input, wall, column, row);
}

// ---- port-scan relays ----

void Widget::sl_reloadTreeSignal()
{
    panels->signalTreeWidget->clearInputItems();
    panels->signalTreeWidget->loadInputItems(g_pUsablePortMgr ? g_pUsablePortMgr->m_listInputPorts : QList<int>());
}

void Widget::sl_updateMainView()
{
    CSceneMatrix *scene = panels->mainView->matrixScene();
    if (!scene)
        return;
    scene->clearOutputItems();
    scene->addOutputItems(g_pUsablePortMgr ? g_pUsablePortMgr->m_listOutputPorts : QList<int>());
}

void Widget::on_btnSpliceCaption_clicked()
{
    CDlgSpliceCaptionSetting *dialog = m_pDlgSpliceCaptionSetting;
    dialog->refreshFromDevice();
    dialog->prepareShow();
    dialog->exec();
}
