#pragma once

#include "cdialog.h"

#include <QModelIndex>
#include <QString>
#include <QStringList>

namespace Ui {
class CDlgUserManagement;
}

class QPushButton;
class QTimer;
class CUserStore;
class UserUpdateInfLogManager;

// Users of the project, listed, added, changed and deleted, and the rights
// editor for a user. What the logged-in user sees depends on the type:
// administrators see and manage every user; a "User" sees the users of that
// type and may change only the own row. Every stored change is mirrored to
// the device through the user store; changes are refused while the device
// link is down, and success is shown only when the store and the device
// command both went through.
//
// The main window owns the one instance; before each opening it calls
// setCurrentUser and loadUsers.
class CDlgUserManagement : public CDialog
{
    Q_OBJECT

public:
    explicit CDlgUserManagement(QWidget *parent = nullptr);
    ~CDlgUserManagement() override;

    // The change log is the main window's; the dialog only borrows it.
    void setLogManager(UserUpdateInfLogManager *logManager);
    CUserStore *userStore() const { return m_pStore; }

    void setCurrentUser(const QString &name, const QString &type);
    QString currentUserName() const { return m_strCurrentUserName; }
    QString currentUserType() const { return m_strCurrentUserType; }
    // Refills the type selector and the list for the logged-in type.
    void loadUsers();

    // How long a status text stays.
    static constexpr int kMarkClearMs = 1500;

public slots:
    void on_tblUserList_clicked(const QModelIndex &index);
    void on_btnAddUser_clicked();
    void on_btnEditUser_clicked();
    void on_btnDeleteUser_clicked();
    void on_btnSave_clicked();
    void sl_SetUserLimit();
    void on_btnOK_clicked();
    void on_btnCancel_clicked();
    void on_btnCloseDialog_clicked();

protected:
    void changeEvent(QEvent *event) override;

private:
    bool isUserListed(const QString &name) const;
    // The stored type of the listed row of that name ("Advanced User" rows
    // show as "User"); the selector's text when the name is not listed.
    QString storedTypeOf(const QString &name) const;
    bool linkUp() const;
    void showMark(const QString &text, bool clearLater = true);
    void clearMarkLater();
    void setButtonEnabled(QPushButton *button, bool enabled);
    void setSingleType(const QString &type);
    void resetAfterSave();
    bool storeUserLimits(const QString &name, const QString &limit, const QString &treeLimit,
                         const QString &outputLimit);
    void notice(const QString &text);
    void retranslate();

    Ui::CDlgUserManagement *ui = nullptr;
    QString m_strCurrentUserName;
    QString m_strCurrentUserType;
    QString m_strOldName;
    QStringList m_strFunctionLimits;
    QStringList m_strInputLimits;
    QStringList m_strOutputLimits;
    UserUpdateInfLogManager *m_pLogManager = nullptr;
    CUserStore *m_pStore = nullptr;
    QTimer *m_pMarkTimer = nullptr;
};
