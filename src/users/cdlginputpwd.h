#pragma once

#include <QDialog>
#include <QString>

namespace Ui {
class CDlgInputPWD;
}

// The administrator password prompt: a small frameless modal dialog that
// accepts only the password of the project's administrator. The main window
// builds one hidden instance and keeps it. A caller that wants the check
// calls loadAdminPassword, runs the dialog modally and goes on only when it
// was accepted.
class CDlgInputPWD : public QDialog
{
    Q_OBJECT

public:
    explicit CDlgInputPWD(QWidget *parent = nullptr);
    ~CDlgInputPWD() override;

    // Reads the password of the first user of type "Administrators" from the
    // current project. A project without one (or that cannot be read) keeps
    // the password as it was. Returns whether a password was read.
    bool loadAdminPassword();
    bool hasAdminPassword() const { return m_bPasswordLoaded; }

public slots:
    void on_m_pBtnOK_clicked();
    void on_m_pBtnCancel_clicked();
    void on_m_pBtnCloseDialog_clicked();
    void on_m_pBtnOK_pressed();
    void on_m_pBtnCancel_pressed();
    void on_m_pBtnCloseDialog_pressed();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    Ui::CDlgInputPWD *ui = nullptr;
    bool m_bDragging = false;
    int m_nDragOffsetX = 0;
    int m_nDragOffsetY = 0;
    QString m_strAdminPassword;
    bool m_bPasswordLoaded = false;
};
