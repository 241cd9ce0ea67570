/*
 * Writes one timestamped line per account or address change. Each writer builds its line, masking
 * any password, and passes it to appendLine. appendLine opens the dated file through
 * openOwnerOnlyForAppend, runs the optional announce callback, writes the line as Latin-1, then
 * flushes and closes the file. If the open fails, the failure goes to the debug log, the entry is
 * dropped, and the writers ignore the returned false. The path is fixed once in the constructor.
 */
#include "userupdateinflogmanager.h"

#include "apppaths.h"
#include "ownerfile.h"
#include "platform.h"

#include <QDate>
#include <QDateTime>
#include <QDebug>
#include <QFile>

const QString UserUpdateInfLogManager::kPasswordMask = QStringLiteral("******");

namespace {

const QString kPasswordTag = QStringLiteral("PassWord:");

// Everything after the password tag is the password: the tag is the last
// part of the text the dialog builds.
QString maskPasswordPart(const QString &text)
{
    // The tag is found in any letter case and kept, and everything after it is replaced. For
    // example, "UserName:a  PassWord:xyz" becomes "UserName:a  PassWord:******". Text without the
    // tag is written unchanged.
    const int tag = text.indexOf(kPasswordTag, 0, Qt::CaseInsensitive);
    if (tag < 0)
        return text;
    return text.left(tag + kPasswordTag.size()) + UserUpdateInfLogManager::kPasswordMask;
}

} // namespace

UserUpdateInfLogManager::UserUpdateInfLogManager(QObject *parent)
    : QObject(parent)
{
    // An empty appDir falls back to Platform::applicationDir().
    const QString folder = appDir.isEmpty() ? Platform::applicationDir() : appDir;
    m_filePath = folder
                 + QStringLiteral("/%1-updateUseAndAddress.log")
                       .arg(QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")));
}

UserUpdateInfLogManager::~UserUpdateInfLogManager() = default;

QString UserUpdateInfLogManager::addUserText(const QString &name)
{
    return QStringLiteral("UserName:%1  PassWord:%2").arg(name, kPasswordMask);
}

QString UserUpdateInfLogManager::timestamp()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("[yyyy-MM-dd hh:mm:ss]"));
}

bool UserUpdateInfLogManager::appendLine(const QString &line, const std::function<void()> &announce)
{
    QFile file(m_filePath);
    if (!openOwnerOnlyForAppend(file)) {
        qDebug() << "open file fail:" << m_filePath << " reason:" << file.errorString();
        return false;
    }
    // The announce callback runs only after a successful open, so a failed open leaves just the
    // "open file fail" message.
    if (announce)
        announce();
    file.write((line + QLatin1Char('\n')).toLatin1());
    file.flush();
    file.close();
    return true;
}

void UserUpdateInfLogManager::writeAddLog(const QString &text, const QString &kind)
{
    appendLine(timestamp() + QStringLiteral("add ") + kind + QLatin1Char(' ') + maskPasswordPart(text));
}

void UserUpdateInfLogManager::writeUpdateLog(const QString &key, const QString &keyValue,
                                             const QString &attribute, const QString &value)
{
    // The mask is chosen once and used for both the file line and the debug message, so neither of
    // them shows the password.
    const QString shown =
        attribute.compare(QLatin1String("password"), Qt::CaseInsensitive) == 0 ? kPasswordMask : value;
    // The timestamp is taken once so the file line and the debug message carry the same time.
    const QString time = timestamp();
    appendLine(time + QStringLiteral(" update ") + key + QLatin1Char(':') + keyValue + QStringLiteral(" attribute:")
                   + attribute + QLatin1Char('=') + shown,
               [&] {
                   // The lambda runs inside appendLine, before this method returns, so it can
                   // capture the locals by reference.
                   qDebug() << time << " update " << key << ":" << keyValue << " Update Attribute:" << attribute
                            << "=" << shown;
               });
}

void UserUpdateInfLogManager::writeDeleteLog(const QString &key, const QString &keyValue, const QString &kind)
{
    const QString time = timestamp();
    appendLine(time + QStringLiteral(" Del") + kind + QLatin1Char(' ') + key + QLatin1Char(':') + keyValue,
               [&] { qDebug() << time << " del " << key << ":" << keyValue << " from" << kind; });
}

void UserUpdateInfLogManager::writeAddressLog(const QString &key, const QString &value)
{
    const QString time = timestamp();
    appendLine(time + QStringLiteral(" update ") + key + QLatin1Char('=') + value,
               [&] { qDebug() << time << " update " << key << "=" << value; });
}
