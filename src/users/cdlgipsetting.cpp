/*
 * Sets the device's network addresses from a dialog whose form is built late: values the device
 * reports before that are held and written in when the form is built, at the latest on first
 * showing. An apply for the control card (first or second port) or the preview card checks every
 * field, then sends one command per value through sendNetCommands, which logs each and pauses
 * between them; the first failed send stops the rest. After success the console drops its link;
 * for the preview card the new address is stored and may be connected to. A new preview port
 * restarts preview video after a timer.
 */
#include "cdlgipsetting.h"
#include "ui_cdlgipsetting.h"

#include "apppaths.h"
#include "cbasehost.h"
#include "cdlgcommunicate.h"
#include "cdlginputormessage.h"
#include "netaddresstext.h"
#include "ownerfile.h"
#include "settings.h"
#include "userupdateinflogmanager.h"

#include <QDateTime>
#include <QEvent>
#include <QLabel>
#include <QTextCodec>
#include <QTimer>

#include <functional>

namespace {

const char *const kDefaultPreviewIp = "192.168.1.190";
constexpr int kDefaultPreviewPort = 6666;
constexpr int kMinPort = 2000;
constexpr int kMaxPort = 60000;

// The hardware address is only checked for its form; no command carries it.
bool isMacText(const QString &text)
{
    return text.split(QLatin1Char(':')).size() == 6;
}

} // namespace

// One set command of an apply: the sender, and what the logs record of it.
struct CDlgIPSetting::NetCommand
{
    std::function<qint64()> send;
    QString logKey;        // change log key; empty: not in the change log
    const char *prefix;    // "IPSetting.txt" prefix, translated
    QString value;         // the field's text as typed
};

CDlgIPSetting::CDlgIPSetting(QWidget *parent, FormTiming timing)
    : CDialog(parent)
{
    // Its timeout reaches sl_ReStartVideo, which stops it after one replay.
    m_pRestartTimer = new QTimer(this);
    connect(m_pRestartTimer, &QTimer::timeout, this, &CDlgIPSetting::sl_ReStartVideo);

    // The form is handed to a builder with the given timing instead of being set up here;
    // buildForm runs when it is built.
    ui.setBuilder(timing, [this](Ui::CDlgIPSetting *form) { buildForm(form); });
}

void CDlgIPSetting::buildForm(Ui::CDlgIPSetting *form)
{
    form->setupUi(this);
    setTitleWidget(ui->frame_2, ui->win);
    // Every line edit gets half-transparent black placeholder text (alpha 128 of 255).
    for (QLineEdit *edit : findChildren<QLineEdit *>()) {
        QPalette palette = edit->palette();
        palette.setColor(QPalette::PlaceholderText, QColor(0, 0, 0, 128));
        edit->setPalette(palette);
    }

    // Only the control card is set from here; the other two groups keep
    // receiving the device's answers.
    ui->gb_preview->hide();
    ui->gb_port_2->hide();
    resize(400, height());

    // The texts a language change gives, from the first showing on.
    retranslate();
    // Values setField held while no form existed are written into their edits last.
    m_heldFields.applyTo(form, [](QLineEdit *edit, const QString &text) { edit->setText(text); });
}

CDlgIPSetting::~CDlgIPSetting() = default;

void CDlgIPSetting::setVisible(bool visible)
{
    // Showing builds the form first, so every ui-> access after a show reaches a built form.
    if (visible)
        ui.buildNow();
    CDialog::setVisible(visible);
}

void CDlgIPSetting::setField(FieldEdit field, const QString &text)
{
    // Without a form the text is held for buildForm to apply.
    if (ui.isBuilt()) {
        (ui.get()->*field)->setText(text);
        return;
    }
    m_heldFields.hold(field, text);
}

// ---- updaters ----

void CDlgIPSetting::updatePort(NetInfoType type, const QString &strPort)
{
    // Only control and preview card ports are taken; any other type is ignored.
    if (type == NET_CONTROL_CARD) {
        setField(&Ui::CDlgIPSetting::port1, strPort);
    } else if (type == NET_PREVIEW_CARD) {
        setField(&Ui::CDlgIPSetting::port2, strPort);
        // Also kept as a number for previewPortChanged to compare against; text that is not a
        // number gives 0.
        m_nPreviewPort = strPort.toInt();
    }
}

void CDlgIPSetting::updateNetIP(NetInfoType type, const QString &strNetIP)
{
    if (type == NET_CONTROL_CARD)
        setField(&Ui::CDlgIPSetting::ip1, strNetIP);
    else if (type == NET_PREVIEW_CARD)
        setField(&Ui::CDlgIPSetting::ip2, strNetIP);
    else if (type == NET_MATRIX_PORT2)
        setField(&Ui::CDlgIPSetting::ip3, strNetIP);
}

void CDlgIPSetting::updateNetSubnet(NetInfoType type, const QString &strNetSubnet)
{
    if (type == NET_CONTROL_CARD)
        setField(&Ui::CDlgIPSetting::mask1, strNetSubnet);
    else if (type == NET_PREVIEW_CARD)
        setField(&Ui::CDlgIPSetting::mask2, strNetSubnet);
    else if (type == NET_MATRIX_PORT2)
        setField(&Ui::CDlgIPSetting::mask3, strNetSubnet);
}

void CDlgIPSetting::updateNetGateway(NetInfoType type, const QString &strNetGateway)
{
    if (type == NET_CONTROL_CARD)
        setField(&Ui::CDlgIPSetting::gateway1, strNetGateway);
    else if (type == NET_PREVIEW_CARD)
        setField(&Ui::CDlgIPSetting::gateway2, strNetGateway);
    else if (type == NET_MATRIX_PORT2)
        setField(&Ui::CDlgIPSetting::gateway3, strNetGateway);
}

void CDlgIPSetting::updateNetHardwareMac(NetInfoType type, const QString &strNetHardwareMac)
{
    if (type == NET_CONTROL_CARD)
        setField(&Ui::CDlgIPSetting::mac1, strNetHardwareMac);
    else if (type == NET_PREVIEW_CARD)
        setField(&Ui::CDlgIPSetting::mac2, strNetHardwareMac);
    else if (type == NET_MATRIX_PORT2)
        setField(&Ui::CDlgIPSetting::mac3, strNetHardwareMac);
}

QString CDlgIPSetting::fieldText(NetInfoType type, const QString &field) const
{
    // Builds the form if needed, since the answer is read from the edits.
    ui.buildNow();
    // The group is the suffix of the edit's object name: control card 1, preview card 2, second
    // matrix port 3; e.g. NET_PREVIEW_CARD with "Subnet" finds the edit named mask2.
    const int group = type == NET_CONTROL_CARD ? 1 : type == NET_PREVIEW_CARD ? 2 : type == NET_MATRIX_PORT2 ? 3 : 0;
    if (group == 0)
        return QString();
    static const struct {
        const char *field;
        const char *edit;
    } kFields[] = {{"Port", "port"}, {"IP", "ip"}, {"Subnet", "mask"}, {"Gateway", "gateway"}, {"MAC", "mac"}};
    for (const auto &f : kFields) {
        if (field == QLatin1String(f.field)) {
            const auto *edit = findChild<QLineEdit *>(QLatin1String(f.edit) + QString::number(group));
            return edit ? edit->text() : QString();
        }
    }
    // An unknown field name yields an empty string, as does an edit not found by name.
    return QString();
}

void CDlgIPSetting::setMatrixGroupsEnabled(bool enabled)
{
    // Both matrix groups are disabled while an apply runs and enabled again on each of its exits.
    ui->gb_main->setEnabled(enabled);
    ui->gb_port_2->setEnabled(enabled);
}

void CDlgIPSetting::setPreviewCardFieldsEnabled(bool enabled)
{
    ui->ip2->setEnabled(enabled);
    ui->port2->setEnabled(enabled);
    ui->mask2->setEnabled(enabled);
    ui->gateway2->setEnabled(enabled);
    ui->mac2->setEnabled(enabled);
    ui->btnApply2->setEnabled(enabled);
}

bool CDlgIPSetting::isRestartPending() const
{
    // Pending from previewPortChanged until sl_ReStartVideo has run.
    return m_pRestartTimer->isActive();
}

// ---- slots ----

void CDlgIPSetting::on_btnClose_clicked()
{
    close();
}

void CDlgIPSetting::on_btnApply1_clicked()
{
    applyMatrixNetwork(false);
}

void CDlgIPSetting::on_btnApply3_clicked()
{
    applyMatrixNetwork(true);
}

void CDlgIPSetting::applyMatrixNetwork(bool secondPort)
{
    setMatrixGroupsEnabled(false);
    const auto refuseWith = [this](const char *text) {
        // The text is a QT_TR_NOOP literal, translated only here when shown.
        refuse(tr(text));
        setMatrixGroupsEnabled(true);
    };

    const QString ipText = secondPort ? ui->ip3->text() : ui->ip1->text();
    const QString gatewayText = secondPort ? ui->gateway3->text() : ui->gateway1->text();
    const QString maskText = secondPort ? ui->mask3->text() : ui->mask1->text();
    const QString macText = secondPort ? ui->mac3->text() : ui->mac1->text();
    // Both ports read port1, but only the first port sends it.
    const QString portText = ui->port1->text();

    uint ip[4], gateway[4], mask[4];
    uint port = 0;
    if (!parseDottedAddress(ipText, ip))
        return refuseWith(QT_TR_NOOP("Control Card IP address must be four digit split by point, for example: 192.168.1.190"));
    // The first port is compared with ip3, the second with ip1; checkNetworkSegment shows its own
    // warning, so only the groups are re-enabled.
    if (!checkNetworkSegment(int(ip[2]), secondPort ? ui->ip1->text() : ui->ip3->text())) {
        setMatrixGroupsEnabled(true);
        return;
    }
    // The second port sends no port command, so no port is checked for it.
    if (!secondPort && !parsePortNumber(portText, kMinPort, kMaxPort, &port))
        return refuseWith(QT_TR_NOOP("Control Card port must between 2000 and 60000，please retype"));
    if (!parseDottedAddress(gatewayText, gateway))
        return refuseWith(QT_TR_NOOP("Control Card gateway must be four digit split by point, for example: 192.168.1.190"));
    if (!parseDottedAddress(maskText, mask))
        return refuseWith(QT_TR_NOOP("Control Card mask must be four digit split by point,for example: 255.255.255.0"));
    if (!isMacText(macText))
        return refuseWith(QT_TR_NOOP("Control Card mac must be six digit split by colon,for example:ca:34:3d:85:8e:2b"));

    CBaseHost *host = CBaseHost::instance();
    QVector<NetCommand> commands;
    if (!secondPort) {
        // Sent in this order: IP, port, gateway, mask; a failed send leaves the later values
        // unsent.
        commands = {
            {[=] { return host->SendSIPR(ip[0], ip[1], ip[2], ip[3]); }, QStringLiteral("Ip"),
             QT_TR_NOOP("Control Card IP:"), ipText},
            {[=] { return host->SendSPORT(port); }, QStringLiteral("port"), QT_TR_NOOP("Control Card Port:"),
             portText},
            {[=] { return host->SendGAR(gateway[0], gateway[1], gateway[2], gateway[3]); },
             QStringLiteral("gateway"), QT_TR_NOOP("Control Card Gateway:"), gatewayText},
            {[=] { return host->SendSUBR(mask[0], mask[1], mask[2], mask[3]); }, QStringLiteral("mask"),
             QT_TR_NOOP("Control Card mask:"), maskText},
        };
    } else {
        commands = {
            {[=] { return host->SendSIPRColon(ip[0], ip[1], ip[2], ip[3]); }, QStringLiteral("Ip_2"),
             QT_TR_NOOP("Control Card IP 2:"), ipText},
            {[=] { return host->SendGARColon(gateway[0], gateway[1], gateway[2], gateway[3]); },
             QStringLiteral("gateway_2"), QT_TR_NOOP("Control Card Gateway 2:"), gatewayText},
            {[=] { return host->SendSUBRColon(mask[0], mask[1], mask[2], mask[3]); }, QStringLiteral("mask_2"),
             QT_TR_NOOP("Control Card mask 2:"), maskText},
        };
    }
    // The change log's port entry records the number as read.
    if (!secondPort)
        commands[1].value = QString::number(port);

    // On failure the groups are enabled again before the notice, and the link is kept and the
    // dialog stays open.
    const bool sent = sendNetCommands(QStringLiteral("Control Card network information : "), commands);
    setMatrixGroupsEnabled(true);
    if (!sent) {
        notifyNotSent();
        return;
    }
    // The device takes the new address only after a reboot; until then the
    // console stays off the link.
    if (m_pCommunicate)
        m_pCommunicate->disconnectFromDevice();
    CDlgInputOrMessage box(CDlgInputOrMessage::Notice, tr("Information"),
                           tr("Control Card IP set succeed，it's need to reboot to apply this changes。"), QString(),
                           this);
    box.textLabel->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
    box.exec();
    close();
}

void CDlgIPSetting::on_btnApply2_clicked()
{
    // Both preview buttons stay locked, with the apply button reading "Setting...", until
    // restoreButtons runs, which each exit path below does.
    ui->btnApply2->setEnabled(false);
    ui->btnIPSettingDefault2->setEnabled(false);
    ui->btnApply2->setText(tr("Setting..."));
    const auto restoreButtons = [this] {
        ui->btnApply2->setEnabled(true);
        ui->btnIPSettingDefault2->setEnabled(true);
        ui->btnApply2->setText(tr("Apply"));
    };
    // Captures by reference to reach restoreButtons, a local of this call.
    const auto refuseWith = [&](const char *text) {
        refuse(tr(text));
        restoreButtons();
    };

    const QString ipText = ui->ip2->text();
    const QString portText = ui->port2->text();
    const QString gatewayText = ui->gateway2->text();
    const QString maskText = ui->mask2->text();
    uint ip[4], gateway[4], mask[4];
    uint port = 0;
    if (!parseDottedAddress(ipText, ip))
        return refuseWith(QT_TR_NOOP("Preview Card IP must be four digit split by point,for example:192.168.1.190"));
    if (!parsePortNumber(portText, kMinPort, kMaxPort, &port))
        return refuseWith(QT_TR_NOOP("Preview Card port must between 2000 and 60000，please retype"));
    if (!parseDottedAddress(gatewayText, gateway))
        return refuseWith(QT_TR_NOOP("Preview Card gateway must be four digit split by point,for example:192.168.1.1"));
    if (!parseDottedAddress(maskText, mask))
        return refuseWith(QT_TR_NOOP("Preview Card mask must be four digit split by point,for example:255.255.255.0"));
    // The MAC is only checked; no preview command sends it.
    if (!isMacText(ui->mac2->text()))
        return refuseWith(QT_TR_NOOP("Preview Card mac must be six digit split by colon,for example:ca:34:3d:85:8e:2b"));

    CBaseHost *host = CBaseHost::instance();
    // Empty log keys keep these four out of the change log; only IPSetting.txt records them.
    const QVector<NetCommand> commands = {
        {[=] { return host->SendHSSIPR(ip[0], ip[1], ip[2], ip[3]); }, QString(), QT_TR_NOOP("Browse Card IP:  "),
         ipText},
        {[=] { return host->SendHSSPORT(port); }, QString(), QT_TR_NOOP("Browse Card Port:  "), portText},
        {[=] { return host->SendHSGAR(gateway[0], gateway[1], gateway[2], gateway[3]); }, QString(),
         QT_TR_NOOP("Browse Card Gateway:  "), gatewayText},
        {[=] { return host->SendHSSUBR(mask[0], mask[1], mask[2], mask[3]); }, QString(),
         QT_TR_NOOP("Browse Card mask:  "), maskText},
    };
    if (!sendNetCommands(QStringLiteral("Browse Card network information :"), commands)) {
        restoreButtons();
        notifyNotSent();
        return;
    }

    // Only a different port restarts preview video; an address change alone does not.
    if (int(port) != m_nPreviewPort)
        previewPortChanged(int(port));
    // The console connects to the preview card's new address from now on;
    // stored only once the card has been told it.
    {
        // The texts as typed are stored, not the parsed numbers.
        auto settings = openSettings();
        settings->setValue(QStringLiteral("Net/IP"), ipText);
        settings->setValue(QStringLiteral("Net/Port"), portText);
    }

    // The question comes before the disconnect, and the link is dropped whatever the answer.
    const bool connectNow = ask(tr("Preview Card IP set succeed，do yout want to connect now？"));
    if (m_pCommunicate)
        m_pCommunicate->disconnectFromDevice();
    restoreButtons();
    // Only a yes reconnects, through the communicate dialog run modally with the new address.
    if (connectNow)
        runCommunicateDialog(ipText, portText);
    close();
}

void CDlgIPSetting::on_btnIPSettingDefault1_clicked()
{
    if (!ask(tr("Are you sure to set “Matrix netword setting” to default？")))
        return;
    // No field changes here; a send result of 0 or below counts as not sent.
    if (CBaseHost::instance()->SendNETDEFAULT() <= 0)
        notifyNotSent();
}

void CDlgIPSetting::on_btnIPSettingDefault2_clicked()
{
    if (!ask(tr("Are you sure to set “Preview Card netword setting” to default？")))
        return;
    if (CBaseHost::instance()->SendHSNETDEFAULT() <= 0) {
        notifyNotSent();
        return;
    }
    // After a reset the card is taken to be at kDefaultPreviewIp and kDefaultPreviewPort: preview
    // restarts if the port differs, and the console connects there without asking.
    if (m_nPreviewPort != kDefaultPreviewPort)
        previewPortChanged(kDefaultPreviewPort);
    runCommunicateDialog(QLatin1String(kDefaultPreviewIp), QString::number(kDefaultPreviewPort));
    close();
}

void CDlgIPSetting::sl_ReStartVideo()
{
    // A timeout after a stop, or a direct call, does nothing; otherwise the replay is emitted and
    // the repeating timer stopped, so it fires once per previewPortChanged.
    if (!m_pRestartTimer->isActive())
        return;
    emit si_RePlayVideo(m_nPreviewPort);
    m_pRestartTimer->stop();
}

// ---- helpers ----

bool CDlgIPSetting::checkNetworkSegment(int thirdOctet, const QString &otherIp)
{
    // Two ports of the device on one subnet would answer for each other; the
    // device tells subnets apart by the third octet only.
    const QStringList parts = otherIp.split(QLatin1Char('.'));
    // Text without four dot-separated parts, or whose third part is not a number, never blocks the
    // apply.
    if (parts.size() != 4)
        return true;
    bool ok = false;
    const uint other = parts.at(2).toUInt(&ok, 10);
    if (!ok || int(other) != thirdOctet)
        return true;
    refuse(tr(" The network segments of the two network ports cannot be the same."));
    return false;
}

bool CDlgIPSetting::sendNetCommands(const QString &header, const QVector<NetCommand> &commands)
{
    bool headerWritten = false;
    for (const NetCommand &command : commands) {
        // Each command is sent before anything of it is logged, so a failed first send writes no
        // header and no entry.
        if (command.send() <= 0)
            return false;
        // The header goes to the file log once, just before the first sent value.
        if (!headerWritten) {
            writeIpSettingLog({header});
            headerWritten = true;
        }
        if (m_pLogManager && !command.logKey.isEmpty())
            m_pLogManager->writeAddressLog(command.logKey, command.value);
        writeIpSettingLog({tr(command.prefix) + command.value});
        // Every sent command, the last included, is followed by a wait of kCommandPauseMs through
        // CBaseHost::waitMs.
        waitWithEvents(kCommandPauseMs);
    }
    return true;
}

void CDlgIPSetting::refuse(const QString &text)
{
    CDlgInputOrMessage box(CDlgInputOrMessage::Notice, tr("Warning"), text, QString(), this);
    box.exec();
}

void CDlgIPSetting::notifyNotSent()
{
    refuse(tr("Change Failed , No device Connected!"));
}

bool CDlgIPSetting::ask(const QString &text)
{
    CDlgInputOrMessage box(CDlgInputOrMessage::Question, tr("Information"), text, QString(), this);
    box.exec();
    // The answer is the box's confirmed flag as it stands after exec.
    return box.confirmed;
}

void CDlgIPSetting::previewPortChanged(int port)
{
    // Preview movies are told to restart at once; the replay on the new port follows when the
    // timer fires after kPreviewRestartMs.
    emit si_restartPreviewMovies();
    m_nPreviewPort = port;
    m_pRestartTimer->start(kPreviewRestartMs);
}

void CDlgIPSetting::runCommunicateDialog(const QString &ip, const QString &port)
{
    // Without a communicate dialog nothing reconnects.
    if (!m_pCommunicate)
        return;
    m_pCommunicate->setNetAddress(ip, port);
    m_pCommunicate->exec();
}

void CDlgIPSetting::waitWithEvents(int ms)
{
    CBaseHost::waitMs(ms);
}

void CDlgIPSetting::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // Before the form exists there is nothing to retranslate, and buildForm calls retranslate
        // itself; a language change is not passed on to CDialog.
        if (ui.isBuilt())
            retranslate();
        return;
    }
    CDialog::changeEvent(event);
}

void CDlgIPSetting::retranslate()
{
    ui->retranslateUi(this);
    ui->lb_title->setText(tr("IP setting"));
}
