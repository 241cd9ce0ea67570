#pragma once

#include <QDialog>
#include <QString>

namespace Ui {
class CDlgLoginSetting;
}

class QShortcut;

// The device address dialog of the login window: the IP address and control
// port that the online login will use. It shows "Net/IP" and "Net/Port" of
// "Config.ini"; OK stores the edits there (an address of four numbers 0 to
// 255 and a port 1 to 65535, else a notice and nothing stored) and reports
// them through closeWindow; the close button reports the address the dialog
// started with and stores nothing.
class CDlgLoginSetting : public QDialog
{
    Q_OBJECT

public:
    static const QString kDefaultIp;
    static const QString kDefaultPort;

    explicit CDlgLoginSetting(QWidget *parent = nullptr);
    ~CDlgLoginSetting() override;

    // Style sheets of the labels, the buttons and the background panel; the
    // creator calls it after construction.
    void applyStyle();

    // Tab: moves the focus between the two edits only. Reached through the
    // Tab shortcut, not through a form object of that name.
    void on_SwitchFocus();

    // An address the login cannot reach, typed here or stored: a notice
    // naming the mistake over `parent`, and true. False, and nothing shown,
    // for a usable address.
    static bool refuseUnusableAddress(const QString &ip, const QString &port, QWidget *parent);

signals:
    void closeWindow(QString DeviceIP, QString DevicePort);

public slots:
    void on_btnNetMonitorOK_clicked();
    void on_btnCloseDialog_clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    Ui::CDlgLoginSetting *ui = nullptr;
    QShortcut *m_pReturnShortcut = nullptr;
    QShortcut *m_pEnterShortcut = nullptr;
    QShortcut *m_pTabShortcut = nullptr;
    bool m_bDragging = false;
    int m_nDragX = 0;
    int m_nDragY = 0;
    QString m_strDeviceIP;
    QString m_strDevicePort;
};
