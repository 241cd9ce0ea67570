#pragma once

#include <QDialog>

class QLineEdit;

// The login window shown at start-up.
class CDlgLogin : public QDialog
{
    Q_OBJECT
public:
    explicit CDlgLogin(QWidget *parent = nullptr);

private:
    QLineEdit *m_userEdit = nullptr;
    QLineEdit *m_passwordEdit = nullptr;
};
