#include "testappfolder.h"

#include <QSqlDatabase>
#include <QSqlQuery>

#include "apppaths.h"

#include <QDir>
#include <QHostAddress>
#include <QSettings>
#include <QTcpServer>
#include <QTextCodec>

TestAppFolder::TestAppFolder(quint16 devicePort)
    : m_devicePort(devicePort ? devicePort : freeLoopbackPort())
{
    m_oldAppDir = qgetenv("LUMARION_APP_DIR");
    QDir(m_dir.path()).mkpath(QStringLiteral("home/Documents"));
    QDir(m_dir.path()).mkpath(QStringLiteral("tmp"));
    setConfig({{QStringLiteral("Net/IP"), QStringLiteral("127.0.0.1")},
               {QStringLiteral("Net/Port"), m_devicePort},
               {QStringLiteral("Connect/Type"), true}});
    qputenv("LUMARION_APP_DIR", QFile::encodeName(m_dir.path()));
}

TestAppFolder::~TestAppFolder()
{
    if (m_oldAppDir.isEmpty())
        qunsetenv("LUMARION_APP_DIR");
    else
        qputenv("LUMARION_APP_DIR", m_oldAppDir);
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
    settings.setIniCodec(QTextCodec::codecForName("gb2312"));
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        settings.setValue(it.key(), it.value());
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
    const QString connection = QStringLiteral("TestAppFolderSeed");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(projectPath);
        if (db.open()) {
            QSqlQuery query(db);
            query.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS CPreviewCardIP (Index_ID INTEGER PRIMARY KEY, "
                                      "IP_Field VCHAR)"));
            query.exec(QStringLiteral("INSERT INTO CPreviewCardIP (IP_Field) VALUES ('127.0.0.1')"));
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(connection);
    QFile::setPermissions(projectPath, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

void TestAppFolder::applyToProcess() const
{
    appDir = QDir::cleanPath(m_dir.path());
    appDirNative = QDir::toNativeSeparators(appDir) + QDir::separator();
    storageDatabasePath = appDir + QStringLiteral("/Project/kelvor.vjm");
    QDir(appDir).mkpath(QStringLiteral("Project"));
    currentProjectPath = appDir + QStringLiteral("/Project/vjm0.VJM");
    seedPreviewCardAddress(currentProjectPath);
    logDirectory = documentsPath() + QStringLiteral("/Lumarion_OV");
    QDir().mkpath(logDirectory);
}

QProcessEnvironment TestAppFolder::childEnvironment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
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
        if (!probe.listen(QHostAddress::LocalHost, 0))
            continue;
        const quint16 port = probe.serverPort();
        if (port > 64000)
            continue;
        QTcpServer image;
        if (image.listen(QHostAddress::LocalHost, quint16(port + 1000)))
            return port;
    }
    return 0;
}
