#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

// What the device link tells the rest of the console. Every TCP client (the
// live one and the login's temporary one) reports here, so the main window
// connects once, at construction, instead of to each client. All signals are
// emitted in the GUI thread.
//
// It also holds the device-status export state: the main window starts an
// export with startStatusExport; while it runs, every received chunk goes to
// the export file only.
class LinkEvents : public QObject
{
    Q_OBJECT

public:
    static LinkEvents *instance();

    void startStatusExport(const QString &filePath);
    void stopStatusExport();
    bool statusExportActive() const { return m_exportActive; }
    QString statusExportPath() const { return m_exportPath; }

signals:
    // Full window title ("Lumarion_4WP V4.2.4(0728)(Connected)" and so on),
    // for Widget::setWindowTitleText.
    void si_titleText(const QString &title);

    // The link state just set; for Widget::updateConnectButtons and the main
    // window's connected flag.
    void si_connectedChanged(bool connected);

    // The connect or disconnect buttons to show, set when the user starts a
    // connect or a disconnect (Widget::updateConnectButtons only).
    void si_connectButtons(bool connected);

    // Received bytes for the command monitor (Widget::showMonitorRecvData).
    void si_monitorReceived(const QByteArray &bytes);

    // A downloaded device database was saved (DeviceSession's saved and
    // check-done flags are set just before), or the transfer failed (its
    // save refused the bytes, or the connection ended mid-transfer).
    void si_storageDatabaseSaved();
    void si_storageDatabaseFailed();

    // The status export saw its end marker and has ended.
    void si_statusExportFinished();

    // An export started or stopped (for whatever reason): what a client kept
    // of the previous export's stream no longer belongs to the current one.
    void si_statusExportChanged(bool active);

private:
    LinkEvents() = default;

    bool m_exportActive = false;
    QString m_exportPath;
};
