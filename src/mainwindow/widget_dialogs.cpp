// The dialogs and managers the main window owns, created once in a fixed
// order: the gateway and the reply decoding find some of them through the
// main window, and the communication dialog must exist before anything can
// connect.

#include "widget.h"
#include "widget_forms.h"
#include "widget_ribbon.h"

#include "cbasehost.h"
#include "cdatahelpdocumentnavigation.h"
#include "cdlgauxiliarycontrols.h"
#include "cdlgadditemandedit.h"
#include "cdlgcentercontrolsetting.h"
#include "cdlgchannel.h"
#include "cdlgcommandmonitor.h"
#include "cdlgcommunicate.h"
#include "cdlgglobalgroupsetting.h"
#include "cdlggraphicaltestmode.h"
#include "cdlginputpwd.h"
#include "cdlginputsignalset.h"
#include "cdlgipcardsetting.h"
#include "cdlgipcardsettings.h"
#include "cdlgipsetting.h"
#include "ipsourceeditor.h"
#include "cdlgmatrixplanset.h"
#include "cdlgmatrixsetting.h"
#include "cdlgnosignaloutput.h"
#include "cdlgpoll.h"
#include "cdlgpreviewcardsetup.h"
#include "cdlgprogrammable.h"
#include "cdlgscreengroupsetting.h"
#include "cdlgscreenwallshowsetting.h"
#include "cdlgsplice.h"
#include "cdlgsplicecaptionsetting.h"
#include "cdlgsplicesetresolution.h"
#include "cdlgusermanagement.h"
#include "carrangeview.h"
#include "cdatainputitem.h"
#include "csceneopenwindow.h"
#include "ctreewidgetsignalmgr.h"
#include "cusableportmgr.h"
#include "cuserstore.h"
#include "runtimestate.h"
#include "settings.h"
#include "userupdateinflogmanager.h"

#include <QLineEdit>
#include <QSettings>
#include <QTextCodec>

void Widget::initDialogs()
{
    m_pUpdateLog = new UserUpdateInfLogManager(this);
    m_pDlgCommunicate = new CDlgCommunicate(this, FormTiming::OnFirstUse);
    m_pDlgSplice = new CDlgSplice(this, FormTiming::OnFirstUse);
    // It follows the device's map and grids while hidden; its widgets wait
    // for its first showing.
    m_pDlgScreenGroupSetting = new CDlgScreenGroupSetting(this, FormTiming::OnFirstUse);
    m_pDlgScreenWallShowSetting = new CDlgScreenWallShowSetting(this, FormTiming::OnFirstUse);
    // Its wall buttons carry the names the user gave the walls here.
    m_pDlgScreenWallShowSetting->setWallNameSource([this](int wall) { return getScreenWallName(wall); });
    CBaseHost::instance()->screenGroupDialog = m_pDlgScreenGroupSetting;
    // The screen-group dialog sits below this window: it reaches the user,
    // the walls and the port registry through these.
    CDlgScreenGroupSetting::Hooks groupHooks;
    groupHooks.userLevel = [this] { return updateUserLevel(); };
    groupHooks.hasRight = [this](int right) { return hasRight(right); };
    groupHooks.wallName = [this](int wall) { return getScreenWallName(wall); };
    groupHooks.spliceOutputPorts = [] {
        return g_pUsablePortMgr ? g_pUsablePortMgr->m_listSpliceOutputPorts : QList<int>();
    };
    groupHooks.selectScreenWall = [this](int index) { selectScreenWall(index); };
    groupHooks.applyWallZoom = [this] { applyJointViewZoom(); };
    // A cell's output: its background colour is picked straight away, the
    // dialog itself never shows; the test pattern dialog runs modally.
    groupHooks.openNoSignalOutput = [this](int port) {
        CDlgNoSignalOutput dialog(this);
        dialog.setPort(port, 2);
        dialog.repaint();
        dialog.pickSolidColor();
        dialog.close();
    };
    groupHooks.openGraphicalTestMode = [this](int port) {
        CDlgGraphicalTestMode dialog(this);
        dialog.setPort(port, 2);
        dialog.exec();
    };
    groupHooks.openSpliceSetting = [this] {
        QStringList names;
        for (int wall = 1; wall <= 5; ++wall)
            names.append(getScreenWallName(wall));
        m_pDlgSplice->openForWall(g_pRuntimeState ? g_pRuntimeState->currentWall() : 1, names);
    };
    m_pDlgScreenGroupSetting->setHooks(groupHooks);
    installSpliceHooks();
    // The channel, external matrix, programmable button, user, password,
    // matrix plan mode and global group dialogs come when first asked for
    // (the getters below): they listen to nothing while hidden.
    m_pDlgPoll = new CDlgPoll(this, CDlgPoll::kSecondMs, CDlgPoll::kSlideIdleMs, FormTiming::OnFirstUse);

    m_pDlgIPCardSettings = new CDlgIPCardSettings(this, 1000, FormTiming::OnFirstUse);
    // The IP card's sources are named and addressed in central control's
    // add/edit dialog, whose library sits above the IP card's.
    IPSourceEditor::install([](QString &name, QString &url) {
        CDlgAddItemAndEdit editor;
        editor.setName(name);
        editor.setCommand(url);
        editor.setEditMode(CDlgAddItemAndEdit::UrlMode);
        editor.exec();
        if (!editor.m_bConfirmed)
            return false;
        name = editor.m_strName;
        url = editor.m_strCmd;
        return true;
    });
    m_pDlgIPSetting = new CDlgIPSetting(this, FormTiming::OnFirstUse);
    m_pDlgPreviewCardSetUp = new CDlgPreviewCardSetUp(this, FormTiming::OnFirstUse);
    dragAssistControls = new CDlgAuxiliaryControls(this);
    dragAssistControls->show();
    m_pDlgSpliceSetResolution = new CDlgSpliceSetResolution(this, FormTiming::OnFirstUse);
    CBaseHost::instance()->spliceResolutionDialog = m_pDlgSpliceSetResolution;
    installSpliceResolutionHooks();
    m_pDlgInputSignalSet = new CDlgInputSignalSet(this, FormTiming::OnFirstUse);
    m_pDlgCommandMonitor = new CDlgCommandMonitor(this, FormTiming::OnFirstUse);
    m_pDlgIpCardSetting = new CDlgIpCardSetting(this, FormTiming::OnFirstUse);
    m_pDlgSpliceCaptionSetting = new CDlgSpliceCaptionSetting(this, FormTiming::OnFirstUse);
    m_pDlgSpliceCaptionSetting->hasRight = [this](int right) { return hasRight(right); };
    m_pDlgSpliceCaptionSetting->wallName = [this](int wall) { return getScreenWallName(wall); };
    m_pDlgSpliceCaptionSetting->wallPixelWidth = [this](int wall) {
        const CSceneOpenWindow *scene = panels->JointView->openWindowScene(wall);
        return scene ? scene->columnCount() * scene->screenWidth() : 0;
    };
    // One central-control dialog, built after the others; the project save
    // and every caller use it.
    m_pDlgCenterControlSetting = new CDlgCenterControlSetting(this, FormTiming::OnFirstUse);
    connect(m_pDlgCenterControlSetting, &CDlgCenterControlSetting::si_deviceDataChanged, this,
            [this](int count) { addDeviceDataChanges(count); });
    connectUserLayer();

    readWallNames();
    loadScreenWalls();
}

CDlgChannel *Widget::channelDialog()
{
    // Kept hidden for the whole run; nothing shows it.
    if (!m_pDlgChannel)
        m_pDlgChannel = new CDlgChannel(this);
    return m_pDlgChannel;
}

CDlgUserManagement *Widget::userManagementDialog()
{
    if (!m_pDlgUserManagement) {
        m_pDlgUserManagement = new CDlgUserManagement(this);
        m_pDlgUserManagement->setLogManager(m_pUpdateLog);
        connect(m_pDlgUserManagement->userStore(), &CUserStore::si_deviceDataChanged, this,
                [this](int count) { addDeviceDataChanges(count); });
    }
    return m_pDlgUserManagement;
}

CDlgInputPWD *Widget::passwordDialog()
{
    // Nothing opens it yet.
    if (!m_pDlgInputPWD)
        m_pDlgInputPWD = new CDlgInputPWD(this);
    return m_pDlgInputPWD;
}

CDlgMatrixPlanSet *Widget::matrixPlanModeDialog()
{
    if (!m_pDlgMatrixPlanSet)
        m_pDlgMatrixPlanSet = new CDlgMatrixPlanSet(this);
    return m_pDlgMatrixPlanSet;
}

CDlgGlobalGroupSetting *Widget::globalGroupDialog()
{
    if (!m_pDlgGlobalGroupSetting)
        m_pDlgGlobalGroupSetting = new CDlgGlobalGroupSetting(this);
    return m_pDlgGlobalGroupSetting;
}

CDlgMatrixSetting *Widget::matrixSettingDialog()
{
    if (!m_pDlgMatrixSetting)
        m_pDlgMatrixSetting = new CDlgMatrixSetting(this);
    return m_pDlgMatrixSetting;
}

CDlgProgrammable *Widget::programmableDialog()
{
    if (!m_pDlgProgrammable)
        m_pDlgProgrammable = new CDlgProgrammable(this);
    return m_pDlgProgrammable;
}

CDataHelpDocumentNavigation *Widget::helpNavigation()
{
    if (!m_pHelpNavigation) {
        m_pHelpNavigation = new CDataHelpDocumentNavigation(nullptr);
        m_pHelpNavigation->setLanguageSource([this] { return getLanguageText(); });
    }
    return m_pHelpNavigation;
}

void Widget::installSpliceHooks()
{
    // The splice dialog sits below this window: the user, the wall view and
    // the screen groups reach it through these.
    m_pDlgSplice->setScreenGroupDialog(m_pDlgScreenGroupSetting);
    CDlgSplice::Hooks hooks;
    hooks.userLevel = [this] { return updateUserLevel(); };
    hooks.refreshJointView = [this](bool all) { refreshJointView(all); };
    hooks.updateJointViewLayout = [this](const int rows[5], const int columns[5], const QList<bool> &changed) {
        updateJointViewLayout(rows, columns, changed);
    };
    hooks.setWallMargins = [this](const int margins[5]) {
        setWallMargins(margins[0], margins[1], margins[2], margins[3], margins[4]);
    };
    m_pDlgSplice->setHooks(hooks);
}

void Widget::installSpliceResolutionHooks()
{
    // The background-picture dialog sits below this window: the walls, the
    // rights and the input registries reach it through these.
    CDlgSpliceSetResolution::Hooks hooks;
    hooks.wallName = [this](int wall) { return getScreenWallName(wall); };
    hooks.hasRight = [this](int right) { return hasRight(right); };
    hooks.selectScreenWall = [this](int index) { selectScreenWall(index); };
    hooks.usableInputs = [] {
        QList<QPair<QString, int>> inputs;
        if (!g_pUsablePortMgr)
            return inputs;
        for (int port : qAsConst(g_pUsablePortMgr->m_listInputPorts)) {
            if (const CDataInputItem *input = g_pUsablePortMgr->findInput(port))
                inputs.append({input->m_strName, port});
        }
        return inputs;
    };
    hooks.modelInputs = [] {
        QList<QPair<QString, int>> inputs;
        if (!g_pTreeWidgetSignalMgr)
            return inputs;
        for (QTreeWidgetItem *item : g_pTreeWidgetSignalMgr->itemList()) {
            if (const CDataInputItem *input = g_pTreeWidgetSignalMgr->dataOfItem(item))
                inputs.append({input->m_strName, input->m_nPort});
        }
        return inputs;
    };
    hooks.closeWallWindows = [this](int wall) { closeWallWindows(wall); };
    hooks.openWindowAtCell = [this](int wall, int input, int column, int row) {
        openWindowAtCell(wall, input, column, row);
    };
    hooks.mapSendTimeLabel = [this] { return mapSendTimeLabel(); };
    m_pDlgSpliceSetResolution->setHooks(hooks);
}

void Widget::readWallNames()
{
    auto settings = openSettings();
    g_pRuntimeState->planPreviewMode = settings->value(QStringLiteral("MatrixPlan/Mode"), false).toBool();
    g_pRuntimeState->globalGroupUse = settings->value(QStringLiteral("MatrixPlanGroup/IsGloabalUse"), false).toBool();

    settings->setIniCodec(QTextCodec::codecForName("gb2312"));
    const struct {
        const char *key;
        QString fallback;
    } walls[] = {
        {"MenuJointScreen/Left", tr("Screen Wall1")},   {"MenuJointScreen/Center", tr("Screen Wall2")},
        {"MenuJointScreen/Right", tr("Screen Wall3")},  {"MenuJointScreen/Other", tr("Screen Wall4")},
        {"MenuJointScreen/Fifth", tr("Screen Wall5")},
    };
    for (const auto &wall : walls)
        m_strWallNames.append(settings->value(QLatin1String(wall.key), wall.fallback).toString());
    // Tiles built later take the names from the list.
    if (ribbon.isBuilt())
        showWallNames();
}
