#include "applog.h"

#include "apppaths.h"
#include "ownerfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>

namespace {

constexpr qint64 kRotateSize = 409600;
// A full log keeps this much room for the line that says so, so that the
// file never grows past its limit.
constexpr qint64 kNoticeRoom = 256;
// How much of a file's end is read to find that line again after a restart.
constexpr qint64 kNoticeSearch = 512;

const char kDailyLogFullTail[] = "nothing more is written to it until the next day.";
const char kReceiveLogsFullTail[] = "nothing more is written to them until the next day.";

QMutex &logMutex()
{
    static QMutex mutex;
    return mutex;
}

QMutex &limitsMutex()
{
    static QMutex mutex;
    return mutex;
}

LogLimits &limitsInForce()
{
    static LogLimits limits;
    return limits;
}

// The application log file that is full (its path holds the date): every
// further message of its day is dropped without opening it; and the file
// whose end was looked at for the notice, once per file and run. Under
// logMutex.
QString s_fullDailyLog;
QString s_seenDailyLog;

int s_errorLogIndex = 0;

// The receive logs of one day in one folder: what they hold together and
// whether they are full. Serialised by writeErrorLog's callers.
struct ReceiveDay
{
    QString folder;
    QDate date;
    qint64 bytes = 0;
    bool full = false;
};
ReceiveDay s_receiveDay;

QDateTime logTime(const LogLimits &limits)
{
    return limits.clock ? limits.clock() : QDateTime::currentDateTime();
}

bool endsWithText(const QString &path, const char *text)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    if (file.size() > kNoticeSearch)
        file.seek(file.size() - kNoticeSearch);
    return file.readAll().contains(text);
}

// Appends `entry` to "<dir>/<date><suffix>.log", moving the index past the
// files over the rotation size. The bytes the file grew by; -1 when it
// could not be opened.
qint64 appendToRotatingFile(const QDir &dir, const QDate &date, const QString &nameSuffix, int &index,
                            const QByteArray &entry)
{
    const QString day = date.toString(QStringLiteral("yyyy-MM-dd"));
    QString path;
    for (;;) {
        path = dir.filePath(day + nameSuffix.arg(index) + QStringLiteral(".log"));
        const QFileInfo info(path);
        if (!info.exists() || info.size() <= kRotateSize)
            break;
        ++index;
    }
    QFile file(path);
    if (!openOwnerOnlyForAppend(file))
        return -1;
    const qint64 before = file.size();
    file.write(entry);
    file.flush();
    const qint64 grown = file.size() - before;
    file.close();
    return grown;
}

QByteArray stamped(const QDateTime &now, const QByteArray &bytes)
{
    const int zero = bytes.indexOf('\0');
    return now.toString(QStringLiteral("\nyyyy-MM-dd hh:mm:ss :")).toLatin1() + (zero < 0 ? bytes : bytes.left(zero));
}

// The first entry of a day: receive logs past the days kept go, and the
// day's files are added up (the console may have run earlier that day).
void startReceiveDay(const QDir &dir, const QDate &today, const LogLimits &limits)
{
    s_receiveDay = ReceiveDay();
    s_receiveDay.folder = dir.absolutePath();
    s_receiveDay.date = today;
    // Only the receive logs: "<date>_<n>.log". The window-command logs
    // ("_<n>_Joint") and everything else in the folder stay.
    static const QRegularExpression receiveLogName(QStringLiteral(R"(^(\d{4}-\d\d-\d\d)_\d+\.log$)"));
    const QDate oldestKept = today.addDays(-limits.receiveLogDays);
    const QFileInfoList files = dir.entryInfoList({QStringLiteral("*_*.log")}, QDir::Files);
    for (const QFileInfo &info : files) {
        const QRegularExpressionMatch match = receiveLogName.match(info.fileName());
        if (!match.hasMatch())
            continue;
        const QDate date = QDate::fromString(match.captured(1), QStringLiteral("yyyy-MM-dd"));
        if (!date.isValid())
            continue;
        if (date < oldestKept) {
            QFile::remove(info.filePath());
        } else if (date == today) {
            s_receiveDay.bytes += info.size();
            if (!s_receiveDay.full && endsWithText(info.filePath(), kReceiveLogsFullTail))
                s_receiveDay.full = true;
        }
    }
}

} // namespace

LogLimits logLimits()
{
    QMutexLocker lock(&limitsMutex());
    return limitsInForce();
}

void setLogLimits(const LogLimits &limits)
{
    QMutexLocker logLock(&logMutex());
    {
        QMutexLocker lock(&limitsMutex());
        limitsInForce() = limits;
    }
    // What was found full was found under the old limits.
    s_fullDailyLog.clear();
    s_seenDailyLog.clear();
    s_receiveDay = ReceiveDay();
}

QString dailyLogFullText(qint64 limit)
{
    return QStringLiteral("This day's log has reached its limit of %1 bytes: %2")
        .arg(limit)
        .arg(QLatin1String(kDailyLogFullTail));
}

QByteArray receiveLogsFullText(qint64 limit)
{
    return "This day's receive logs have reached their limit of " + QByteArray::number(limit) + " bytes: "
           + kReceiveLogsFullTail;
}

QString logLevelText(int type)
{
    switch (type) {
    case QtDebugMsg:
        return QStringLiteral("Debug");
    case QtWarningMsg:
        return QStringLiteral("Warning");
    case QtCriticalMsg:
        return QStringLiteral("Critical");
    case QtFatalMsg:
        return QStringLiteral("Fatal");
    case QtInfoMsg:
        return QStringLiteral("Info");
    default:
        return QString();
    }
}

void messageHandler(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    Q_UNUSED(context);
    QMutexLocker lock(&logMutex());
    const LogLimits limits = logLimits();
    const QDateTime now = logTime(limits);
    const QString fileName = QStringLiteral("%2/%1.log").arg(now.toString(QStringLiteral("yyyy-MM-dd")), logDirectory);
    if (fileName == s_fullDailyLog)
        return;
    const QString time = now.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    const auto lineOf = [&time](const QString &level, const QString &message) {
        // Lines are written as UTF-8 so Chinese names stay readable.
        return QStringLiteral("[%3][%2]:%1").arg(message, level, time).toUtf8() + "\r\n";
    };
    const QByteArray line = lineOf(logLevelText(type), text);
    QFile file(fileName);
    if (!openOwnerOnlyForAppend(file))
        return;
    // A console started again the same day finds the notice already there.
    if (fileName != s_seenDailyLog) {
        s_seenDailyLog = fileName;
        if (file.size() > 0 && endsWithText(fileName, kDailyLogFullTail)) {
            s_fullDailyLog = fileName;
            return;
        }
    }
    if (file.size() + line.size() > limits.dailyLogBytes - kNoticeRoom) {
        s_fullDailyLog = fileName;
        file.write(lineOf(logLevelText(QtWarningMsg), dailyLogFullText(limits.dailyLogBytes)));
        file.close();
        return;
    }
    file.write(line);
    file.close();
}

void appendRotatingLog(const QString &directory, const QString &nameSuffix, int &index, const QByteArray &bytes)
{
    const QDateTime now = logTime(logLimits());
    const QDir dir(directory.isEmpty() ? appFilePath(QString()) : directory);
    appendToRotatingFile(dir, now.date(), nameSuffix, index, stamped(now, bytes));
}

void writeErrorLog(const QByteArray &bytes)
{
    const LogLimits limits = logLimits();
    const QDateTime now = logTime(limits);
    const QDir dir(appFilePath(QString()));
    if (s_receiveDay.date != now.date() || s_receiveDay.folder != dir.absolutePath())
        startReceiveDay(dir, now.date(), limits);
    if (s_receiveDay.full)
        return;
    QByteArray entry = stamped(now, bytes);
    if (s_receiveDay.bytes + entry.size() > limits.dailyReceiveLogBytes - kNoticeRoom) {
        entry = stamped(now, receiveLogsFullText(limits.dailyReceiveLogBytes));
        s_receiveDay.full = true;
    }
    const qint64 grown = appendToRotatingFile(dir, now.date(), QStringLiteral("_%1"), s_errorLogIndex, entry);
    if (grown > 0)
        s_receiveDay.bytes += grown;
}

void writeErrorLog(const char *text)
{
    writeErrorLog(QByteArray(text ? text : ""));
}

int errorLogIndex()
{
    return s_errorLogIndex;
}
