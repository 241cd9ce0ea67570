/*
 * Lists HDMI inputs as targets. On OK it sends a command copying the EDID of the output m_strPort
 * into the chosen input, then closes whether or not the link was ready. The opener fills the combo
 * through addHdmiInputs and sets m_strPort. Dragging the frameless window goes through PanelDrag,
 * with press, move and release sharing m_lastScreenPos and m_bDragging.
 */
#include "cdlgedidwindws_out.h"
#include "ui_cdlgedidwindws_out.h"

#include "paneldrag.h"
#include "portcommands.h"
#include "portdialoghooks.h"
#include "portscanentry.h"

#include <QDebug>
#include <QMouseEvent>

CDlgEDIDWindws_Out::CDlgEDIDWindws_Out(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::CDlgEDIDWindws_Out)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowOpacity(1.0);
}

CDlgEDIDWindws_Out::~CDlgEDIDWindws_Out()
{
    delete ui;
}

void CDlgEDIDWindws_Out::addSourcePort(const QString &text)
{
    ui->comboBox_Incombox->addItem(text);
}

void CDlgEDIDWindws_Out::addHdmiInputs(const QStringList &inputNames, const QStringList &portEntries)
{
    for (const QString &name : inputNames) {
        // A name is kept only when the port parsed from its label is an HDMI input among
        // portEntries; empty names are skipped before parsing.
        if (!name.isEmpty() && isHdmiInputEntry(portEntries, portTextOfLabel(name).toInt()))
            addSourcePort(name);
    }
}

void CDlgEDIDWindws_Out::on_toolButton_close_clicked()
{
    close();
}

void CDlgEDIDWindws_Out::on_pushButton_Cancel_clicked()
{
    close();
}

void CDlgEDIDWindws_Out::on_pushButton_ok_clicked()
{
    const QString entry = ui->comboBox_Incombox->currentText();
    if (entry.isEmpty())
        return;
    const QString target = portTextOfLabel(entry);
    if (target.toInt() == 0) {
        // An unparsable or zero port shows a notice and returns, leaving the dialog open for
        // another choice.
        PortDialogHooks::showNotice(nullptr, tr("Warning"), tr("未能解析出正确的端口"));
        return;
    }
    if (directLinkReady()) {
        const QString command = edidCopyCommand(m_strPort, target);
        qDebug().noquote() << "strSenddata :" << command;
        sendDirect(command);
    }
    close();
}

void CDlgEDIDWindws_Out::mousePressEvent(QMouseEvent *event)
{
    if (!PanelDrag::press(event, m_lastScreenPos, m_bDragging))
        QDialog::mousePressEvent(event);
}

void CDlgEDIDWindws_Out::mouseMoveEvent(QMouseEvent *event)
{
    if (!PanelDrag::move(this, event, m_lastScreenPos, m_bDragging))
        QDialog::mouseMoveEvent(event);
}

void CDlgEDIDWindws_Out::mouseReleaseEvent(QMouseEvent *event)
{
    // Clearing the flag on a left release ends the drag, so PanelDrag::move sees no drag in
    // progress until the next press.
    if (event->button() == Qt::LeftButton)
        m_bDragging = false;
    QDialog::mouseReleaseEvent(event);
}
