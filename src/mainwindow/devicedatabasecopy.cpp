/*
 * Copies a device's own SQLite database into the open project. read opens the device copy
 * read-only and gathers its tables into Contents; it stops at the first table that fails and
 * records which one. Each write function then empties one project table and inserts the copied
 * rows, logging and skipping any refused row. importUsers brings in the users inside a
 * transaction. inputNames and outputNames pair the scanned port list with the device's name rows
 * by port number, and addToVersion raises the version stored in a database file.
 */
#include "devicedatabasecopy.h"

#include "cdatabaseproject.h"
#include "portscanentry.h"
#include "projectschema.h"
#include "sqlitefile.h"

#include <QDebug>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>
#include <QVariant>

namespace DeviceDatabaseCopy {

namespace {

// Rows of a table whose columns are read by name; false when the
// statement fails or a column is missing.
bool readIdNames(QSqlQuery &query, const QString &statement, QList<IdName> *rows)
{
    // The same query object serves every table in turn; a failed exec leaves rows untouched.
    if (!query.exec(statement))
        return false;
    const QSqlRecord record = query.record();
    const int id = record.indexOf(QStringLiteral("id"));
    const int name = record.indexOf(QStringLiteral("name"));
    // Columns are found by name, so their order in the device table does not matter.
    if (id < 0 || name < 0)
        return false;
    while (query.next())
        rows->append({query.value(id).toString(), query.value(name).toString()});
    return true;
}

bool readUserRows(QSqlQuery &query, QList<DeviceUser> *users)
{
    if (!query.exec(QStringLiteral("SELECT * FROM user_msg")))
        return false;
    while (query.next()) {
        DeviceUser user;
        // Unlike the name tables, user rows are read by position: id, name, password, rights,
        // input limit, output limit.
        user.id = query.value(0).toInt();
        user.name = query.value(1).toString();
        user.password = query.value(2).toString();
        user.rights = query.value(3).toString();
        user.inputLimit = query.value(4).toString();
        user.outputLimit = query.value(5).toString();
        users->append(user);
    }
    return true;
}

void readAll(QSqlQuery &query, Contents *contents)
{
    // Tables are read in a fixed order and reading stops at the first failure, so failed names
    // that table and every later list stays empty.
    if (!readIdNames(query, QStringLiteral("SELECT * FROM input_msg"), &contents->inputs)) {
        contents->failed = Table::Inputs;
        return;
    }
    if (!readIdNames(query, QStringLiteral("SELECT * FROM output_msg"), &contents->outputs)) {
        contents->failed = Table::Outputs;
        return;
    }
    if (!readIdNames(query, QStringLiteral("SELECT * FROM matrix_plan"), &contents->matrixPlans)) {
        contents->failed = Table::MatrixPlans;
        return;
    }
    // There are five wall tables, splice_1_plan to splice_5_plan. Each row is tagged with its wall
    // number, so splicePlans lists wall 1's plans first.
    for (int wall = 1; wall <= 5; ++wall) {
        const QString statement = QStringLiteral("SELECT * FROM splice_%1_plan").arg(wall);
        QList<IdName> rows;
        if (!readIdNames(query, statement, &rows)) {
            contents->failed = Table::SplicePlans;
            // The statement tells which of the five wall tables failed.
            contents->failedStatement = statement;
            return;
        }
        for (const IdName &row : qAsConst(rows))
            contents->splicePlans.append({wall, row.id, row.name});
    }
    if (!query.exec(QStringLiteral("SELECT * FROM control_msg"))) {
        contents->failed = Table::ControlCommands;
        return;
    }
    // Control rows are read by position: id, type, name, command.
    while (query.next())
        contents->controlCommands.append({query.value(0).toInt(), query.value(1).toInt(),
                                          query.value(2).toString(), query.value(3).toString()});
    if (!query.exec(QStringLiteral("SELECT * FROM ipc_msg"))) {
        contents->failed = Table::IpSources;
        return;
    }
    // IP source rows are read by position: id, name, URL.
    while (query.next())
        contents->ipSources.append({query.value(0).toInt(), query.value(1).toString(), query.value(2).toString()});
    // This is the last table; on success, failed is left as it was.
    if (!readUserRows(query, &contents->users))
        contents->failed = Table::Users;
}

// Runs one insert per row; a refused row is logged with the statement and
// its values and skipped.
void insertRows(CDataBaseProject &project, const QString &statement, const QList<QVariantList> &rows,
                const char *what)
{
    for (const QVariantList &values : rows) {
        // Rows are independent: a refused insert neither stops the rest nor changes the caller's
        // result.
        if (!project.execBound(statement, values))
            qDebug() << what << statement << values << project.query->lastError().text();
    }
}

// A port row by position: port 1 is the first row.
const IdName *rowOfPort(const QList<IdName> &rows, int port)
{
    // Port 3 gives rows[2]; port 0, or a port beyond the list, gives null.
    return port >= 1 && port <= rows.size() ? &rows.at(port - 1) : nullptr;
}

} // namespace

Contents read(const QString &path)
{
    Contents contents;
    ScopedSqliteConnection connection(path);
    if (!connection.isOpen()) {
        // A file that does not open is reported as LocalCopy, with every list empty.
        contents.failed = Table::LocalCopy;
        return contents;
    }
    {
        QSqlQuery query(connection.database());
        readAll(query, &contents);
    }
    return contents;
}

bool readUsers(const QString &path, QList<DeviceUser> *users)
{
    ScopedSqliteConnection connection(path);
    // Returns false when the file does not open or the user table cannot be read. users is
    // appended to, never cleared.
    if (!connection.isOpen())
        return false;
    QSqlQuery query(connection.database());
    return readUserRows(query, users);
}

QList<PortName> inputNames(const QStringList &portEntries, const QList<IdName> &rows)
{
    QList<PortName> names;
    // index counts the input entries seen, whether or not a name row matched. For example, when
    // the second input's port has no row, the names carry indexes 0 and 2.
    int index = 0;
    for (const QString &entry : portEntries) {
        if (!entry.contains(QLatin1String("/In")))
            continue;
        const int port = portOfEntry(entry);
        if (const IdName *row = rowOfPort(rows, port))
            names.append({index, port, *row});
        ++index;
    }
    return names;
}

QList<PortName> outputNames(const QStringList &portEntries, const QList<IdName> &rows)
{
    QList<PortName> names;
    int index = 0;
    for (const QString &entry : portEntries) {
        // Projector, browse and unknown outputs are skipped before counting, so they take no
        // index.
        if (!entry.contains(QLatin1String("/Out")) || entry.contains(QLatin1String("/PJ-"))
            || entry.contains(QLatin1String("/Browse")) || entry.contains(QLatin1String("/Unknown")))
            continue;
        const int port = portOfEntry(entry);
        if (const IdName *row = rowOfPort(rows, port))
            names.append({index, port, *row});
        ++index;
    }
    return names;
}

bool isProjectTable(const QString &table)
{
    return ProjectSchema::tableNames().contains(table);
}

bool clearTable(QSqlQuery &query, const QString &table)
{
    // The table name is pasted into the statement text rather than bound, so it must be one of the
    // schema's tables.
    if (!isProjectTable(table)) {
        qWarning() << "Refused to empty a table that is not part of the project:" << table;
        return false;
    }
    // "where 1=1" matches every row; the table itself stays, empty.
    return query.exec(QStringLiteral("Delete from %1 where 1=1").arg(table));
}

// Returns false only when the table could not be emptied; refused rows are just logged.
bool writeMatrixPlans(CDataBaseProject &project, const QList<IdName> &plans)
{
    if (!clearTable(*project.query, QStringLiteral("CPlanOutMatrixName")))
        return false;
    QList<QVariantList> rows;
    for (const IdName &plan : plans)
        rows.append({plan.id, plan.name});
    insertRows(project, QStringLiteral("INSERT INTO CPlanOutMatrixName (cpomn_ID, cpomn_PlanName) VALUES (?, ?)"),
               rows, "Failed to synchronize device data to local storage - Matrix Plan");
    return true;
}

bool writeSplicePlans(CDataBaseProject &project, const QList<SplicePlan> &plans,
                      const std::function<QString(int)> &wallName)
{
    if (!clearTable(*project.query, QStringLiteral("CPlanJointName")))
        return false;
    // Project files of older versions lack the plan number column.
    if (project.query->exec(QStringLiteral("PRAGMA table_info([CPlanJointName])"))) {
        bool hasPlanId = false;
        while (project.query->next())
            hasPlanId = hasPlanId || project.query->value(1).toString() == QLatin1String("cpjn_PlanJointID");
        if (!hasPlanId)
            project.query->exec(QStringLiteral("alter table CPlanJointName add cpjn_PlanJointID INTERGER"));
    }
    QList<QVariantList> rows;
    for (const SplicePlan &plan : plans) {
        // Plans arrive ordered by wall, since read adds walls 1 to 5 in turn. Stopping at the
        // first unnamed wall therefore drops exactly that wall and every wall after it.
        const QString scene = wallName(plan.wall);
        if (scene.isEmpty())
            break; // a wall without a name has no plans, nor do the walls after it
        // Values are bound in the insert's column order: name, id, scene name, and the wall number
        // as text.
        rows.append({plan.name, plan.id, scene, QString::number(plan.wall)});
    }
    insertRows(project,
               QStringLiteral("INSERT INTO CPlanJointName (cpjn_PlanJointName, cpjn_PlanJointID, cpjn_SceneName, "
                              "cpjn_SceneIndex) VALUES (?, ?, ?, ?)"),
               rows, "Failed to synchronize device data to local storage - Splice Plan");
    return true;
}

bool writeControlCommands(CDataBaseProject &project, const QList<ControlCommand> &commands)
{
    if (!clearTable(*project.query, QStringLiteral("CCentralControlData")))
        return false;
    QList<QVariantList> rows;
    // The id and type are stored as text.
    for (const ControlCommand &command : commands)
        rows.append({QString::number(command.id), QString::number(command.type), command.name, command.cmd});
    insertRows(project, QStringLiteral("INSERT INTO CCentralControlData (ID, Type, Name, Cmd) VALUES (?, ?, ?, ?)"),
               rows, "Failed to synchronize device data to local DB - CCentralControlData");
    return true;
}

bool writeIpSources(CDataBaseProject &project, const QList<IpSource> &sources)
{
    if (!clearTable(*project.query, QStringLiteral("CIPControlData")))
        return false;
    QList<QVariantList> rows;
    for (const IpSource &source : sources)
        rows.append({QString::number(source.id), source.name, source.url});
    insertRows(project, QStringLiteral("INSERT INTO CIPControlData (ID, Name, URL) VALUES (?, ?, ?)"), rows,
               "Failed to synchronize device data to local DB - CIPControlData");
    return true;
}

bool importUsers(CDataBaseProject &project, const QList<DeviceUser> &users)
{
    // If the lookup of the remembered user fails, CUser is left as it is and the import counts as
    // done.
    if (!project.execBound(QStringLiteral("SELECT user_ID FROM CUser WHERE user_MemoryPassword = ?"),
                           {QStringLiteral("1")}))
        return true;
    // Holds -1 when no stored user has the remember flag.
    const int remembered = project.query->next() ? project.query->value(0).toInt() : -1;
    // Releases the select before the same query is used inside the transaction.
    project.query->finish();

    return project.runInTransaction([&] {
        // A refused clear, or the first refused insert, makes the transaction body answer false.
        if (!clearTable(*project.query, QStringLiteral("CUser")))
            return false;
        for (const DeviceUser &user : users) {
            // Device user 1 becomes the administrator; every other id becomes an ordinary user.
            const QString type = user.id == 1 ? QStringLiteral("Administrators") : QStringLiteral("User");
            // The remember flag stays with the user id that had it before the import.
            const QString rememberFlag = user.id == remembered ? QStringLiteral("1") : QStringLiteral("0");
            // The password is bound, never logged.
            if (!project.execBound(QStringLiteral("INSERT INTO CUser (user_ID, user_Name, user_Password, user_Type, "
                                                  "user_Limit, user_TreeLimit, user_OutputLimit, "
                                                  "user_MemoryPassword) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                                   {QString::number(user.id), user.name, user.password, type, user.rights,
                                    user.inputLimit, user.outputLimit, rememberFlag})) {
                qDebug() << "Device user not imported:" << user.id << user.name
                         << project.query->lastError().text();
                return false;
            }
        }
        return true;
    });
}

VersionUpdate addToVersion(const QString &path, int increment, int *newVersion)
{
    // Zero adds nothing, so the file is not opened at all.
    if (increment == 0)
        return VersionUpdate::Unchanged;
    // Opening a missing file would create an empty database in its place.
    if (!QFileInfo(path).isFile())
        return VersionUpdate::NotOpened;

    // A connection name of its own, unique per call, so no other connection to the file is
    // replaced.
    const QString name = QStringLiteral("lm_device_copy_") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    VersionUpdate result = VersionUpdate::NotOpened;
    {
        // Opened read-write here, unlike ScopedSqliteConnection, because the version is updated.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        // When the file does not open, the result stays NotOpened.
        if (db.open()) {
            QSqlQuery query(db);
            if (!query.exec(QStringLiteral("SELECT * FROM database_ver"))) {
                result = VersionUpdate::Unreadable;
            } else {
                const int column = query.record().indexOf(QStringLiteral("version"));
                QString version;
                // The last row read wins. A missing version column, or no rows at all, leaves the
                // text empty, which toInt reads as 0. For example, "7" with an increment of 2
                // stores "9".
                while (query.next())
                    version = column < 0 ? QString() : query.value(column).toString();
                const int updated = version.toInt() + increment;
                qInfo().noquote() << QStringLiteral("Update local database version number - New version: ")
                                         + QString::number(updated);
                // Ends the select so that the same query can run the update.
                query.finish();
                if (CDataBaseProject::execBound(query, QStringLiteral("UPDATE database_ver SET version = ? WHERE id = 1"),
                                                {QString::number(updated)})) {
                    if (newVersion)
                        *newVersion = updated;
                    result = VersionUpdate::Updated;
                } else {
                    // A refused update is reported the same way as an unreadable table.
                    result = VersionUpdate::Unreadable;
                }
            }
        }
        // The block ends db and query before removeDatabase, which needs no handle still in use.
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return result;
}

} // namespace DeviceDatabaseCopy
