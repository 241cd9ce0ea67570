/*
 * A frameless tool dialog that only shows and closes: Cancel and the close button close it.
 * Pressing and moving the mouse on its body drags it through PanelDrag, which shares
 * m_lastScreenPos and m_bPressed between the two calls. Pressing any of its three buttons clears
 * m_bPressed.
 */
#include "cdlgsmoutputchannel.h"
#include "ui_cdlgsmoutputchannel.h"

#include "paneldrag.h"

#include <QMouseEvent>

CDlgSMOutputChannel::CDlgSMOutputChannel(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::CDlgSMOutputChannel)
{
    ui->setupUi(this);
    setWindowOpacity(1.0);
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    for (QPushButton *button : {ui->btnCloseDialog, ui->btnOK, ui->btnCancel})
        connect(button, &QPushButton::pressed, this, &CDlgSMOutputChannel::button_pressed);
}

CDlgSMOutputChannel::~CDlgSMOutputChannel()
{
    delete ui;
}

void CDlgSMOutputChannel::on_btnCancel_clicked()
{
    close();
}

void CDlgSMOutputChannel::on_btnCloseDialog_clicked()
{
    close();
}

void CDlgSMOutputChannel::button_pressed()
{
    m_bPressed = false;
}

void CDlgSMOutputChannel::mousePressEvent(QMouseEvent *event)
{
    if (!PanelDrag::press(event, m_lastScreenPos, m_bPressed))
        QDialog::mousePressEvent(event);
}

void CDlgSMOutputChannel::mouseMoveEvent(QMouseEvent *event)
{
    if (!PanelDrag::move(this, event, m_lastScreenPos, m_bPressed))
        QDialog::mouseMoveEvent(event);
}
