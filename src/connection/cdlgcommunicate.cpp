#include "cdlgcommunicate.h"
#include "ui_cdlgcommunicate.h"

#include "cbasehost.h"
#include "cdlginputormessage.h"
#include "creplyeffects.h"
#include "ctcpclient.h"
#include "cthreadanalysisdata.h"
#include "linkevents.h"
#include "linkstate.h"
#include "runtimestate.h"
#include "settings.h"

#include <QDebug>
#include <QMouseEvent>
#include <QTcpSocket>

CDlgCommunicate::CDlgCommunicate(QWidget *parent, FormTiming timing)
    : QDialog(parent)
{
    // Flags before the form: changed afterwards, they re-parent the dialog
    // and Qt polishes every widget of its styled form once more.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setWindowOpacity(1.0);
    setAttribute(Qt::WA_TranslucentBackground);

    connectType = 0;
    netMode = true;

    client = new CTcpClient(this);
    analysisThread = new CThreadAnalysisData;
    analysisThread->start(QThread::InheritPriority);

    connect(this, &CDlgCommunicate::si_SendJointQuery, this, &CDlgCommunicate::sl_SendJointQuery);
    // The ring copy: a direct call in the GUI thread, the thread copies the
    // bytes into its ring under its lock.
    connect(client, &CTcpClient::si_dataReceived, analysisThread, &CThreadAnalysisData::appendData);
    // Emitted by the analysis thread; the client lives in the GUI thread, so
    // the answer is handled there (queued).
    connect(analysisThread, &CThreadAnalysisData::si_receiveHeartBeat, client, &CTcpClient::sl_receiveHeartBeat);
    connect(analysisThread->replyEffects(), &CReplyEffects::si_SendJointQuery, this,
            &CDlgCommunicate::si_SendJointQuery);
    connect(client, &CTcpClient::si_linkRegained, this, &CDlgCommunicate::sl_linkRegained);

    // Messages of the link are shown after the receive handler has returned,
    // so a modal box never holds up the reading of the socket.
    LinkEvents *events = LinkEvents::instance();
    connect(events, &LinkEvents::si_statusExportFinished, this,
            [this] { showLinkMessage(tr("Information"), tr("Export Succeed!")); }, Qt::QueuedConnection);
    connect(events, &LinkEvents::si_storageDatabaseFailed, this,
            [this] { showLinkMessage(tr("Warning"), tr("Failed to fully download database")); },
            Qt::QueuedConnection);

    // The link's address and mode are read here, whenever the form is built:
    // a connect from the login or the main window uses them.
    loadSettings();
    ui.setBuilder(timing, [this](Ui::CDlgCommunicate *form) { buildForm(form); });
}

void CDlgCommunicate::buildForm(Ui::CDlgCommunicate *form)
{
    form->setupUi(this);
    connect(ui->btnCloseDialog, &QPushButton::pressed, this, &CDlgCommunicate::button_pressed);
    showLoadedFields();
    if (languageChanged)
        showPlainCaptions();
}

void CDlgCommunicate::setVisible(bool visible)
{
    if (visible)
        ui.buildNow();
    QDialog::setVisible(visible);
}

CDlgCommunicate::~CDlgCommunicate()
{
    // The decoder must not run on into objects that go away with the window.
    analysisThread->stop();
    delete analysisThread;
    if (CBaseHost::instance()->link == client)
        CBaseHost::instance()->setLink(nullptr);
}

void CDlgCommunicate::showLinkMessage(const QString &title, const QString &text)
{
    CDlgInputOrMessage box(CDlgInputOrMessage::Notice, title, text, QString(), this);
    box.exec();
}

void CDlgCommunicate::connectToDevice()
{
    qInfo() << "start connectToDevice";
    LinkEvents *events = LinkEvents::instance();
    emit events->si_connectButtons(true);
    emit events->si_titleText(CTcpClient::titleText(CTcpClient::tr("(Connecting...)")));
    expectDeviceRead();

    CBaseHost *host = CBaseHost::instance();
    if (netMode) {
        linkPeerType = 0;
        client->ip = ip;
        client->port = quint16(port);
        client->resetSupervisionState();
        client->reconnectSocket();
        client->startComLink();
        host->setLink(client);
        host->SendGetQueryProtocalVersion();
        connectType = 1;
    } else {
        // No serial transport exists: the gateway gets no link, so the query
        // below sends nothing.
        host->setLink(nullptr);
        client->stopSupervision();
        linkPeerType = 1;
        host->startComLink();
        host->SendGetQueryProtocalVersion();
        connectType = 2;
    }
}

void CDlgCommunicate::expectDeviceRead()
{
    emit si_connectStarted();
    emit si_clearOutputMap();
    connectPending = true;
}

void CDlgCommunicate::sl_linkRegained()
{
    CBaseHost *host = CBaseHost::instance();
    if (connectType != 1 || host->link != client)
        return;
    // A device that restarted has lost what the console shows of it (walls,
    // windows, ports); one that only stalled answers the same again.
    qInfo() << "link back after an outage: reading the device again";
    expectDeviceRead();
    host->SendGetQueryProtocalVersion();
}

void CDlgCommunicate::disconnectFromDevice()
{
    emit LinkEvents::instance()->si_connectButtons(false);
    if (g_pRuntimeState)
        g_pRuntimeState->spliceCardPresent = false;
    if (connectType == 2)
        return;
    client->socket->abort();
    client->stopSupervision();
    emit LinkEvents::instance()->si_titleText(CTcpClient::titleText(CTcpClient::tr("(Disconnect)")));
    linkConnected = false;
}

void CDlgCommunicate::setNetAddress(const QString &ipText, const QString &portText)
{
    ui->edtAdviceIPAddress->setText(ipText);
    ui->edtControlCommunicationPort->setText(portText);
}

void CDlgCommunicate::loadSettings()
{
    auto settings = openSettings();
    loaded.ip = settings->value(QStringLiteral("Net/IP"), QStringLiteral("192.168.1.190")).toString();
    loaded.port = settings->value(QStringLiteral("Net/Port"), QStringLiteral("6666")).toString();
    // The link starts on the configured address too, so a connect from the
    // main window never goes to the built-in default behind the user's back.
    ip = loaded.ip;
    bool ok = false;
    const int configuredPort = loaded.port.toInt(&ok);
    if (ok && configuredPort > 0 && configuredPort <= 65535)
        port = configuredPort;

    loaded.comPort = settings->value(QStringLiteral("Com/Portname"), QStringLiteral("COM1")).toString();
    loaded.baudRate = settings->value(QStringLiteral("Com/Baudrate"), QStringLiteral("9600")).toString();
    netMode = settings->value(QStringLiteral("Connect/Type"), 1).toBool();
    if (ui.isBuilt())
        showLoadedFields();
}

void CDlgCommunicate::showLoadedFields()
{
    ui->edtAdviceIPAddress->setText(loaded.ip);
    ui->edtControlCommunicationPort->setText(loaded.port);
    ui->cmbCom->setCurrentText(loaded.comPort);
    ui->cmbBaudRate->setCurrentText(loaded.baudRate);
    if (netMode) {
        ui->rdoNetConnect->setChecked(true);
        on_rdoNetConnect_clicked();
    } else {
        ui->rdoCOMConnect->setChecked(true);
        on_rdoCOMConnect_clicked();
    }
}

void CDlgCommunicate::saveSettings()
{
    auto settings = openSettings();
    settings->setValue(QStringLiteral("Net/IP"), ip);
    settings->setValue(QStringLiteral("Net/Port"), port);
    settings->setValue(QStringLiteral("Connect/Type"), netMode);
    settings->sync();
}

void CDlgCommunicate::on_rdoNetConnect_clicked()
{
    netMode = true;
    ui->edtAdviceIPAddress->setEnabled(true);
    ui->edtControlCommunicationPort->setEnabled(true);
    ui->cmbCom->setEnabled(false);
    ui->cmbBaudRate->setEnabled(false);
}

void CDlgCommunicate::on_rdoCOMConnect_clicked()
{
    netMode = false;
    ui->edtAdviceIPAddress->setEnabled(false);
    ui->edtControlCommunicationPort->setEnabled(false);
    ui->cmbCom->setEnabled(true);
    ui->cmbBaudRate->setEnabled(true);
}

void CDlgCommunicate::on_btnNetMonitorOK_clicked()
{
    // OK connects to the address the user sees in the edits and keeps it;
    // a port that is no number in 1..65535 leaves the current one.
    ip = ui->edtAdviceIPAddress->text().trimmed();
    bool ok = false;
    const int typedPort = ui->edtControlCommunicationPort->text().trimmed().toInt(&ok);
    if (ok && typedPort > 0 && typedPort <= 65535)
        port = typedPort;
    connectToDevice();
    saveSettings();
    close();
}

void CDlgCommunicate::on_btnCloseDialog_clicked()
{
    close();
}

void CDlgCommunicate::button_pressed()
{
    drag.dragging = false;
}

void CDlgCommunicate::sl_SendJointQuery()
{
    emit si_clearOutputMap();
    CBaseHost *host = CBaseHost::instance();
    host->SendGetQuerySIZEAndVIR();
    host->SendGetQueryLOGICVIR();
    host->SendGetQueryJOINT();
    host->SendGetQueryMAPAndPicSta();
    host->SendGetQueryMARGIN();
}

void CDlgCommunicate::showPlainCaptions()
{
    // A language switch gives these three their plain forms (ASCII colons,
    // "Ok"), not the ones the form shows at start-up.
    ui->lblCOM->setText(tr("COM:"));
    ui->lblBaudRate->setText(tr("Baudrate:"));
    ui->btnNetMonitorOK->setText(tr("Ok"));
}

void CDlgCommunicate::mousePressEvent(QMouseEvent *event)
{
    drag.press(event);
    QDialog::mousePressEvent(event);
}

void CDlgCommunicate::mouseMoveEvent(QMouseEvent *event)
{
    drag.move(this, event);
    QDialog::mouseMoveEvent(event);
}

void CDlgCommunicate::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        languageChanged = true;
        if (ui.isBuilt()) {
            ui->retranslateUi(this);
            showPlainCaptions();
        }
    } else {
        QDialog::changeEvent(event);
    }
}
