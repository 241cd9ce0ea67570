/*
 * Answers the console's operating-system questions with Qt alone: folders, a language number from
 * a locale name, starting programs, opening files, and the cursor and its screen. Two environment
 * variables override the folder and the language. Functions that need an application object fall
 * back to fixed answers when there is none.
 */
#include "platform.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QUrl>

namespace Platform {

QString applicationDir()
{
    const QByteArray overridden = qgetenv("LUMARION_APP_DIR");
    if (!overridden.isEmpty())
        return QDir::cleanPath(QDir::fromNativeSeparators(QString::fromLocal8Bit(overridden)));
    if (QCoreApplication::instance())
        return QDir::cleanPath(QCoreApplication::applicationDirPath());
    // Without an application object, the working folder stands in.
    return QDir::cleanPath(QDir::currentPath());
}

QString documentsDir()
{
    QString dir = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (dir.isEmpty())
        dir = QDir::homePath();
    return QDir::fromNativeSeparators(dir);
}

int languageIdForLocale(const QString &localeName)
{
    const QLocale locale(localeName);
    // Any locale that is not Chinese gives 1033, whatever its region.
    if (locale.language() != QLocale::Chinese)
        return 1033;
    switch (locale.country()) {
    case QLocale::Taiwan:
        return 1028;
    case QLocale::HongKong:
        return 3076;
    case QLocale::China:
    case QLocale::Singapore:
        return 2052;
    default:
        // Traditional script without a region reads as Taiwan, the rest as the mainland.
        return locale.script() == QLocale::TraditionalChineseScript ? 1028 : 2052;
    }
}

int systemLanguageId()
{
    const QByteArray overridden = qgetenv("LUMARION_SYSTEM_LANGUAGE");
    if (!overridden.isEmpty())
        return languageIdForLocale(QString::fromLatin1(overridden));
    return languageIdForLocale(QLocale::system().name());
}

bool requestElevatedRestart(const QString &program, const QStringList &arguments)
{
    // Always refused, whatever the program and arguments.
    Q_UNUSED(program);
    Q_UNUSED(arguments);
    return false;
}

bool launchProgram(const QString &program, const QStringList &arguments)
{
    return QProcess::startDetached(program, arguments);
}

bool openUrlOrFile(const QString &pathOrUrl)
{
    // An existing path opens as a local file; anything else is read as typed-in text, such as an
    // address.
    const QUrl url = QFileInfo::exists(pathOrUrl) ? QUrl::fromLocalFile(pathOrUrl)
                                                  : QUrl::fromUserInput(pathOrUrl);
    return QDesktopServices::openUrl(url);
}

QPoint cursorPosition()
{
    return QCursor::pos();
}

void setCursorPosition(const QPoint &pos)
{
    QCursor::setPos(pos);
}

QRect screenRectNearCursor()
{
    if (!QGuiApplication::instance())
        return QRect(0, 0, 1920, 1080);
    // The cursor may be on no screen, so the primary screen is tried next.
    QScreen *screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen || screen->geometry().isEmpty())
        return QRect(0, 0, 1920, 1080);
    return screen->geometry();
}

} // namespace Platform
