/*
 * Takes a lock on an SQLite file through a connection of its own. It opens a uniquely named
 * QSQLITE connection and starts the kind of transaction asked for, then leaves that transaction
 * open so the lock lasts as long as the object. release closes the connection, which ends the
 * transaction and frees the lock.
 */
#include "sqlitefilehold.h"

#include <QSqlDatabase>
#include <QSqlQuery>

SqliteFileHold::SqliteFileHold(const QString &path, Kind kind)
{
    static int s_count = 0;
    // The counter gives each hold a unique connection name, so several holds can exist side by
    // side.
    m_connection = QStringLiteral("SqliteFileHold%1").arg(++s_count);
    QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    other.setDatabaseName(path);
    // If the open fails, m_held stays false, but the connection is still registered and release
    // removes it.
    if (!other.open())
        return;
    QSqlQuery query(other);
    // A read inside an open transaction keeps the reader's shared lock,
    // which refuses every commit but lets statements before it run.
    switch (kind) {
    case Writing:
        m_held = query.exec(QStringLiteral("BEGIN IMMEDIATE"));
        break;
    case Reading:
        // A plain BEGIN takes no lock until something is read; the SELECT, stepped with next(),
        // takes the shared lock.
        m_held = query.exec(QStringLiteral("BEGIN")) && query.exec(QStringLiteral("SELECT count(*) FROM sqlite_master"))
                 && query.next();
        break;
    case Excluding:
        m_held = query.exec(QStringLiteral("BEGIN EXCLUSIVE"));
        break;
    }
}

SqliteFileHold::~SqliteFileHold()
{
    release();
}

void SqliteFileHold::release()
{
    if (m_connection.isEmpty())
        return;
    {
        // The scope drops this handle before removeDatabase, which otherwise warns that the
        // connection is still in use.
        QSqlDatabase other = QSqlDatabase::database(m_connection, false);
        other.close();
    }
    QSqlDatabase::removeDatabase(m_connection);
    m_connection.clear();
    m_held = false;
}
