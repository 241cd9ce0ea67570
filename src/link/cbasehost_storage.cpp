#include "cbasehost.h"

#include "apppaths.h"
#include "devicesession.h"
#include "sqlitefile.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryFile>
#include <QVariant>

#include <cerrno>
#include <cstdio>
#include <cstring>

// The device-database fetch: the console keeps a local copy of the device's
// own SQLite database ("Project/kelvor.vjm"), asks for the device's version
// of it and downloads the whole file when the versions differ or the user
// asked for a refresh. The bytes between "<SQ_Start>" and "<SQ_End>" are
// collected by the link; the version answer arrives through handleReply.

namespace {

const QByteArray kStorageStart = QByteArrayLiteral("<SQ_Start>");
const QByteArray kStorageEnd = QByteArrayLiteral("<SQ_End>");
const QByteArray kVersionRequest = QByteArrayLiteral("<SQ_Ver>");
const QByteArray kFileRequest = QByteArrayLiteral("<Get_SQ_File>");

// The version held by the local copy: the "version" of the last row of
// "database_ver" (empty for an empty table). False when the copy exists but
// cannot be opened; a copy that opens but cannot be queried reads as
// `readable` false, so that it is replaced rather than trusted.
bool readLocalVersion(const QString &path, QString *version, bool *readable)
{
    version->clear();
    *readable = false;
    if (!QFileInfo::exists(path))
        return true; // nothing to compare with: the file is needed
    ScopedSqliteConnection connection(path);
    if (!connection.isOpen()) {
        qWarning() << "Device database copy does not open:" << connection.errorText();
        return false;
    }
    QSqlQuery query(connection.database());
    if (!query.exec(QStringLiteral("SELECT * FROM database_ver")))
        return true;
    const int column = query.record().indexOf(QStringLiteral("version"));
    if (column < 0)
        return true;
    while (query.next())
        *version = query.value(column).toString();
    *readable = true;
    return true;
}

// Puts `bytes` in place as the local copy, all or nothing: they go to a
// temporary file beside the copy, must form a sound SQLite database, and
// then replace the copy in one rename. Whatever fails, the previous copy
// stays as it was. The copy holds the device's users with their passwords,
// so it is readable by its owner only.
bool replaceLocalCopy(const QByteArray &bytes, const QString &path, QString *problem)
{
    const QFileInfo target(path);
    QTemporaryFile temporary(target.absoluteDir().filePath(target.fileName() + QStringLiteral(".download-XXXXXX")));
    if (!temporary.open()) {
        *problem = QStringLiteral("cannot create a temporary file: ") + temporary.errorString();
        return false;
    }
    const QString temporaryPath = temporary.fileName(); // gives an unnamed file its name
    if (temporary.write(bytes) != bytes.size() || !temporary.flush()) {
        *problem = QStringLiteral("cannot write the temporary file: ") + temporary.errorString();
        return false;
    }
    temporary.close();
    if (!isSoundSqliteFile(temporaryPath, problem))
        return false;
    if (!QFile::setPermissions(temporaryPath, QFile::ReadOwner | QFile::WriteOwner)) {
        *problem = QStringLiteral("cannot make the file owner-only");
        return false;
    }
    // rename() replaces an existing copy atomically, which QFile::rename
    // refuses to do.
    if (std::rename(QFile::encodeName(temporaryPath).constData(), QFile::encodeName(target.absoluteFilePath()).constData()) != 0) {
        *problem = QStringLiteral("cannot move the file into place: ") + QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    temporary.setAutoRemove(false);
    return true;
}

} // namespace

void CBaseHost::requestStorageDatabase()
{
    storageReceiving = false;
    if (QFileInfo::exists(storageDatabasePath)) {
        writeBytes(kVersionRequest);
    } else {
        DeviceSession::instance()->storageRefreshRequested = false;
        writeBytes(kFileRequest);
    }
}

void CBaseHost::refreshStorageDatabase()
{
    DeviceSession::instance()->storageRefreshRequested = true;
    requestStorageDatabase();
}

void CBaseHost::checkStorageDatabaseVersion(const QString &text)
{
    DeviceSession *session = DeviceSession::instance();
    if (!session->storageRefreshRequested && !session->manualRefresh)
        return; // nobody asked: an old or unsolicited answer
    session->storageRefreshRequested = false;

    const int slash = text.indexOf(QLatin1Char('/'));
    const int close = text.indexOf(QLatin1Char('>'));
    const QString deviceVersion = text.mid(slash + 1, close < 0 ? -1 : close - slash - 1);

    QString localVersion;
    bool localReadable = false;
    if (!readLocalVersion(storageDatabasePath, &localVersion, &localReadable))
        return;

    if (localReadable && localVersion == deviceVersion && !session->manualRefresh) {
        session->markDatabaseCheckDone();
        session->manualRefresh = false;
        return;
    }
    writeBytes(kFileRequest);
    session->manualRefresh = false;
}

bool CBaseHost::saveStorageDatabase(const QByteArray &bytes)
{
    const int start = bytes.indexOf(kStorageStart);
    if (start < 0)
        return false;
    const int from = start + kStorageStart.size();
    const int end = bytes.indexOf(kStorageEnd, from);
    if (end < 0)
        return false;

    QString problem;
    if (!replaceLocalCopy(bytes.mid(from, end - from), storageDatabasePath, &problem)) {
        qWarning() << "Device database not saved:" << problem;
        return false;
    }
    qDebug() << "Storage export completed";
    storageBuffer.clear();
    return true;
}
