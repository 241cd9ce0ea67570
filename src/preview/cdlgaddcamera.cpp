#include "cdlgaddcamera.h"

#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidgetItem>
#include <QVBoxLayout>

namespace {

// Column 10 carries the input port of IP inputs and their cameras.
constexpr int kPortColumn = 10;

} // namespace

CDlgAddCamera::CDlgAddCamera(QTreeWidgetItem *target, QWidget *parent)
    : QDialog(parent)
    , m_target(target)
{
    m_frame = DialogFrame::build(this, tr("Add camera"));
    auto *layout = new QVBoxLayout(m_frame.background);
    layout->setContentsMargins(20, 46, 20, 16);
    auto *fields = new QFormLayout;
    m_pEdtName = new QLineEdit(m_frame.background);
    m_pEdtAddress = new QLineEdit(m_frame.background);
    m_pEdtUser = new QLineEdit(m_frame.background);
    m_pEdtPassword = new QLineEdit(m_frame.background);
    m_pEdtPassword->setEchoMode(QLineEdit::Password);
    fields->addRow(tr("Name:"), m_pEdtName);
    fields->addRow(tr("IP address:"), m_pEdtAddress);
    fields->addRow(tr("User name:"), m_pEdtUser);
    fields->addRow(tr("Password:"), m_pEdtPassword);
    layout->addLayout(fields);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    m_pBtnYes = new QPushButton(tr("Yes"), m_frame.background);
    DialogFrame::styleOkButton(m_pBtnYes);
    m_pBtnCancel = new QPushButton(tr("Cancel"), m_frame.background);
    DialogFrame::styleCancelButton(m_pBtnCancel);
    buttons->addWidget(m_pBtnYes);
    buttons->addWidget(m_pBtnCancel);
    layout->addLayout(buttons);
    connect(m_pBtnYes, &QPushButton::clicked, this, &CDlgAddCamera::sl_Ok);
    connect(m_pBtnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_frame.closeButton, &QPushButton::clicked, this, &QDialog::reject);
    DialogFrame::place(this, m_frame, 120);
    m_frame.titleBar->raise();
    DialogFrame::applySmallFont(this);
}

void CDlgAddCamera::sl_Ok()
{
    if (!m_target || m_pEdtName->text().isEmpty() || m_pEdtAddress->text().isEmpty())
        return;
    auto *camera = new QTreeWidgetItem(m_target);
    camera->setData(0, Qt::UserRole, QStringLiteral("camera"));
    camera->setData(kPortColumn, Qt::UserRole, m_target->data(kPortColumn, Qt::UserRole));
    camera->setIcon(0, QIcon(QStringLiteral(":/images/input/camera.png")));
    camera->setText(0, m_pEdtName->text());
    camera->setText(1, m_pEdtAddress->text());
    // Columns 1 to 4 under the user role, as the camera list files hold them.
    camera->setData(1, Qt::UserRole, m_pEdtName->text());
    camera->setData(2, Qt::UserRole, m_pEdtAddress->text());
    camera->setData(3, Qt::UserRole, m_pEdtUser->text());
    camera->setData(4, Qt::UserRole, m_pEdtPassword->text());
    accept();
}
