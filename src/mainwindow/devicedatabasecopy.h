#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class CDataBaseProject;
class QSqlQuery;

// The device keeps its own SQLite database: the names of its ports, its
// matrix and splicing plans, its central-control commands, its IP sources,
// its users and a version number. The console keeps the downloaded file as
// the local copy and copies its tables into the project. This is the part
// of that copy that needs no widget: reading the local copy, matching port
// names to the last port scan, and writing the project tables with bound
// values. The main window applies the results to its views.
namespace DeviceDatabaseCopy {

struct IdName
{
    QString id;
    QString name;
};

struct SplicePlan
{
    int wall = 0; // 1 to 5
    QString id;
    QString name;
};

struct ControlCommand
{
    int id = 0;
    int type = 0;
    QString name;
    QString cmd;
};

struct IpSource
{
    int id = 0;
    QString name;
    QString url;
};

struct DeviceUser
{
    int id = 0;
    QString name;
    QString password;
    QString rights;      // function rights
    QString inputLimit;
    QString outputLimit;
};

// The tables in the order the copy reads them. Reading stops at the first
// table that cannot be read; everything before it has been read.
enum class Table {
    None = 0,      // no failure
    LocalCopy,     // the file does not open
    Inputs,        // "input_msg"
    Outputs,       // "output_msg"
    MatrixPlans,   // "matrix_plan"
    SplicePlans,   // "splice_1_plan" ... "splice_5_plan"
    ControlCommands, // "control_msg"
    IpSources,     // "ipc_msg"
    Users,         // "user_msg"
};

struct Contents
{
    Table failed = Table::None;
    // The statement that failed (for the splicing plan tables, whose notice
    // names it).
    QString failedStatement;

    QList<IdName> inputs;
    QList<IdName> outputs;
    QList<IdName> matrixPlans;
    QList<SplicePlan> splicePlans; // wall 1 first
    QList<ControlCommand> controlCommands;
    QList<IpSource> ipSources;
    QList<DeviceUser> users;

    // Whether the table was read (reading stopped after it, or not at all).
    bool has(Table table) const { return failed == Table::None || int(table) < int(failed); }
};

// Reads every table of the local copy at `path`; the file is opened
// read-only and never created.
Contents read(const QString &path);
// Reads "user_msg" alone; false when the file does not open or the table
// cannot be read.
bool readUsers(const QString &path, QList<DeviceUser> *users);

// Name of one tree item or matrix cell: `index` counts the scan's input (or
// output) entries from 0, `row` is the device row of the entry's port.
struct PortName
{
    int index = 0;
    int port = 0;
    IdName row;
};
// Inputs: every entry containing "/In", in order. An entry whose port has
// no row (0, not a number, beyond the table) gets no name but keeps its
// place in the count.
QList<PortName> inputNames(const QStringList &portEntries, const QList<IdName> &rows);
// Outputs: every entry containing "/Out" but none of "/PJ-", "/Browse" and
// "/Unknown"; the excluded entries do not count.
QList<PortName> outputNames(const QStringList &portEntries, const QList<IdName> &rows);

// ---- writing into the project; `project` has a query ----
// Table names come from the schema only: an unknown name empties nothing.
bool isProjectTable(const QString &table);
bool clearTable(QSqlQuery &query, const QString &table);

// Each writer empties its table and inserts one row per record. A row the
// project refuses is logged and skipped; false only when the table could
// not be emptied.
bool writeMatrixPlans(CDataBaseProject &project, const QList<IdName> &plans);
// Rows go in wall order and stop at the first wall whose name is empty.
bool writeSplicePlans(CDataBaseProject &project, const QList<SplicePlan> &plans,
                      const std::function<QString(int wall)> &wallName);
bool writeControlCommands(CDataBaseProject &project, const QList<ControlCommand> &commands);
bool writeIpSources(CDataBaseProject &project, const QList<IpSource> &sources);

// Replaces the project's users by the device's: user 1 is an
// "Administrators", every other a "User"; the user the project remembers
// stays remembered. All or nothing: when a row is refused the old users
// stay. True also when the remembered user cannot be read (then nothing
// changes).
bool importUsers(CDataBaseProject &project, const QList<DeviceUser> &users);

// ---- the local copy's version ----
enum class VersionUpdate { Unchanged, NotOpened, Unreadable, Updated };
// Adds `increment` to the version in "database_ver" (row id 1). Nothing is
// opened for 0. `newVersion` takes the version written.
VersionUpdate addToVersion(const QString &path, int increment, int *newVersion = nullptr);

} // namespace DeviceDatabaseCopy
