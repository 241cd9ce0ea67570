#include "apppaths.h"

#include <QDir>

QString appDir;
QString appDirNative;
QString currentProjectPath;
QString storageDatabasePath;
QString logDirectory;

QString configFilePath()
{
    // The original kept a native path with a trailing backslash; joining with
    // QDir keeps one separator on every platform.
    return QDir(appDirNative.isEmpty() ? appDir : appDirNative).filePath(QStringLiteral("Config.ini"));
}

QString appFilePath(const QString &name)
{
    return QDir(appDir.isEmpty() ? QDir::currentPath() : appDir).filePath(name);
}
