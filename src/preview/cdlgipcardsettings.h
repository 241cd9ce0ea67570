#pragma once

#include <QDialog>
#include <QList>
#include <QPointer>
#include <QString>

#include <tuple>

#include "lazyform.h"

class CDataBaseProject;
class CItemDragLabelSignal;
class CItemIPCardSettings;
class QTableWidget;
class QTimer;
class QVBoxLayout;

namespace Ui {
class CDlgIPCardSettings;
}

// The IP input card dialog: the card's network, its RTSP source list and
// its decoder page (picture mode, port mode and the channels' sources).
// The main window builds it once and keeps it; the input tree shows it for
// one port. It has no link of its own: commands go straight to the
// gateway's control socket, and the card's answers come in through
// parseCardReply and the main window's relays.
class CDlgIPCardSettings : public QDialog
{
    Q_OBJECT

public:
    // `secondMs` is the length of one second of the status displays and the
    // connect wait; tests shorten it.
    explicit CDlgIPCardSettings(QWidget *parent = nullptr, int secondMs = 1000, FormTiming timing = FormTiming::Now);
    ~CDlgIPCardSettings() override;

    void setVisible(bool visible) override;

    // ---- the port the dialog serves ----
    // Ignored below 1; otherwise selects the port on the device ("SetIP<port>.").
    void setInputPort(int port);
    int inputPort() const { return m_nInputPort; }
    // Only an odd port gets the network fields and the port mode; shows the
    // network page.
    void updatePortControls();
    void retranslate();

    // ---- the card's network as the device reports it ----
    // A reported address starts a connect attempt unless one is on show.
    void setLocalIP(const QString &ip);
    void setLocalSubnet(const QString &subnet);
    void setLocalGateway(const QString &gateway);
    void setLocalMac(const QString &mac);
    // The dialog shows no remote network.
    void setRemoteIP(const QString &) {}
    void setRemoteSubnet(const QString &) {}
    void setRemoteGateway(const QString &) {}
    void setRemoteGroupIP(const QString &) {}
    void setRemoteGroupPort(const QString &) {}
    void setRemoteProtocol(int) {}

    // One answer line of the card ("<Connect On>", "<Connect Off>",
    // "<SetChnVoMode", "<SetCardMode", "<IPC_chn"), in reply order.
    void parseCardReply(const QString &line);

    // ---- the source list (its table is the project's CIPControlData) ----
    QTableWidget *sourceTable() const;
    // The rows' widgets in load or add order; the table owns them. Builds
    // the form: the rows are its widgets.
    QList<CItemIPCardSettings *> rowWidgets() const;
    // The first row from the top whose ID cell reads `id`, or -1.
    int rowOfSource(int id) const;
    // Takes the row out of the table and its widget out of the list.
    void removeSourceRow(int row);

    void clearSourceTable();
    void loadSourceList();
    // Empties CIPControlData and writes every row widget in list order on
    // the caller's handle (inside its transaction). Returns the number of
    // rows that failed, or the row count when the table could not be emptied.
    int saveSourceList(CDataBaseProject &project);

    // The Signal List built at the last visit of the decoder page.
    QList<CItemDragLabelSignal *> sourceLabels() const;
    QList<CItemDragLabelSignal *> fillerLabels() const;

    bool m_bEditGuard = false;     // the program changes the table
    bool m_bSelectAllPhase = false;
    bool m_bCardConnected = false; // the card answered "<Connect On>"
    bool m_bConnectAnswered = false;
    bool m_bBusy = false;          // no automatic connect attempt meanwhile

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private slots:
    void on_btnCloseDialog_clicked();
    void on_Btn_Updata_IP_clicked();
    void on_Btn_Connect_IP_clicked();
    void on_IP_tabWidget_tabBarClicked(int index);
    void on_comboBox_Mode_activated(int index);
    void on_comboBox_SetPortMode_activated(const QString &text);

    void on_btn_addItem_clicked();
    void on_btn_deleItem_clicked();
    void on_btn_ASItem_clicked();
    void on_btn_Save_clicked();
    void on_TabWidget_ItemList_cellChanged(int row, int column);

private:
    using SourceRecord = std::tuple<int, QString, QString>; // ID, name, URL

    void buildForm(Ui::CDlgIPCardSettings *form);
    void setupSourceTable();
    void fillSourceTable(const QList<SourceRecord> &records);
    // Appends a row and its widget; the caller switches sorting off.
    void appendSourceRow(int id, const QString &name, const QString &url);
    void rebuildSignalList();
    void showChannelSource(int channel, int sourceId);
    void onConnectTimeout();
    void onAnswerShown();
    QTimer *makeTimer(int seconds);

    LazyForm<Ui::CDlgIPCardSettings> ui;
    // The sources read from the project while the form is not built; the
    // form's rows take them over when it is.
    QList<SourceRecord> m_unbuiltSources;
    int m_nSecondMs = 1000;
    bool m_bDragging = false;
    int m_nLastX = 0;
    int m_nLastY = 0;
    int m_nInputPort = 0;
    // Guarded: the table deletes a row's widget with its row.
    QList<QPointer<CItemIPCardSettings>> m_listRowWidgets;
    QList<QPointer<CItemDragLabelSignal>> m_listSourceLabels;
    QList<QPointer<CItemDragLabelSignal>> m_listFillerLabels;
    QVBoxLayout *m_pSignalListLayout = nullptr;

    // The status displays run on timers: a wait inside the reply handler
    // would stop the control socket's reads, heartbeat answers included.
    QTimer *m_pSetUpBusyTimer = nullptr;    // 1 s after Set Up
    QTimer *m_pSetUpLabelTimer = nullptr;   // 3 s after Set Up
    QTimer *m_pConnectTimer = nullptr;      // the 4 s connect wait
    QTimer *m_pConnectFailTimer = nullptr;  // 2 s of the time-out notice
    QTimer *m_pAnswerTimer = nullptr;       // 3 s of a connect answer
    QTimer *m_pSaveLabelTimer = nullptr;    // 3 s of the save count
    bool m_bEnableConnectAfterAnswer = false;
};
