#pragma once

#include "planschedule.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QVariantList>

// The plans database: timed schedules in an SQLite file of their own
// ("Project/Plans/plans" under the application folder), one table per plan
// kind. Every operation is one statement and reports only whether it ran;
// a store that is not open runs nothing.
class CPlanScheduleStore
{
public:
    CPlanScheduleStore();

    // Opens (or reuses) the connection "PLANS_MAIN", creating the folder and
    // both tables; false, with the connection removed, when it cannot open.
    bool open();
    void close();
    bool isOpened() const { return m_bOpened; }

    // Kind 1 is "matrix_plans"; every other kind "joint_plans".
    QString tableName(int kind) const;

    bool exec(const QString &sql);
    bool execBound(const QString &sql, const QVariantList &values);

    // Rows of 11 values in column order (id, plans, delays, start, end,
    // scene, d_start, d_end, week, mode, name), all in one statement; rows of
    // another length are skipped. An existing id is replaced whole.
    bool insertOrReplace(int kind, const QList<QVariantList> &rows);
    // Leaves scene and name as they are.
    bool updateSchedule(int kind, const QString &plans, const QString &delays, const QString &start,
                        const QString &end, const QString &dStart, const QString &dEnd, const QString &week,
                        int mode, int id);
    bool rename(int kind, const QString &name, int id);
    bool deleteById(int kind, int id);
    bool deleteAll(int kind);

    // Columns 0 .. count - 1 of every result row; empty when not open or
    // when the query fails.
    QList<QVariantList> queryRows(const QString &sql, int columnCount);
    // Replaces `schedules` with the table's rows, in the order read.
    void loadSchedules(int kind, QList<PlanSchedule> &schedules);

    static const QString kConnectionName;

private:
    QSqlDatabase m_database;
    bool m_bOpened = false;
    const QString m_strJointTable = QStringLiteral("joint_plans");
    const QString m_strMatrixTable = QStringLiteral("matrix_plans");
};
