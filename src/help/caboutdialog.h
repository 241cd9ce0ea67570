#pragma once

#include "cdialog.h"

#include <QByteArray>
#include <QString>

namespace Ui {
class CAboutDialog;
}

// The About dialog: product label, version, release date and the maker's
// web address, which a click opens in the browser. The main window builds a
// fresh one for each modal run. The device box and its setters are kept but
// the box is hidden.
class CAboutDialog : public CDialog
{
    Q_OBJECT

public:
    explicit CAboutDialog(QWidget *parent = nullptr);
    ~CAboutDialog() override;

    // Each label reads "<translated name>: <value>", the value unchanged.
    void setDeviceInfo(const QString &version, const QString &temperature, const QString &device,
                       const QString &resolution);
    // Byte forms as the device reports them, each cut at its first zero
    // byte; the third value is not shown.
    void setDeviceInfo(const QByteArray &version, const QByteArray &temperature, const QByteArray &unused,
                       const QByteArray &device, const QByteArray &resolution);
    // 0 reads "Close".
    void setAudioChannel(int channel);

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void on_btnCloseDialog_clicked();
    void on_btnUrl_clicked();

private:
    void setReleaseTexts();

    Ui::CAboutDialog *ui = nullptr;
};
