#pragma once

#include <QByteArray>
#include <QString>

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
