#pragma once

#include "cdialog.h"
#include "lazyform.h"
#include "sharedtypes.h"

#include <QPair>
#include <QString>
#include <QVector>

namespace Ui {
class CDlgIPSetting;
}

class CDlgCommunicate;
class QLineEdit;
class QTimer;
class UserUpdateInfLogManager;

// The network settings of the device: its control card (the main network
// port), its matrix network port 2 and its preview card. The device's
// answers fill the fields through the updaters (the main window relays
// them); Apply checks every field, then sends the set commands about 500 ms
// apart and records each sent value in "IPSetting.txt" and, for the matrix
// ports, in the change log. Only the control card group is shown.
//
// The main window owns the one instance for the whole run and hands it the
// change log and the communication dialog, which owns the live link.
class CDlgIPSetting : public CDialog
{
    Q_OBJECT

public:
    explicit CDlgIPSetting(QWidget *parent = nullptr, FormTiming timing = FormTiming::Now);
    ~CDlgIPSetting() override;

    void setVisible(bool visible) override;

    void setLogManager(UserUpdateInfLogManager *logManager) { m_pLogManager = logManager; }
    void setCommunicateDialog(CDlgCommunicate *dialog) { m_pCommunicate = dialog; }

    // The device's answers, one field of one network at a time. A type other
    // than the three networks changes nothing; matrix port 2 has no port.
    void updatePort(NetInfoType type, const QString &strPort);
    void updateNetIP(NetInfoType type, const QString &strNetIP);
    void updateNetSubnet(NetInfoType type, const QString &strNetSubnet);
    void updateNetGateway(NetInfoType type, const QString &strNetGateway);
    void updateNetHardwareMac(NetInfoType type, const QString &strNetHardwareMac);
    // The text a field shows ("Port", "IP", "Subnet", "Gateway", "MAC").
    QString fieldText(NetInfoType type, const QString &field) const;

    void setMatrixGroupsEnabled(bool enabled);
    void setPreviewCardFieldsEnabled(bool enabled);

    // The preview card port last reported or set; 0 while unknown.
    int previewPort() const { return m_nPreviewPort; }
    bool isRestartPending() const;

    // Pause between two set commands, so the device takes each one in turn.
    static constexpr int kCommandPauseMs = 500;
    // The preview streams are replayed this long after the preview card's
    // port changed, once the card has restarted on it.
    static constexpr int kPreviewRestartMs = 20000;

signals:
    // The preview card's port changed: the preview panel shows its loading
    // animations again until the streams come back.
    void si_restartPreviewMovies();
    // The preview panel replays its streams from the preview card's port.
    void si_RePlayVideo(int port);

public slots:
    void on_btnClose_clicked();
    void on_btnApply1_clicked();
    void on_btnApply2_clicked();
    void on_btnApply3_clicked();
    void on_btnIPSettingDefault1_clicked();
    void on_btnIPSettingDefault2_clicked();
    void sl_ReStartVideo();

protected:
    void changeEvent(QEvent *event) override;

private:
    struct NetCommand;
    using FieldEdit = QLineEdit *Ui::CDlgIPSetting::*;

    void buildForm(Ui::CDlgIPSetting *form);
    // Shows a field's answer, or keeps it for the form while it is not built
    // (the last answer of each field wins, as it would on the field).
    void setField(FieldEdit field, const QString &text);

    // Applies the control card (false) or matrix port 2 (true).
    void applyMatrixNetwork(bool secondPort);
    bool checkNetworkSegment(int thirdOctet, const QString &otherIp);
    // Sends the commands in order, recording each one that left; false at
    // the first that could not be written (nothing after it is sent).
    bool sendNetCommands(const QString &header, const QVector<NetCommand> &commands);
    void refuse(const QString &text);
    void notifyNotSent();
    bool ask(const QString &text);
    void previewPortChanged(int port);
    void runCommunicateDialog(const QString &ip, const QString &port);
    void waitWithEvents(int ms);
    void retranslate();

    LazyForm<Ui::CDlgIPSetting> ui;
    // The device's answers that came before the form was built.
    HeldFieldValues<Ui::CDlgIPSetting, QLineEdit, QString> m_heldFields;
    // A language change came: the title follows it, also when the form is
    // built after it.
    UserUpdateInfLogManager *m_pLogManager = nullptr;
    CDlgCommunicate *m_pCommunicate = nullptr;
    int m_nPreviewPort = 0;
    QTimer *m_pRestartTimer = nullptr;
};
