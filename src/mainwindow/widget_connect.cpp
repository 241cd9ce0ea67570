// The device connection as the main window drives and shows it: the connect
// and disconnect buttons, the queries sent when a fresh connection answers,
// the refresh that re-reads the device's whole state and copies its
// database, and the refresh lock-out after the device reports its size.
//
// The queries are fire-and-forget commands of the gateway; the answers come
// back through the reply decoding while the waits here keep the event loop
// running.

#include "widget.h"
#include "widget_forms.h"
#include "widget_ribbon.h"

#include "cbasehost.h"
#include "cdlgcommunicate.h"
#include "cdlginputormessage.h"
#include "cdlgpoll.h"
#include "cdlgscreengroupsetting.h"
#include "cmodelvariant.h"
#include "cportreplyeffects.h"
#include "cusableportmgr.h"
#include "devicesession.h"
#include "linkevents.h"
#include "linkstate.h"
#include "menubuttonwidget.h"
#include "runtimestate.h"

#include <QPointer>
#include <QTimer>

namespace {

const QByteArray kVersionRequest = QByteArrayLiteral("<SQ_Ver>");

void showNotice(QWidget *parent, const QString &title, const QString &text)
{
    CDlgInputOrMessage box(CDlgInputOrMessage::Notice, title, text, QString(), parent);
    box.exec();
}

// The first port-scan entry of the preview card.
bool previewCardScanned()
{
    const QStringList entries = CBaseHost::instance()->portEntries;
    for (const QString &entry : entries) {
        if (entry.contains(QLatin1String("/Browse")))
            return true;
    }
    return false;
}

} // namespace

void Widget::connectLinkEvents()
{
    LinkEvents *events = LinkEvents::instance();
    connect(events, &LinkEvents::si_titleText, this, &Widget::setWindowTitleText);
    connect(events, &LinkEvents::si_connectButtons, this, &Widget::updateConnectButtons);
    connect(events, &LinkEvents::si_connectedChanged, this, &Widget::sl_linkConnectedChanged);
    connect(events, &LinkEvents::si_monitorReceived, this, &Widget::showMonitorRecvData);
    connect(m_pDlgCommunicate, &CDlgCommunicate::si_clearOutputMap, m_pDlgScreenGroupSetting,
            &CDlgScreenGroupSetting::clearOutputMap);
    connect(m_pRefreshTimer, &QTimer::timeout, this, &Widget::sl_btnRefreshTimerOut);
}

void Widget::on_connectCPUButton_clicked()
{
    connectDevice();
}

void Widget::on_disconnectCPUButton_clicked()
{
    m_pDlgCommunicate->disconnectFromDevice();
    commitDeviceDataChanges();
}

void Widget::updateConnectButtons(bool connected)
{
    ribbon->connectCPUButton->setEnabled(!connected);
    ribbon->connectCPULabel->setEnabled(!connected);
    ribbon->disconnectCPUButton->setEnabled(connected);
    ribbon->disconnectCPULabel->setEnabled(connected);
    // A tile that cannot be used does not light up under the pointer.
    ribbon->tab_cxn_2->locked = !connected;
    ribbon->tab_cxn_1->locked = connected;
    ribbon->tab_cxn_1->update();
    ribbon->tab_cxn_2->update();
}

// The gateway's connected flag follows the link state itself: a title is
// only a display, and reading the state back from its (translated) text
// would break with a language or a product name that happens to match.
void Widget::setWindowTitleText(const QString &text)
{
    ui->label_windowTitle->setText(text);
}

void Widget::sl_linkConnectedChanged(bool connected)
{
    m_bConnected = connected;
    CBaseHost *host = CBaseHost::instance();
    host->connected = connected;
    if (!connected)
        host->deviceAlive = false;
    updateConnectButtons(connected);
}

void Widget::setCurrentIPLabel(const QString &ip, const QString &port)
{
    m_strCurrentIP = ip;
    m_strCurrentPort = port;
    ui->label_CurrentIP->setText(tr("   IP: %1  Port: %2").arg(ip, port));
}

void Widget::setConnectButtonConnected()
{
    ribbon->connectCPUButton->setEnabled(false);
    ribbon->tab_cxn_1->selected = true;
    ribbon->connectCPUButton->setStyleSheet(
        QStringLiteral("QPushButton{border-image:url(:/images/icon/connect%1/connect.png);}"
                       "QPushButton:disabled{background-color:rgba(68,68,68,64);}")
            .arg(QString()));
    ribbon->connectCPULabel->setStyleSheet(QStringLiteral("color:rgba(68,68,68,64)"));
}

int Widget::refreshLockoutMs(int outputCountPlusOne)
{
    switch (outputCountPlusOne) {
    case 37:
        return 8000;
    case 73:
        return 10000;
    case 145:
        return 20000;
    case 289:
        return 40000;
    default:
        return 5000;
    }
}

void Widget::sl_updateBtnRefreshTimer()
{
    if (m_pRefreshTimer->isActive())
        m_pRefreshTimer->stop();
    if (ui->btnRefresh->isEnabled())
        ui->btnRefresh->setEnabled(false);
    const int outputs = g_pRuntimeState ? g_pRuntimeState->outputCountPlusOne.load() : 0;
    m_pRefreshTimer->start(refreshLockoutMs(outputs));
}

void Widget::sl_btnRefreshTimerOut()
{
    ui->btnRefresh->setEnabled(true);
}

Widget::DeviceCopyRun::DeviceCopyRun(Widget *window)
    : m_window(window)
{
    ++window->m_nDeviceCopyRuns;
}

Widget::DeviceCopyRun::~DeviceCopyRun()
{
    end();
}

void Widget::DeviceCopyRun::end()
{
    // The window may have gone during the run's waits.
    if (m_window)
        --m_window->m_nDeviceCopyRuns;
    m_window = nullptr;
}

void Widget::on_btnRefresh_clicked()
{
    if (!linkConnected) {
        showNotice(this, tr("Warning"), tr("No connection to the host device to refresh!Please connect host devices."));
        return;
    }
    if (m_pDlgPoll->isTourRunning()) {
        showNotice(this, tr("Information"),
                   QObject::tr("Matrix or Splicing Plan is under a state of round tour, can't do this!"));
        return;
    }
    // The lock-out timer may enable the button while a refresh waits; a
    // click then would only interleave a second run with this one.
    if (m_bRefreshRunning)
        return;
    m_bRefreshRunning = true;

    // The waits run the event loop: the window may be closed meanwhile.
    QPointer<Widget> self(this);
    auto wait = [&self](int ms) {
        delayMsec(ms);
        return !self.isNull();
    };
    // No tour may start from here until the copy of the device's database
    // has run: the copy replaces the plans the tour would recall.
    DeviceCopyRun copyRun(this);
    CBaseHost *host = CBaseHost::instance();
    DeviceSession *session = DeviceSession::instance();

    host->SendGetQueryEchoSplit();
    host->SendGetQueryEchoArray();
    host->SendGetQueryEchoState();
    // The port scan that follows sets the layer classes from the cards it finds.
    if (g_pUsablePortMgr) {
        g_pUsablePortMgr->m_bTwoLayerSplice = true;
        g_pUsablePortMgr->m_bEightLayerSplice = false;
    }
    m_bRefreshing = true;
    ui->btnRefresh->setEnabled(false);
    m_pDlgScreenGroupSetting->clearOutputMap();

    host->SendGetQueryCardType();
    if (!wait(500))
        return;
    host->SendScanPortType();
    host->SendGetQueryLoopSplit();
    portScanInProgress = false;
    host->SendStatusAll();
    host->SendType();
    host->SendGetQuerySIZEAndVIR();
    host->SendGetQueryLOGICVIR();
    host->SendGetQueryJOINT();
    host->SendGetQueryMAPAndPicSta();
    host->SendGetQueryMARGIN();
    host->SendScanPortResolution();
    host->SendAllTemperatureIn();
    host->SendAllTemperatureOut();
    host->SendCheckPJ();
    if (!wait(3000))
        return;

    if (previewCardScanned())
        linkPeerType = 2;
    if (!wait(1000))
        return;
    setBusy(true);
    if (!wait(1000))
        return;

    // The next version answer downloads the whole file, whatever its version.
    session->manualRefresh = true;
    host->writeBytes(kVersionRequest);
    if (!wait(1000))
        return;
    if (session->databaseSaved())
        syncDeviceDatabase();
    copyRun.end();
    if (!wait(1000))
        return;
    setBusy(false);
    // A download still running is no longer collected.
    host->storageReceiving = false;
    host->storageBuffer.clear();
    if (!wait(2000))
        return;
    m_bRefreshing = false;
    const int outputs = g_pRuntimeState ? g_pRuntimeState->outputCountPlusOne.load() : 0;
    if (!wait(outputs == 289 || outputs == 145 ? 5000 : 2000))
        return;
    ui->btnRefresh->setEnabled(true);
    session->manualRefresh = false;
    m_bRefreshRunning = false;
}

void Widget::sl_sendCommandGetInfo()
{
    QPointer<Widget> self(this);
    DeviceCopyRun copyRun(this);
    CBaseHost *host = CBaseHost::instance();

    host->SendGetQueryCardType();
    host->SendType();
    // The scan's end puts the preview panel up: a device may take seconds
    // to list its ports, longer than the queries below wait.
    m_bPreviewPanelAwaited = true;
    host->SendScanPortType();
    portScanInProgress = false;
    host->SendStatusAll();
    delayMsec(300);
    if (!self)
        return;
    host->SendScanPortResolution();
    delayMsec(300);
    if (!self)
        return;
    host->SendAllTemperatureIn();
    host->SendAllTemperatureOut();
    host->SendCheckPJ();
    host->SendGetQueryViewIP();
    host->SendGetQueryViewSplit();
    host->SendGetQueryMaxChan();
    host->SendGetQueryLoopSplit();
    if (CModelVariant::instance()->variant() == 0) {
        host->SendGetQueryEchoSplit();
        host->SendGetQueryEchoArray();
        host->SendGetQueryEchoState();
    }
    delayMsec(300);
    if (!self)
        return;

    host->SendHeartBeat();
    if (DeviceSession::instance()->databaseSaved())
        syncDeviceDatabase();
    host->deviceAlive = true;
}
