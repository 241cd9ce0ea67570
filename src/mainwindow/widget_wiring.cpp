// Where the pieces below the main window meet the views and dialogs it owns:
// the reply relay's hand-offs to the screen-group, resolution, caption and
// character box dialogs, the video switch echo on the preview cells, the
// gateway's window echoes on the wall view and its answers for the preview
// card, central control and IP card dialogs, and what the login tells this
// window.
//
// Every sender here lives in the GUI thread (the reply relay and the port
// applier receive the analysis thread's values queued), so these
// connections are direct: each reply is applied once, in reply order.

#include "widget.h"
#include "widget_forms.h"

#include "apppaths.h"
#include "carrangeview.h"
#include "cbasehost.h"
#include "cdatabaseproject.h"
#include "cdlgcentercontrolsetting.h"
#include "cdlgcommunicate.h"
#include "cdlginputsignalset.h"
#include "cdlgipcardsettings.h"
#include "cdlgpreviewcardsetup.h"
#include "cdlgscreengroupsetting.h"
#include "cdlgsplicecaptionsetting.h"
#include "cdlgsplice.h"
#include "cdlgsplicesetresolution.h"
#include "cportreplyeffects.h"
#include "creplyeffects.h"
#include "creplyrelay.h"
#include "cthreadanalysisdata.h"
#include "ctreewidgetsignalmgr.h"
#include "cvideopreviewwidget.h"
#include "loginevents.h"
#include "windowechoes.h"

#include <QPointer>

namespace {

// The view redraws after an echo through one zoom step there and back.
constexpr int kRedrawZoomStep = 6;

} // namespace

void Widget::connectReplyReceivers()
{
    CThreadAnalysisData *analysis = m_pDlgCommunicate->analysis();
    if (analysis) {
        CReplyRelay *relay = analysis->replyRelay();

        // A video switch echo lands on the preview cell that the output
        // feeds; only an output without such a cell reaches the matrix.
        QPointer<CVideoPreviewWidget> panel(m_pVideoPreviewWidget);
        relay->setPreviewSwitch([panel](int nIn, int nOut) { return panel && panel->setRoutedInput(nIn, nOut); });

        connect(relay, &CReplyRelay::si_screenGroupParseReply, m_pDlgScreenGroupSetting,
                &CDlgScreenGroupSetting::parseReply);
        connect(relay, &CReplyRelay::si_setScreenMarginPix, m_pDlgScreenGroupSetting,
                &CDlgScreenGroupSetting::si_setScreenMarginPix);
        // The device's "<MAP" replies rebuild the screen groups' map.
        connect(analysis->replyEffects(), &CReplyEffects::si_setOutputNumber, m_pDlgScreenGroupSetting,
                &CDlgScreenGroupSetting::si_setOutputNumber);
        // The relay hands on the cell-map and screen-size replies, the port
        // applier the "<PIC_" base-map replies: each reply comes from one of
        // them only.
        connect(relay, &CReplyRelay::si_spliceParseBaseMapReply, m_pDlgSpliceSetResolution,
                &CDlgSpliceSetResolution::parseBaseMapReply);
        connect(relay, &CReplyRelay::si_spliceAllocScreenSizeTables, m_pDlgSpliceSetResolution,
                &CDlgSpliceSetResolution::allocScreenSizeTables);

        CDlgSpliceCaptionSetting *caption = m_pDlgSpliceCaptionSetting;
        connect(relay, &CReplyRelay::si_updateTitileOpen, caption, &CDlgSpliceCaptionSetting::si_updateTitileOpen);
        connect(relay, &CReplyRelay::si_updateTitileClose, caption, &CDlgSpliceCaptionSetting::si_updateTitileClose);
        connect(relay, &CReplyRelay::si_updateTitileBackOpen, caption,
                &CDlgSpliceCaptionSetting::si_updateTitileBackOpen);
        connect(relay, &CReplyRelay::si_updateTitileBackClose, caption,
                &CDlgSpliceCaptionSetting::si_updateTitileBackClose);
        connect(relay, &CReplyRelay::si_updateTitileLeft, caption, &CDlgSpliceCaptionSetting::si_updateTitileLeft);
        connect(relay, &CReplyRelay::si_updateTitileRight, caption, &CDlgSpliceCaptionSetting::si_updateTitileRight);
        connect(relay, &CReplyRelay::si_updateTitileSpeed, caption, &CDlgSpliceCaptionSetting::si_updateTitileSpeed);
        connect(relay, &CReplyRelay::si_updateTitilePosH, caption, &CDlgSpliceCaptionSetting::si_updateTitilePosH);
        connect(relay, &CReplyRelay::si_updateTitilePosV, caption, &CDlgSpliceCaptionSetting::si_updateTitilePosV);
        connect(relay, &CReplyRelay::si_updateTitileWide, caption, &CDlgSpliceCaptionSetting::si_updateTitileWide);
        connect(relay, &CReplyRelay::si_updateTitileBackColor, caption,
                &CDlgSpliceCaptionSetting::si_updateTitileBackColor);
        connect(relay, &CReplyRelay::si_updateTitileColor, caption, &CDlgSpliceCaptionSetting::si_updateTitileColor);

        // The character box answers fill the hidden character box dialog.
        CReplyEffects *effects = analysis->replyEffects();
        // The splice dialog takes the preview resolution answer before any
        // other receiver.
        connect(effects, &CReplyEffects::si_setPreviewResolution, m_pDlgSplice, &CDlgSplice::setPreviewResolution);
        CDlgInputSignalSet *charBox = m_pDlgInputSignalSet;
        connect(effects, &CReplyEffects::si_InitRGB, charBox, &CDlgInputSignalSet::si_InitRGB);
        connect(effects, &CReplyEffects::si_InitPosition, charBox, &CDlgInputSignalSet::si_InitPosition);
        connect(effects, &CReplyEffects::si_InitSize, charBox, &CDlgInputSignalSet::si_InitSize);
    }
    if (m_pPortReplyEffects) {
        connect(m_pPortReplyEffects, &CPortReplyEffects::si_spliceParseBaseMapReply, m_pDlgSpliceSetResolution,
                &CDlgSpliceSetResolution::parseBaseMapReply);
    }

    // The gateway's reply handler runs in the GUI thread. The layer echo
    // must be applied inside its emission, while the handler holds the
    // layer command back; the others follow it in the same way.
    CBaseHost *host = CBaseHost::instance();
    CArrangeView *view = panels->JointView;
    connect(
        host, &CBaseHost::si_windowMoveEcho, this,
        [view](int wall, int window, int x, int y) {
            applyWindowMoveEcho(wall, window, x, y);
            view->zoomIn(kRedrawZoomStep);
            view->zoomOut(kRedrawZoomStep);
        },
        Qt::DirectConnection);
    connect(
        host, &CBaseHost::si_windowResizeEcho, this,
        [view](int wall, int window, int x, int y, int width, int height) {
            applyWindowResizeEcho(wall, window, x, y, width, height);
            view->zoomOut(kRedrawZoomStep);
            view->zoomIn(kRedrawZoomStep);
        },
        Qt::DirectConnection);
    connect(
        host, &CBaseHost::si_windowCloseEcho, this, [](int wall, int window) { applyWindowCloseEcho(wall, window); },
        Qt::DirectConnection);
    connect(
        host, &CBaseHost::si_closeAllEcho, this, [](int wall) { applyCloseAllEcho(wall); }, Qt::DirectConnection);
    connect(
        host, &CBaseHost::si_windowLayerEcho, this,
        [](int wall, int window, int layer) { applyWindowLayerEcho(wall, window, layer); }, Qt::DirectConnection);

    connect(host, &CBaseHost::si_previewSplit, m_pDlgPreviewCardSetUp, &CDlgPreviewCardSetUp::setPreviewSplit,
            Qt::DirectConnection);
    connect(host, &CBaseHost::si_previewMaxChannel, m_pDlgPreviewCardSetUp, &CDlgPreviewCardSetUp::setMaxChannel,
            Qt::DirectConnection);
    // The input-port model sits below the preview-card dialog: it only says
    // that its item list changed while the link was up.
    if (g_pTreeWidgetSignalMgr)
        connect(g_pTreeWidgetSignalMgr, &CTreeWidgetSignalMgr::si_updateDeviceList, m_pDlgPreviewCardSetUp,
                &CDlgPreviewCardSetUp::UpdateDeviceList);
    connect(host, &CBaseHost::si_centerControlPort, m_pDlgCenterControlSetting,
            &CDlgCenterControlSetting::setPortIndex, Qt::DirectConnection);
    connect(host, &CBaseHost::si_centerControlBaud, m_pDlgCenterControlSetting,
            &CDlgCenterControlSetting::setBaudIndex, Qt::DirectConnection);
    connect(host, &CBaseHost::si_ipCardReply, m_pDlgIPCardSettings, &CDlgIPCardSettings::parseCardReply,
            Qt::DirectConnection);
}

void Widget::connectLoginEvents()
{
    // The login's user and its rights are connected with the user layer
    // (widget_rights.cpp).
    LoginEvents *events = LoginEvents::instance();
    connect(events, &LoginEvents::si_offlineLogin, this, &Widget::setConnectButtonConnected);
    connect(events, &LoginEvents::si_deviceAddress, this, &Widget::setCurrentIPLabel);
    // What a project kept read-only holds once loaded, to tell at the quit
    // whether the session changed anything (it can store nothing).
    connect(events, &LoginEvents::si_userLoggedIn, this, [this] {
        m_fingerprintAtLogin = CDataBaseProject::isReadOnlyProject(currentProjectPath) ? projectFingerprint()
                                                                                       : QByteArray();
    });

    // The login outlives no window, but a run may build more than one (the
    // tests do): the import must never reach a destroyed one.
    QPointer<Widget> self(this);
    events->importDeviceUsers = [self] { return self && self->importDeviceUsers(); };
}
