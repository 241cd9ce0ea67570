/*
 * Shows and stores, per port and side, whether an HDBaseT port's infrared and serial run over the
 * phoenix connector or the network. loadInputType or loadOutputType read the stored choice for
 * m_nPort, so setPort must come first. OK sends the matching CBaseHost command and stores the
 * choice for the side given by setDirection. The frameless window is moved through PanelDrag.
 */
#include "cdlghdbasetsetting.h"
#include "ui_cdlghdbasetsetting.h"

#include "cbasehost.h"
#include "paneldrag.h"
#include "settings.h"
#include "settingskeys.h"

#include <QMouseEvent>

CDlgHDBasetSetting::CDlgHDBasetSetting(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::CDlgHDBasetSetting)
{
    ui->setupUi(this);
    setWindowOpacity(1.0);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
}

CDlgHDBasetSetting::~CDlgHDBasetSetting()
{
    delete ui;
}

void CDlgHDBasetSetting::setPortName(const QString &name)
{
    if (name.isEmpty())
        return;
    ui->lblTitle->setText(tr("HDBaset phoenix/network infrared serial select(") + name + QLatin1Char(')'));
}

void CDlgHDBasetSetting::loadType(const QString &key)
{
    const auto settings = openSettings();
    // A stored 1 checks phoenix; any other value checks network.
    const bool phoenix = SettingsKeys::read(*settings, key).toInt() == 1;
    ui->Rbn_Simulate->setChecked(phoenix);
    ui->Rbn_Digital->setChecked(!phoenix);
}

void CDlgHDBasetSetting::loadInputType()
{
    loadType(SettingsKeys::hdbasetInputTypeKey(m_nPort));
}

void CDlgHDBasetSetting::loadOutputType()
{
    loadType(SettingsKeys::hdbasetOutputTypeKey(m_nPort));
}

void CDlgHDBasetSetting::on_btnOK_clicked()
{
    CBaseHost *host = CBaseHost::instance();
    const uint port = uint(m_nPort);
    const bool phoenix = ui->Rbn_Simulate->isChecked();
    // network needs phoenix unchecked, so at most one branch applies. With neither radio checked,
    // or a direction other than Input or Output, nothing is sent or stored, yet the dialog still
    // closes.
    const bool network = !phoenix && ui->Rbn_Digital->isChecked();
    if ((phoenix || network) && (m_nDirection == Input || m_nDirection == Output)) {
        const auto settings = openSettings();
        if (m_nDirection == Input) {
            // The command goes out before the choice is stored: phoenix sends the A variant and
            // stores "1", network sends the D variant and stores "2".
            phoenix ? host->SendAudioA(port) : host->SendAudioD(port);
            settings->setValue(SettingsKeys::hdbasetInputTypeKey(m_nPort), phoenix ? QStringLiteral("1") : QStringLiteral("2"));
        } else {
            phoenix ? host->SendAudioAOut(port) : host->SendAudioDOut(port);
            settings->setValue(SettingsKeys::hdbasetOutputTypeKey(m_nPort), phoenix ? QStringLiteral("1") : QStringLiteral("2"));
        }
    }
    close();
}

void CDlgHDBasetSetting::on_m_pBtnCloseDialog_clicked()
{
    close();
}

void CDlgHDBasetSetting::mousePressEvent(QMouseEvent *event)
{
    if (!PanelDrag::press(event, m_lastScreenPos, m_bDragging))
        QDialog::mousePressEvent(event);
}

void CDlgHDBasetSetting::mouseMoveEvent(QMouseEvent *event)
{
    PanelDrag::move(this, event, m_lastScreenPos, m_bDragging);
    // The move is always accepted and never reaches QDialog, unlike the press.
    event->accept();
}
