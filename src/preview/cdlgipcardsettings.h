#pragma once

#include <QDialog>
#include <QList>
#include <QString>

class CDataBaseProject;

// The IP input card dialog and its source list.
// The main window builds it hidden and owns it. Only the construction exists
// so far; its form and behaviour come with the video preview.
class CDlgIPCardSettings : public QDialog
{
    Q_OBJECT

public:
    explicit CDlgIPCardSettings(QWidget *parent = nullptr);

    // Empties the source table; reloads it from the project's
    // CIPControlData. The table comes with the video preview.
    void clearSourceTable();
    void loadSourceList();

    // The input port the dialog works on (ignored below 1); selects it on
    // the device ("SetIP<port>.").
    void setInputPort(int port);
    int inputPort() const { return m_inputPort; }
    // Refresh the port's controls and the texts; the form they act on comes
    // with the IP input card.
    void updatePortControls();
    void retranslate();

    // One IP source as the project stores it.
    struct SourceRow
    {
        int id = 0;
        QString name;
        QString url;
    };
    QList<SourceRow> sourceRows() const { return m_sourceRows; }
    void setSourceRows(const QList<SourceRow> &rows) { m_sourceRows = rows; }
    // Empties CIPControlData and writes every source in list order on the
    // caller's handle. Returns the number of rows that failed (-1 when the
    // table could not be emptied).
    int saveSourceList(CDataBaseProject &project);

    // The IP input card's local network as the device reports it; the form
    // that shows it (and connects to the card) comes with the video preview.
    // The remote values have no effect.
    void setLocalIP(const QString &ip) { localIP = ip; }
    void setLocalSubnet(const QString &subnet) { localSubnet = subnet; }
    void setLocalGateway(const QString &gateway) { localGateway = gateway; }
    void setLocalMac(const QString &mac) { localMac = mac; }
    void setRemoteIP(const QString &) {}
    void setRemoteSubnet(const QString &) {}
    void setRemoteGateway(const QString &) {}
    void setRemoteGroupIP(const QString &) {}
    void setRemoteGroupPort(const QString &) {}

    // One answer line of the IP input card ("<Connect", "<SetChnVoMode",
    // "<SetCardMode", "<IPC_chn"), in reply order. The form it updates comes
    // with the video preview; until then the line is kept.
    void parseCardReply(const QString &line) { lastCardReply = line; }
    QString lastCardReply;

    QString localIP;
    QString localSubnet;
    QString localGateway;
    QString localMac;

private:
    void readSourceRows();

    int m_inputPort = 0;
    QList<SourceRow> m_sourceRows;
};
