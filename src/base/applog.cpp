#include "applog.h"

#include "apppaths.h"
#include "ownerfile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QTextStream>

namespace {

constexpr qint64 kRotateSize = 409600;

QMutex &logMutex()
{
    static QMutex mutex;
    return mutex;
}

int s_errorLogIndex = 0;

} // namespace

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
    const QDateTime now = QDateTime::currentDateTime();
    const QString line = QStringLiteral("[%3][%2]:%1")
                             .arg(text, logLevelText(type), now.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
    const QString fileName = QStringLiteral("%2/%1.log").arg(now.toString(QStringLiteral("yyyy-MM-dd")), logDirectory);
    QFile file(fileName);
    // Lines are written as UTF-8 so Chinese names stay readable.
    if (!openOwnerOnlyForAppend(file))
        return;
    file.write(line.toUtf8());
    file.write("\r\n");
    file.close();
}

void appendRotatingLog(const QString &directory, const QString &nameSuffix, int &index, const QByteArray &bytes)
{
    const QDateTime now = QDateTime::currentDateTime();
    const QString date = now.toString(QStringLiteral("yyyy-MM-dd"));
    const QDir dir(directory.isEmpty() ? appFilePath(QString()) : directory);
    QString path;
    for (;;) {
        path = dir.filePath(date + nameSuffix.arg(index) + QStringLiteral(".log"));
        const QFileInfo info(path);
        if (!info.exists() || info.size() <= kRotateSize)
            break;
        ++index;
    }
    QFile file(path);
    if (!openOwnerOnlyForAppend(file))
        return;
    file.write(now.toString(QStringLiteral("\nyyyy-MM-dd hh:mm:ss :")).toLatin1());
    const int zero = bytes.indexOf('\0');
    file.write(zero < 0 ? bytes : bytes.left(zero));
    file.close();
}

void writeErrorLog(const QByteArray &bytes)
{
    appendRotatingLog(QString(), QStringLiteral("_%1"), s_errorLogIndex, bytes);
}

void writeErrorLog(const char *text)
{
    writeErrorLog(QByteArray(text ? text : ""));
}

int errorLogIndex()
{
    return s_errorLogIndex;
}
