#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>

#include "userupdateinflogmanager.h"

// The project's users (table CUser) as the user management dialog changes
// them. Each change is stored with bound values, recorded in the change log
// (passwords masked) and mirrored to the device with the user commands
// "<#User/…>" and "<#Del/…>". Every operation opens its own short-lived
// project handle on the current project; handles share one connection, so
// operations never overlap.
//
// Users are looked up on the device side by the row's user_ID. The built-in
// administrator (ID 1) and rows without an ID are never sent.
class CUserStore : public QObject
{
    Q_OBJECT

public:
    explicit CUserStore(UserUpdateInfLogManager *changeLog = nullptr, QObject *parent = nullptr);

    void setChangeLog(UserUpdateInfLogManager *changeLog) { m_changeLog = changeLog; }

    // Ports of a new user by the gateway's model size code (1 to 5: 8, 16,
    // 36, 72, 144); 0 for any other code.
    static int portCountForModel(int modelSizeCode);
    // "1,1,…,1" with one entry per port; empty for 0 ports.
    static QString allPortsText(int ports);

    // A new user with every function right ("FFFFFFFF") and every port of
    // the device's model, then the account record to the device and an "add"
    // entry in the change log. A name that is already stored is refused:
    // adding never changes an existing user. False when refused or when the
    // row could not be stored (then nothing is sent or logged).
    bool insertUser(const QString &name, const QString &password, const QString &type);
    // Name, password and type of the rows named `oldName`; then the change
    // log (password masked, and a second entry when the name changed) and the
    // account record. False when the statement failed.
    bool updateUser(const QString &oldName, const QString &name, const QString &password, const QString &type);
    // The delete command (looked up by name and type, while the row still
    // exists), then every row of that name, then the change log entry.
    bool deleteUser(const QString &name, const QString &type);

    // The user's stored rights text split on "," (empty parts kept) into
    // `list`. Nothing for an empty name; without a row the list keeps its
    // content and false is returned.
    bool readUserLimit(const QString &name, QStringList *list);
    bool readUserTreeLimit(const QString &name, QStringList *list);
    bool readUserOutputLimit(const QString &name, QStringList *list);

    // The user commands for the last row of that name and type. Each sent
    // command (whether or not the link was up) counts as one device-data
    // edit. False when no row matched or the row is not sent (ID 1 or none).
    bool sendUserAccount(const QString &name, const QString &type);
    bool sendUserInputRights(const QString &name, const QString &type);
    bool sendUserOutputRights(const QString &name, const QString &type);
    bool sendUserDelete(const QString &name, const QString &type);

signals:
    // The device's data changed through a user command; the main window
    // adds it to its count of device-data edits (Widget::addDeviceDataChanges).
    void si_deviceDataChanged(int count);

private:
    struct UserRow
    {
        QString id;
        QString name;
        QString password;
        QString limit;
        QString treeLimit;
        QString outputLimit;
    };
    // The last row of that name and type; false when none.
    static bool findUser(const QString &name, const QString &type, UserRow *row);
    static bool isSentToDevice(const UserRow &row);
    bool readColumn(const char *statement, const QString &name, QStringList *list, const char *missing);
    bool sendFor(const QString &name, const QString &type, const std::function<QByteArray(const UserRow &)> &build);

    QPointer<UserUpdateInfLogManager> m_changeLog;
};
