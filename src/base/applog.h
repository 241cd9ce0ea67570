#pragma once

#include <QtGlobal>
#include <QString>

class QByteArray;

// Application message handler: one line "[time][level]:text" + CR LF per
// message into "<logDirectory>/<yyyy-MM-dd>.log".
void messageHandler(QtMsgType type, const QMessageLogContext &context, const QString &text);

// Level text of a message type ("Debug", "Info", …; empty for unknown types).
QString logLevelText(int type);

// Receive and error log in the application folder: "<yyyy-MM-dd>_<n>.log",
// moving to the next n once a file passes 409600 bytes. The text is taken
// up to its first zero byte. Callers serialise (the analysis ring's mutex).
void writeErrorLog(const char *text);
void writeErrorLog(const QByteArray &bytes);

// Current index of the receive log (for tests and diagnostics).
int errorLogIndex();

// Shared by the receive log and the window-command log: appends
// "\n<yyyy-MM-dd hh:mm:ss> :" + bytes to "<dir>/<date><infix>.log" (an empty
// dir: the application folder), moving the index on while the file is over
// 409600 bytes.
void appendRotatingLog(const QString &directory, const QString &nameSuffix, int &index,
                       const QByteArray &bytes);
