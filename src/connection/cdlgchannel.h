#pragma once

#include <QDialog>
#include <QPoint>

namespace Ui {
class CDlgChannel;
}

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;

// Frameless dialog in which four channels ("Screen Wall 1" to 4) are switched
// on and set to go over the network (address and port) or a serial port
// (port name and baud rate). OK registers one idle TCP client under
// "channel1" in CConnectMgr; the per-channel values configure nothing yet.
// The main window keeps one, hidden.
class CDlgChannel : public QDialog
{
    Q_OBJECT

public:
    explicit CDlgChannel(QWidget *parent = nullptr);
    ~CDlgChannel() override;

    // ---- fields ----
    QPoint lastScreenPos;   // cursor position at the last drag step
    bool dragging = false;  // a left-button press on the dialog started a drag

public slots:
    void on_btnCancel_clicked();
    void on_chkSwitch_stateChanged();
    void on_chkSwitch_2_stateChanged();
    void on_chkSwitch_3_stateChanged();
    void on_chkSwitch_4_stateChanged();
    void on_rdoIPAdress_clicked();
    void on_rdoIPAdress_2_clicked();
    void on_rdoIPAdress_3_clicked();
    void on_rdoIPAdress_4_clicked();
    void on_rdoCOM_clicked();
    void on_rdoCOM_2_clicked();
    void on_rdoCOM_3_clicked();
    void on_rdoCOM_4_clicked();
    void on_btnCloseDialog_clicked();
    void on_btnOK_clicked();
    void button_pressed();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    // The seven widgets of one channel's group box.
    struct Channel
    {
        QCheckBox *open;
        QRadioButton *network;
        QRadioButton *serial;
        QLineEdit *address;
        QLineEdit *port;
        QComboBox *serialPort;
        QComboBox *baudRate;
    };

    Channel channel(int index) const;
    void openChanged(int index);
    void chooseNetwork(int index);
    void chooseSerial(int index);

    Ui::CDlgChannel *ui;
};
