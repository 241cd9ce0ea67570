/*
 * Switches one HDMI port's audio between analog and digital. The radio buttons are set either from
 * the stored choice or by a caller. OK, or apply(), sends the matching command for m_nPort through
 * CBaseHost, stores "1" or "2" under the port's key, and closes. setPort must come before
 * loadAudioType and OK, because both build their key from m_nPort.
 */
#include "cdlghdmisetting.h"
#include "ui_cdlghdmisetting.h"

#include "cbasehost.h"
#include "paneldrag.h"
#include "settings.h"
#include "settingskeys.h"

#include <QMouseEvent>

CDlgHDMISetting::CDlgHDMISetting(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::CDlgHDMISetting)
{
    ui->setupUi(this);
    setWindowOpacity(1.0);
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
}

CDlgHDMISetting::~CDlgHDMISetting()
{
    delete ui;
}

void CDlgHDMISetting::setPortName(const QString &name)
{
    if (name.isEmpty())
        return;
    ui->lblTitle->setText(tr("HDMI Analog digital audio select(") + name + QLatin1Char(')'));
}

void CDlgHDMISetting::loadAudioType()
{
    const auto settings = openSettings();
    const QString key = SettingsKeys::hdmiAudioTypeKey(m_nPort);
    // Only a stored 1 checks analog; any other value, including one that does not read as a
    // number, checks digital.
    setAudioType(SettingsKeys::read(*settings, key).toInt() != 1);
}

void CDlgHDMISetting::setAudioType(bool digital)
{
    ui->Rbn_Digital->setChecked(digital);
    ui->Rbn_Simulate->setChecked(!digital);
}

void CDlgHDMISetting::apply()
{
    on_pushButton_clicked();
}

void CDlgHDMISetting::on_pushButton_clicked()
{
    const auto settings = openSettings();
    const QString key = SettingsKeys::hdmiAudioTypeKey(m_nPort);
    // With neither button checked nothing is sent or stored, yet the dialog still closes.
    if (ui->Rbn_Simulate->isChecked()) {
        CBaseHost::instance()->SendAudioA(uint(m_nPort));
        settings->setValue(key, QStringLiteral("1"));
    } else if (ui->Rbn_Digital->isChecked()) {
        CBaseHost::instance()->SendAudioD(uint(m_nPort));
        settings->setValue(key, QStringLiteral("2"));
    }
    close();
}

void CDlgHDMISetting::on_m_pBtnCloseDialog_clicked()
{
    close();
}

void CDlgHDMISetting::mousePressEvent(QMouseEvent *event)
{
    if (!PanelDrag::press(event, m_lastScreenPos, m_bDragging))
        QDialog::mousePressEvent(event);
}

void CDlgHDMISetting::mouseMoveEvent(QMouseEvent *event)
{
    PanelDrag::move(this, event, m_lastScreenPos, m_bDragging);
    event->accept();
}
