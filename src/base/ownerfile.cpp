/*
 * Appends log text to files, creating any new file readable and writable by its owner only.
 */
#include "ownerfile.h"

#include "apppaths.h"

#include <QFile>
#include <QFileInfo>
#include <QTextCodec>

bool openOwnerOnlyForAppend(QFile &file)
{
    // Checked before opening, because opening for append creates the file; only a newly created
    // file gets its permissions narrowed.
    const bool existed = file.exists();
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        return false;
    if (!existed)
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return true;
}

bool appendToOwnerOnlyFile(const QString &path, const QByteArray &bytes, QString *error)
{
    QFile file(path);
    if (!openOwnerOnlyForAppend(file)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    file.write(bytes);
    file.flush();
    file.close();
    return true;
}

bool writeIpSettingLog(const QStringList &texts, const QDateTime &at)
{
    // An empty list writes nothing and counts as success.
    if (texts.isEmpty())
        return true;
    const QString stamp = at.toString(QStringLiteral("[yyyy-MM-dd hh:mm:ss]"));
    QString lines;
    for (const QString &text : texts)
        lines += stamp + text + QLatin1Char('\n');
    // Without a "gbk" codec, the lines fall back to the local 8-bit encoding.
    QTextCodec *codec = QTextCodec::codecForName("gbk");
    return appendToOwnerOnlyFile(appFilePath(QStringLiteral("IPSetting.txt")),
                                 codec ? codec->fromUnicode(lines) : lines.toLocal8Bit());
}
