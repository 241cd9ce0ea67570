/*
 * Sends one infrared and serial choice, phoenix connector or network, for an HD card port.
 * setPortName decides between the output and input command variants. Unlike the HDBaseT dialog, it
 * stores nothing. It is a frameless Tool window moved through PanelDrag.
 */
#include "cdlghdcardsetting.h"
#include "ui_cdlghdcardsetting.h"

#include "cbasehost.h"
#include "paneldrag.h"

#include <QMouseEvent>

CDlgHDCardSetting::CDlgHDCardSetting(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::CDlgHDCardSetting)
{
    ui->setupUi(this);
    setWindowOpacity(1.0);
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
}

CDlgHDCardSetting::~CDlgHDCardSetting()
{
    delete ui;
}

void CDlgHDCardSetting::setPortName(const QString &name, bool outputSide)
{
    // An empty name leaves both the title and m_bOutputSide unchanged, so the side is set only
    // together with a non-empty name.
    if (name.isEmpty())
        return;
    m_bOutputSide = outputSide;
    ui->lblTitle->setText(tr("HD") + (outputSide ? tr("Output Card") : tr("Input Card"))
                          + tr("Infrared Serial Select(") + name + QLatin1Char(')'));
}

void CDlgHDCardSetting::on_pushButton_clicked()
{
    CBaseHost *host = CBaseHost::instance();
    const uint port = uint(m_nPort);
    // With neither radio checked nothing is sent, yet the dialog still closes.
    if (ui->Rbn_PhenixHead->isChecked())
        m_bOutputSide ? host->SendAudioAOut(port) : host->SendAudioA(port);
    else if (ui->Rbn_Net->isChecked())
        m_bOutputSide ? host->SendAudioDOut(port) : host->SendAudioD(port);
    close();
}

void CDlgHDCardSetting::on_m_pBtnCloseDialog_clicked()
{
    close();
}

void CDlgHDCardSetting::mousePressEvent(QMouseEvent *event)
{
    if (!PanelDrag::press(event, m_lastScreenPos, m_bDragging))
        QDialog::mousePressEvent(event);
}

void CDlgHDCardSetting::mouseMoveEvent(QMouseEvent *event)
{
    PanelDrag::move(this, event, m_lastScreenPos, m_bDragging);
    event->accept();
}
