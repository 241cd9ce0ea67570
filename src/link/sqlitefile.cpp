/*
 * Opens SQLite files read-only under a connection name of their own, and checks whether a file is
 * a sound database. The check reads the header and size with plain file reads first, then runs an
 * integrity check over such a connection.
 */
#include "sqlitefile.h"

#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QUuid>
#include <QVariant>

namespace {

// The explicit length keeps the terminating zero of the 16-byte format string, which the literal
// alone would drop.
const QByteArray kSqliteMagic("SQLite format 3\0", 16);
constexpr int kSqliteHeaderSize = 100;

bool fail(QString *problem, const QString &text)
{
    if (problem)
        *problem = text;
    return false;
}

} // namespace

// A fresh UUID in the name keeps concurrent connections from replacing one another in Qt's
// named-connection registry.
ScopedSqliteConnection::ScopedSqliteConnection(const QString &path)
    : m_name(QStringLiteral("lm_sqlite_readonly_") + QUuid::createUuid().toString(QUuid::WithoutBraces))
{
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
    m_db.setDatabaseName(path);
    m_db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    if (!m_db.open())
        m_errorText = m_db.lastError().text();
}

ScopedSqliteConnection::~ScopedSqliteConnection()
{
    m_db.close();
    // The handle is released before removeDatabase, which warns and leaves the connection alive
    // while any copy is still in use.
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_name);
}

bool isSoundSqliteFile(const QString &path, QString *problem)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(problem, QStringLiteral("cannot be read: ") + file.errorString());
    const qint64 size = file.size();
    const QByteArray header = file.read(kSqliteHeaderSize);
    file.close();
    if (header.size() < kSqliteHeaderSize || !header.startsWith(kSqliteMagic))
        return fail(problem, QStringLiteral("no SQLite file header"));

    // Big-endian page size at offset 16; 1 stands for 65536.
    int pageSize = (quint8(header.at(16)) << 8) | quint8(header.at(17));
    if (pageSize == 1)
        pageSize = 65536;
    // A power of two has a single bit set, so x & (x-1) is zero: 4096 passes, while 3000 fails.
    if (pageSize < 512 || pageSize > 65536 || (pageSize & (pageSize - 1)) != 0)
        return fail(problem, QStringLiteral("invalid page size %1").arg(pageSize));
    // For example, a 12288-byte file with 4096-byte pages holds 3 pages and passes, but a
    // 12300-byte file fails.
    if (size < pageSize || size % pageSize != 0)
        return fail(problem, QStringLiteral("size %1 is no whole number of %2-byte pages").arg(size).arg(pageSize));

    ScopedSqliteConnection connection(path);
    if (!connection.isOpen())
        return fail(problem, QStringLiteral("does not open: ") + connection.errorText());
    QSqlQuery check(connection.database());
    if (!check.exec(QStringLiteral("PRAGMA integrity_check")))
        return fail(problem, QStringLiteral("integrity check failed: ") + check.lastError().text());
    QStringList findings;
    while (check.next())
        findings << check.value(0).toString();
    // A clean database answers with the single row "ok"; any other rows are the problems it found.
    if (findings != QStringList{QStringLiteral("ok")})
        return fail(problem, QStringLiteral("integrity check: ") + findings.join(QStringLiteral("; ")));
    return true;
}
