#pragma once

#include <QObject>
#include <QString>

#include <functional>

// The user and address change log: one line per change of a user account
// and per change of a device network address, appended to
// "<application folder>/<yyyy-MM-dd>-updateUseAndAddress.log". The date is
// the day the object was built; a run past midnight keeps its first day's
// file. Every entry opens, appends, flushes and closes the file, so nothing
// is held open between entries and nothing is kept in memory.
//
// The main window builds the one instance and lends it to the user
// management and network settings dialogs. Passwords never reach the file or
// the application log: they are written as "******".
class UserUpdateInfLogManager : public QObject
{
    Q_OBJECT

public:
    static const QString kPasswordMask;

    explicit UserUpdateInfLogManager(QObject *parent = nullptr);
    ~UserUpdateInfLogManager() override;

    QString filePath() const { return m_filePath; }

    // "add " + kind + " " + text. The text is "UserName:<name>  PassWord:<password>";
    // whatever follows "PassWord:" is masked.
    void writeAddLog(const QString &text, const QString &kind);
    // " update " + key + ":" + keyValue + " attribute:" + attribute + "=" + value;
    // the value of the attribute "password" (any letter case) is masked.
    void writeUpdateLog(const QString &key, const QString &keyValue, const QString &attribute,
                        const QString &value);
    // " Del" + kind + " " + key + ":" + keyValue.
    void writeDeleteLog(const QString &key, const QString &keyValue, const QString &kind);
    // " update " + key + "=" + value (network settings: "Ip", "port", "gateway", …).
    void writeAddressLog(const QString &key, const QString &value);

    // "UserName:%1  PassWord:%2" as the user management dialog records an
    // addition, with the password already masked.
    static QString addUserText(const QString &name);

private:
    // Appends the line (which starts with its timestamp) and a line feed as
    // Latin-1 (other characters become "?"). `announce` runs once the file
    // is open, before the write: the entry's message to the application log.
    bool appendLine(const QString &line, const std::function<void()> &announce = nullptr);
    static QString timestamp();

    QString m_filePath;
};
