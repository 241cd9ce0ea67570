// The device status export: the device's answers to a burst of status
// queries go, raw, into a text file the user picks. The link diverts every
// received chunk into that file while the export runs and ends it on the
// device's model answer (its end marker); the window picks the file, sends
// the queries and ends an export that is still running after 3000 ms.

#include "widget.h"

#include "cbasehost.h"
#include "cdlginputormessage.h"
#include "linkevents.h"
#include "linkstate.h"

#include <QFileDialog>
#include <QStandardPaths>
#include <QTimer>

void Widget::setExportFileChooser(ExportFileChooser chooser)
{
    m_exportFileChooser = std::move(chooser);
}

void Widget::on_exportDeviceStatus_clicked()
{
    if (!linkConnected) {
        CDlgInputOrMessage box(CDlgInputOrMessage::Notice, tr("Information"),
                               tr("No connection to the host devices, impossible to export equipment "
                                  "information!Please connect host devices."),
                               QString(), this);
        box.exec();
        return;
    }

    m_strExportFile.clear();
    QString defaultName = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation)
                          + QLatin1String("/DeviceStatus");
    defaultName.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (m_exportFileChooser) {
        m_strExportFile = m_exportFileChooser(defaultName);
    } else {
        m_strExportFile = QFileDialog::getSaveFileName(this, tr("Export hardware device status"), defaultName,
                                                       tr("TXT(*.txt)"));
    }
    if (m_strExportFile.isEmpty())
        return;
    startStatusExport();
}

void Widget::startStatusExport()
{
    LinkEvents::instance()->startStatusExport(m_strExportFile);
    m_pExportTimer->start();

    // Sent back to back; the answers arrive in one stream, the device's
    // type answer (the end marker) last.
    CBaseHost *host = CBaseHost::instance();
    host->SendScanPortType();
    host->SendGetQueryLoopSplit();
    host->SendScanPortResolution();
    host->SendAllAnalyseIn();
    host->SendAllAnalyseOut();
    host->SendAllTemperatureIn();
    host->SendAllTemperatureOut();
    host->SendGetQueryNET();
    host->SendGetQuerySIZEAndVIR();
    host->SendGetQueryLOGICVIR();
    host->SendGetQueryMAPAndPicSta();
    host->SendGetQueryMARGIN();
    host->SendGetQueryJOINT();
    host->SendType();
}

void Widget::sl_exportTimeOut()
{
    // The timer is not stopped when the export succeeds: an export that has
    // already ended is left alone.
    LinkEvents *events = LinkEvents::instance();
    if (!events->statusExportActive())
        return;
    events->stopStatusExport();
    CDlgInputOrMessage box(CDlgInputOrMessage::Notice, tr("Information"), tr("Export Time Out!"), QString(), this);
    box.exec();
}
