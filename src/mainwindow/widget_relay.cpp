// Device state decoded in the reply-analysis thread reaches the GUI thread
// through the main window's signals. The analysis thread only decodes; the
// appliers of decoded replies (CReplyEffects and its companions) receive its
// signals queued, in reply order, and raise this window's signals in the
// GUI thread, where the slots below run. A value that cannot be applied
// (a port below 1, a wall outside 1 to 5, a short window description) is
// dropped here.

#include "widget.h"
#include "widget_forms.h"

#include "cardtypeicons.h"
#include "carrangeview.h"
#include "cbasehost.h"
#include "cdatainputitem.h"
#include "cdatamatrixoutputmgr.h"
#include "cdlgcommandmonitor.h"
#include "cdlgcommunicate.h"
#include "cdlgipcardsetting.h"
#include "cdlgipcardsettings.h"
#include "cdlgpreviewcardsetup.h"
#include "citemopenwindow.h"
#include "citemopenwindowtotalmgr.h"
#include "cportreplyeffects.h"
#include "creplyeffects.h"
#include "creplyrelay.h"
#include "csceneopenwindow.h"
#include "cthreadanalysisdata.h"
#include "ctreewidgetsignal.h"
#include "ctreewidgetsignalmgr.h"
#include "cvideopreviewwidget.h"
#include "cwarnscan.h"
#include "runtimestate.h"
#include "sigmanager.h"
#include "walldisplaystate.h"

#include <QTreeWidgetItem>

namespace {

// sl_updateSliceStatus drops any list shorter than this before reading fields 0 to 2.
constexpr int kSliceFieldsRead = 3; // wall, window ID, input port

} // namespace

// Wires device state to the GUI: this window's own signals to its slots and lambdas, the network
// values to the IP card and preview card dialogs, then the reply appliers, link, receiver and
// login groups. registerSharedMetaTypes has to run first so that queued deliveries of these
// argument types can be copied.
void Widget::connectDeviceState()
{
    // Queued deliveries copy their arguments; these types must be known.
    registerSharedMetaTypes();

    // Sender and receiver are both this window; since the appliers raise these signals in the GUI
    // thread, each slot runs at the emit.
    connect(this, &Widget::si_UpdatePreviewHDMIModel, this, &Widget::sl_UpdatePreviewHDMIModel);
    connect(this, &Widget::si_showVideoPreviewArea, this, &Widget::sl_showVideoPreviewArea);
    connect(this, &Widget::si_updateSliceStatus, this, &Widget::sl_updateSliceStatus);
    connect(this, &Widget::si_updatePjChannelModel, this, &Widget::sl_updatePjChannelModel);
    connect(this, &Widget::si_updatePlanJointDevSaveStatus, this, &Widget::sl_updatePlanJointDevSaveStatus);
    connect(this, &Widget::si_updateInAndOutResolution, this, &Widget::sl_updateInAndOutResolution);
    connect(this, &Widget::si_updateMatrixPlanDev, this, &Widget::sl_updateMatrixPlanDev);
    connect(this, &Widget::si_setMonitorSendCommand, this, &Widget::sl_setMonitorSendCommand);
    connect(this, &Widget::si_setLblCurrentUser, this, &Widget::sl_setLblCurrentUser);
    connect(this, &Widget::si_updataFullPreviewOrDeviceList, this, &Widget::sl_updataFullPreviewOrDeviceList);
    connect(this, &Widget::si_updateWallShowState, this, &Widget::sl_updateWallShowState);
    connect(this, &Widget::si_updateDeviceType, this, &Widget::sl_updateDeviceType);
    connect(this, &Widget::si_sendCommandGetInfo, this, &Widget::sl_sendCommandGetInfo);
    connect(this, &Widget::si_updateBtnRefreshTimer, this, &Widget::sl_updateBtnRefreshTimer);

    // Walls.
    connect(this, &Widget::si_updateRowAndColumn, this, &Widget::sl_updateRowAndColumn);
    connect(this, &Widget::si_updateRealRowAndColumn, this, &Widget::sl_updateRealRowAndColumn);
    connect(this, &Widget::si_updateChildScreenSize, this, &Widget::sl_updateChildScreenSize);
    connect(this, &Widget::si_updateRealChildScreenSize, this, &Widget::sl_updateRealChildScreenSize);
    connect(this, &Widget::si_updateScreenWallArray, this, &Widget::sl_updateScreenWallArray);
    // Neither lambda captures anything; they only write to the WallDisplayState singleton.
    connect(this, &Widget::si_updateWallRefrenshRate, this, [](int wallIndex, int refrenshRate) {
        WallDisplayState::instance()->setWallRefreshRate(wallIndex, refrenshRate);
    });
    connect(this, &Widget::si_updateScreenWallType, this, [](int type) {
        // The type is stored before VsVersionWallTypeMsg goes out, so its receivers already read
        // the new type.
        WallDisplayState::instance()->setWallType(type);
        emit SigManager::instance()->VsVersionWallTypeMsg();
    });
    // si_BaseMapPicSnapFullScreen only confirms a base-map snapshot; nothing
    // follows from it, so it has no receiver. Nor has si_updateVideoPreview.

    // The network settings dialog takes the five network fields itself
    // (connected with the user dialogs); the preview card's address also
    // goes to the preview card dialog, which restarts its decoders on a change.
    connect(this, &Widget::si_updateDlgIPSettingNetIP, this, [this](NetInfoType type, const QString &ip) {
        // Only the preview card's address is forwarded here; every other NetInfoType is left to
        // the network settings dialog.
        if (type == NET_PREVIEW_CARD)
            m_pDlgPreviewCardSetUp->setCardIP(ip);
    });

    // IP input card dialogs.
    connect(this, &Widget::si_updateDlgIpCardSettingLocalIp, m_pDlgIPCardSettings, &CDlgIPCardSettings::setLocalIP);
    connect(this, &Widget::si_updateDlgIpCardSettingLocalSubnet, m_pDlgIPCardSettings,
            &CDlgIPCardSettings::setLocalSubnet);
    connect(this, &Widget::si_updateDlgIpCardSettingLocalGateway, m_pDlgIPCardSettings,
            &CDlgIPCardSettings::setLocalGateway);
    connect(this, &Widget::si_updateDlgIpCardSettingLocalHardwareMac, m_pDlgIPCardSettings,
            &CDlgIPCardSettings::setLocalMac);
    connect(this, &Widget::si_updateDlgIpCardSettingLongDistanceNetIP, m_pDlgIPCardSettings,
            &CDlgIPCardSettings::setRemoteIP);
    connect(this, &Widget::si_updateDlgIpCardSettingLongDistanceNetSubnet, m_pDlgIPCardSettings,
            &CDlgIPCardSettings::setRemoteSubnet);
    connect(this, &Widget::si_updateDlgIpCardSettingLongDistanceNetGateway, m_pDlgIPCardSettings,
            &CDlgIPCardSettings::setRemoteGateway);
    connect(this, &Widget::si_updateDlgIpCardSettingLongDistanceNetGroupIP, m_pDlgIPCardSettings,
            &CDlgIPCardSettings::setRemoteGroupIP);
    connect(this, &Widget::si_updateDlgIpCardSettingLongDistanceNetGroupPort, m_pDlgIPCardSettings,
            &CDlgIPCardSettings::setRemoteGroupPort);
    // Auto search goes only to the IP port dialog, not to the IP card settings dialog.
    connect(this, &Widget::si_updateDlgIpCardSettingLongDistanceAutoSearch, m_pDlgIpCardSetting,
            &CDlgIpCardSetting::setAutoSearch);
    // The IP port dialog shows the card's local network as the device
    // reports it: without the hardware address its local Set cannot pass.
    connect(this, &Widget::si_updateDlgIpCardSettingLocalIp, m_pDlgIpCardSetting, &CDlgIpCardSetting::setLocalIP);
    connect(this, &Widget::si_updateDlgIpCardSettingLocalSubnet, m_pDlgIpCardSetting,
            &CDlgIpCardSetting::setLocalSubnet);
    connect(this, &Widget::si_updateDlgIpCardSettingLocalGateway, m_pDlgIpCardSetting,
            &CDlgIpCardSetting::setLocalGateway);
    connect(this, &Widget::si_updateDlgIpCardSettingLocalHardwareMac, m_pDlgIpCardSetting,
            &CDlgIpCardSetting::setLocalMac);
    // The protocol passes through a slot of this window, which forwards it to the IP card settings
    // dialog.
    connect(this, &Widget::si_updateDlgIpCardSettingLongDistanceProtocol, this,
            &Widget::sl_updateDlgIpCardSettingLongDistanceProtocol);

    connectReplyAppliers();
    connectLinkEvents();
    connectReplyReceivers();
    connectLoginEvents();
}

// Forwards, signal to signal, the outputs of CReplyEffects, CReplyRelay and a new
// CPortReplyEffects to this window's signals of the same names, so the slots connected in
// connectDeviceState run. Only the command echo is connected before the analysis object is
// checked.
void Widget::connectReplyAppliers()
{
    // Command echoes of the gateway, for the command monitor.
    connect(CBaseHost::instance(), &CBaseHost::si_setMonitorSendCommand, this, &Widget::si_setMonitorSendCommand);

    CThreadAnalysisData *analysis = m_pDlgCommunicate->analysis();
    // Without an analysis object the relay is not given the EDID server and no port applier is
    // created: m_pPortReplyEffects stays unset.
    if (!analysis)
        return;
    CReplyEffects *effects = analysis->replyEffects();
    connect(effects, &CReplyEffects::si_sendCommandGetInfo, this, &Widget::si_sendCommandGetInfo);
    connect(effects, &CReplyEffects::si_updateDeviceType, this, &Widget::si_updateDeviceType);
    connect(effects, &CReplyEffects::si_updateMatrixPlanDev, this, &Widget::si_updateMatrixPlanDev);
    connect(effects, &CReplyEffects::si_updateBtnRefreshTimer, this, &Widget::si_updateBtnRefreshTimer);
    connect(effects, &CReplyEffects::si_updataFullPreviewOrDeviceList, this, &Widget::si_updataFullPreviewOrDeviceList);
    connect(effects, &CReplyEffects::si_updateOutInterfaceAudio, this, &Widget::si_updateOutInterfaceAudio);
    connect(effects, &CReplyEffects::si_updateInAndOutResolution, this, &Widget::si_updateInAndOutResolution);
    connect(effects, &CReplyEffects::si_updateDlgIPSettingPort, this, &Widget::si_updateDlgIPSettingPort);
    connect(effects, &CReplyEffects::si_updateDlgIPSettingNetIP, this, &Widget::si_updateDlgIPSettingNetIP);
    connect(effects, &CReplyEffects::si_updateDlgIPSettingNetSubnet, this, &Widget::si_updateDlgIPSettingNetSubnet);
    connect(effects, &CReplyEffects::si_updateDlgIPSettingNetGateway, this, &Widget::si_updateDlgIPSettingNetGateway);
    connect(effects, &CReplyEffects::si_updateDlgIPSettingNetHardwareMac, this,
            &Widget::si_updateDlgIPSettingNetHardwareMac);
    connect(effects, &CReplyEffects::si_updateDlgIpCardSettingLocalIp, this, &Widget::si_updateDlgIpCardSettingLocalIp);
    connect(effects, &CReplyEffects::si_updateDlgIpCardSettingLocalSubnet, this,
            &Widget::si_updateDlgIpCardSettingLocalSubnet);
    connect(effects, &CReplyEffects::si_updateDlgIpCardSettingLocalGateway, this,
            &Widget::si_updateDlgIpCardSettingLocalGateway);
    connect(effects, &CReplyEffects::si_updateDlgIpCardSettingLocalHardwareMac, this,
            &Widget::si_updateDlgIpCardSettingLocalHardwareMac);
    connect(effects, &CReplyEffects::si_updateDlgIpCardSettingLongDistanceNetIP, this,
            &Widget::si_updateDlgIpCardSettingLongDistanceNetIP);
    connect(effects, &CReplyEffects::si_updateDlgIpCardSettingLongDistanceNetSubnet, this,
            &Widget::si_updateDlgIpCardSettingLongDistanceNetSubnet);
    connect(effects, &CReplyEffects::si_updateDlgIpCardSettingLongDistanceNetGateway, this,
            &Widget::si_updateDlgIpCardSettingLongDistanceNetGateway);
    connect(effects, &CReplyEffects::si_updateDlgIpCardSettingLongDistanceNetGroupIP, this,
            &Widget::si_updateDlgIpCardSettingLongDistanceNetGroupIP);
    connect(effects, &CReplyEffects::si_updateDlgIpCardSettingLongDistanceNetGroupPort, this,
            &Widget::si_updateDlgIpCardSettingLongDistanceNetGroupPort);
    connect(effects, &CReplyEffects::si_updateDlgIpCardSettingLongDistanceAutoSearch, this,
            &Widget::si_updateDlgIpCardSettingLongDistanceAutoSearch);
    connect(effects, &CReplyEffects::si_updateDlgIpCardSettingLongDistanceProtocol, this,
            &Widget::si_updateDlgIpCardSettingLongDistanceProtocol);

    // The EDID server is handed to the relay before any of its signals are connected.
    CReplyRelay *relay = analysis->replyRelay();
    relay->setEdidServer(m_pTcpEDIDServer);
    connect(relay, &CReplyRelay::si_updateScreenWallArray, this, &Widget::si_updateScreenWallArray);
    connect(relay, &CReplyRelay::si_updateWallRefrenshRate, this, &Widget::si_updateWallRefrenshRate);
    connect(relay, &CReplyRelay::si_updateRowAndColumn, this, &Widget::si_updateRowAndColumn);
    connect(relay, &CReplyRelay::si_updateRealRowAndColumn, this, &Widget::si_updateRealRowAndColumn);
    connect(relay, &CReplyRelay::si_updateChildScreenSize, this, &Widget::si_updateChildScreenSize);
    connect(relay, &CReplyRelay::si_updateRealChildScreenSize, this, &Widget::si_updateRealChildScreenSize);
    connect(relay, &CReplyRelay::si_updateOutInterface, this, &Widget::si_updateOutInterface);
    connect(relay, &CReplyRelay::si_updateSliceStatus, this, &Widget::si_updateSliceStatus);
    connect(relay, &CReplyRelay::si_updatePlanJointDevSaveStatus, this, &Widget::si_updatePlanJointDevSaveStatus);

    // The port replies are applied by the input and output signals, which
    // the link cannot know: the main window attaches their applier.
    m_pPortReplyEffects = new CPortReplyEffects(this);
    // Attaching hooks the applier to the analysis object's port replies; its signals are connected
    // to this window below.
    m_pPortReplyEffects->attach(analysis);
    CPortReplyEffects *ports = m_pPortReplyEffects;
    connect(ports, &CPortReplyEffects::si_updateWallShowState, this, &Widget::si_updateWallShowState);
    connect(ports, &CPortReplyEffects::si_updateScreenWallType, this, &Widget::si_updateScreenWallType);
    connect(ports, &CPortReplyEffects::si_UpdatePreviewHDMIModel, this, &Widget::si_UpdatePreviewHDMIModel);
    connect(ports, &CPortReplyEffects::si_BaseMapPicSnapFullScreen, this, &Widget::si_BaseMapPicSnapFullScreen);
    connect(ports, &CPortReplyEffects::si_updatePortVolumnVal, this, &Widget::si_updatePortVolumnVal);
    connect(ports, &CPortReplyEffects::si_updatePjChannelModel, this, &Widget::si_updatePjChannelModel);
    connect(ports, &CPortReplyEffects::si_updateColorSpace, this, &Widget::si_updateColorSpace);
    connect(ports, &CPortReplyEffects::si_updateInputmodel, this, &Widget::si_updateInputmodel);
    connect(ports, &CPortReplyEffects::si_restartVideoPlay, this, &Widget::si_restartVideoPlay);
    connect(ports, &CPortReplyEffects::si_reloadTreeSignal, this, &Widget::si_reloadTreeSignal);
    connect(ports, &CPortReplyEffects::si_updateVideoPreview, this, &Widget::si_updateVideoPreview);
    connect(ports, &CPortReplyEffects::si_showVideoPreviewArea, this, &Widget::si_showVideoPreviewArea);
    connect(ports, &CPortReplyEffects::si_updateMainView, this, &Widget::si_updateMainView);
    // The preview output resets and assignments bypass this window's signals and go straight to
    // the preview panel.
    connect(ports, &CPortReplyEffects::si_previewOutputsRestart, m_pVideoPreviewWidget,
            &CVideoPreviewWidget::sl_resetPreviewOutputs);
    connect(ports, &CPortReplyEffects::si_assignPreviewOutput, m_pVideoPreviewWidget,
            &CVideoPreviewWidget::assignPreviewOutput);
    // Temperature scans go directly to the CWarnScan singleton.
    connect(ports, &CPortReplyEffects::si_scanTempSig, CWarnScan::instance(), &CWarnScan::scanTempSig);
}

void Widget::sl_UpdatePreviewHDMIModel(int model)
{
    WallDisplayState::instance()->setPreviewHdmiModel(model);
}

void Widget::sl_showVideoPreviewArea(bool show)
{
    Q_UNUSED(show) // the preview panel shows itself
}

// Example: ["2", " 7", "13", …] gives the window with ID 7 on wall 2 input 13, then the
// open-window scene of wall 2 restores a window from the whole list, with 1 as the second
// argument.
void Widget::sl_updateSliceStatus(const QStringList &sliceData)
{
    // The recognizer may hand over a short (even empty) list; fields past
    // its end must not be read.
    if (sliceData.size() < kSliceFieldsRead)
        return;
    bool ok = false;
    // Trimming lets a field such as " 3" parse; a non-number clears ok and drops the list.
    const int wall = sliceData.at(0).trimmed().toInt(&ok);
    // Any other number would land on wall 1's scene.
    if (!ok || wall < 1 || wall > 5)
        return;
    // These two fields are not checked: a field that is not a number becomes 0.
    const int windowId = sliceData.at(1).trimmed().toInt();
    const int input = sliceData.at(2).trimmed().toInt();

    if (g_pItemOpenWindowTotalMgr) {
        if (CItemOpenWindowMgr *manager = g_pItemOpenWindowTotalMgr->findWindowMgr(wall)) {
            // Iterates a local copy of the manager's window list.
            const QList<CItemOpenWindow *> windows = manager->windows();
            for (CItemOpenWindow *window : windows) {
                // Only the first window with a matching ID is changed; with no match no window
                // changes, but the scene below still restores.
                if (window->windowId() == windowId) {
                    window->setInputPort(input);
                    break;
                }
            }
        }
    }
    // The scene restore runs even when no window manager was found for the wall.
    if (CSceneOpenWindow *scene = panels->JointView->openWindowScene(wall))
        scene->restoreWindow(sliceData, 1);
}

void Widget::sl_updatePjChannelModel(int nPort, int model)
{
    // A port below 1 is dropped before it reaches WallDisplayState.
    if (nPort < 1)
        return;
    WallDisplayState::instance()->setPjChannelModel(nPort, model);
}

void Widget::sl_updatePlanJointDevSaveStatus(int nSwallNum, const QStringList &lstPort)
{
    // Both parameters are ignored; the slot does nothing.
    Q_UNUSED(nSwallNum)
    Q_UNUSED(lstPort)
}

void Widget::sl_updateDlgIpCardSettingLongDistanceProtocol(int protocol)
{
    // The protocol is stored only in the IP card settings dialog.
    m_pDlgIPCardSettings->setRemoteProtocol(protocol);
}

// nInOrOut picks the target: 2 stores the text in the output manager, 1 in the input tree with an
// icon and visibility update, any other value is dropped. Only the resolution text is used, never
// nResolution.
void Widget::sl_updateInAndOutResolution(int nPort, int nInOrOut, int nResolution, const QString &strResolution)
{
    Q_UNUSED(nResolution)
    if (nPort < 1)
        return;
    if (nInOrOut == 2) {
        if (g_pDataMatrixOutputMgr)
            g_pDataMatrixOutputMgr->setResolution(nPort, strResolution);
        return;
    }
    if (nInOrOut != 1 || !g_pTreeWidgetSignalMgr)
        return;

    // The resolution is stored before the item lookup, so it is kept even when the tree item or
    // its data is missing.
    g_pTreeWidgetSignalMgr->setResolution(nPort, strResolution);
    QTreeWidgetItem *item = g_pTreeWidgetSignalMgr->itemOfPort(nPort);
    CDataInputItem *record = g_pTreeWidgetSignalMgr->dataOfItem(item);
    // Without both an item and its data record neither the icon nor the visibility changes.
    if (!item || !record)
        return;
    QString icon;
    // The text "noinput" selects the card's inactive icon and hides the item when
    // hideNoVideoInputs is on; any other text selects the active icon. Example: port 5 hidden
    // earlier, now reporting "1920x1080", with "5" in the input limit, is shown again.
    if (strResolution == QLatin1String("noinput")) {
        icon = inputCardIconPath(record->m_nCardType, false);
        // With the option off, an item without input stays visible.
        if (g_pRuntimeState && g_pRuntimeState->hideNoVideoInputs)
            item->setHidden(true);
    } else {
        icon = inputCardIconPath(record->m_nCardType, true);
        // Only an input the user may use comes back into view.
        if (item->isHidden() && panels->signalTreeWidget->inputLimit().contains(QString::number(nPort)))
            item->setHidden(false);
    }
    item->setIcon(0, QIcon(icon));
}

// Does nothing with the signal.
void Widget::sl_updateMatrixPlanDev()
{
}

void Widget::sl_setMonitorSendCommand(const QString &strText)
{
    // Sent-command echoes go through the same empty-text check as other sent text.
    showMonitorSendText(strText);
}

void Widget::showMonitorSendText(const QString &text)
{
    // Empty text is dropped before it reaches the command monitor.
    if (!text.isEmpty())
        m_pDlgCommandMonitor->showSentCommand(text);
}

void Widget::showMonitorRecvData(const QByteArray &data)
{
    // Empty received data is dropped the same way.
    if (!data.isEmpty())
        m_pDlgCommandMonitor->appendReceived(data);
}

void Widget::sl_setLblCurrentUser(const QString &strUserName)
{
    // The stored name is what the user management dialog is later given as the current user.
    m_strCurrentUserName = strUserName;
    // The label shows a translated prefix followed by the name.
    ui->lblCurrentUser->setText(tr("  Current User:") + strUserName);
}

// The end of a port scan.
void Widget::sl_updataFullPreviewOrDeviceList(bool previewCardPresent)
{
    // A one-shot flag: only the first scan end after it is set acts, and it is cleared even when
    // no preview card was found, so a later scan puts up the panel only once the flag is set
    // again.
    if (!m_bPreviewPanelAwaited)
        return;
    m_bPreviewPanelAwaited = false;
    if (previewCardPresent)
        putUpPreviewPanel();
}

void Widget::sl_updateWallShowState(bool on)
{
    // The state is stored before UpdateWallShowState goes out, so its receivers read the new
    // value.
    WallDisplayState::instance()->setWallShowState(on);
    emit SigManager::instance()->UpdateWallShowState();
}

void Widget::sl_updateDeviceType(MATRIXTYPE type)
{
    // The enum is stored in WallDisplayState as a plain int.
    WallDisplayState::instance()->setDeviceType(int(type));
}
