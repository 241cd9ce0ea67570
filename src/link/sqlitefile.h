#pragma once

#include <QSqlDatabase>
#include <QString>

// A read-only SQLite connection of its own, under a name no other user
// shares, closed and removed when the object goes. Opening never creates
// the file: a missing file simply does not open. Queries made on database()
// must end before this object does.
class ScopedSqliteConnection
{
public:
    explicit ScopedSqliteConnection(const QString &path);
    ~ScopedSqliteConnection();

    ScopedSqliteConnection(const ScopedSqliteConnection &) = delete;
    ScopedSqliteConnection &operator=(const ScopedSqliteConnection &) = delete;

    bool isOpen() const { return m_db.isOpen(); }
    QSqlDatabase database() const { return m_db; }
    QString errorText() const { return m_errorText; }

private:
    QString m_name;
    QSqlDatabase m_db;
    QString m_errorText;
};

// True when `path` holds a sound SQLite database: the file header of the
// format, a page size the format allows, a whole number of pages, and a
// clean "PRAGMA integrity_check". The file is only read. On false,
// `problem` (when given) says what is wrong.
bool isSoundSqliteFile(const QString &path, QString *problem = nullptr);
