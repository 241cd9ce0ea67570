/*
 * Collects where and how the programmable panel's codes would go: a network address and port or a
 * serial port and baud rate, plus whether data is ASCII. The owner stores values with
 * setSendSetting, runs the dialog and reads the public fields back afterwards. The NET and COM
 * buttons set the connection type and enable only that type's inputs. OK copies the chosen type's
 * inputs into the fields, while Cancel and the close button reset them to no connection. As the
 * window is frameless, a left press and drag moves it.
 */
#include "cdlgprogrammableadvancedsetting.h"
#include "ui_cdlgprogrammableadvancedsetting.h"

#include <QIcon>
#include <QMouseEvent>

namespace {

const char *const kChosen = ":/images/communication_checkOn.png";
const char *const kNotChosen = ":/images/communication_check.png";

} // namespace

CDlgProgrammableAdvancedSetting::CDlgProgrammableAdvancedSetting(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::CDlgProgrammableAdvancedSetting)
{
    // Flags before the form: changed afterwards, they re-parent the dialog
    // and Qt polishes every widget of its styled form once more.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    ui->setupUi(this);
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowOpacity(1.0);
    connect(ui->btnCloseDialog, &QPushButton::pressed, this, &CDlgProgrammableAdvancedSetting::button_pressed);
    connect(ui->btnOK, &QPushButton::pressed, this, &CDlgProgrammableAdvancedSetting::button_pressed);
    connect(ui->btnCancel, &QPushButton::pressed, this, &CDlgProgrammableAdvancedSetting::button_pressed);
}

CDlgProgrammableAdvancedSetting::~CDlgProgrammableAdvancedSetting()
{
    delete ui;
}

void CDlgProgrammableAdvancedSetting::setSendSetting(int nConnectType, QString strAddressOrCom, QString strPortOrBaud,
                                                     bool bAsciiData)
{
    // Only the fields change; the icons, the enabled inputs and the inputs' contents stay as they
    // are until a type button is clicked.
    m_nConnectType = nConnectType;
    m_strAddressOrCom = strAddressOrCom;
    m_strPortOrBaud = strPortOrBaud;
    m_bAsciiData = bAsciiData;
}

void CDlgProgrammableAdvancedSetting::on_btnSelectNET_clicked()
{
    m_nConnectType = ConnectNet;
    ui->btnSelectNET->setIcon(QIcon(QLatin1String(kChosen)));
    ui->btnSelectCOM->setIcon(QIcon(QLatin1String(kNotChosen)));
    ui->edtAdviceIPAddress->setEnabled(true);
    ui->edtPort->setEnabled(true);
    ui->cmbCom->setEnabled(false);
    ui->cmbBaudRate->setEnabled(false);
}

void CDlgProgrammableAdvancedSetting::on_btnSelectCOM_clicked()
{
    m_nConnectType = ConnectCom;
    ui->btnSelectCOM->setIcon(QIcon(QLatin1String(kChosen)));
    ui->btnSelectNET->setIcon(QIcon(QLatin1String(kNotChosen)));
    ui->cmbCom->setEnabled(true);
    ui->cmbBaudRate->setEnabled(true);
    ui->edtAdviceIPAddress->setEnabled(false);
    ui->edtPort->setEnabled(false);
}

void CDlgProgrammableAdvancedSetting::on_btnOK_clicked()
{
    m_bAsciiData = ui->rdoASCII->isChecked();
    // The type decides which inputs are read; any other type clears both strings.
    switch (m_nConnectType) {
    case ConnectNet:
        m_strAddressOrCom = ui->edtAdviceIPAddress->text();
        m_strPortOrBaud = ui->edtPort->text();
        break;
    case ConnectCom:
        m_strAddressOrCom = ui->cmbCom->currentText();
        m_strPortOrBaud = ui->cmbBaudRate->currentText();
        break;
    default:
        m_strAddressOrCom.clear();
        m_strPortOrBaud.clear();
        break;
    }
    close();
}

void CDlgProgrammableAdvancedSetting::resetToNone()
{
    // Cancel and close both end here, so an owner copying the fields back gets no connection,
    // ASCII data and empty strings, not the values it passed in.
    m_nConnectType = ConnectNone;
    m_bAsciiData = true;
    m_strAddressOrCom.clear();
    m_strPortOrBaud.clear();
    close();
}

void CDlgProgrammableAdvancedSetting::on_btnCancel_clicked()
{
    resetToNone();
}

void CDlgProgrammableAdvancedSetting::on_btnCloseDialog_clicked()
{
    resetToNone();
}

void CDlgProgrammableAdvancedSetting::button_pressed()
{
    // A press on one of the three connected buttons ends any drag, so the window stays put until
    // the dialog itself is pressed again.
    m_bDragging = false;
}

void CDlgProgrammableAdvancedSetting::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_nLastGlobalX = qRound(event->screenPos().x());
    m_nLastGlobalY = qRound(event->screenPos().y());
    m_bDragging = true;
    event->accept();
}

void CDlgProgrammableAdvancedSetting::mouseMoveEvent(QMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return;
    if (m_bDragging) {
        const int x = qRound(event->screenPos().x());
        const int y = qRound(event->screenPos().y());
        move(pos() + QPoint(x - m_nLastGlobalX, y - m_nLastGlobalY));
        m_nLastGlobalX = x;
        m_nLastGlobalY = y;
    }
    event->accept();
}
