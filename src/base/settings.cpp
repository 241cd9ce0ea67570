#include "settings.h"

#include "apppaths.h"

#include <QDebug>
#include <QFile>
#include <QTemporaryDir>
#include <QTextCodec>

namespace {

// Qt reads almost anything as INI and writes back only what it understood,
// so a damaged file would be silently rewritten by the first setting saved.
// A file with a line that is neither a section, a key, a comment nor blank
// (or with a zero byte in it) is left alone: the console reads what it can
// from a private copy, and what it saves during this run goes to that copy.
bool looksLikeIni(const QByteArray &bytes)
{
    if (bytes.contains('\0'))
        return false;
    for (const QByteArray &raw : bytes.split('\n')) {
        const QByteArray line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(';') || line.startsWith('#'))
            continue;
        if (line.startsWith('[')) {
            if (!line.endsWith(']'))
                return false;
            continue;
        }
        if (!line.contains('='))
            return false;
    }
    return true;
}

QString settingsPathForThisRun()
{
    const QString path = configFilePath();
    static QString checkedPath;
    static QString shadowPath;
    if (checkedPath == path)
        return shadowPath.isEmpty() ? path : shadowPath;

    checkedPath = path;
    shadowPath.clear();
    QFile file(path);
    if (!file.exists() || !file.open(QIODevice::ReadOnly))
        return path;
    const QByteArray bytes = file.readAll();
    if (looksLikeIni(bytes))
        return path;

    static QTemporaryDir shadowDir;
    if (!shadowDir.isValid())
        return path;
    shadowPath = shadowDir.filePath(QStringLiteral("Config.ini"));
    QFile::remove(shadowPath);
    QFile::copy(path, shadowPath);
    QFile::setPermissions(shadowPath, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    qWarning() << "Config.ini is not a sound INI file: the settings it holds are used, those it lacks take their "
                  "defaults, and what this run saves goes to a private copy, leaving the file as it is:"
               << path;
    return shadowPath;
}

} // namespace

std::unique_ptr<QSettings> openSettings()
{
    auto settings = std::make_unique<QSettings>(settingsPathForThisRun(), QSettings::IniFormat);
    if (QTextCodec *codec = QTextCodec::codecForName("gb2312"))
        settings->setIniCodec(codec);
    return settings;
}

void forgetProjectPath()
{
    auto settings = openSettings();
    settings->setValue(QStringLiteral("ProjectPath/Path"), QString());
    settings->sync();
}
