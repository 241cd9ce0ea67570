#pragma once

#include <QDialog>
#include <QString>

namespace Ui {
class CDlgProgrammableAdvancedSetting;
}

// The programmable panel's choice of send link (network, COM or none) and
// data type (ASCII or hexadecimal). Memory only: the panel passes its copy
// in with setSendSetting before each opening and copies the four members
// back afterwards, however the dialog was closed. It validates nothing and
// sends nothing.
class CDlgProgrammableAdvancedSetting : public QDialog
{
    Q_OBJECT

public:
    enum ConnectType { ConnectNet = 0, ConnectCom = 1, ConnectNone = 2 };

    explicit CDlgProgrammableAdvancedSetting(QWidget *parent = nullptr);
    ~CDlgProgrammableAdvancedSetting() override;

    // Stores the four values; the widgets keep the state the user left.
    void setSendSetting(int nConnectType, QString strAddressOrCom, QString strPortOrBaud, bool bAsciiData);

    bool m_bAsciiData = true;
    int m_nConnectType = ConnectNone;
    QString m_strAddressOrCom;
    QString m_strPortOrBaud;

private slots:
    void on_btnSelectNET_clicked();
    void on_btnSelectCOM_clicked();
    void on_btnOK_clicked();
    void on_btnCancel_clicked();
    void on_btnCloseDialog_clicked();
    void button_pressed();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    // Cancel and the close button: back to the panel's start values.
    void resetToNone();

    int m_nLastGlobalX = 0;
    int m_nLastGlobalY = 0;
    bool m_bDragging = false;
    Ui::CDlgProgrammableAdvancedSetting *ui;
};
