#pragma once

#include <QDateTime>
#include <QtGlobal>
#include <QString>

#include <functional>

class QByteArray;

// How far the console's own logs may grow. The product runs with the
// defaults; a test lowers them (and may set the clock) to see them act.
struct LogLimits
{
    // The day's application log stops growing here.
    qint64 dailyLogBytes = 20 * 1024 * 1024;
    // The day's receive logs together stop growing here.
    qint64 dailyReceiveLogBytes = 20 * 1024 * 1024;
    // Receive logs dated more days back than this are removed.
    int receiveLogDays = 30;
    // The time the logs are stamped and named with; empty: the system clock.
    std::function<QDateTime()> clock;
};

// The limits in force. setLogLimits is for tests: the product never calls it.
LogLimits logLimits();
void setLogLimits(const LogLimits &limits);

// The one line that closes a full log for the rest of its day: the
// application log ends with it as a "Warning" line, the receive logs as an
// entry.
QString dailyLogFullText(qint64 limit);
QByteArray receiveLogsFullText(qint64 limit);

// Application message handler: one line "[time][level]:text" + CR LF per
// message into "<logDirectory>/<yyyy-MM-dd>.log". A line that would take
// the day's file past its limit is dropped; the first such line leaves the
// notice instead, and nothing more is written until the next day.
void messageHandler(QtMsgType type, const QMessageLogContext &context, const QString &text);

// Level text of a message type ("Debug", "Info", …; empty for unknown types).
QString logLevelText(int type);

// Receive and error log in the application folder: "<yyyy-MM-dd>_<n>.log",
// moving to the next n once a file passes 409600 bytes. The text is taken
// up to its first zero byte. The day's files together stop at their limit
// with one entry saying so; the first entry of a day removes the receive
// logs older than the days kept. Callers serialise (the analysis ring's
// mutex).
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
