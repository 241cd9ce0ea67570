#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

class QFile;

// Log files (they hold user names, login outcomes and device replies). A
// file that does not exist yet is created readable and writable by its
// owner only; an existing file keeps its permissions.

// Opens `file` for appending in text mode (line feeds become the platform's
// line end). False when it cannot be opened.
bool openOwnerOnlyForAppend(QFile &file);

// Opens, appends the bytes, flushes and closes. False, with the reason in
// `error`, when the file cannot be opened; nothing is written then.
bool appendToOwnerOnlyFile(const QString &path, const QByteArray &bytes, QString *error = nullptr);

// Appends the texts to "IPSetting.txt" of the application folder, one line
// each, every line headed by the same "[yyyy-MM-dd hh:mm:ss]" stamp and
// encoded in "gbk" as older consoles read the file. False when the file
// cannot be opened; the lines are dropped then.
bool writeIpSettingLog(const QStringList &texts, const QDateTime &at = QDateTime::currentDateTime());
