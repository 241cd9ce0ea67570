/*
 * Stores plan schedules in a SQLite file reached through one named connection. open() prepares the
 * connection, the file and both tables. Each later call builds one SQL statement against the table
 * chosen by tableName(kind) and runs it only while the connection is open. loadSchedules reads
 * every row back through queryRows and turns each column into a PlanSchedule field, putting the
 * start and end pairs in order.
 */
#include "cplanschedulestore.h"

#include "apppaths.h"
#include "cdatabaseproject.h"
#include "platform.h"

#include <QDir>
#include <QSqlQuery>
#include <QVariant>

const QString CPlanScheduleStore::kConnectionName = QStringLiteral("PLANS_MAIN");

namespace {

// The number of columns in each schedule table as created in open(); insertOrReplace and
// loadSchedules rely on it.
constexpr int kColumns = 11;

} // namespace

CPlanScheduleStore::CPlanScheduleStore() = default;

bool CPlanScheduleStore::open()
{
    // Reuses a connection already registered under the name, which keeps its database name and may
    // already be open.
    if (QSqlDatabase::contains(kConnectionName))
        m_database = QSqlDatabase::database(kConnectionName);
    else
        m_database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kConnectionName);

    if (!m_database.isOpen()) {
        // When appDir is set, it takes the place of the platform's application folder.
        const QString base = appDir.isEmpty() ? Platform::applicationDir() : appDir;
        const QString folder = QStringLiteral("%1/%2").arg(base, QStringLiteral("Project/Plans"));
        QDir().mkpath(folder);
        m_database.setDatabaseName(QStringLiteral("%1/%2").arg(folder, QStringLiteral("plans")));
    }
    // On failure the connection is removed, so a later open() starts afresh.
    if (!m_database.open()) {
        close();
        return false;
    }
    const QString create = QStringLiteral(
        "CREATE TABLE IF NOT EXISTS %1(id INTEGER PRIMARY KEY NOT NULL,plans TEXT,delays TEXT,start TEXT,"
        "end TEXT,scene INTEGER NOT NULL,d_start TEXT,d_end TEXT,week TEXT,mode INTEGER NOT NULL,name TEXT);");
    const bool joint = exec(create.arg(m_strJointTable));
    const bool matrix = exec(create.arg(m_strMatrixTable));
    // The store counts as opened only when both CREATE statements ran.
    m_bOpened = joint && matrix;
    return m_bOpened;
}

void CPlanScheduleStore::close()
{
    m_database.close();
    // The member is reset before removeDatabase, because Qt warns when a connection is removed
    // while a QSqlDatabase still refers to it.
    m_database = QSqlDatabase();
    QSqlDatabase::removeDatabase(kConnectionName);
    m_bOpened = false;
}

QString CPlanScheduleStore::tableName(int kind) const
{
    return kind == 1 ? m_strMatrixTable : m_strJointTable;
}

bool CPlanScheduleStore::exec(const QString &sql)
{
    if (!m_database.isOpen())
        return false;
    QSqlQuery query(m_database);
    return query.exec(sql);
}

bool CPlanScheduleStore::execBound(const QString &sql, const QVariantList &values)
{
    if (!m_database.isOpen())
        return false;
    QSqlQuery query(m_database);
    return CDataBaseProject::execBound(query, sql, values);
}

bool CPlanScheduleStore::insertOrReplace(int kind, const QList<QVariantList> &rows)
{
    // Nothing to write counts as success. If every row has the wrong length, though, the call
    // returns false.
    if (rows.isEmpty())
        return true;
    QStringList groups;
    QVariantList values;
    for (const QVariantList &row : rows) {
        if (row.size() != kColumns)
            continue;
        groups << QStringLiteral("(?,?,?,?,?,?,?,?,?,?,?)");
        // Example: two valid rows give "(?,…),(?,…)" and a flat list of 22 values, bound in order.
        values += row;
    }
    if (groups.isEmpty())
        return false;
    return execBound(QStringLiteral("INSERT OR REPLACE INTO %1 (id,plans,delays,start,end,scene,d_start,d_end,week,"
                                    "mode,name) VALUES %2;")
                         .arg(tableName(kind), groups.join(QLatin1Char(','))),
                     values);
}

bool CPlanScheduleStore::updateSchedule(int kind, const QString &plans, const QString &delays, const QString &start,
                                        const QString &end, const QString &dStart, const QString &dEnd,
                                        const QString &week, int mode, int id)
{
    return execBound(
        QStringLiteral("UPDATE %1 SET plans=?,delays=?,start=?,end=?,d_start=?,d_end=?,week=?,mode=? WHERE id = ?;")
            .arg(tableName(kind)),
        {plans, delays, start, end, dStart, dEnd, week, mode, id});
}

bool CPlanScheduleStore::rename(int kind, const QString &name, int id)
{
    return execBound(QStringLiteral("UPDATE %1 SET name=? WHERE id = ?;").arg(tableName(kind)), {name, id});
}

bool CPlanScheduleStore::deleteById(int kind, int id)
{
    return execBound(QStringLiteral("DELETE FROM %1 WHERE id = ?").arg(tableName(kind)), {id});
}

bool CPlanScheduleStore::deleteAll(int kind)
{
    // WHERE 1 = 1 matches every row, so the table is emptied but kept.
    return exec(QStringLiteral("DELETE FROM %1 WHERE 1 = 1").arg(tableName(kind)));
}

QList<QVariantList> CPlanScheduleStore::queryRows(const QString &sql, int columnCount)
{
    QList<QVariantList> rows;
    if (!m_database.isOpen())
        return rows;
    QSqlQuery query(m_database);
    if (!query.exec(sql))
        return rows;
    while (query.next()) {
        QVariantList row;
        // Asking for more columns than the result has gives invalid QVariants in those places.
        for (int i = 0; i < columnCount; ++i)
            row << query.value(i);
        rows << row;
    }
    return rows;
}

void CPlanScheduleStore::loadSchedules(int kind, QList<PlanSchedule> &schedules)
{
    schedules.clear();
    // SELECT * depends on the table's columns being in the created order, from id at index 0 to
    // name at index 10.
    const QList<QVariantList> rows = queryRows(QStringLiteral("SELECT * FROM %1;").arg(tableName(kind)), kColumns);
    for (const QVariantList &row : rows) {
        PlanSchedule schedule;
        schedule.id = row.at(0).toInt();
        schedule.plans = PlanSchedule::stepsFromTexts(row.at(1).toString(), row.at(2).toString());
        schedule.start = PlanSchedule::dateTimeFromText(row.at(3).toString());
        schedule.end = PlanSchedule::dateTimeFromText(row.at(4).toString());
        // Normalized only after both ends are parsed, because the pair is checked together.
        normalizeDateTimeRange(schedule.start, schedule.end);
        schedule.scene = row.at(5).toInt();
        schedule.d_start = PlanSchedule::timeFromText(row.at(6).toString());
        schedule.d_end = PlanSchedule::timeFromText(row.at(7).toString());
        normalizeTimeRange(schedule.d_start, schedule.d_end);
        schedule.week.fromText(row.at(8).toString());
        schedule.mode = PlanSchedule::modeFromValue(row.at(9).toInt());
        schedule.name = row.at(10).toString();
        schedules.append(schedule);
    }
}
