#include "caboutdialog.h"
#include "ui_caboutdialog.h"

#include "platform.h"

#include <QEvent>
#include <QUrl>

namespace {

const QString kProductLabel = QStringLiteral("Lumarion_4WP");
const QString kVersion = QStringLiteral(" V4.2.4");
const QString kReleaseDate = QStringLiteral("2025-07-28");
const QString kLogoStyle = QStringLiteral("border-image: url(:/images/window/128x128OEM.png);");

QString untilZero(const QByteArray &bytes)
{
    const int end = bytes.indexOf('\0');
    return QString::fromUtf8(end < 0 ? bytes : bytes.left(end));
}

// Both parts in one pass, so a "%1" inside a value is shown as it is.
QString labelled(const QString &name, const QString &value)
{
    return QStringLiteral("%1: %2").arg(name, value);
}

} // namespace

CAboutDialog::CAboutDialog(QWidget *parent)
    : CDialog(parent)
    , ui(new Ui::CAboutDialog)
{
    ui->setupUi(this);
    setTitleWidget(ui->frame, ui->win);
    ui->lbl_softwarename->setText(kProductLabel);
    setReleaseTexts();
    ui->lblIcon->setStyleSheet(kLogoStyle);
    ui->gb_dev->hide();
    // The form is drawn with the device box; without it half the height is
    // enough, and the layout still grows the dialog to what its content needs.
    resize(width(), height() / 2);
}

CAboutDialog::~CAboutDialog()
{
    delete ui;
}

void CAboutDialog::setReleaseTexts()
{
    ui->lblVersion->setText(tr("Version: %1").arg(kVersion));
    ui->lblReleaseDate->setText(tr("Release Date:%1").arg(kReleaseDate));
    ui->lblCompanyUrl->setText(tr("Web:"));
    // The address lives in the translations only.
    ui->btnUrl->setText(tr("CompanyWebsite"));
}

void CAboutDialog::setDeviceInfo(const QString &version, const QString &temperature, const QString &device,
                                 const QString &resolution)
{
    ui->lb_dev_ver->setText(labelled(tr("Version"), version));
    ui->lb_dev_temp->setText(labelled(tr("Temperature"), temperature));
    ui->lb_dev_model->setText(labelled(tr("Device"), device));
    ui->lb_dev_resolu->setText(labelled(tr("Resolution"), resolution));
}

void CAboutDialog::setDeviceInfo(const QByteArray &version, const QByteArray &temperature, const QByteArray &,
                                 const QByteArray &device, const QByteArray &resolution)
{
    setDeviceInfo(untilZero(version), untilZero(temperature), untilZero(device), untilZero(resolution));
}

void CAboutDialog::setAudioChannel(int channel)
{
    // "Close" is the device's word and stays English in every language.
    ui->lb_audio->setText(
        labelled(tr("Audio Channel"), channel == 0 ? QStringLiteral("Close") : QString::number(channel)));
}

void CAboutDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        setReleaseTexts();
        return;
    }
    CDialog::changeEvent(event);
}

void CAboutDialog::on_btnCloseDialog_clicked()
{
    reject();
}

void CAboutDialog::on_btnUrl_clicked()
{
    // Nothing is reported when no program takes the address.
    Platform::openUrlOrFile(QUrl(ui->btnUrl->text(), QUrl::TolerantMode).toString());
}
