/*
 * Runs the device address dialog: the constructor reads "Net/IP" and "Net/Port" from the settings,
 * falling back to the built-in address, and fills the two edits. OK validates the edits through
 * refuseUnusableAddress, stores them, reports them through closeWindow and closes; the close
 * button reports the address held since construction and stores nothing. Return and Enter act as
 * OK, Tab swaps the focus, and a left-button drag anywhere on the frameless window moves it.
 */
#include "cdlgloginsetting.h"
#include "ui_cdlgloginsetting.h"

#include "cdlginputormessage.h"
#include "netaddresstext.h"
#include "settings.h"

#include <QMouseEvent>
#include <QShortcut>

const QString CDlgLoginSetting::kDefaultIp = QStringLiteral("192.168.1.190");
const QString CDlgLoginSetting::kDefaultPort = QStringLiteral("6666");

CDlgLoginSetting::CDlgLoginSetting(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::CDlgLoginSetting)
    , m_strDeviceIP(kDefaultIp)
    , m_strDevicePort(kDefaultPort)
{
    // The shortcuts take the WindowShortcut context, so Return, Enter and Tab fire wherever the
    // focus is inside this window, and Tab goes to on_SwitchFocus instead of walking the normal
    // focus chain.
    m_pReturnShortcut = new QShortcut(QKeySequence(Qt::Key_Return), this);
    m_pEnterShortcut = new QShortcut(QKeySequence(Qt::Key_Enter), this);
    m_pTabShortcut = new QShortcut(QKeySequence(Qt::Key_Tab), this);
    for (QShortcut *shortcut : {m_pReturnShortcut, m_pEnterShortcut, m_pTabShortcut})
        shortcut->setContext(Qt::WindowShortcut);

    ui->setupUi(this);
    // Frameless and translucent, the window has no title bar, which is why the mouse handlers
    // below do the dragging.
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowOpacity(1);

    connect(m_pReturnShortcut, &QShortcut::activated, this, &CDlgLoginSetting::on_btnNetMonitorOK_clicked);
    connect(m_pEnterShortcut, &QShortcut::activated, this, &CDlgLoginSetting::on_btnNetMonitorOK_clicked);
    connect(m_pTabShortcut, &QShortcut::activated, this, &CDlgLoginSetting::on_SwitchFocus);

    ui->DeviceIP->setFocus();

    // The current member values serve as defaults, so a missing key leaves the factory address in
    // place.
    auto settings = openSettings();
    m_strDeviceIP = settings->value(QStringLiteral("Net/IP"), m_strDeviceIP).toString();
    m_strDevicePort = settings->value(QStringLiteral("Net/Port"), m_strDevicePort).toString();
    ui->DeviceIP->setText(m_strDeviceIP);
    ui->DevicePort->setText(m_strDevicePort);
}

CDlgLoginSetting::~CDlgLoginSetting()
{
    delete ui;
}

void CDlgLoginSetting::applyStyle()
{
    const QString white = QStringLiteral("color:rgb(255,255,255)");
    ui->lblAdviceIPAddress->setStyleSheet(white);
    ui->lblControlCommunicationPort->setStyleSheet(white);
    ui->btnNetMonitorOK->setStyleSheet(
        QStringLiteral("QPushButton{color:#FFF;border-radius:5px;background:#10FFFFFF;border:1px solid #FFF;}"
                       "QPushButton:hover,QPushButton:pressed{background:#40FFFFFF;border:2px solid #FFF;}"));
    ui->widget->setStyleSheet(
        QStringLiteral("#widget{border-image: url(:/images/communication_Background_login.png);border:2px solid red}"));
    ui->btnCloseDialog->setStyleSheet(
        QStringLiteral("QPushButton{ border:0;background: rgb(0, 100, 143);"
                       "border-image: url(:/images/login/login_close.png);}"
                       "QPushButton:hover,QPushButton:pressed{background:rgba(255, 0, 0,200)}"));
}

void CDlgLoginSetting::on_btnNetMonitorOK_clicked()
{
    const QString ip = ui->DeviceIP->text();
    const QString port = ui->DevicePort->text();
    // Only an address the login can reach is stored; an emptied field is no
    // address either, and must not turn into the factory one over the
    // user's. The dialog stays open.
    if (refuseUnusableAddress(ip, port, this))
        return;
    m_strDeviceIP = ip;
    m_strDevicePort = port;
    {
        auto settings = openSettings();
        settings->setValue(QStringLiteral("Net/IP"), m_strDeviceIP);
        settings->setValue(QStringLiteral("Net/Port"), m_strDevicePort);
    }
    emit closeWindow(m_strDeviceIP, m_strDevicePort);
    close();
}

// The address is checked before the port, so only one mistake is named at a time: when the address
// fails parseDottedAddress, the port is not examined at all.
bool CDlgLoginSetting::refuseUnusableAddress(const QString &ip, const QString &port, QWidget *parent)
{
    uint octets[4];
    uint number = 0;
    QString mistake;
    if (!parseDottedAddress(ip, octets))
        mistake = tr("Control Card IP address must be four digit split by point, for example: 192.168.1.190");
    else if (!parsePortNumber(port, 1, 65535, &number))
        mistake = tr("Control Card port must between 1 and 65535，please retype");
    if (mistake.isEmpty())
        return false;
    // exec makes the notice modal, so this returns true only after the user dismisses it.
    CDlgInputOrMessage box(CDlgInputOrMessage::Notice, tr("Warning"), mistake, QString(), parent);
    box.exec();
    return true;
}

// Reports m_strDeviceIP and m_strDevicePort as they stand, which are the values read at
// construction, because only OK changes them and OK closes the dialog itself.
void CDlgLoginSetting::on_btnCloseDialog_clicked()
{
    emit closeWindow(m_strDeviceIP, m_strDevicePort);
    close();
}

void CDlgLoginSetting::on_SwitchFocus()
{
    if (ui->DeviceIP->hasFocus())
        ui->DevicePort->setFocus();
    else
        ui->DeviceIP->setFocus();
}

// Records the press point in screen coordinates, rounded to whole pixels; accepting keeps the
// press from reaching the parent.
void CDlgLoginSetting::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_bDragging = true;
        m_nDragX = qRound(event->screenPos().x());
        m_nDragY = qRound(event->screenPos().y());
    }
    event->accept();
}

// Moves the window by the distance since the last event, then takes the current point as the new
// reference: a press at (100,50) followed by a move to (110,47) shifts the window by (10,-3). The
// left-button test keeps a move without a held button from dragging.
void CDlgLoginSetting::mouseMoveEvent(QMouseEvent *event)
{
    if ((event->buttons() & Qt::LeftButton) && m_bDragging) {
        const int x = qRound(event->screenPos().x());
        const int y = qRound(event->screenPos().y());
        move(pos() + QPoint(x - m_nDragX, y - m_nDragY));
        m_nDragX = x;
        m_nDragY = y;
    }
    event->accept();
}
