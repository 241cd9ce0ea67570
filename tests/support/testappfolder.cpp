/*
 * Builds a temporary application folder holding Config.ini, home/Documents and tmp, and sets
 * LUMARION_APP_DIR to it for the object's life, restoring the previous value afterwards.
 * folderTemplate chooses where QTemporaryDir creates the folder. For Reach::EveryUser it takes the
 * first of TMPDIR, /tmp and /var/tmp that reachableByEveryUser finds searchable by others all the
 * way up to /. applyToProcess points the process's path globals at the folder and seeds the
 * project file, while childEnvironment gives a child process the same folder. freeLoopbackPort
 * picks a device port whose port + 1000 is free as well.
 */
#include "testappfolder.h"

#include <QSqlDatabase>
#include <QSqlQuery>

#include "apppaths.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QHostAddress>
#include <QSettings>
#include <QTcpServer>
#include <QTextCodec>

#include <sys/stat.h>
#include <unistd.h>

// When folderTemplate returns an empty string, QTemporaryDir uses its default template. In the
// error case that still creates a folder, but isValid reports false because m_error is set.
TestAppFolder::TestAppFolder(quint16 devicePort, Reach reach)
    : m_dir(folderTemplate(reach, &m_error))
    , m_devicePort(devicePort ? devicePort : freeLoopbackPort())
{
    // Saved for the destructor; an unset variable reads as empty.
    m_oldAppDir = qgetenv("LUMARION_APP_DIR");
    QDir(m_dir.path()).mkpath(QStringLiteral("home/Documents"));
    QDir(m_dir.path()).mkpath(QStringLiteral("tmp"));
    // Config.ini is written before LUMARION_APP_DIR changes, so the folder is complete by the time
    // code looks there.
    setConfig({{QStringLiteral("Net/IP"), QStringLiteral("127.0.0.1")},
               {QStringLiteral("Net/Port"), m_devicePort},
               {QStringLiteral("Connect/Type"), true}});
    // encodeName converts the path to the local 8-bit file name encoding.
    qputenv("LUMARION_APP_DIR", QFile::encodeName(m_dir.path()));
}

TestAppFolder::~TestAppFolder()
{
    // An empty earlier value is restored as unset.
    if (m_oldAppDir.isEmpty())
        qunsetenv("LUMARION_APP_DIR");
    else
        qputenv("LUMARION_APP_DIR", m_oldAppDir);
}

QString TestAppFolder::errorString() const
{
    if (!m_error.isEmpty())
        return m_error;
    // m_error is checked first: it makes the folder unusable even when QTemporaryDir itself
    // succeeded.
    return m_dir.isValid() ? QString() : m_dir.errorString();
}

QString TestAppFolder::folderTemplate(Reach reach, QString *error)
{
    if (reach == Reach::Owner)
        return QString();  // QTemporaryDir's own, under TMPDIR
    // The order puts TMPDIR first, with /tmp and /var/tmp only as fallbacks.
    QStringList candidates{QDir::tempPath(), QStringLiteral("/tmp"), QStringLiteral("/var/tmp")};
    candidates.removeAll(QString());  // Qt's answer for a TMPDIR that does not exist
    candidates.removeDuplicates();
    QString why;
    const QString base = reachableByEveryUser(candidates, &why);
    if (base.isEmpty()) {
        *error = QStringLiteral("no folder for a fixture that an unprivileged user must reach:\n%1"
                                "Run the tests with TMPDIR naming a folder that every user can pass through "
                                "(it and each folder above it with o+x, as /tmp usually is), or add o+x to the "
                                "folders named above.")
                     .arg(why);
        return QString();
    }
    // Reports the fallback, along with why each earlier candidate was passed over.
    if (base != QDir::tempPath())
        qInfo().noquote() << "fixture for an unprivileged user made under" << base << "instead:\n" << why;
    const QString name = QCoreApplication::applicationName();
    // QTemporaryDir replaces the trailing XXXXXX with random characters.
    return QDir(base).filePath((name.isEmpty() ? QStringLiteral("qt_temp") : name) + QStringLiteral("-XXXXXX"));
}

QString TestAppFolder::reachableByEveryUser(const QStringList &candidates, QString *why)
{
    why->clear();
    for (const QString &candidate : candidates) {
        // The kernel checks the folders the link resolves to.
        QString folder = QFileInfo(candidate).canonicalFilePath();
        if (folder.isEmpty()) {
            *why += QStringLiteral("%1 does not exist\n").arg(candidate);
            continue;
        }
        QString blocker;
        // Walks from the folder up to /. Each level must be a directory with o+x; for example,
        // /home/u at mode 0700 stops the walk with blocker "/home/u (owner u, mode 0700)".
        for (;;) {
            struct stat info = {};
            const bool read = ::stat(QFile::encodeName(folder).constData(), &info) == 0;
            if (!read || !S_ISDIR(info.st_mode) || !(info.st_mode & S_IXOTH)) {
                blocker = QStringLiteral("%1 (owner %2, mode %3)")
                              .arg(folder, QFileInfo(folder).owner())
                              .arg(uint(info.st_mode & 07777), 4, 8, QLatin1Char('0'));
                break;
            }
            if (folder == QLatin1String("/"))
                break;
            // path() of "/a/b" is "/a", and of "/a" is "/", so the loop reaches the root and stops
            // there.
            folder = QFileInfo(folder).path();
        }
        if (blocker.isEmpty())
            return candidate;
        *why += QStringLiteral("%1: other users cannot pass through %2\n").arg(candidate, blocker);
    }
    return QString();
}

bool TestAppFolder::handTo(uid_t user, gid_t group) const
{
    QDirIterator it(path(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    // The folder itself gets chown; entries get lchown so links change owner rather than their
    // targets. "&& ok" carries on past a failure and returns false if any change failed.
    bool ok = ::chown(QFile::encodeName(path()).constData(), user, group) == 0;
    while (it.hasNext())
        ok = ::lchown(QFile::encodeName(it.next()).constData(), user, group) == 0 && ok;
    return ok;
}

QString TestAppFolder::filePath(const QString &name) const
{
    return QDir(m_dir.path()).filePath(name);
}

QString TestAppFolder::configPath() const
{
    return filePath(QStringLiteral("Config.ini"));
}

QString TestAppFolder::documentsPath() const
{
    return filePath(QStringLiteral("home/Documents"));
}

void TestAppFolder::setConfig(const QMap<QString, QVariant> &values)
{
    QSettings settings(configPath(), QSettings::IniFormat);
    // Reading and writing both use gb2312, so values round-trip.
    settings.setIniCodec(QTextCodec::codecForName("gb2312"));
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        settings.setValue(it.key(), it.value());
    // sync writes the file now, so a child or a later QSettings sees the change.
    settings.sync();
}

QVariant TestAppFolder::config(const QString &key, const QVariant &fallback) const
{
    QSettings settings(configPath(), QSettings::IniFormat);
    settings.setIniCodec(QTextCodec::codecForName("gb2312"));
    return settings.value(key, fallback);
}

void TestAppFolder::seedPreviewCardAddress(const QString &projectPath)
{
    // The preview decoders start with the main window and pull from the
    // card address of the project (default 192.168.1.191, a private
    // address): a new project of a test names loopback instead.
    if (QFileInfo::exists(projectPath))
        return;
    // The fixed name is free again once removeDatabase runs after the scope below.
    const QString connection = QStringLiteral("TestAppFolderSeed");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(projectPath);
        if (db.open()) {
            QSqlQuery query(db);
            query.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS CPreviewCardIP (Index_ID INTEGER PRIMARY KEY, "
                                      "IP_Field VCHAR)"));
            // Index_ID is left for SQLite to assign.
            query.exec(QStringLiteral("INSERT INTO CPreviewCardIP (IP_Field) VALUES ('127.0.0.1')"));
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(connection);
    // Leaves the project file readable and writable by its owner only.
    QFile::setPermissions(projectPath, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

void TestAppFolder::applyToProcess() const
{
    appDir = QDir::cleanPath(m_dir.path());
    appDirNative = QDir::toNativeSeparators(appDir) + QDir::separator();
    storageDatabasePath = appDir + QStringLiteral("/Project/kelvor.vjm");
    // Project must exist before SQLite can create the file inside it.
    QDir(appDir).mkpath(QStringLiteral("Project"));
    currentProjectPath = appDir + QStringLiteral("/Project/vjm0.VJM");
    seedPreviewCardAddress(currentProjectPath);
    logDirectory = documentsPath() + QStringLiteral("/Lumarion_OV");
    QDir().mkpath(logDirectory);
}

QProcessEnvironment TestAppFolder::childEnvironment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The child gets the same app folder and a HOME and TMPDIR inside it.
    env.insert(QStringLiteral("LUMARION_APP_DIR"), m_dir.path());
    env.insert(QStringLiteral("HOME"), filePath(QStringLiteral("home")));
    env.insert(QStringLiteral("XDG_DOCUMENTS_DIR"), documentsPath());
    env.insert(QStringLiteral("TMPDIR"), filePath(QStringLiteral("tmp")));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return env;
}

quint16 TestAppFolder::freeLoopbackPort()
{
    // Ask the system for a free port, then leave room for the image socket
    // at port + 1000 below the top of the range.
    for (int attempt = 0; attempt < 50; ++attempt) {
        QTcpServer probe;
        // Port 0 lets the system choose a free port.
        if (!probe.listen(QHostAddress::LocalHost, 0))
            continue;
        const quint16 port = probe.serverPort();
        // A port above 64000 is skipped; 64000 + 1000 is the highest image port allowed.
        if (port > 64000)
            continue;
        QTcpServer image;
        // The probe still holds port while port + 1000 is tried; both close when the loop body
        // ends.
        if (image.listen(QHostAddress::LocalHost, quint16(port + 1000)))
            return port;
    }
    return 0;
}
