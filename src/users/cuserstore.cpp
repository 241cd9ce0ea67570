/*
 * Keeps the CUser table and the device's user list in step. Every write opens a CDataBaseProject
 * on currentProjectPath in its own scope and closes it before any command is sent, because sendFor
 * opens its own handle through findUser. sendFor finds the last row of a name and type, skips the
 * device's own administrator and rows without an ID, builds one command from that row, writes it
 * and emits si_deviceDataChanged(1). The three rights readers share readColumn, and the change
 * log, held through a QPointer, is written only while it is set and alive.
 */
#include "cuserstore.h"

#include "apppaths.h"
#include "cbasehost.h"
#include "cdatabaseproject.h"
#include "usercommands.h"
#include "usercommandwriter.h"
#include "userupdateinflogmanager.h"

#include <QDebug>
#include <QSqlQuery>
#include <QVariant>

namespace {

// The function rights text given to every new user, whatever the model.
const QString kAllFunctionRights = QStringLiteral("FFFFFFFF");

// Older project files lack the rights columns; they are added before use.
void upgradeRightsColumns(CDataBaseProject &project)
{
    // Run on every open that reads or adds rights, so callers need not know how old the file is.
    project.upgradeUserLimit();
    project.upgradeUserTreeLimit();
    project.upgradeUserOutputLimit();
}

} // namespace

CUserStore::CUserStore(UserUpdateInfLogManager *changeLog, QObject *parent)
    : QObject(parent)
    , m_changeLog(changeLog)
{
}

// Example: code 3 gives 36 ports, and allPortsText then builds thirty-six "1" entries.
int CUserStore::portCountForModel(int modelSizeCode)
{
    switch (modelSizeCode) {
    case 1:
        return 8;
    case 2:
        return 16;
    case 3:
        return 36;
    case 4:
        return 72;
    case 5:
        return 144;
    default:
        return 0;
    }
}

QString CUserStore::allPortsText(int ports)
{
    QStringList entries;
    // Example: 3 ports give "1,1,1"; 0 ports give an empty text, since the empty list joins to
    // nothing.
    for (int i = 0; i < ports; ++i)
        entries << QStringLiteral("1");
    return entries.join(QLatin1Char(','));
}

bool CUserStore::insertUser(const QString &name, const QString &password, const QString &type)
{
    // Read from the gateway at the moment of adding; an unknown code stores empty port texts.
    const QString ports = allPortsText(portCountForModel(CBaseHost::instance()->modelSizeCode));
    {
        CDataBaseProject project(currentProjectPath);
        upgradeRightsColumns(project);
        // A failed count query refuses the user with nothing stored, sent or logged.
        if (!project.execBound(QStringLiteral("SELECT count(*) FROM CUser WHERE user_Name = ?"), {name})
            || !project.query->next()) {
            project.close();
            return false;
        }
        if (project.query->value(0).toInt() > 0) {
            qInfo() << "User not added: the name is taken";
            project.close();
            return false;
        }
        const bool stored = project.execBound(
            QStringLiteral("INSERT INTO CUser (user_Name,user_Password,user_Type,user_Limit,user_TreeLimit,"
                           "user_OutputLimit) VALUES (?,?,?,?,?,?)"),
            {name, password, type, kAllFunctionRights, ports, ports});
        // Closed before sendUserAccount, which opens its own handle to look the new row up.
        project.close();
        if (!stored)
            return false;
    }
    sendUserAccount(name, type);
    if (m_changeLog)
        m_changeLog->writeAddLog(UserUpdateInfLogManager::addUserText(name), QStringLiteral("User"));
    return true;
}

bool CUserStore::updateUser(const QString &oldName, const QString &name, const QString &password,
                            const QString &type)
{
    bool stored = false;
    {
        CDataBaseProject project(currentProjectPath);
        // Every row named oldName is changed, with no check here that the new name is free; the
        // dialog checks that against its list.
        stored = project.execBound(
            QStringLiteral("UPDATE CUser SET user_Name = ?, user_Password = ?, user_Type = ? WHERE user_Name = ?"),
            {name, password, type, oldName});
        project.close();
    }
    if (m_changeLog) {
        // The password entry is written on each update, whether or not the password changed.
        m_changeLog->writeUpdateLog(QStringLiteral("userName"), oldName, QStringLiteral("password"), password);
        if (name != oldName)
            m_changeLog->writeUpdateLog(QStringLiteral("userName"), oldName, QStringLiteral("username"), name);
    }
    // Looked up under the new name and type, so it finds the row just renamed.
    sendUserAccount(name, type);
    return stored;
}

bool CUserStore::deleteUser(const QString &name, const QString &type)
{
    // The device knows the user by ID, which only the row still holds.
    sendUserDelete(name, type);
    bool removed = false;
    {
        CDataBaseProject project(currentProjectPath);
        removed = project.execBound(QStringLiteral("DELETE FROM CUser WHERE user_Name = ?"), {name});
        project.close();
    }
    // Logged whatever the delete statement returned.
    if (m_changeLog)
        m_changeLog->writeDeleteLog(QStringLiteral("username"), name, QStringLiteral("User"));
    return removed;
}

bool CUserStore::readColumn(const char *statement, const QString &name, QStringList *list, const char *missing)
{
    // No query and no debug text for an empty name.
    if (name.isEmpty())
        return false;
    bool found = false;
    {
        CDataBaseProject project(currentProjectPath);
        upgradeRightsColumns(project);
        if (project.execBound(QLatin1String(statement), {name}) && project.query->next()) {
            *list = project.query->value(0).toString().split(QLatin1Char(','), Qt::KeepEmptyParts);
            found = true;
        }
        project.close();
    }
    // `missing` names which rights column could not be read.
    if (!found)
        qDebug() << missing;
    return found;
}

bool CUserStore::readUserLimit(const QString &name, QStringList *list)
{
    return readColumn("SELECT user_Limit FROM CUser WHERE user_Name = ?", name, list,
                      "DB fail to read User Permission.");
}

bool CUserStore::readUserTreeLimit(const QString &name, QStringList *list)
{
    return readColumn("SELECT user_TreeLimit FROM CUser WHERE user_Name = ?", name, list,
                      "DB fail to read User Permission For Input.");
}

bool CUserStore::readUserOutputLimit(const QString &name, QStringList *list)
{
    return readColumn("SELECT user_OutputLimit FROM CUser WHERE user_Name = ?", name, list,
                      "DB fail to read User Permission For Output.");
}

bool CUserStore::findUser(const QString &name, const QString &type, UserRow *row)
{
    bool found = false;
    // Held for the whole function and closed before return, so the caller may open its own handle
    // afterwards.
    CDataBaseProject project(currentProjectPath);
    upgradeRightsColumns(project);
    if (project.execBound(QStringLiteral("SELECT user_ID,user_Name,user_Password,user_Limit,user_TreeLimit,"
                                         "user_OutputLimit FROM CUser WHERE user_Name = ? AND user_Type = ?"),
                          {name, type})) {
        // Two rows of the same name and type: the last one is the user.
        while (project.query->next()) {
            row->id = project.query->value(0).toString();
            row->name = project.query->value(1).toString();
            row->password = project.query->value(2).toString();
            row->limit = project.query->value(3).toString();
            row->treeLimit = project.query->value(4).toString();
            row->outputLimit = project.query->value(5).toString();
            found = true;
        }
    }
    project.close();
    return found;
}

bool CUserStore::isSentToDevice(const UserRow &row)
{
    // The device keeps its own administrator as user 1.
    return !row.id.isEmpty() && row.id != QLatin1String("1");
}

bool CUserStore::sendFor(const QString &name, const QString &type,
                         const std::function<QByteArray(const UserRow &)> &build)
{
    UserRow row;
    // build runs only for a row that was found and may be sent, so it never sees an empty row.
    if (!findUser(name, type, &row) || !isSentToDevice(row))
        return false;
    UserCommands::writeUserCommand(build(row));
    // One per command sent, not per user.
    emit si_deviceDataChanged(1);
    return true;
}

bool CUserStore::sendUserAccount(const QString &name, const QString &type)
{
    return sendFor(name, type, [](const UserRow &row) {
        // The account record carries the function rights text; the port lists go with the separate
        // rights commands.
        return UserCommands::userAccount(row.id, row.name, row.password, row.limit);
    });
}

bool CUserStore::sendUserInputRights(const QString &name, const QString &type)
{
    return sendFor(name, type,
                   [](const UserRow &row) { return UserCommands::userPortRights(row.id, 2, row.treeLimit); });
}

bool CUserStore::sendUserOutputRights(const QString &name, const QString &type)
{
    return sendFor(name, type,
                   [](const UserRow &row) { return UserCommands::userPortRights(row.id, 3, row.outputLimit); });
}

bool CUserStore::sendUserDelete(const QString &name, const QString &type)
{
    return sendFor(name, type, [](const UserRow &row) { return UserCommands::userDelete(row.id); });
}
