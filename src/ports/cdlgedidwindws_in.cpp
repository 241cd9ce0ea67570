/*
 * Holds the EDID actions for one input port, m_strPort: copying a chosen source's EDID into it,
 * and uploading a .bin file as its EDID. Both are sent by sendDirect. The opener fills the combo
 * through addSourcePorts and sets m_strPort before the user acts, and the title frame is handed to
 * CDialog through setTitleWidget.
 */
#include "cdlgedidwindws_in.h"
#include "ui_cdlgedidwindws_in.h"

#include "portcommands.h"
#include "portdialoghooks.h"
#include "portscanentry.h"

#include <QDebug>
#include <QFile>

CDlgEDIDWindws_In::CDlgEDIDWindws_In(QWidget *parent)
    : CDialog(parent)
    , ui(new Ui::CDlgEDIDWindws_In)
{
    ui->setupUi(this);
    setTitleWidget(ui->frame, ui->win);
    // The source list starts empty whatever the form holds, so only the opener's entries appear.
    ui->comboBox_Incombox->clear();
}

CDlgEDIDWindws_In::~CDlgEDIDWindws_In()
{
    delete ui;
}

void CDlgEDIDWindws_In::addSourcePort(const QString &text)
{
    ui->comboBox_Incombox->addItem(text);
}

void CDlgEDIDWindws_In::disableCopy()
{
    ui->pushButton_OK->setEnabled(false);
    ui->comboBox_Incombox->setEnabled(false);
}

void CDlgEDIDWindws_In::addSourcePorts(const QList<QPair<int, QString>> &matrixOutputs,
                                       const QStringList &portEntries)
{
    // Matrix outputs come first, then splice-card outputs; for example, port 7 from the scan shows
    // as "[7] Out7".
    for (const auto &output : matrixOutputs)
        addSourcePort(QStringLiteral("[%1] %2").arg(output.first).arg(output.second));
    for (int port : spliceOutputPorts(portEntries))
        addSourcePort(tr("[%1] Out%2").arg(port).arg(port));
}

void CDlgEDIDWindws_In::on_toolButton_close_clicked()
{
    close();
}

void CDlgEDIDWindws_In::on_pushButton_OK_clicked()
{
    const QString entry = ui->comboBox_Incombox->currentText();
    if (entry.isEmpty())
        return;
    // toInt gives 0 for text that is not a number, so an unparsable label and port 0 are both
    // refused here.
    const QString source = portTextOfLabel(entry);
    // The port is checked before the link, so a bad entry is reported
    // offline as well.
    if (source.toInt() == 0) {
        PortDialogHooks::showNotice(this, tr("Warning"), tr("未能解析出正确的端口"));
        return;
    }
    if (!directLinkReady())
        return;
    const QString command = edidCopyCommand(source, m_strPort);
    qDebug().noquote() << "strSenddata :" << command;
    sendDirect(command);
}

void CDlgEDIDWindws_In::on_pushButton_Browse_clicked()
{
    const QString path = PortDialogHooks::chooseOpenFile(this, QStringLiteral("请选择更新文件"), QStringLiteral("/"),
                                                         QStringLiteral("请选择bin文件 (*.bin);;"));
    if (!path.isEmpty())
        ui->lineEdit_UpdataUrl->setText(path);
}

void CDlgEDIDWindws_In::on_pushButton_Upload_clicked()
{
    const QString path = ui->lineEdit_UpdataUrl->text();
    if (path.isEmpty())
        return;
    // Only the exact suffixes "bin" and "BIN" pass, so "x.Bin" is refused.
    if (!path.endsWith(QLatin1String("bin")) && !path.endsWith(QLatin1String("BIN"))) {
        PortDialogHooks::showNotice(this, tr("Warning"), tr("请检查文件类型是否正确"));
        return;
    }

    // The file's bytes travel raw inside the command on the control link, so
    // an unreadable, empty or oversized file is refused rather than sent as
    // an empty or endless body.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        PortDialogHooks::showNotice(this, tr("Warning"), tr("The EDID file cannot be opened."));
        return;
    }
    // Reading one byte past the limit tells an oversized file from one of exactly 32768 bytes
    // without reading it all. A 40000-byte file yields 32769 bytes and is refused; a 32768-byte
    // file passes.
    const QByteArray bytes = file.read(kMaxEdidBytes + 1);
    file.close();
    if (bytes.isEmpty()) {
        PortDialogHooks::showNotice(this, tr("Warning"), tr("The EDID file is empty."));
        return;
    }
    if (bytes.size() > kMaxEdidBytes) {
        PortDialogHooks::showNotice(this, tr("Warning"), tr("The EDID file is larger than %1 bytes.").arg(kMaxEdidBytes));
        return;
    }
    sendDirect(edidUploadCommand(m_strPort, bytes));
}
