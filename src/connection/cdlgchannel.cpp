/*
 * Enables and disables each channel's widgets as its switch and its IP or COM choice change, and
 * lets the frameless dialog be dragged. Every per-channel slot passes a fixed index 0 to 3 to one
 * shared handler, and channel() turns that index into the group's seven widgets, so the four
 * groups share one code path. Drag state lives in lastScreenPos and dragging, which are handed to
 * PanelDrag on press and move events. Cancel and the close button only close; OK also hands a new
 * client to CConnectMgr.
 */
#include "cdlgchannel.h"
#include "ui_cdlgchannel.h"

#include "cconnectmgr.h"
#include "ctcpclient.h"
#include "paneldrag.h"

#include <QMouseEvent>

CDlgChannel::CDlgChannel(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::CDlgChannel)
{
    // Flags before the form: changed afterwards, they re-parent the dialog
    // and Qt polishes every widget of its styled form once more.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    ui->setupUi(this);
    setWindowOpacity(1.0);
    setAttribute(Qt::WA_TranslucentBackground);

    // pressed fires on button-down, before clicked, so dragging is cleared before the button's own
    // clicked slot runs.
    connect(ui->btnCloseDialog, &QPushButton::pressed, this, &CDlgChannel::button_pressed);
    connect(ui->btnOK, &QPushButton::pressed, this, &CDlgChannel::button_pressed);
    connect(ui->btnCancel, &QPushButton::pressed, this, &CDlgChannel::button_pressed);
}

CDlgChannel::~CDlgChannel()
{
    delete ui;
}

// Index 1 to 3 picks the groups suffixed _2 to _4; 0 and any other value fall back to the
// unsuffixed group, so channel(7) returns those widgets.
CDlgChannel::Channel CDlgChannel::channel(int index) const
{
    switch (index) {
    case 1:
        return {ui->chkSwitch_2, ui->rdoIPAdress_2, ui->rdoCOM_2, ui->edtAddress_2, ui->edtPort_2, ui->cmbCOM_2,
                ui->cmbBaudRate_2};
    case 2:
        return {ui->chkSwitch_3, ui->rdoIPAdress_3, ui->rdoCOM_3, ui->edtAddress_3, ui->edtPort_3, ui->cmbCOM_3,
                ui->cmbBaudRate_3};
    case 3:
        return {ui->chkSwitch_4, ui->rdoIPAdress_4, ui->rdoCOM_4, ui->edtAddress_4, ui->edtPort_4, ui->cmbCOM_4,
                ui->cmbBaudRate_4};
    default:
        return {ui->chkSwitch, ui->rdoIPAdress, ui->rdoCOM, ui->edtAddress, ui->edtPort, ui->cmbCOM,
                ui->cmbBaudRate};
    }
}

void CDlgChannel::openChanged(int index)
{
    const Channel c = channel(index);
    if (c.open->isChecked()) {
        // A channel switched on starts on the serial port; the address and
        // port edits wait for a click on "IP".
        c.serial->setEnabled(true);
        c.network->setEnabled(true);
        c.serial->setChecked(true);
        // setChecked emits no clicked signal, so on_rdoCOM_clicked does not run; the serial
        // widgets are enabled here by hand instead.
        c.serialPort->setEnabled(true);
        c.baudRate->setEnabled(true);
    } else {
        // Switching off greys out every widget of the group but the switch itself, including
        // address and port, which the on branch leaves as they were.
        c.serial->setEnabled(false);
        c.network->setEnabled(false);
        c.address->setEnabled(false);
        c.port->setEnabled(false);
        c.serialPort->setEnabled(false);
        c.baudRate->setEnabled(false);
    }
}

void CDlgChannel::chooseNetwork(int index)
{
    const Channel c = channel(index);
    c.address->setEnabled(true);
    c.port->setEnabled(true);
    c.baudRate->setEnabled(false);
    c.serialPort->setEnabled(false);
}

void CDlgChannel::chooseSerial(int index)
{
    const Channel c = channel(index);
    c.address->setEnabled(false);
    c.port->setEnabled(false);
    c.baudRate->setEnabled(true);
    c.serialPort->setEnabled(true);
}

void CDlgChannel::on_btnCancel_clicked()
{
    close();
}

// Each checkbox and radio slot differs only in the index it passes: suffix _n maps to index n-1,
// no suffix to 0.
void CDlgChannel::on_chkSwitch_stateChanged() { openChanged(0); }
void CDlgChannel::on_chkSwitch_2_stateChanged() { openChanged(1); }
void CDlgChannel::on_chkSwitch_3_stateChanged() { openChanged(2); }
void CDlgChannel::on_chkSwitch_4_stateChanged() { openChanged(3); }
void CDlgChannel::on_rdoIPAdress_clicked() { chooseNetwork(0); }
void CDlgChannel::on_rdoIPAdress_2_clicked() { chooseNetwork(1); }
void CDlgChannel::on_rdoIPAdress_3_clicked() { chooseNetwork(2); }
void CDlgChannel::on_rdoIPAdress_4_clicked() { chooseNetwork(3); }
void CDlgChannel::on_rdoCOM_clicked() { chooseSerial(0); }
void CDlgChannel::on_rdoCOM_2_clicked() { chooseSerial(1); }
void CDlgChannel::on_rdoCOM_3_clicked() { chooseSerial(2); }
void CDlgChannel::on_rdoCOM_4_clicked() { chooseSerial(3); }

void CDlgChannel::on_btnCloseDialog_clicked()
{
    close();
}

void CDlgChannel::on_btnOK_clicked()
{
    // An idle client: no address, not connected. Registering it again
    // replaces the previous one, which nothing owns.
    auto *client = new CTcpClient;
    CConnectMgr::instance()->addTcpConnection(QStringLiteral("channel1"), client);
    close();
}

void CDlgChannel::button_pressed()
{
    dragging = false;
}

void CDlgChannel::mousePressEvent(QMouseEvent *event)
{
    // When PanelDrag::press returns false the event goes on to QDialog's handler; otherwise it
    // stops here.
    if (!PanelDrag::press(event, lastScreenPos, dragging))
        QDialog::mousePressEvent(event);
}

void CDlgChannel::mouseMoveEvent(QMouseEvent *event)
{
    if (!PanelDrag::move(this, event, lastScreenPos, dragging))
        QDialog::mouseMoveEvent(event);
}
