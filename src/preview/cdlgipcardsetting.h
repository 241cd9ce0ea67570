#pragma once

#include <QDialog>
#include <QPoint>

#include "lazyform.h"

namespace Ui {
class CDlgIpCardSetting;
}

class QLineEdit;
class QPushButton;

// Network and camera control of one port of an IP card: the card's local
// address, the remote source and multicast group, the stream protocol, and
// the (hidden) automatic search and pan/tilt/zoom buttons. Every action is a
// command through the gateway; nothing is stored but the "IPSetting.txt"
// lines of the addresses that left. The main window builds it hidden and
// keeps it for the whole run.
class CDlgIpCardSetting : public QDialog
{
    Q_OBJECT

public:
    explicit CDlgIpCardSetting(QWidget *parent = nullptr, FormTiming timing = FormTiming::Now);
    ~CDlgIpCardSetting() override;

    void setVisible(bool visible) override;

    // Opening for a port (ignored below 1): selects it on the device and
    // asks for its local and remote network. Clears the automatic search.
    void setOutputPort(int port);
    void setInputPort(int port);
    void updateControls();

    // The card reports that its remote side searches automatically.
    void setAutoSearch();

    // The device's answers; an empty value leaves its field as it is.
    void setLocalIP(const QString &value);
    void setLocalSubnet(const QString &value);
    void setLocalGateway(const QString &value);
    void setLocalMac(const QString &value);
    void setRemoteIP(const QString &value);
    void setRemoteSubnet(const QString &value);
    void setRemoteGateway(const QString &value);
    void setRemoteGroupIP(const QString &value);
    void setRemoteGroupPort(const QString &value);
    // 0 multicast, 1 RTSP; other values change nothing. Sends nothing.
    void setProtocol(int protocol);

    void sendCreatorMode();
    void sendMulticastMode();

    bool autoSearch = false;
    int direction = 1; // 0 input port, 1 output port; set by the opener
    int portNo = 0;

private slots:
    void sl_LocalSetting();
    void sl_LongDistanceSetting();
    void sl_AutoSearch();
    void sl_ZoomIn();
    void sl_ZoomOut();
    void sl_Up();
    void sl_Down();
    void sl_Left();
    void sl_Right();
    void sl_Stop();
    void on_radioButtonRTSP_clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void buildForm(Ui::CDlgIpCardSetting *form);
    void openPort(int port, bool output);
    // Reads four "." parts of 0 to 255 into `octets`; otherwise shows the
    // message as a warning and gives false.
    bool readAddress(const QLineEdit *field, uint octets[4], const char *message);
    void warn(const QString &text);
    void busy(QPushButton *button);
    void ready(QPushButton *button);
    void retranslate();

    LazyForm<Ui::CDlgIpCardSetting> ui;
    class WholeNumberField *m_groupPort = nullptr;
    bool mousePressed = false;
    QPoint dragOffset;
};
