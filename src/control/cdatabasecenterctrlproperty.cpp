/*
 * Keeps the central-control project registry in its own SQLite file. The path constructor opens
 * the shared named connection, creates the table once and commits. Each write binds its values
 * through CDataBaseProject::execBound on the one query. The destructor drops the query and the
 * handle's copy of the connection.
 */
#include "cdatabasecenterctrlproperty.h"

#include "cdatabaseproject.h"

#include <QSqlQuery>

const char *const CDataBaseCenterCtrlProperty::kConnectionName = "CenterCtrlDBConnection";

CDataBaseCenterCtrlProperty::CDataBaseCenterCtrlProperty(const QString &path)
    : QObject(nullptr)
{
    const QString name = QLatin1String(kConnectionName);
    // database(name, false) reuses the registered connection without opening it; setDatabaseName
    // then points it at this path.
    database = QSqlDatabase::contains(name) ? QSqlDatabase::database(name, false)
                                            : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    database.setDatabaseName(path);
    // On failure query stays null, so every write returns false.
    if (!database.open())
        return;
    // Wraps only the table creation; the commit below leaves later writes outside any transaction.
    database.transaction();
    query = new QSqlQuery(database);
    // No IF NOT EXISTS: on a file that has the table this fails, harmlessly.
    query->exec(QStringLiteral("CREATE TABLE CCenterCtrlProperty (cccp_ID INTEGER PRIMARY KEY AUTOINCREMENT,"
                               "cccp_ProjectName VCHAR NOT NULL UNIQUE,cccp_HostIP VCHAR,cccp_DeviceID VCHAR); "));
    database.commit();
}

CDataBaseCenterCtrlProperty::CDataBaseCenterCtrlProperty(QObject *parent)
    : QObject(parent)
{
}

CDataBaseCenterCtrlProperty::~CDataBaseCenterCtrlProperty()
{
    delete query;
    query = nullptr;
    // Releases this handle's copy; the named connection stays registered for the next handle.
    database = QSqlDatabase();
}

bool CDataBaseCenterCtrlProperty::write(const QString &statement, const QVariantList &values)
{
    // Values are bound, not spliced into the statement text.
    return query && CDataBaseProject::execBound(*query, statement, values);
}

bool CDataBaseCenterCtrlProperty::addProject(const QString &projectName, const QString &hostIP,
                                             const QString &deviceID)
{
    return write(QStringLiteral("INSERT INTO CCenterCtrlProperty (cccp_ProjectName, cccp_HostIP, cccp_DeviceID) "
                                "VALUES (?, ?, ?)"),
                 {projectName, hostIP, deviceID});
}

bool CDataBaseCenterCtrlProperty::deleteProject(const QString &projectName)
{
    return write(QStringLiteral("DELETE FROM CCenterCtrlProperty WHERE cccp_ProjectName = ?"), {projectName});
}

bool CDataBaseCenterCtrlProperty::setProjectHostIP(const QString &projectName, const QString &hostIP)
{
    return write(QStringLiteral("UPDATE CCenterCtrlProperty SET cccp_HostIP = ? WHERE cccp_ProjectName = ?"),
                 {hostIP, projectName});
}

bool CDataBaseCenterCtrlProperty::setProjectDeviceID(const QString &projectName, const QString &deviceID)
{
    return write(QStringLiteral("UPDATE CCenterCtrlProperty SET cccp_DeviceID = ? WHERE cccp_ProjectName = ?"),
                 {deviceID, projectName});
}

void CDataBaseCenterCtrlProperty::close()
{
    database.close();
}
