#pragma once

#include "dialogdrag.h"
#include "lazyform.h"

#include <QDialog>
#include <QString>

namespace Ui {
class CDlgCommunicate;
}

class CTcpClient;
class CThreadAnalysisData;

// The communication settings dialog. More importantly it owns the live link:
// it creates the one live CTcpClient and the reply-analysis thread, wires
// them together, and its connectToDevice / disconnectFromDevice are what the
// login, the network settings dialog and the main window call to bring the
// link up and down.
//
// The main window reaches nothing of this dialog's effects directly: it
// connects LinkEvents (title, connect buttons, monitor bytes) and the two
// signals below.
class CDlgCommunicate : public QDialog
{
    Q_OBJECT

public:
    explicit CDlgCommunicate(QWidget *parent = nullptr, FormTiming timing = FormTiming::Now);
    ~CDlgCommunicate() override;

    void connectToDevice();
    void disconnectFromDevice();
    // Shows an address in the edits (the network settings dialog, before it
    // shows this dialog).
    void setNetAddress(const QString &ip, const QString &port);
    void loadSettings();
    void saveSettings();

    CTcpClient *liveClient() const { return client; }
    CThreadAnalysisData *analysis() const { return analysisThread; }

    // ---- fields ----
    DialogDrag drag;
    bool netMode = true;        // true network, false serial port
    int connectType = 0;        // last connect: 0 none, 1 network, 2 serial
    QString ip = QStringLiteral("192.168.1.190");
    int port = 6666;

signals:
    // The first protocol-version answer after a connect; starts the wall queries.
    void si_SendJointQuery();
    // The screen-group dialog must clear its output map (the main window
    // connects it to CDlgScreenGroupSetting::clearOutputMap).
    void si_clearOutputMap();
    // A connect starts: the main window clears its connect-reset flag.
    void si_connectStarted();

public slots:
    void on_rdoNetConnect_clicked();
    void on_rdoCOMConnect_clicked();
    void on_btnNetMonitorOK_clicked();
    void on_btnCloseDialog_clicked();
    void button_pressed();
    void sl_SendJointQuery();
    // The live link is back after an outage: the device is read as a
    // connect reads it.
    void sl_linkRegained();

    void setVisible(bool visible) override;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // What Config.ini held at the last loadSettings, for the edits and boxes.
    struct LoadedFields
    {
        QString ip;
        QString port;
        QString comPort;
        QString baudRate;
    };

    void buildForm(Ui::CDlgCommunicate *form);
    void showLoadedFields();
    void showPlainCaptions();
    void showLinkMessage(const QString &title, const QString &text);
    // What a connect starts: the main window forgets the walls it was told
    // about, and the next protocol-version answer sets off the queries that
    // read the device.
    void expectDeviceRead();

    LazyForm<Ui::CDlgCommunicate> ui;
    LoadedFields loaded;
    bool languageChanged = false;   // a language change came before the form was built
    CTcpClient *client = nullptr;
    CThreadAnalysisData *analysisThread = nullptr;
};
