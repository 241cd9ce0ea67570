#include "cdlgipcardsetting.h"
#include "ui_cdlgipcardsetting.h"

#include "cbasehost.h"
#include "cdlginputormessage.h"
#include "ownerfile.h"
#include "wholenumberfield.h"

#include <QEvent>
#include <QMouseEvent>
#include <QStringList>

namespace {

constexpr int kVisibleHeight = 350;

const char *const kIpMessage = QT_TRANSLATE_NOOP(
    "CDlgIpCardSetting", "IP address must be four digit split by point,for example:192.168.1.190");
const char *const kGatewayMessage = QT_TRANSLATE_NOOP(
    "CDlgIpCardSetting", "gateway must be four digit split by point,for example:192.168.1.1");
const char *const kMaskMessage = QT_TRANSLATE_NOOP(
    "CDlgIpCardSetting", "mask must be four digit split by point,for example:255.255.255.0");
const char *const kMacMessage = QT_TRANSLATE_NOOP(
    "CDlgIpCardSetting", "MAC must be six digit split by colon,for example:ca:34:3d:85:8e:2b");
const char *const kMultiIpMessage = QT_TRANSLATE_NOOP(
    "CDlgIpCardSetting", "Multi IP must be four digit split by point,for example:224.1.1.1");
const char *const kAutoSearchMessage = QT_TRANSLATE_NOOP(
    "CDlgIpCardSetting", "Set to auto search is not need to set remote network parameter!");

// Four "." parts, each a decimal number from 0 to 255: anything else would
// reach the device as some other address (300 wraps, -1 becomes 4294967295
// in the unsigned senders).
bool parseOctets(const QString &text, uint octets[4])
{
    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() != 4)
        return false;
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        const uint value = parts.at(i).toUInt(&ok, 10);
        if (!ok || value > 255)
            return false;
        octets[i] = value;
    }
    return true;
}

CBaseHost *host()
{
    return CBaseHost::instance();
}

} // namespace

CDlgIpCardSetting::CDlgIpCardSetting(QWidget *parent, FormTiming timing)
    : QDialog(parent)
{
    // Flags before the form: changed afterwards, they re-parent the dialog
    // and Qt polishes every widget of its styled form once more.
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    ui.setBuilder(timing, [this](Ui::CDlgIpCardSetting *form) { buildForm(form); });
}

void CDlgIpCardSetting::buildForm(Ui::CDlgIpCardSetting *form)
{
    form->setupUi(this);
    setWindowOpacity(1);
    setAttribute(Qt::WA_TranslucentBackground);

    // The multicast port is a whole number of 1 to 65535, taken as typed
    // when its editing ends and again by the remote Set.
    m_groupPort = new WholeNumberField(ui->groupPort, 1, 65535);

    connect(ui->btnApply1, &QPushButton::clicked, this, &CDlgIpCardSetting::sl_LocalSetting);
    connect(ui->btnApply2, &QPushButton::clicked, this, &CDlgIpCardSetting::sl_LongDistanceSetting);
    connect(ui->Btn_AutoSearch, &QPushButton::clicked, this, &CDlgIpCardSetting::sl_AutoSearch);
    connect(ui->Btn_ZoomIn, &QPushButton::clicked, this, &CDlgIpCardSetting::sl_ZoomIn);
    connect(ui->Btn_ZoomOut, &QPushButton::clicked, this, &CDlgIpCardSetting::sl_ZoomOut);
    connect(ui->Btn_Up, &QPushButton::clicked, this, &CDlgIpCardSetting::sl_Up);
    connect(ui->Btn_Down, &QPushButton::clicked, this, &CDlgIpCardSetting::sl_Down);
    connect(ui->Btn_Left, &QPushButton::clicked, this, &CDlgIpCardSetting::sl_Left);
    connect(ui->Btn_Right, &QPushButton::clicked, this, &CDlgIpCardSetting::sl_Right);
    connect(ui->Btn_Stop, &QPushButton::clicked, this, &CDlgIpCardSetting::sl_Stop);
    connect(ui->BtnCloseDialog, &QPushButton::clicked, this, &QDialog::close);

    // Built and wired, but the device firmware offers neither yet.
    ui->Btn_AutoSearch->hide();
    ui->groupBoxYuntai->hide();

    // The form is taller: the camera group lies below the visible part.
    setFixedHeight(kVisibleHeight);
    ui->widget->setFixedHeight(kVisibleHeight);
}

CDlgIpCardSetting::~CDlgIpCardSetting() = default;

void CDlgIpCardSetting::setVisible(bool visible)
{
    if (visible)
        ui.buildNow();
    QDialog::setVisible(visible);
}

void CDlgIpCardSetting::setOutputPort(int port)
{
    openPort(port, true);
}

void CDlgIpCardSetting::setInputPort(int port)
{
    openPort(port, false);
}

void CDlgIpCardSetting::openPort(int port, bool output)
{
    if (port < 1)
        return;
    portNo = port;
    autoSearch = false;
    if (output)
        host()->SendSetIPOut(port);
    else
        host()->SendSetIP(port);
    host()->SendGetQueryLocalNet();
    host()->SendGetQueryRemoteNet();
}

void CDlgIpCardSetting::updateControls()
{
    const bool inputPort = direction == 0;
    ui->ip2->setEnabled(inputPort);
    ui->labipRemote->setEnabled(inputPort);
    for (QWidget *widget : {static_cast<QWidget *>(ui->gateway2), static_cast<QWidget *>(ui->mask2),
                            static_cast<QWidget *>(ui->labGatewayRemote), static_cast<QWidget *>(ui->labMaskRemote)})
        widget->setEnabled(false);
    // The card's local network is set through the odd port of each pair.
    ui->groupBox->setEnabled(portNo % 2 == 1);
}

void CDlgIpCardSetting::setAutoSearch()
{
    autoSearch = true;
}

namespace {

void fill(QLineEdit *field, const QString &value)
{
    if (!value.isEmpty())
        field->setText(value);
}

} // namespace

void CDlgIpCardSetting::setLocalIP(const QString &value) { fill(ui->ip1, value); }
void CDlgIpCardSetting::setLocalSubnet(const QString &value) { fill(ui->mask1, value); }
void CDlgIpCardSetting::setLocalGateway(const QString &value) { fill(ui->gateway1, value); }
void CDlgIpCardSetting::setLocalMac(const QString &value) { fill(ui->mac1, value); }
void CDlgIpCardSetting::setRemoteIP(const QString &value) { fill(ui->ip2, value); }
void CDlgIpCardSetting::setRemoteSubnet(const QString &value) { fill(ui->mask2, value); }
void CDlgIpCardSetting::setRemoteGateway(const QString &value) { fill(ui->gateway2, value); }
void CDlgIpCardSetting::setRemoteGroupIP(const QString &value) { fill(ui->groupIP, value); }
void CDlgIpCardSetting::setRemoteGroupPort(const QString &value) { fill(ui->groupPort, value); }

void CDlgIpCardSetting::setProtocol(int protocol)
{
    if (protocol == 0)
        ui->radioButtonMuticast->setChecked(true);
    else if (protocol == 1)
        ui->radioButtonRTSP->setChecked(true);
}

void CDlgIpCardSetting::sendCreatorMode()
{
    host()->SendCREATOR();
}

void CDlgIpCardSetting::sendMulticastMode()
{
    host()->SendMULTICAST();
}

void CDlgIpCardSetting::sl_LocalSetting()
{
    busy(ui->btnApply1);
    uint ip[4], gateway[4], mask[4];
    if (!readAddress(ui->ip1, ip, kIpMessage) || !readAddress(ui->gateway1, gateway, kGatewayMessage)
        || !readAddress(ui->mask1, mask, kMaskMessage)) {
        ready(ui->btnApply1);
        return;
    }
    // The MAC is only checked for its form: no command carries it.
    if (ui->mac1->text().split(QLatin1Char(':')).size() != 6) {
        warn(tr(kMacMessage));
        ready(ui->btnApply1);
        return;
    }

    // Only what left is logged: without a link the senders write nothing.
    QStringList log;
    if (host()->SendLocalSIPR(ip[0], ip[1], ip[2], ip[3]) > 0) {
        log << QStringLiteral("IP Card local network information : ") << tr("IP Card IP:") + ui->ip1->text();
        if (host()->SendLocalGAR(gateway[0], gateway[1], gateway[2], gateway[3]) > 0) {
            log << tr("IP Card Gateway:") + ui->gateway1->text();
            if (host()->SendLocalSUBR(mask[0], mask[1], mask[2], mask[3]) > 0)
                log << tr("IP Card mask:") + ui->mask1->text() << tr("IP Card MAC:") + ui->mac1->text();
        }
    }
    writeIpSettingLog(log);
    ready(ui->btnApply1);
}

void CDlgIpCardSetting::sl_LongDistanceSetting()
{
    if (autoSearch) {
        warn(tr(kAutoSearchMessage));
        return;
    }
    // A port that is no number must not reach the card as port 0, nor let
    // the addresses before it go out alone.
    int groupPort = 0;
    if (!m_groupPort->take(&groupPort))
        return;
    busy(ui->btnApply2);
    if (direction == 0) {
        uint ip[4];
        if (!readAddress(ui->ip2, ip, kIpMessage)) {
            ready(ui->btnApply2);
            return;
        }
        if (host()->SendRemoteSIPR(ip[0], ip[1], ip[2], ip[3]) > 0)
            writeIpSettingLog({QStringLiteral("IP Card long distance network information : "),
                               tr("IP Card IP:") + ui->ip2->text()});
    }
    uint group[4];
    if (!readAddress(ui->groupIP, group, kMultiIpMessage)) {
        ready(ui->btnApply2);
        return;
    }
    host()->SendGroupIP(group[0], group[1], group[2], group[3]);
    host()->SendGroupPort(groupPort);
    ready(ui->btnApply2);
}

void CDlgIpCardSetting::sl_AutoSearch() { host()->SendNetAuto(); }
void CDlgIpCardSetting::sl_ZoomIn() { host()->SendFocusNear(); }
void CDlgIpCardSetting::sl_ZoomOut() { host()->SendFocusFar(); }
void CDlgIpCardSetting::sl_Up() { host()->SendTurnUp(); }
void CDlgIpCardSetting::sl_Down() { host()->SendTurnDown(); }
void CDlgIpCardSetting::sl_Left() { host()->SendTurnLeft(); }
void CDlgIpCardSetting::sl_Right() { host()->SendTurnRight(); }
void CDlgIpCardSetting::sl_Stop() { host()->SendTurnStop(); }

void CDlgIpCardSetting::on_radioButtonRTSP_clicked()
{
    // Sent on every click: the card may have been switched back elsewhere.
    host()->SendRTSP();
}

bool CDlgIpCardSetting::readAddress(const QLineEdit *field, uint octets[4], const char *message)
{
    if (parseOctets(field->text(), octets))
        return true;
    warn(tr(message));
    return false;
}

void CDlgIpCardSetting::warn(const QString &text)
{
    CDlgInputOrMessage box(CDlgInputOrMessage::Notice, tr("Warning"), text, QString(), this);
    box.exec();
}

void CDlgIpCardSetting::busy(QPushButton *button)
{
    button->setEnabled(false);
    button->setText(tr("Setting..."));
}

void CDlgIpCardSetting::ready(QPushButton *button)
{
    button->setText(tr("Set"));
    button->setEnabled(true);
}

void CDlgIpCardSetting::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    mousePressed = true;
    dragOffset = event->globalPos() - frameGeometry().topLeft();
    event->accept();
}

void CDlgIpCardSetting::mouseMoveEvent(QMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton) || !mousePressed)
        return;
    move(event->globalPos() - dragOffset);
    event->accept();
}

void CDlgIpCardSetting::changeEvent(QEvent *event)
{
    // An unbuilt form is translated when it is built.
    if (event->type() == QEvent::LanguageChange && ui.isBuilt())
        retranslate();
    QDialog::changeEvent(event);
}

void CDlgIpCardSetting::retranslate()
{
    // Captions only: the typed field texts are not translatable and stay.
    // A button is busy when it was disabled itself; a disabled group around
    // it does not make it so.
    const bool localBusy = ui->btnApply1->testAttribute(Qt::WA_ForceDisabled);
    const bool remoteBusy = ui->btnApply2->testAttribute(Qt::WA_ForceDisabled);
    ui->retranslateUi(this);
    if (localBusy)
        busy(ui->btnApply1);
    if (remoteBusy)
        busy(ui->btnApply2);
}
