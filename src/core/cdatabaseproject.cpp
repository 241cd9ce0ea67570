#include "cdatabaseproject.h"

#include "projectschema.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

const char *const CDataBaseProject::kConnectionName = "PjrDBConnection";

namespace {

// A project keeps user passwords in clear (the device needs them), so a new
// project file is created readable and writable by its owner only. SQLite
// gives its journal files the mode of the database file.
void createOwnerOnlyFile(const QString &path)
{
    if (path.isEmpty() || path == QLatin1String(":memory:") || path.startsWith(QLatin1String("file:")))
        return;
    const QFileInfo info(path);
    if (info.exists() || !info.absoluteDir().exists())
        return;
#ifdef Q_OS_UNIX
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                          S_IRUSR | S_IWUSR);
    if (fd >= 0)
        ::close(fd);
#else
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        file.close();
    }
#endif
}

// A project file as it was right after this process last ran the schema step
// on it and every table was there. Every handle opened on the project used to
// run the step again (two dozen at start alone); while the file is unchanged
// since, its tables are known to be there. Besides size and time (the time
// is coarse: writes a few milliseconds apart may share it), the stamp holds
// SQLite's file change counter and schema cookie from the file's header:
// every committed write moves the first, every table created or dropped the
// second. Any write, copy or replacement changes the stamp, and the step runs
// again.
struct FileStamp
{
    qint64 size = -1;
    qint64 modifiedMs = -1;
    QByteArray counters;
    // Where the system tells them: the file's identity (a replacement is
    // another file even with the same contents), its time to the nanosecond
    // and the time of its last status change (permissions: a connection
    // opened before the file was made read-only would still write to it).
    quint64 device = 0;
    quint64 inode = 0;
    qint64 modifiedNs = 0;
    qint64 statusChangedNs = 0;
    bool operator==(const FileStamp &other) const
    {
        return size == other.size && modifiedMs == other.modifiedMs && counters == other.counters
            && device == other.device && inode == other.inode && modifiedNs == other.modifiedNs
            && statusChangedNs == other.statusChangedNs;
    }
};

// Offsets in the SQLite file header: the file change counter (4 bytes at
// 24) and the schema cookie (4 bytes at 40).
constexpr int kChangeCounterOffset = 24;
constexpr int kSchemaCookieOffset = 40;
constexpr int kHeaderBytes = 44;

QMutex schemaStampLock;
QHash<QString, FileStamp> schemaStamps;

// The absolute path of a database name that is a plain file, else empty.
QString plainFilePath(const QString &name)
{
    if (name.isEmpty() || name == QLatin1String(":memory:") || name.startsWith(QLatin1String("file:")))
        return QString();
    return QFileInfo(name).absoluteFilePath();
}

bool stampOf(const QString &path, FileStamp *stamp)
{
    if (path.isEmpty())
        return false;
#ifdef Q_OS_UNIX
    // Plain calls, made for every handle opened and closed: a QFile would
    // read a whole buffer ahead for these 44 bytes, and a QFileInfo would
    // look the path up again and turn the time into local time, which reads
    // the time zone file each time.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    char header[kHeaderBytes];
    struct stat status;
    const bool read = ::pread(fd, header, kHeaderBytes, 0) == kHeaderBytes && ::fstat(fd, &status) == 0;
    ::close(fd);
    if (!read)
        return false;
    stamp->counters = QByteArray(header + kChangeCounterOffset, 4) + QByteArray(header + kSchemaCookieOffset, 4);
    stamp->size = qint64(status.st_size);
    stamp->modifiedNs = qint64(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec;
    stamp->modifiedMs = stamp->modifiedNs / 1000000;
    stamp->statusChangedNs = qint64(status.st_ctim.tv_sec) * 1000000000 + status.st_ctim.tv_nsec;
    stamp->device = quint64(status.st_dev);
    stamp->inode = quint64(status.st_ino);
#else
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray header = file.read(kHeaderBytes);
    if (header.size() < kHeaderBytes)
        return false;
    stamp->counters = header.mid(kChangeCounterOffset, 4) + header.mid(kSchemaCookieOffset, 4);
    const QFileInfo info(path);
    stamp->size = info.size();
    stamp->modifiedMs = info.lastModified().toMSecsSinceEpoch();
#endif
    return true;
}

// The connection the last dropped handle left open, with its file as it was
// then. The next handle on the same file, still unchanged, goes on with it:
// reopening makes SQLite read and parse the whole schema again at the first
// statement, about a million instructions per handle, and two dozen handles
// are built at start. Any write from elsewhere, copy or replacement changes
// the stamp, and the connection is opened again as before.
QString keptOpenPath;
FileStamp keptOpenStamp;

// The project kept as it is (absolute path), why when it could not be read
// whole (invalid otherwise), and the driver option that keeps it so.
QString readOnlyPath;
QSqlError readOnlyCause;
const QString kReadOnlyOption = QStringLiteral("QSQLITE_OPEN_READONLY");

QString connectOptionsFor(const QString &path)
{
    QMutexLocker locker(&schemaStampLock);
    return !path.isEmpty() && path == readOnlyPath ? kReadOnlyOption : QString();
}

// `now` gets the file's stamp when the connection goes on.
bool connectionKeptOpenOn(const QSqlDatabase &database, const QString &path, FileStamp *now)
{
    if (path.isEmpty() || !database.isOpen() || plainFilePath(database.databaseName()) != path)
        return false;
    // Opened read-write before the project was kept as it is, or the other
    // way round: opened again in the right mode.
    if (database.connectOptions() != connectOptionsFor(path))
        return false;
    if (!stampOf(path, now))
        return false;
    QMutexLocker locker(&schemaStampLock);
    return keptOpenPath == path && keptOpenStamp == *now;
}

// Whether this process found every table in the file as it is now.
bool schemaKnownComplete(const QString &path, const FileStamp &now)
{
    QMutexLocker locker(&schemaStampLock);
    return schemaStamps.value(path) == now;
}

// The file the start-up's write check last found writable, as it was then.
// The first open() of the same unchanged file takes that finding instead of
// creating and rolling back a table of its own (a journal file made and
// deleted) moments later; any later open() checks again.
QString writableFoundPath;
FileStamp writableFoundStamp;

bool takeWritableFinding(const QString &path)
{
    FileStamp now;
    const bool stamped = stampOf(path, &now);
    QMutexLocker locker(&schemaStampLock);
    const bool found = stamped && !path.isEmpty() && writableFoundPath == path && writableFoundStamp == now;
    writableFoundPath.clear();
    return found;
}

// SQLite's primary result codes that the checks and the save tell apart.
enum SqliteCode {
    SqlitePerm = 3,
    SqliteBusy = 5,
    SqliteLocked = 6,
    SqliteReadOnly = 8,
    SqliteIoError = 10,
    SqliteCorrupt = 11,
    SqliteFull = 13,
    SqliteCantOpen = 14,
    SqliteNotADatabase = 26,
};

int sqliteCode(const QSqlError &error)
{
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok);
    return ok ? (code & 0xff) : -1;
}

// Whether the open connection can read the file as a database at all:
// SQLite opens any file without reading it.
QSqlError catalogProbe(const QSqlDatabase &database)
{
    QSqlQuery probe(database);
    if (!probe.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")))
        return probe.lastError();
    return QSqlError();
}

// Whether the open connection can write: a table created and rolled back.
QSqlError writeProbe(QSqlDatabase &database)
{
    if (!database.transaction())
        return database.lastError();
    QSqlQuery probe(database);
    const bool writable = probe.exec(QStringLiteral("CREATE TABLE lumarion_write_probe (x INTEGER)"));
    const QSqlError error = probe.lastError();
    probe.finish();
    database.rollback();
    return writable ? QSqlError() : error;
}

// How long a check waits for another program's lock before it says the
// file is in use: a lock that brief passes unnoticed, a longer one is the
// start's to wait out where the user sees it (the driver would wait 5 s
// per statement, with nothing on the screen).
constexpr int kCheckBusyTimeoutMs = 250;

// Runs `work` on a connection of its own to the file, when it opens; the
// connection is removed afterwards.
void onOwnConnection(const QString &path, bool readOnly, const std::function<void(QSqlDatabase &)> &work)
{
    static QAtomicInt serial;
    const QString name = QStringLiteral("PjrDBCheck%1").arg(serial.fetchAndAddRelaxed(1));
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        database.setDatabaseName(path);
        QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kCheckBusyTimeoutMs);
        if (readOnly)
            options += QLatin1Char(';') + kReadOnlyOption;
        database.setConnectOptions(options);
        if (database.open())
            work(database);
        database.close();
    }
    QSqlDatabase::removeDatabase(name);
}

// Failed writes not told yet (see setWriteFailureTeller), and the waiting
// for another program's lock, stopped for the rest of a pass once the file
// refused a statement.
struct WriteFailures
{
    QMutex lock;
    CDataBaseProject::WriteFailureTeller teller;
    QString notice;
    bool ofTheFile = false;
    bool endOfPassQueued = false;
    // The project connection's busy timeout before it was set to 0; -1
    // while it waits as usual.
    int stoppedWaitMs = -1;
    int lockWaits = 0;
};

WriteFailures &writeFailures()
{
    static WriteFailures failures;
    return failures;
}

bool stoppedWaiting()
{
    WriteFailures &failures = writeFailures();
    QMutexLocker locker(&failures.lock);
    return failures.stoppedWaitMs >= 0;
}

// Open QuietWrites scopes of this thread.
thread_local int quietWrites = 0;
// The innermost WholeLoad of this thread, if any.
thread_local CDataBaseProject::WholeLoad *activeLoad = nullptr;

bool isWriteStatement(const QString &statement)
{
    static const QRegularExpression write(QStringLiteral("^\\s*(insert|update|delete|replace)\\b"),
                                          QRegularExpression::CaseInsensitiveOption);
    return write.match(statement).hasMatch();
}

// A statement that only reads: a query, or a pragma that sets nothing.
bool isReadStatement(const QString &statement)
{
    static const QRegularExpression read(QStringLiteral("^\\s*(?:(?:select|with)\\b|pragma\\s+[^=]*$)"),
                                         QRegularExpression::CaseInsensitiveOption);
    return read.match(statement).hasMatch();
}

// Whether the query runs on the project connection, and on which file.
bool onProjectConnection(const QSqlQuery &query, QString *path)
{
    const QString name = QLatin1String(CDataBaseProject::kConnectionName);
    if (!query.driver() || !QSqlDatabase::contains(name))
        return false;
    const QSqlDatabase project = QSqlDatabase::database(name, false);
    if (project.driver() != query.driver())
        return false;
    *path = project.databaseName();
    return true;
}

// The project connection, when it is open.
QSqlDatabase openProjectConnection()
{
    const QString name = QLatin1String(CDataBaseProject::kConnectionName);
    if (!QSqlDatabase::contains(name))
        return QSqlDatabase();
    QSqlDatabase project = QSqlDatabase::database(name, false);
    return project.isOpen() ? project : QSqlDatabase();
}

// How long a statement waits for another program's lock to go before it
// fails (the driver's busy timeout); SQLite keeps it per connection.
int busyTimeoutOf(const QSqlDatabase &database)
{
    QSqlQuery pragma(database);
    return pragma.exec(QStringLiteral("PRAGMA busy_timeout")) && pragma.next() ? pragma.value(0).toInt() : 0;
}

void setBusyTimeout(const QSqlDatabase &database, int ms)
{
    QSqlQuery(database).exec(QStringLiteral("PRAGMA busy_timeout = %1").arg(ms));
}

// Runs at the start of the next pass of the event loop: the pass that
// failed is over. The project waits for a lock again, and the teller gets
// the notice.
void endPass()
{
    WriteFailures &failures = writeFailures();
    CDataBaseProject::WriteFailureTeller teller;
    QString notice;
    int waitMs = -1;
    {
        QMutexLocker locker(&failures.lock);
        failures.endOfPassQueued = false;
        notice.swap(failures.notice);
        failures.ofTheFile = false;
        teller = failures.teller;
        std::swap(waitMs, failures.stoppedWaitMs);
    }
    if (waitMs >= 0) {
        const QSqlDatabase project = openProjectConnection();
        if (project.isValid())
            setBusyTimeout(project, waitMs);
    }
    if (!notice.isEmpty() && teller)
        teller(notice);
}

// Called with the lock held.
void queueEndOfPass(WriteFailures &failures)
{
    if (failures.endOfPassQueued || !QCoreApplication::instance())
        return;
    failures.endOfPassQueued = true;
    QMetaObject::invokeMethod(QCoreApplication::instance(), &endPass, Qt::QueuedConnection);
}

// A refusal of the file itself (another program's lock, a read-only file, a
// full disk) refuses the statements after it alike. Where an action goes on
// past its first failure (rows of a list, a rewrite of several tables), each
// statement would wait out the lock once more, the window frozen all the
// while: for the rest of the pass they fail at once. The next pass waits
// again, since the lock may be gone by then.
void stopWaitingAfter(const QSqlError &error)
{
    if (!CDataBaseProject::refusesEveryWrite(error) || !QCoreApplication::instance())
        return;
    const QSqlDatabase project = openProjectConnection();
    if (!project.isValid())
        return;
    const int waitMs = busyTimeoutOf(project);
    WriteFailures &failures = writeFailures();
    QMutexLocker locker(&failures.lock);
    if (sqliteCode(error) == SqliteBusy && waitMs > 0)
        ++failures.lockWaits;
    if (waitMs > 0) {
        if (failures.stoppedWaitMs < 0)
            failures.stoppedWaitMs = waitMs;
        setBusyTimeout(project, 0);
    }
    queueEndOfPass(failures);
}

} // namespace

CDataBaseProject::CDataBaseProject(const QString &path)
    : QObject(nullptr)
{
    const QString name = QLatin1String(kConnectionName);
    // The connection is taken without opening it on the previous handle's
    // path: that file may be gone, and opening it would leave an empty file.
    database = QSqlDatabase::contains(name) ? QSqlDatabase::database(name, false)
                                            : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    const QString file = plainFilePath(path);
    FileStamp now;
    const bool keptOpen = connectionKeptOpenOn(database, file, &now);
    if (keptOpen) {
        // A reopen would drop whatever the last handle left uncommitted.
        QSqlQuery(database).exec(QStringLiteral("ROLLBACK"));
    } else {
        const QString options = connectOptionsFor(plainFilePath(path));
        if (options.isEmpty())
            createOwnerOnlyFile(path);
        database.setConnectOptions(options);
        database.setDatabaseName(path);
        // Opening sets the driver's busy timeout again.
        if (database.open() && stoppedWaiting())
            setBusyTimeout(database, 0);
    }
    query = new QSqlQuery(database);
    // The stamp just taken tells it for a connection that goes on: the
    // rollback left the file as it was.
    if (!keptOpen || !schemaKnownComplete(file, now))
        createProjectSchema();
}

CDataBaseProject::CDataBaseProject(QObject *parent)
    : QObject(parent)
{
}

CDataBaseProject::~CDataBaseProject()
{
    if (query && !m_workEnded)
        endWorkKeepingConnection();
    m_prepared.clear();
    m_lastRead.clear();
    delete query;
    query = nullptr;
    database = QSqlDatabase();
}

QString CDataBaseProject::open()
{
    m_workEnded = false;
    m_prepared.clear();
    m_lastRead.clear();
    if (database.isOpen()) {
        // The constructor opened the file or went on with the last handle's
        // connection to it: opening it again would only read the schema
        // again. What a new connection has: nothing running, no transaction.
        if (query)
            query->finish();
        QSqlQuery(database).exec(QStringLiteral("ROLLBACK"));
    } else if (!database.open()) {
        return database.lastError().text();
    }

    // Reading the catalog shows whether the file is a database at all (not
    // another file, not cut short).
    QSqlError error = catalogProbe(database);
    // A file that refuses the read for now (another program's lock, an I/O
    // error) while the project is loaded is kept read-only for the session,
    // which the load's owner tells: nothing to report here. One that is no
    // database is.
    if (error.isValid()) {
        stopWaitingAfter(error);
        if (readRefused(error, database.databaseName()) && !isDamage(error))
            return QString();
    }
    // A project that cannot be written would lose every save; one kept as it
    // is takes no write by design.
    if (!error.isValid() && !isReadOnlyProject(database.databaseName())
        && !takeWritableFinding(plainFilePath(database.databaseName())))
        error = writeProbe(database);
    return error.isValid() ? error.text() : QString();
}

void CDataBaseProject::setReadOnlyProject(const QString &path, const QSqlError &cause)
{
    QMutexLocker locker(&schemaStampLock);
    readOnlyPath = plainFilePath(path);
    readOnlyCause = readOnlyPath.isEmpty() ? QSqlError() : cause;
}

bool CDataBaseProject::isReadOnlyProject(const QString &path)
{
    return !connectOptionsFor(plainFilePath(path)).isEmpty();
}

QString CDataBaseProject::damageOf(const QString &path, QSqlError *unreadable)
{
    const QFileInfo info(path);
    if (!info.isFile() || info.size() == 0)
        return QString();
    QString damage;
    QSqlError refused;
    onOwnConnection(path, true, [&damage, &refused](QSqlDatabase &database) {
        // Every page of every table and index, without comparing the
        // indexes' contents: a file cut short or overwritten shows here.
        QSqlQuery check(database);
        if (!check.exec(QStringLiteral("PRAGMA quick_check"))) {
            // A file in use or unreadable is no damaged one.
            if (isDamage(check.lastError()))
                damage = check.lastError().text();
            else
                refused = check.lastError();
            return;
        }
        QStringList problems;
        while (check.next())
            problems << check.value(0).toString();
        if (problems != QStringList{QStringLiteral("ok")})
            damage = problems.join(QLatin1String("; "));
    });
    if (unreadable)
        *unreadable = refused;
    return damage;
}

QSqlError CDataBaseProject::writeRefusalOf(const QString &path)
{
    if (!QFileInfo(path).isFile())
        return QSqlError();
    // A file that refuses even the read takes no write either; one that is
    // no database at all is left to open() to report.
    QSqlError refusal;
    bool probed = false;
    onOwnConnection(path, false, [&refusal, &probed](QSqlDatabase &database) {
        refusal = catalogProbe(database);
        if (!refusal.isValid()) {
            refusal = writeProbe(database);
            probed = true;
        } else if (isDamage(refusal)) {
            refusal = QSqlError();
        }
    });
    const QString absolute = plainFilePath(path);
    FileStamp now;
    const bool writable = probed && !refusal.isValid() && stampOf(absolute, &now);
    QMutexLocker locker(&schemaStampLock);
    writableFoundPath = writable ? absolute : QString();
    writableFoundStamp = now;
    return refusal;
}

QString CDataBaseProject::failureReason(const QSqlError &error, const QString &path)
{
    if (!path.isEmpty() && isReadOnlyProject(path)) {
        QSqlError cause;
        {
            QMutexLocker locker(&schemaStampLock);
            cause = readOnlyCause;
        }
        if (cause.isValid())
            return tr("it could not be read whole (%1), so it stays read-only in this session")
                .arg(readFailureReason(cause));
        return tr("it was opened read-only");
    }
    switch (sqliteCode(error)) {
    case SqlitePerm:
    case SqliteReadOnly:
        return tr("the project file or its folder is read-only");
    case SqliteFull:
        return tr("the disk is full");
    case SqliteBusy:
    case SqliteLocked:
        return tr("the project file is in use by another program");
    case SqliteIoError:
    case SqliteCantOpen:
        return tr("the project file or its folder cannot be written");
    case SqliteCorrupt:
    case SqliteNotADatabase:
        return tr("the project file is damaged");
    default:
        if (error.text().trimmed().isEmpty())
            return tr("the database refused the change");
        return tr("the database reported: %1").arg(error.text().trimmed());
    }
}

QString CDataBaseProject::readFailureReason(const QSqlError &error)
{
    switch (sqliteCode(error)) {
    case SqliteBusy:
    case SqliteLocked:
        return tr("the project file is in use by another program");
    case SqliteReadOnly:
        // What a read meets when the file must first be rolled back.
        return tr("a save was interrupted, and a read-only project file cannot be rolled back");
    case SqlitePerm:
    case SqliteIoError:
    case SqliteCantOpen:
        return tr("the project file cannot be read");
    case SqliteCorrupt:
    case SqliteNotADatabase:
        return tr("the project file is damaged");
    default:
        if (error.text().trimmed().isEmpty())
            return tr("the project file cannot be read");
        return tr("the database reported: %1").arg(error.text().trimmed());
    }
}

bool CDataBaseProject::isInUse(const QSqlError &error)
{
    const int code = sqliteCode(error);
    return code == SqliteBusy || code == SqliteLocked;
}

bool CDataBaseProject::isDamage(const QSqlError &error)
{
    const int code = sqliteCode(error);
    return code == SqliteCorrupt || code == SqliteNotADatabase;
}

CDataBaseProject::WholeLoad::WholeLoad()
    : m_outer(activeLoad)
{
    activeLoad = this;
}

CDataBaseProject::WholeLoad::~WholeLoad()
{
    activeLoad = m_outer;
}

QString CDataBaseProject::WholeLoad::notice() const
{
    if (!m_refusal.isValid())
        return QString();
    return CDataBaseProject::tr("The project could not be read whole: %1.").arg(readFailureReason(m_refusal))
        + QLatin1Char('\n')
        + CDataBaseProject::tr("It stays read-only in this session, so that nothing is written over it. Start the console again "
             "once the file can be read.");
}

bool CDataBaseProject::readRefused(const QSqlError &error, const QString &path)
{
    if (!activeLoad || !refusesEveryWrite(error))
        return false;
    WholeLoad *load = activeLoad;
    if (!load->m_refusal.isValid())
        load->m_refusal = error;
    if (isReadOnlyProject(path))
        return true;
    qWarning().noquote() << "The project could not be read whole and stays read-only:" << path << error.text();
    setReadOnlyProject(path, error);
    // Later handles open the file read-only; the one in use may still be
    // about to store a load's defaults.
    const QSqlDatabase project = openProjectConnection();
    if (project.isValid())
        QSqlQuery(project).exec(QStringLiteral("PRAGMA query_only = 1"));
    return true;
}

bool CDataBaseProject::refusesEveryWrite(const QSqlError &error)
{
    switch (sqliteCode(error)) {
    case SqlitePerm:
    case SqliteBusy:
    case SqliteLocked:
    case SqliteReadOnly:
    case SqliteIoError:
    case SqliteCorrupt:
    case SqliteFull:
    case SqliteCantOpen:
    case SqliteNotADatabase:
        return true;
    default:
        return false;
    }
}

void CDataBaseProject::setWriteFailureTeller(WriteFailureTeller teller)
{
    WriteFailures &failures = writeFailures();
    QMutexLocker locker(&failures.lock);
    failures.teller = std::move(teller);
    failures.notice.clear();
    failures.ofTheFile = false;
}

QString CDataBaseProject::withWriteFailure(const QString &message)
{
    WriteFailures &failures = writeFailures();
    QMutexLocker locker(&failures.lock);
    QString notice;
    notice.swap(failures.notice);
    failures.ofTheFile = false;
    return notice.isEmpty() ? message : message + QLatin1Char('\n') + notice;
}

CDataBaseProject::QuietWrites::QuietWrites()
{
    ++quietWrites;
}

CDataBaseProject::QuietWrites::~QuietWrites()
{
    --quietWrites;
}

void CDataBaseProject::reportWriteFailure(const QSqlError &error) const
{
    reportWriteFailure(error, database.databaseName());
}

void CDataBaseProject::reportWriteFailure(const QSqlError &error, const QString &path)
{
    qWarning().noquote() << "Change not stored in the project:" << error.text();
    stopWaitingAfter(error);
    if (quietWrites > 0)
        return;
    const bool ofTheFile = refusesEveryWrite(error) || isReadOnlyProject(path);
    const QString notice = tr("The change was not stored in the project: %1.").arg(failureReason(error, path));
    WriteFailures &failures = writeFailures();
    QMutexLocker locker(&failures.lock);
    if (failures.notice.isEmpty() || (ofTheFile && !failures.ofTheFile)) {
        failures.notice = notice;
        failures.ofTheFile = ofTheFile;
    }
    queueEndOfPass(failures);
}

void CDataBaseProject::statementFailed(const QString &statement, const QSqlError &error, const QString &path)
{
    if (isWriteStatement(statement)) {
        reportWriteFailure(error, path);
        return;
    }
    if (isReadStatement(statement))
        readRefused(error, path);
    stopWaitingAfter(error);
}

int CDataBaseProject::lockWaits()
{
    WriteFailures &failures = writeFailures();
    QMutexLocker locker(&failures.lock);
    return failures.lockWaits;
}

void CDataBaseProject::close()
{
    if (!query || !endWorkKeepingConnection())
        database.close();
}

bool CDataBaseProject::endWorkKeepingConnection()
{
    m_workEnded = true;
    // What closing the connection did for the handle's work: statements
    // finished (none keeps a read lock), the open transaction rolled back.
    m_prepared.clear();
    m_lastRead.clear();
    query->finish();
    if (!database.isOpen())
        return false;
    QSqlQuery(database).exec(QStringLiteral("ROLLBACK"));
    const QString path = plainFilePath(database.databaseName());
    FileStamp now;
    const bool stamped = stampOf(path, &now);
    QMutexLocker locker(&schemaStampLock);
    keptOpenPath = stamped ? path : QString();
    keptOpenStamp = now;
    return stamped;
}

bool CDataBaseProject::execBound(const QString &statement, const QVariantList &values)
{
    if (!query)
        return false;
    // A read is kept only for itself run again straight after (a table read
    // a wall at a time): any other statement drops it first, so that a read
    // whose rows were not all taken holds its lock on the file no longer
    // than until the next statement, as when reads were never kept.
    if (!m_lastRead.isEmpty() && m_lastRead != statement) {
        m_prepared.remove(m_lastRead);
        m_lastRead.clear();
    }
    auto prepared = m_prepared.find(statement);
    if (prepared == m_prepared.end()) {
        QSqlQuery fresh(database);
        if (!fresh.prepare(statement)) {
            // `query` reports the failure, as it did when it prepared itself.
            *query = fresh;
            statementFailed(statement, query->lastError(), database.databaseName());
            return false;
        }
        prepared = m_prepared.insert(statement, fresh);
    }
    for (int i = 0; i < values.size(); ++i)
        prepared->bindValue(i, values.at(i));
    const bool done = prepared->exec();
    *query = *prepared;
    if (!done)
        statementFailed(statement, query->lastError(), database.databaseName());
    if (query->isSelect())
        m_lastRead = statement;
    return done;
}

bool CDataBaseProject::execBound(QSqlQuery &query, const QString &statement, const QVariantList &values)
{
    bool done = query.prepare(statement);
    if (done) {
        for (const QVariant &value : values)
            query.addBindValue(value);
        done = query.exec();
    }
    QString path;
    if (!done && onProjectConnection(query, &path))
        statementFailed(statement, query.lastError(), path);
    return done;
}

bool CDataBaseProject::runInTransaction(const std::function<bool()> &work)
{
    if (!database.isOpen()) {
        reportWriteFailure(database.lastError());
        return false;
    }
    // The caller finds why in `query`, as after a failed statement.
    const auto failed = [this](const QSqlQuery &control) {
        reportWriteFailure(control.lastError());
        if (query)
            *query = control;
    };
    // The work gets a transaction of its own, or, inside a caller's, a
    // savepoint of it. A deferred BEGIN touches no file: it is refused only
    // inside a transaction.
    QSqlQuery control(database);
    const bool outermost = control.exec(QStringLiteral("BEGIN"));
    if (!outermost && !control.exec(QStringLiteral("SAVEPOINT lumarion_rewrite"))) {
        failed(control);
        return false;
    }
    const bool done = work();
    // The commit may be refused after every statement ran (another
    // program's lock, a full disk).
    if (done && control.exec(outermost ? QStringLiteral("COMMIT") : QStringLiteral("RELEASE lumarion_rewrite")))
        return true;
    if (done)
        failed(control);
    // A refused commit leaves the transaction open: it is ended here, or the
    // handle's next statements would run inside it and be lost with it.
    // Ended without a write (taking a savepoint back and committing the
    // rest would still stamp the file).
    QSqlQuery undo(database);
    if (outermost) {
        undo.exec(QStringLiteral("ROLLBACK"));
    } else {
        undo.exec(QStringLiteral("ROLLBACK TO lumarion_rewrite"));
        undo.exec(QStringLiteral("RELEASE lumarion_rewrite"));
    }
    return false;
}

void CDataBaseProject::createProjectSchema()
{
    if (!query || !database.isOpen())
        return;
    const QString path = plainFilePath(database.databaseName());
    FileStamp now;
    if (stampOf(path, &now) && schemaKnownComplete(path, now))
        return;
    database.transaction();
    bool complete = ::createProjectSchema(*query);
    if (!complete)
        stopWaitingAfter(query->lastError());
    // What was created is kept; the transaction never outlives the step,
    // whose handle runs its statements each on its own.
    if (!database.commit()) {
        stopWaitingAfter(database.lastError());
        database.rollback();
        complete = false;
    }
    FileStamp after;
    QMutexLocker locker(&schemaStampLock);
    if (complete && stampOf(path, &after))
        schemaStamps.insert(path, after);
    else
        schemaStamps.remove(path);
}

void CDataBaseProject::runAlters(std::initializer_list<const char *> alters)
{
    QSqlQuery alter(database);
    // A failing ALTER (read-only file) leaves the table as it was; the
    // caller's own read of the new column then fails.
    for (const char *statement : alters) {
        if (!alter.exec(QLatin1String(statement)))
            stopWaitingAfter(alter.lastError());
    }
}

void CDataBaseProject::addColumnsUnlessProbeRuns(const char *probe, std::initializer_list<const char *> alters)
{
    if (!database.isOpen())
        return;
    {
        QSqlQuery check(database);
        if (check.exec(QLatin1String(probe)))
            return;
        // A file that cannot be read now tells nothing of its columns.
        if (refusesEveryWrite(check.lastError())) {
            statementFailed(QLatin1String(probe), check.lastError(), database.databaseName());
            return;
        }
    }
    runAlters(alters);
}

void CDataBaseProject::upgradeCurOpenWindowFloatColumns()
{
    addColumnsUnlessProbeRuns("SELECT cowp_fTop FROM CCurOpenWindowItemProperty",
                              {"ALTER TABLE CCurOpenWindowItemProperty ADD cowp_fTop FLOAT ",
                               "ALTER TABLE CCurOpenWindowItemProperty ADD cowp_fLeft FLOAT ",
                               "ALTER TABLE CCurOpenWindowItemProperty ADD cowp_fWidth FLOAT ",
                               "ALTER TABLE CCurOpenWindowItemProperty ADD cowp_fHeight FLOAT "});
}

void CDataBaseProject::upgradePlanJointOpenWindowFloatColumns()
{
    addColumnsUnlessProbeRuns("SELECT cpjow_fTop FROM CPlanJointOpenWindow",
                              {"ALTER TABLE CPlanJointOpenWindow ADD cpjow_fTop FLOAT ",
                               "ALTER TABLE CPlanJointOpenWindow ADD cpjow_fLeft FLOAT ",
                               "ALTER TABLE CPlanJointOpenWindow ADD cpjow_fWidth FLOAT ",
                               "ALTER TABLE CPlanJointOpenWindow ADD cpjow_fHeight FLOAT "});
}

void CDataBaseProject::upgradeScreenParametersMargin()
{
    addColumnsUnlessProbeRuns("Select SP_MarginPix FROM CScreenParameters",
                              {"ALTER TABLE CScreenParameters ADD SP_MarginPix INTEGER DEFAULT 0  "});
}

void CDataBaseProject::upgradePlanJointNameSceneColumns()
{
    addColumnsUnlessProbeRuns("Select cpjn_LeftScreenName FROM CPlanJointName",
                              {"ALTER TABLE CPlanJointName ADD cpjn_LeftScreenName VCHAR",
                               "ALTER TABLE CPlanJointName ADD cpjn_CenterScreenName VCHAR",
                               "ALTER TABLE CPlanJointName ADD cpjn_RightScreenName VCHAR",
                               "ALTER TABLE CPlanJointName ADD cpjn_OtherScreenName VCHAR"});
    addColumnsUnlessProbeRuns("Select cpjn_SceneName FROM CPlanJointName",
                              {"ALTER TABLE CPlanJointName ADD cpjn_SceneName VCHAR",
                               "ALTER TABLE CPlanJointName ADD cpjn_SceneIndex INTERGER"});
}

void CDataBaseProject::upgradePlanJointNamePlanColumns()
{
    addColumnsUnlessProbeRuns("Select cpjn_PlanDescribe FROM CPlanJointName",
                              {"ALTER TABLE CPlanJointName ADD cpjn_PlanDescribe VCHAR",
                               "ALTER TABLE CPlanJointName ADD cpjn_PlanSelect BOOL DEFAULT FALSE",
                               "ALTER TABLE CPlanJointName ADD cpjn_PlanDelayTime INTERGER"});
}

void CDataBaseProject::upgradeInputItemColor()
{
    addColumnsUnlessProbeRuns("SELECT cii_Color FROM CInputItem",
                              {"ALTER TABLE CInputItem ADD cii_Color DEFAULT '#000000' "});
}

void CDataBaseProject::upgradeUserLimit()
{
    addColumnsUnlessProbeRuns("Select user_Limit FROM CUser", {"ALTER TABLE CUser ADD user_Limit VCHAR"});
}

void CDataBaseProject::upgradeUserTreeLimit()
{
    addColumnsUnlessProbeRuns("Select user_TreeLimit FROM CUser",
                              {"ALTER TABLE CUser ADD user_TreeLimit VCHAR"});
}

void CDataBaseProject::upgradeUserOutputLimit()
{
    if (!database.isOpen())
        return;
    int count = 0;
    {
        // The column counts as present when the table's creation text
        // mentions it anywhere.
        QSqlQuery check(database);
        const QString probe = QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE tbl_name='CUser' "
                                             "AND sql like '%user_OutputLimit%'");
        if (!check.exec(probe)) {
            statementFailed(probe, check.lastError(), database.databaseName());
            return;
        }
        if (!check.next())
            return;
        count = check.value(0).toInt();
    }
    if (count == 0)
        runAlters({"ALTER TABLE CUser ADD user_OutputLimit VCHAR"});
}

void CDataBaseProject::createTitleMarqueeTable()
{
    if (!database.isOpen())
        return;
    QSqlQuery create(database);
    if (!create.exec(ProjectSchema::createStatement(QStringLiteral("CTitleMarquee"))))
        stopWaitingAfter(create.lastError());
}

bool CDataBaseProject::updateScreenResolutions(const WallValues &widths, const WallValues &heights)
{
    return runInTransaction([&] {
        for (int wall = 1; wall <= 5; ++wall) {
            if (!execBound(QStringLiteral("update CScreenParameters set SP_ResolutionWidth = ?, "
                                          "SP_ResolutionHeight = ? where SP_ScreenWallNum = ? ;"),
                           {widths[wall - 1], heights[wall - 1], wall}))
                return false;
        }
        return true;
    });
}

bool CDataBaseProject::updateScreenRowsColumns(const WallValues &rows, const WallValues &columns,
                                               const WallValues &margins)
{
    return runInTransaction([&] {
        for (int wall = 1; wall <= 5; ++wall) {
            if (!execBound(QStringLiteral("update CScreenParameters set SP_Row = ?, SP_Column = ?,"
                                          "SP_MarginPix = ? where SP_ScreenWallNum = ? ;"),
                           {rows[wall - 1], columns[wall - 1], margins[wall - 1], wall}))
                return false;
        }
        return true;
    });
}

bool CDataBaseProject::resetScreenDirectConnection(const WallValues &rows, const WallValues &columns)
{
    // execBound reports a failed write and keeps the insert prepared.
    return runInTransaction([&] {
        if (!execBound(QStringLiteral("delete from CScreenDirectConnection ")))
            return false;
        for (int wall = 1; wall <= 5; ++wall) {
            for (int row = 0; row < rows[wall - 1]; ++row) {
                for (int column = 0; column < columns[wall - 1]; ++column) {
                    if (!execBound(QStringLiteral("insert into CScreenDirectConnection "
                                                  "(SDC_ScreenWallNum,SDC_ItemRow,SDC_ItemColumn) values (?,?,?)"),
                                   {wall, row, column}))
                        return false;
                }
            }
        }
        return execBound(QStringLiteral("DELETE FROM CCurOpenWindowItemProperty"));
    });
}
