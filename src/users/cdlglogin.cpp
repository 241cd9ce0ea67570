#include "cdlglogin.h"

#include <QFormLayout>
#include <QLineEdit>

CDlgLogin::CDlgLogin(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("CDlgLogin"));
    setWindowTitle(tr("Login"));
    auto *layout = new QFormLayout(this);
    m_userEdit = new QLineEdit(this);
    m_passwordEdit = new QLineEdit(this);
    m_passwordEdit->setEchoMode(QLineEdit::Password);
    layout->addRow(tr("User"), m_userEdit);
    layout->addRow(tr("Password"), m_passwordEdit);
}
