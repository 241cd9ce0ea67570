/*
 * Adds IP camera items to the input tree. The constructor pre-fills the form, taking the password
 * from the stored default camera password. Each Add creates one child of the target item, holding
 * the name, the eight field texts under the user role, and the target's port. The fields are left
 * as they are, so repeated adds make more cameras from the same values.
 */
#include "cdlgaddcamera.h"
#include "ui_cdlgaddcamera.h"

#include "settings.h"
#include "settingskeys.h"

#include <QIcon>
#include <QSettings>
#include <QTreeWidgetItem>

namespace {

// Column 10 carries the input port of IP inputs and everything below them.
constexpr int kPortColumn = 10;

} // namespace

CDlgAddCamera::CDlgAddCamera(QTreeWidgetItem *target, QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::CDlgAddCamera)
    , m_target(target)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setWindowOpacity(1);
    setAttribute(Qt::WA_TranslucentBackground);

    ui->lineEditName->setText(tr("camera"));
    ui->lineEditIP->setText(QStringLiteral("192.168.2.100"));
    ui->lineEditUserName->setText(QStringLiteral("admin"));
    ui->lineEditPassword->setText(SettingsKeys::read(*openSettings(), SettingsKeys::DefaultCameraPassword).toString());
    ui->lineEditGateway->setText(QStringLiteral("192.168.2.1"));
    ui->lineEditMask->setText(QStringLiteral("255.255.255.0"));
    ui->lineEditMultiIP->setText(QStringLiteral("224.1.1.1"));
    ui->lineEditMultiPort->setText(QStringLiteral("5000"));
}

CDlgAddCamera::~CDlgAddCamera()
{
    delete ui;
}

void CDlgAddCamera::on_btnAdd_clicked()
{
    const QString name = ui->lineEditName->text();
    // With no target or an empty name, nothing is added and the dialog stays open.
    if (!m_target || name.isEmpty())
        return;
    auto *camera = new QTreeWidgetItem(m_target);
    camera->setIcon(0, QIcon(QStringLiteral(":/images/input/camera.png")));
    camera->setText(0, name);
    camera->setData(0, Qt::UserRole, QStringLiteral("camera"));
    // Columns 1 to 8 under the user role, in the order of the list files.
    const QString values[] = {name,
                              ui->lineEditIP->text(),
                              ui->lineEditUserName->text(),
                              ui->lineEditPassword->text(),
                              ui->lineEditMask->text(),
                              ui->lineEditGateway->text(),
                              ui->lineEditMultiIP->text(),
                              ui->lineEditMultiPort->text()};
    // values[column - 1] maps column 1 to the name and column 8 to the multicast port, so column 1
    // repeats the name shown in column 0.
    for (int column = 1; column <= 8; ++column)
        camera->setData(column, Qt::UserRole, values[column - 1]);
    // Copied from the target, so the camera carries whatever port the target item holds in column
    // 10.
    camera->setData(kPortColumn, Qt::UserRole, m_target->data(kPortColumn, Qt::UserRole));
    // Expands a collapsed target that sits in a tree so the new camera is visible; an item outside
    // any tree is left alone.
    if (m_target->treeWidget() && !m_target->isExpanded())
        m_target->setExpanded(true);
}

void CDlgAddCamera::on_btnCloseDialog_clicked()
{
    close();
}

void CDlgAddCamera::on_btnClose_clicked()
{
    close();
}
