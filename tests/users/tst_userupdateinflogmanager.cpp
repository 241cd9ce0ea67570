/*
 * Checks the change log that records user and address edits: one file per day in the application
 * folder, appended to across instances, with passwords masked both in the file and in the Qt
 * messages the writer emits. Each test points the process at a fresh test folder, so it sees only
 * the entries it wrote itself. Qt messages are caught by a temporary handler that stores their
 * text in a shared list, which init clears.
 */
#include <QtTest>

#include <memory>

#include "apppaths.h"
#include "testappfolder.h"
#include "userupdateinflogmanager.h"

namespace {

// qInstallMessageHandler takes a plain function, so captured text goes to this global rather than
// to the test object.
QStringList capturedMessages;

void captureMessages(QtMsgType, const QMessageLogContext &, const QString &text)
{
    capturedMessages << text;
}

// Matches the bracketed timestamp that starts each line, with the brackets escaped. Entry patterns
// are appended straight after it.
const QString kStamp = QStringLiteral("\\[\\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2}:\\d{2}\\]");

} // namespace

// The dated change log of user and address changes.
class tst_UserUpdateInfLogManager : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestAppFolder> folder;

    // Raw bytes of the log, or empty when the file cannot be opened.
    QByteArray logBytes(const UserUpdateInfLogManager &log) const
    {
        QFile file(log.filePath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private slots:
    void init()
    {
        folder.reset(new TestAppFolder);
        folder->applyToProcess();
        capturedMessages.clear();
    }
    void cleanup() { folder.reset(); }

    void fileIsDatedInTheApplicationFolder();
    void entries_data();
    void entries();
    void entriesAppendInCallOrderAndFileIsOwnerOnly();
    void passwordsNeverReachFileOrApplicationLog();
    void unwritableFileCostsOnlyTheEntry();
};

void tst_UserUpdateInfLogManager::fileIsDatedInTheApplicationFolder()
{
    UserUpdateInfLogManager log;
    // The expected path is the application folder, then today's date as yyyy-MM-dd, then a fixed
    // suffix.
    QCOMPARE(log.filePath(), appDir + QLatin1Char('/') + QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"))
                                 + QStringLiteral("-updateUseAndAddress.log"));
}

// Arguments are given in the order each write call takes them. Add entries follow the timestamp
// directly, while every other kind begins with a space, and the rows pin that difference. Any
// password value becomes six asterisks, whatever its length.
void tst_UserUpdateInfLogManager::entries_data()
{
    QTest::addColumn<QString>("call");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("line"); // after the timestamp, as a pattern

    QTest::newRow("user added, password masked")
        << "add" << QStringList{QStringLiteral("UserName:bob  PassWord:secret1"), QStringLiteral("User")}
        << "add User UserName:bob  PassWord:\\*\\*\\*\\*\\*\\*";
    QTest::newRow("user added through the helper")
        << "add" << QStringList{UserUpdateInfLogManager::addUserText(QStringLiteral("bob")), QStringLiteral("User")}
        << "add User UserName:bob  PassWord:\\*\\*\\*\\*\\*\\*";
    QTest::newRow("password changed, masked")
        << "update" << QStringList{"userName", "bob", "password", "n3w"}
        << " update userName:bob attribute:password=\\*\\*\\*\\*\\*\\*";
    QTest::newRow("name changed, shown")
        << "update" << QStringList{"userName", "bob", "username", "robert"}
        << " update userName:bob attribute:username=robert";
    QTest::newRow("user deleted") << "delete" << QStringList{"username", "bob", "User"} << " DelUser username:bob";
    QTest::newRow("control card address") << "address" << QStringList{"Ip", "192.168.1.190"}
                                          << " update Ip=192\\.168\\.1\\.190";
    // Characters outside Latin-1 are written as ?, one for each character.
    QTest::newRow("name outside Latin-1 stored as ?")
        << "delete" << QStringList{"username", QString::fromUtf8("\xe7\x94\xa8\xe6\x88\xb7"), "User"}
        << " DelUser username:\\?\\?";
}

void tst_UserUpdateInfLogManager::entries()
{
    QFETCH(QString, call);
    QFETCH(QStringList, arguments);
    QFETCH(QString, line);

    UserUpdateInfLogManager log;
    if (call == QLatin1String("add"))
        log.writeAddLog(arguments.at(0), arguments.at(1));
    else if (call == QLatin1String("update"))
        log.writeUpdateLog(arguments.at(0), arguments.at(1), arguments.at(2), arguments.at(3));
    else if (call == QLatin1String("delete"))
        log.writeDeleteLog(arguments.at(0), arguments.at(1), arguments.at(2));
    else
        log.writeAddressLog(arguments.at(0), arguments.at(1));

    const QString text = QString::fromLatin1(logBytes(log));
    // Anchored at both ends and ending in a single newline, so the call must write exactly one
    // line.
    const QRegularExpression pattern(QLatin1Char('^') + kStamp + line + QStringLiteral("\n$"));
    QVERIFY2(pattern.match(text).hasMatch(), qPrintable(text));
}

void tst_UserUpdateInfLogManager::entriesAppendInCallOrderAndFileIsOwnerOnly()
{
    {
        // The first writer goes out of scope before the second is made, so three lines show that
        // entries are appended to the same dated file rather than replacing it.
        UserUpdateInfLogManager first;
        first.writeAddressLog(QStringLiteral("port"), QStringLiteral("6666"));
    }
    UserUpdateInfLogManager second;
    second.writeAddressLog(QStringLiteral("mask"), QStringLiteral("255.255.255.0"));
    second.writeDeleteLog(QStringLiteral("username"), QStringLiteral("x"), QStringLiteral("User"));

    const QStringList lines = QString::fromLatin1(logBytes(second)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 3);
    QVERIFY(lines.at(0).endsWith(QLatin1String(" update port=6666")));
    QVERIFY(lines.at(1).endsWith(QLatin1String(" update mask=255.255.255.0")));
    QVERIFY(lines.at(2).endsWith(QLatin1String(" DelUser username:x")));
    // The file must grant no read or write permission to group or others.
    QCOMPARE(QFile::permissions(second.filePath()) & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup
                                                      | QFile::WriteOther),
             QFile::Permissions());
}

void tst_UserUpdateInfLogManager::passwordsNeverReachFileOrApplicationLog()
{
    UserUpdateInfLogManager log;
    const QtMessageHandler previous = qInstallMessageHandler(captureMessages);
    log.writeAddLog(QStringLiteral("UserName:eve  PassWord:Hunter2"), QStringLiteral("User"));
    log.writeUpdateLog(QStringLiteral("userName"), QStringLiteral("eve"), QStringLiteral("PassWord"),
                       QStringLiteral("Hunter3"));
    // The previous handler is restored before any check, so a failing check reports through the
    // usual output.
    qInstallMessageHandler(previous);

    const QByteArray file = logBytes(log);
    // The password is masked even when the attribute is spelled PassWord, while the user name
    // stays readable.
    QVERIFY(!file.contains("Hunter"));
    QVERIFY(file.contains("eve"));
    QVERIFY(!capturedMessages.join(QLatin1Char('\n')).contains(QLatin1String("Hunter")));
    // The writer does emit a message, with the mask in place of the password.
    QVERIFY(capturedMessages.join(QLatin1Char('\n')).contains(QLatin1String("******")));
}

void tst_UserUpdateInfLogManager::unwritableFileCostsOnlyTheEntry()
{
    UserUpdateInfLogManager log;
    // A folder where the file should be: it cannot be opened for writing.
    QVERIFY(QDir().mkpath(log.filePath()));
    const QtMessageHandler previous = qInstallMessageHandler(captureMessages);
    log.writeAddressLog(QStringLiteral("Ip"), QStringLiteral("10.1.1.1"));
    qInstallMessageHandler(previous);
    // The failed open costs one warning and the entry; the call returns normally.
    QCOMPARE(capturedMessages.size(), 1);
    QVERIFY(capturedMessages.first().startsWith(QLatin1String("open file fail:")));
}

QTEST_MAIN(tst_UserUpdateInfLogManager)
#include "tst_userupdateinflogmanager.moc"
