/*
 * Drives the login dialog through its device check, offline and online logins, refusals and
 * local-user handling, using a fake TCP device and a throwaway application folder. Each test
 * builds a fresh dialog with makeLogin and then clicks or calls its slots directly. It reads the
 * results from several sources: signals from the LoginEvents, SigManager and CBaseHost singletons;
 * the notice label, which is sampled every 5 ms; the bytes the fake device received on each
 * connection; the project database; and the login log file. init and cleanup reset the singleton
 * state in a fixed order so that one test cannot leak links, hooks or handlers into the next.
 */
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtTest>

#include <memory>

#include "apppaths.h"
#include "cbasehost.h"
#include "cdatabaseproject.h"
#include "cdlgcommunicate.h"
#include "cdlginputormessage.h"
#include "cdlglogin.h"
#include "cdlgloginsetting.h"
#include "devicesession.h"
#include "fakedevice.h"
#include "loginevents.h"
#include "mainwindowaccess.h"
#include "sigmanager.h"
#include "testappfolder.h"

namespace {

// Every Qt debug, warning or info text since init, so tests can require that a message was logged
// or that the password never was.
QStringList capturedMessages;
QtMessageHandler previousHandler = nullptr;

// Records the text and then chains to the handler that was active before, so normal console output
// is kept.
void captureMessages(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    capturedMessages << text;
    if (previousHandler)
        previousHandler(type, context, text);
}

// Factory administrator password. It is also the password stored in the fake device's user table.
const QString kAdminPassword = QStringLiteral("qubex507");

// Padding for the fixed-width fields of the login frame; for example, zeros(35) pads a five-byte
// name to forty bytes.
QByteArray zeros(int count)
{
    return QByteArray(count, '\0');
}

// A device database as the device sends it: its version and its users.
QByteArray deviceDatabaseFile(const QString &path)
{
    {
        // A private connection name keeps this temporary SQLite handle apart from any connection
        // the code under test opens.
        const QString connection = QStringLiteral("device-db-for-login");
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(path);
        db.open();
        QSqlQuery query(db);
        // A single version row; the local-copy test relies on this value matching the device's
        // "<^SQ_Ver/3>" reply.
        query.exec(QStringLiteral("CREATE TABLE database_ver (id INTEGER, version VCHAR)"));
        query.exec(QStringLiteral("INSERT INTO database_ver VALUES (1, '3')"));
        query.exec(QStringLiteral("CREATE TABLE user_msg (id INTEGER, name VCHAR, password VCHAR, user_limit VCHAR, "
                                  "input_limit VCHAR, output_limit VCHAR)"));
        query.exec(QStringLiteral("INSERT INTO user_msg VALUES (1, 'ADMIN', 'qubex507', 'FFFFFFFF', '', '')"));
        db.close();
        // Every QSqlDatabase copy must be released before removeDatabase, otherwise Qt warns that
        // the connection is still in use; the enclosing scope also ends the query first.
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(connection);
    }
    // Returns the file exactly as SQLite wrote it, which is the payload the fake device sends
    // between its start and end markers.
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// Inserts a user into the current project through bound parameters, so names and passwords are
// stored literally. The same port list fills both the tree limit and the output limit column.
void addUser(const QString &name, const QString &password, const QString &type, const QString &limit,
             const QString &ports, bool rememberPassword = false)
{
    CDataBaseProject project(currentProjectPath);
    project.execBound(QStringLiteral("INSERT INTO CUser (user_Name,user_Password,user_Type,user_Limit,user_TreeLimit,"
                                     "user_OutputLimit,user_MemoryPassword) VALUES (?,?,?,?,?,?,?)"),
                      {name, password, type, limit, ports, ports, rememberPassword ? 1 : 0});
    project.close();
}

void rememberUser(const QString &name)
{
    CDataBaseProject project(currentProjectPath);
    // INSERT OR REPLACE keeps exactly one row with id 1, overwriting whichever user was remembered
    // before.
    project.execBound(QStringLiteral("INSERT OR REPLACE INTO CCurUser (ccu_ID, ccu_Name) VALUES (1, ?)"), {name});
    project.close();
}

// Runs a raw statement on the current project and returns every column as text; an integer id of 1
// comes back as "1".
QList<QStringList> projectRows(const QString &statement)
{
    QList<QStringList> rows;
    CDataBaseProject project(currentProjectPath);
    project.query->exec(statement);
    while (project.query->next()) {
        QStringList row;
        for (int i = 0; i < project.query->record().count(); ++i)
            row << project.query->value(i).toString();
        rows << row;
    }
    project.close();
    return rows;
}

} // namespace

// The login window against the fake device: the device check, offline and
// online logins, the hand-over to the live link, the local users.
class tst_CDlgLogin : public QObject
{
    Q_OBJECT

private:
    // Started first in init, because the test folder is built with its port.
    std::unique_ptr<FakeDevice> device;
    std::unique_ptr<TestAppFolder> folder;
    // A plain widget registered through MainWindowAccess; tests read its visibility and window
    // state to tell whether a login was accepted.
    std::unique_ptr<QWidget> mainWindow; // stands in for the main window
    // Parented to mainWindow, so it is deleted when mainWindow is reset; it is never deleted
    // directly.
    CDlgCommunicate *communicate = nullptr;
    std::unique_ptr<CDlgLogin> login;
    QString previousFolder;
    // Context object for every lambda connection made in init; disconnecting the singletons from
    // it drops those lambdas before the next test.
    QObject context;

    // What the login reported.
    QList<LoginUser> loggedIn;
    int offlineLogins = 0;
    int loginSuccessful = 0;
    QStringList deviceAddresses;
    QStringList monitorTexts;
    // Every text the notice showed, with the time it appeared.
    QList<QPair<qint64, QString>> notices;
    QElapsedTimer clock;
    // Polls the notice label because its text can be replaced or cleared within the same blocking
    // login call, before any check runs afterwards.
    QTimer noticePoll;

    // Looks up a dialog widget by object name; it returns null if the form has no such widget.
    template <typename T>
    T *child(const char *name) const
    {
        return login->findChild<T *>(QString::fromLatin1(name));
    }

    void makeLogin()
    {
        // Creating the dialog already writes the default administrator into an empty project,
        // which offlineLogin relies on.
        login.reset(new CDlgLogin(nullptr));
        login->show();
        // Sampling starts only once a dialog exists; the timeout handler also skips ticks while
        // login is null.
        noticePoll.start(5);
    }

    void type(const QString &name, const QString &password)
    {
        child<QLineEdit>("etUserName")->setText(name);
        child<QLineEdit>("etPassword")->setText(password);
    }

    QStringList noticeTexts() const
    {
        QStringList texts;
        for (const auto &notice : notices)
            texts << notice.second;
        return texts;
    }

    // An empty string means the dialog never wrote a log file in this test's folder.
    QString loginLog() const
    {
        QFile file(folder->filePath(QStringLiteral("Loginlog.txt")));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    // The notice shown over the main window once the login is done; closed.
    QString laterNotice()
    {
        // Waits for a modal box to appear over the main window and reads it before clicking OK. If
        // none appears within qWaitFor's default timeout, the sentinel text makes the comparison
        // fail with a readable value.
        CDlgInputOrMessage *box = nullptr;
        if (!QTest::qWaitFor([&box] {
                box = qobject_cast<CDlgInputOrMessage *>(QApplication::activeModalWidget());
                return box != nullptr;
            }))
            return QStringLiteral("no notice");
        const QString text = box->textLabel->text();
        box->okButton->click();
        return text;
    }

    void answerDatabaseRequest()
    {
        const QByteArray file = deviceDatabaseFile(folder->filePath(QStringLiteral("device.db")));
        // Answers the device's database request with the same file, wrapped in the start and end
        // markers.
        device->addReply("<Get_SQ_File>", "<SQ_Start>" + file + "<SQ_End>");
    }

private slots:
    void init();
    void cleanup();

    void onlineLoginWithoutLocalCopy();
    void onlineLoginRefused_data();
    void onlineLoginRefused();
    void unreachableDeviceAfterThreeSeconds();
    void offlineLogin_data();
    void offlineLogin();
    void injectedNameLogsInOnlineAsNobody();
    void acceptedUserWithoutLocalRowInheritsNothing();
    void inputRefusedBeforeAnyConnection_data();
    void inputRefusedBeforeAnyConnection();
    void storedAddressNoLinkReachesIsRefused_data();
    void storedAddressNoLinkReachesIsRefused();
    void defaultAdministrator_data();
    void defaultAdministrator();
    void rememberedPasswordIsNeverShown();
    void tabAndReturn();
    void addressDialogChoosesTheDevice();
    void missingLastProjectIsForgotten();
    void fontsLookedUpAheadAreTheForms();
};

void tst_CDlgLogin::init()
{
    device.reset(new FakeDevice);
    QVERIFY(device->start());
    // The folder takes the fake device's port, so a login without a configured address reaches
    // this device.
    folder.reset(new TestAppFolder(device->port()));
    QVERIFY(folder->isValid());
    folder->applyToProcess();
    previousFolder = QDir::currentPath();
    // "Loginlog.txt" goes to the application folder, not the working folder.

    mainWindow.reset(new QWidget);
    communicate = new CDlgCommunicate(mainWindow.get());
    MainWindowAccess::setWindow(mainWindow.get());
    // DeviceSession is a singleton, so its database-check flags and verify text would otherwise
    // carry over from the previous test.
    DeviceSession::instance()->clearDatabaseFlags();
    DeviceSession::instance()->setLoginVerifyText(QString());

    loggedIn.clear();
    offlineLogins = 0;
    loginSuccessful = 0;
    deviceAddresses.clear();
    monitorTexts.clear();
    notices.clear();
    clock.start();
    LoginEvents *events = LoginEvents::instance();
    // Each connection is tied to context so cleanup can cut them all at once; the lambdas capture
    // this and would otherwise outlive the test object's per-test state.
    connect(events, &LoginEvents::si_userLoggedIn, &context, [this](const LoginUser &user) { loggedIn << user; });
    connect(events, &LoginEvents::si_offlineLogin, &context, [this] { ++offlineLogins; });
    connect(events, &LoginEvents::si_deviceAddress, &context,
            [this](const QString &ip, const QString &port) { deviceAddresses << ip + QLatin1Char(':') + port; });
    connect(SigManager::instance(), &SigManager::LoginSuccessful, &context, [this] { ++loginSuccessful; });
    connect(CBaseHost::instance(), &CBaseHost::si_setMonitorSendCommand, &context,
            [this](const QString &text) { monitorTexts << text; });
    connect(&noticePoll, &QTimer::timeout, &context, [this] {
        if (!login)
            return;
        const QString text = child<QLabel>("lblNotice")->text();
        // Records a text only when it is non-empty and differs from the last recorded one, so a
        // cleared label ends one entry and a later identical text counts as new.
        if (!text.isEmpty() && (notices.isEmpty() || notices.last().second != text))
            notices.append({clock.elapsed(), text});
    });
    capturedMessages.clear();
    // Installed last and restored first in cleanup, so everything the test does is captured.
    previousHandler = qInstallMessageHandler(captureMessages);
}

void tst_CDlgLogin::cleanup()
{
    qInstallMessageHandler(previousHandler);
    // The poll stops before the dialog is destroyed, because its handler reads the dialog's notice
    // label.
    noticePoll.stop();
    context.disconnect();
    LoginEvents::instance()->disconnect(&context);
    SigManager::instance()->disconnect(&context);
    CBaseHost::instance()->disconnect(&context);
    noticePoll.disconnect(&context);
    // One test installs a hook that captures a local by reference; clearing it keeps a later login
    // from calling into a finished stack frame.
    LoginEvents::instance()->importDeviceUsers = nullptr;
    // The dialog goes before the main window and the host link are torn down.
    login.reset();
    MainWindowAccess::setWindow(nullptr);
    mainWindow.reset();
    CBaseHost::instance()->setLink(nullptr);
    // The host singleton's link and connected flag are reset by hand so the next test starts
    // disconnected.
    CBaseHost::instance()->connected = false;
    // Restores the working directory saved in init before the folder the process was pointed at is
    // deleted.
    QDir::setCurrent(previousFolder);
    folder.reset();
    device.reset();
}

void tst_CDlgLogin::onlineLoginWithoutLocalCopy()
{
    // No local database copy exists, so the dialog must first fetch the device's database and
    // import its users.
    answerDatabaseRequest();
    device->addReply("<EntrySys/", "<Verify Succeed!>");
    int imports = 0;
    // Counts imports and reports success without touching a real import.
    LoginEvents::instance()->importDeviceUsers = [&imports] {
        ++imports;
        return true;
    };
    makeLogin();
    QCOMPARE(child<QLineEdit>("etUserName")->text(), QStringLiteral("ADMIN"));
    type(QStringLiteral("ADMIN"), kAdminPassword);

    // Runs synchronously: the whole login, including network waits, finishes before the next line.
    login->on_btnLogin_clicked();

    // The temporary link: the database request, then the 71-byte login frame.
    const QByteArray frame = "<EntrySys/ADMIN" + zeros(35) + kAdminPassword.toLatin1() + zeros(12) + ">";
    QCOMPARE(frame.size(), 71);
    // Connection 1 is the temporary link; the database request and the frame arrive on it back to
    // back.
    QCOMPARE(device->receivedOn(1), QByteArray("<Get_SQ_File>" + frame));
    QCOMPARE(imports, 1);

    // The main window opens with the administrator's record.
    QVERIFY(mainWindow->isVisible());
    QVERIFY(mainWindow->windowState() & Qt::WindowMaximized);
    QVERIFY(!login->isVisible());
    QCOMPARE(loggedIn.size(), 1);
    QCOMPARE(loggedIn.first().name, QStringLiteral("ADMIN"));
    QCOMPARE(loggedIn.first().type, QStringLiteral("Administrators"));
    QCOMPARE(loggedIn.first().id, 1);
    QCOMPARE(offlineLogins, 0);
    QCOMPARE(loginSuccessful, 1);
    QCOMPARE(deviceAddresses, QStringList{QStringLiteral("127.0.0.1:%1").arg(device->port())});

    // The live link takes over on a second connection; the temporary one is gone.
    QVERIFY(device->waitForReceived("/^Protocol;"));
    QVERIFY(device->receivedOn(2).startsWith("/^Protocol;"));
    QTRY_COMPARE_WITH_TIMEOUT(device->openConnections(), 1, 30000);
    // The host now sends through the communicate dialog's live client, not through the login's
    // link.
    QCOMPARE(CBaseHost::instance()->link.data(), communicate->liveClient());

    // Remembered for the next start.
    QCOMPARE(projectRows(QStringLiteral("SELECT ccu_Name FROM CCurUser WHERE ccu_ID = 1")),
             QList<QStringList>{{QStringLiteral("ADMIN")}});

    const QRegularExpression entry(
        QStringLiteral("^\\[\\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2}:\\d{2}\\]:User:ADMIN  Login  Successful!\n\n$"));
    QVERIFY2(entry.match(loginLog()).hasMatch(), qPrintable(loginLog()));
    // The log must be readable and writable only by its owner: no group or other bits may be set.
    QCOMPARE(QFile::permissions(folder->filePath(QStringLiteral("Loginlog.txt")))
                 & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
             QFile::Permissions());

    // The password travelled only inside the frame.
    for (const QString &text : monitorTexts)
        QVERIFY2(!text.contains(QLatin1String("EntrySys")), qPrintable(text));
    for (const QString &message : capturedMessages)
        QVERIFY2(!message.contains(kAdminPassword), qPrintable(message));
    QVERIFY(!loginLog().contains(kAdminPassword));
}

void tst_CDlgLogin::onlineLoginRefused_data()
{
    QTest::addColumn<QByteArray>("verdict");
    QTest::addColumn<bool>("answerDatabase");
    QTest::newRow("device refuses") << QByteArray("<Verify Failed!>") << true;
    // A reply that carries both verdicts must still count as a refusal.
    QTest::newRow("refusal beside a success in one reply") << QByteArray("<Verify Succeed!><Verify Failed!>") << true;
    // With no database reply and no verdict, the attempt has to wait out both timeouts.
    QTest::newRow("device never answers") << QByteArray() << false;
}

void tst_CDlgLogin::onlineLoginRefused()
{
    QFETCH(QByteArray, verdict);
    QFETCH(bool, answerDatabase);
    if (answerDatabase)
        answerDatabaseRequest();
    if (!verdict.isEmpty())
        device->addReply("<EntrySys/", verdict);
    makeLogin();
    type(QStringLiteral("ADMIN"), QStringLiteral("wrong"));

    QElapsedTimer attempt;
    attempt.start();
    login->on_btnLogin_clicked();

    QVERIFY(noticeTexts().contains(QStringLiteral("Wrong username or password!")));
    // Two waits of about 3 s each give roughly 6000 ms; the 5800 ms bound leaves 200 ms of slack
    // for timer jitter.
    if (verdict.isEmpty()) // about 3 s for the database, 3 s for the verdict
        QVERIFY2(attempt.elapsed() >= 5800, QByteArray::number(attempt.elapsed()));
    QVERIFY(loggedIn.isEmpty());
    QCOMPARE(loginSuccessful, 0);
    QVERIFY(!mainWindow->isVisible());
    QVERIFY(login->isVisible());
    QVERIFY(child<QPushButton>("btnLogin")->isEnabled());
    QVERIFY(loginLog().endsWith(QLatin1String(":User:ADMIN  Login  fail:Wrong username or password!\n\n")));

    // The refused link is closed and no longer carries the gateway's
    // commands, and nothing connects again. (A busy machine may have had
    // the login's own connect try twice.)
    QVERIFY(!CBaseHost::instance()->link);
    // Waits for the refused link to close, then records the connection count and received bytes so
    // any later traffic or reconnect shows up as a difference.
    QTRY_COMPARE_WITH_TIMEOUT(device->openConnections(), 0, 30000);
    const int connections = device->connectionCount();
    const QByteArray before = device->receivedCommands();
    // A gateway command sent after the refusal must reach neither the old link nor a new one.
    CBaseHost::instance()->SendGetQueryVersion();
    QTest::qWait(100);
    QCOMPARE(device->receivedCommands(), before);
    QCOMPARE(device->connectionCount(), connections);
}

void tst_CDlgLogin::unreachableDeviceAfterThreeSeconds()
{
    // Stopping the fake device makes the connect attempt fail until the dialog's timeout.
    device->stop();
    makeLogin();
    type(QStringLiteral("ADMIN"), kAdminPassword);
    const qint64 start = clock.elapsed();
    login->on_btnLogin_clicked();

    QStringList texts = noticeTexts();
    // Exactly two distinct texts in order: the progress notice, then the failure.
    QCOMPARE(texts, (QStringList{QStringLiteral("Logging in..."), QStringLiteral("Unable to connect to device!")}));
    const qint64 shownAfter = notices.last().first - start;
    // Measured from the click to the moment the failure notice was first sampled; 2900 ms allows
    // for the 5 ms poll granularity.
    QVERIFY2(shownAfter >= 2900, QByteArray::number(shownAfter)); // later on a busy machine
    QVERIFY(child<QLabel>("lblNotice")->text().isEmpty()); // cleared 1.5 s later
    QVERIFY(child<QPushButton>("btnLogin")->isEnabled());
    QVERIFY(loggedIn.isEmpty());
    // The log records the failure with its own reason text, which differs from the wording of the
    // notice.
    QVERIFY(loginLog().endsWith(QLatin1String(":User:ADMIN  Login  fail:matrix disconnect\n\n")));
    QVERIFY(!CBaseHost::instance()->link);
}

void tst_CDlgLogin::offlineLogin_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("expectedType");
    QTest::addColumn<QStringList>("expectedRights");

    QTest::newRow("administrator, right password")
        << "ADMIN" << kAdminPassword << true << "Administrators" << QStringList{QString()};
    QTest::newRow("operator, right password, stored as advanced user")
        << "oper" << "op-pw" << true << "User" << QStringList{QStringLiteral("0a0a01")};
    QTest::newRow("administrator, wrong password") << "ADMIN" << "qubex508" << false << QString() << QStringList();
    // Name matching is case-sensitive: "admin" does not match the stored "ADMIN".
    QTest::newRow("right password, name in other case") << "admin" << kAdminPassword << false << QString()
                                                         << QStringList();
    QTest::newRow("empty name") << "" << "" << false << QString() << QStringList();
    // SQL-shaped input must match no row, neither as the name nor as the password.
    QTest::newRow("name that reads as SQL") << "' or 1=1--" << "x" << false << QString() << QStringList();
    QTest::newRow("password that reads as SQL") << "ADMIN" << "' or '1'='1" << false << QString() << QStringList();
}

void tst_CDlgLogin::offlineLogin()
{
    QFETCH(QString, name);
    QFETCH(QString, password);
    QFETCH(bool, accepted);
    QFETCH(QString, expectedType);
    QFETCH(QStringList, expectedRights);

    makeLogin(); // adds the administrator
    addUser(QStringLiteral("oper"), QStringLiteral("op-pw"), QStringLiteral("Advanced User"),
            QStringLiteral("0a0a01"), QStringLiteral("1,0,1"));
    child<QCheckBox>("Check_OfflineLogin")->setChecked(true);
    type(name, password);

    login->on_btnLogin_clicked();
    // Gives queued events a moment so that a stray connect attempt would show up in the connection
    // count.
    QTest::qWait(50);

    QCOMPARE(device->connectionCount(), 0); // offline never contacts the device
    // Offline logins, accepted or refused, write no log file.
    QVERIFY(!QFile::exists(folder->filePath(QStringLiteral("Loginlog.txt"))));
    QCOMPARE(loginSuccessful, 0);
    QCOMPARE(mainWindow->isVisible(), accepted);
    QCOMPARE(login->isVisible(), !accepted);
    if (!accepted) {
        QVERIFY(loggedIn.isEmpty());
        QCOMPARE(offlineLogins, 0);
        // An empty name is refused with its own notice before any password check; every other
        // refusal shows the generic text.
        QCOMPARE(noticeTexts(), QStringList{name.isEmpty() ? QStringLiteral("Please input user name")
                                                           : QStringLiteral("Wrong username or password!")});
        return;
    }
    QCOMPARE(offlineLogins, 1);
    QCOMPARE(loggedIn.size(), 1);
    QCOMPARE(loggedIn.first().name, name);
    QCOMPARE(loggedIn.first().type, expectedType);
    QCOMPARE(loggedIn.first().rights, expectedRights);
}

void tst_CDlgLogin::injectedNameLogsInOnlineAsNobody()
{
    answerDatabaseRequest();
    // The device accepts any credentials, so this test checks what the dialog grants a name that
    // exists only on the device.
    device->addReply("<EntrySys/", "<Verify Succeed!>"); // a device that lets anyone in
    makeLogin();
    type(QStringLiteral("' or 1=1--"), QStringLiteral("x"));

    login->on_btnLogin_clicked();

    // The name "' or 1=1--" is 10 bytes padded by 30 to 40, and "x" is padded by 19 to 20. The
    // name is sent byte for byte, unescaped, inside its fixed field.
    QVERIFY(device->receivedOn(1).endsWith("<EntrySys/' or 1=1--" + zeros(30) + "x" + zeros(19) + ">"));
    QCOMPARE(loggedIn.size(), 1);
    const LoginUser user = loggedIn.first();
    QCOMPARE(user.name, QStringLiteral("' or 1=1--"));
    // No local row matched, so the user has id 0 and empty type, rights and port lists.
    QCOMPARE(user.id, 0);
    QVERIFY(user.type.isEmpty());
    QVERIFY(user.rights.isEmpty());
    QVERIFY(user.inputPorts.isEmpty());
    QVERIFY(user.outputPorts.isEmpty());
    // The no-rights notice appears over the main window after the login completes, not inside the
    // login dialog.
    QCOMPARE(laterNotice(), QStringLiteral("User ' or 1=1-- has no rights in this project!"));
    // Nothing of the administrator's was touched.
    QCOMPARE(projectRows(QStringLiteral("SELECT user_Name, user_Password FROM CUser")),
             (QList<QStringList>{{QStringLiteral("ADMIN"), kAdminPassword}}));
}

void tst_CDlgLogin::acceptedUserWithoutLocalRowInheritsNothing()
{
    // A local copy of the device's database exists, and the administrator's
    // password is remembered: the window matches the administrator at start.
    deviceDatabaseFile(storageDatabasePath);
    {
        // Constructing and destroying a first dialog seeds the administrator row before its flags
        // are changed below.
        std::unique_ptr<CDlgLogin> first(new CDlgLogin(nullptr)); // creates ADMIN
    }
    {
        CDataBaseProject project(currentProjectPath);
        // Sets the remember-password flag and full limits on every row, which here means only the
        // administrator.
        project.execBound(QStringLiteral("UPDATE CUser SET user_MemoryPassword = 1, user_Limit = 'FFFFFFFF'"));
        project.close();
    }
    device->addReply("<SQ_Ver>", "<^SQ_Ver/3>");
    device->addReply("<EntrySys/", "<Verify Succeed!>");
    makeLogin();
    QCOMPARE(child<QLineEdit>("etPassword")->text(), kAdminPassword);
    // At start the dialog has preselected the administrator, including that user's type.
    QCOMPARE(login->currentUser().type, QStringLiteral("Administrators"));

    type(QStringLiteral("ghost"), QStringLiteral("boo"));
    login->on_btnLogin_clicked();

    // The version matches the local copy, so no database file is requested and the login frame
    // follows the version query directly.
    QVERIFY(device->receivedOn(1).startsWith("<SQ_Ver><EntrySys/ghost"));
    QCOMPARE(loggedIn.size(), 1);
    QCOMPARE(loggedIn.first().name, QStringLiteral("ghost"));
    // The user typed over the preselected administrator, and nothing from that record may carry
    // over to the ghost user.
    QCOMPARE(loggedIn.first().id, 0);
    QVERIFY(loggedIn.first().type.isEmpty());
    QVERIFY(loggedIn.first().rights.isEmpty());
    QCOMPARE(laterNotice(), QStringLiteral("User ghost has no rights in this project!"));
}

void tst_CDlgLogin::inputRefusedBeforeAnyConnection_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("notice");
    // Seven copies of this three-byte character make 21 UTF-8 bytes, one more than the 20-byte
    // password field.
    const QString wide = QString::fromUtf8("\xe7\x94\xa8"); // three UTF-8 bytes
    QTest::newRow("empty name") << QString() << QStringLiteral("pw") << QStringLiteral("Please input user name");
    QTest::newRow("password of 21 bytes") << QStringLiteral("ADMIN") << wide.repeated(7)
                                          << QStringLiteral("Username or password is too long");
}

void tst_CDlgLogin::inputRefusedBeforeAnyConnection()
{
    QFETCH(QString, name);
    QFETCH(QString, password);
    QFETCH(QString, notice);
    makeLogin();
    type(name, password);
    login->on_btnLogin_clicked();
    QCOMPARE(noticeTexts(), QStringList{notice});
    QTest::qWait(50);
    // Both refusals happen before any socket is opened and before anything is logged.
    QCOMPARE(device->connectionCount(), 0);
    QVERIFY(loginLog().isEmpty());
    QVERIFY(child<QPushButton>("btnLogin")->isEnabled());
}

void tst_CDlgLogin::storedAddressNoLinkReachesIsRefused_data()
{
    QTest::addColumn<QString>("ip");
    // When empty, the row takes the fake device's real port, so only the address can be at fault.
    QTest::addColumn<QString>("port"); // empty: the fake device's
    QTest::addColumn<QString>("notice");
    const QString badPort = QStringLiteral("Control Card port must between 1 and 65535，please retype");
    // A 23-digit value, zero and a leading sign all fail the 1 to 65535 check.
    QTest::newRow("port of 23 digits") << "127.0.0.1" << "99999999999999999999999" << badPort;
    QTest::newRow("port 0") << "127.0.0.1" << "0" << badPort;
    QTest::newRow("port with a sign") << "127.0.0.1" << "+6666" << badPort;
    QTest::newRow("address that is no address")
        << "127.0.0.1x" << QString()
        << "Control Card IP address must be four digit split by point, for example: 192.168.1.190";
}

void tst_CDlgLogin::storedAddressNoLinkReachesIsRefused()
{
    QFETCH(QString, ip);
    QFETCH(QString, port);
    QFETCH(QString, notice);
    // The stored address is written into the folder's configuration before the dialog reads it.
    folder->setConfig({{QStringLiteral("Net/IP"), ip},
                       {QStringLiteral("Net/Port"), port.isEmpty() ? QString::number(device->port()) : port}});
    device->addReply("<EntrySys/", "<Verify Succeed!>");
    makeLogin();
    type(QStringLiteral("ADMIN"), kAdminPassword);

    QStringList shown;
    QTimer answer;
    // The login blocks inside a modal box, so a 20 ms timer reads and closes each box while
    // on_btnLogin_clicked is still running.
    connect(&answer, &QTimer::timeout, this, [&shown] {
        if (auto *box = qobject_cast<CDlgInputOrMessage *>(QApplication::activeModalWidget())) {
            shown << box->textLabel->text();
            box->okButton->click();
        }
    });
    answer.start(20);
    login->on_btnLogin_clicked();
    answer.stop();

    QCOMPARE(shown, QStringList{notice});
    // Exactly one "Login not started" message must be logged per refused attempt.
    QVERIFY(capturedMessages.filter(QStringLiteral("Login not started")).size() == 1);
    QVERIFY(loggedIn.isEmpty());
    QVERIFY(login->isVisible());
    QVERIFY(child<QPushButton>("btnLogin")->isEnabled());
    QTest::qWait(50);
    // No connection may be opened to the fake device, even on a valid port, once the address is
    // refused.
    QCOMPARE(device->connectionCount(), 0);
    QVERIFY(loginLog().isEmpty());
}

void tst_CDlgLogin::defaultAdministrator_data()
{
    QTest::addColumn<QString>("configuredPassword");
    QTest::addColumn<bool>("tableHasARow");
    QTest::addColumn<QList<QStringList>>("users");
    QTest::newRow("new project: factory password")
        << QString() << false << QList<QStringList>{{"ADMIN", kAdminPassword, "Administrators"}};
    QTest::newRow("password from the setting")
        << QStringLiteral("s3cret!") << false << QList<QStringList>{{"ADMIN", "s3cret!", "Administrators"}};
    // A row with an empty name still makes the table non-empty, so no administrator is added; the
    // remembered name then reads "admin".
    QTest::newRow("a row without a name counts as a user")
        << QString() << true << QList<QStringList>{{"", "", "User"}};
}

void tst_CDlgLogin::defaultAdministrator()
{
    QFETCH(QString, configuredPassword);
    QFETCH(bool, tableHasARow);
    QFETCH(QList<QStringList>, users);
    if (!configuredPassword.isEmpty())
        folder->setConfig({{QLatin1String(CDlgLogin::kDefaultAdminPasswordKey), configuredPassword}});
    if (tableHasARow)
        addUser(QString(), QString(), QStringLiteral("User"), QString(), QString());

    makeLogin();

    QCOMPARE(projectRows(QStringLiteral("SELECT user_Name, user_Password, user_Type FROM CUser")), users);
    const QString remembered = tableHasARow ? QStringLiteral("admin") : QStringLiteral("ADMIN");
    QCOMPARE(projectRows(QStringLiteral("SELECT ccu_ID, ccu_Name FROM CCurUser")),
             (QList<QStringList>{{QStringLiteral("1"), remembered}}));
    QCOMPARE(child<QLineEdit>("etUserName")->text(), remembered);
    // A freshly created administrator is remembered by name only; the password field stays empty.
    QVERIFY(child<QLineEdit>("etPassword")->text().isEmpty());
}

void tst_CDlgLogin::rememberedPasswordIsNeverShown()
{
    // The final argument sets the remember-password flag, so the dialog fills in the stored
    // password at start.
    addUser(QStringLiteral("bob"), QStringLiteral("bob-pw"), QStringLiteral("User"), QString(), QString(), true);
    rememberUser(QStringLiteral("bob"));
    makeLogin();
    auto *password = child<QLineEdit>("etPassword");
    auto *show = child<QPushButton>("btn_ShowAndHidePassword");
    QCOMPARE(child<QLineEdit>("etUserName")->text(), QStringLiteral("bob"));
    QCOMPARE(password->text(), QStringLiteral("bob-pw"));
    QVERIFY(child<QCheckBox>("checkBox_memory")->isChecked());
    QCOMPARE(password->echoMode(), QLineEdit::Password);

    // The show button must leave a remembered password hidden.
    show->click();
    QCOMPARE(password->echoMode(), QLineEdit::Password);
    // Not even a part of it once a few characters are taken away.
    password->setFocus();
    // Moves the cursor to the end and deletes one character, so the field holds an edited prefix
    // of the stored password.
    password->end(false);
    QTest::keyClick(password, Qt::Key_Backspace);
    show->click();
    QCOMPARE(password->echoMode(), QLineEdit::Password);

    // A password the user typed anew may be shown and hidden again.
    password->clear();
    QTest::keyClicks(password, QStringLiteral("typed"));
    show->click();
    QCOMPARE(password->echoMode(), QLineEdit::Normal);
    show->click();
    QCOMPARE(password->echoMode(), QLineEdit::Password);
}

void tst_CDlgLogin::tabAndReturn()
{
    makeLogin();
    QApplication::setActiveWindow(login.get());
    QVERIFY(QTest::qWaitForWindowActive(login.get()));
    auto *name = child<QLineEdit>("etUserName");
    auto *password = child<QLineEdit>("etPassword");
    name->setFocus();
    QTRY_VERIFY_WITH_TIMEOUT(name->hasFocus(), 30000);

    // Tab alternates between the two fields in both directions and skips every other widget.
    QTest::keyClick(name, Qt::Key_Tab);
    QTRY_VERIFY_WITH_TIMEOUT(password->hasFocus(), 30000);
    QTest::keyClick(password, Qt::Key_Tab);
    QTRY_VERIFY_WITH_TIMEOUT(name->hasFocus(), 30000);
    QTest::keyClick(name, Qt::Key_Tab);
    QTRY_VERIFY_WITH_TIMEOUT(password->hasFocus(), 30000);

    // While an attempt runs the keys do nothing.
    child<QCheckBox>("Check_OfflineLogin")->setChecked(true);
    type(QStringLiteral("ADMIN"), kAdminPassword);
    // With the form disabled, Return must not start a login.
    login->setFormEnabled(false);
    QTest::keyClick(login.get(), Qt::Key_Return);
    QVERIFY(!mainWindow->isVisible());

    login->setFormEnabled(true);
    password->setFocus();
    // Return from the password field starts the login; QTRY waits for the main window to show.
    QTest::keyClick(password, Qt::Key_Return);
    QTRY_VERIFY_WITH_TIMEOUT(mainWindow->isVisible(), 30000);
    QCOMPARE(offlineLogins, 1);
}

void tst_CDlgLogin::addressDialogChoosesTheDevice()
{
    // A second device on another port; the dialog must switch to it and leave the default one
    // unused.
    FakeDevice other;
    QVERIFY(other.start());
    other.addReply("<Get_SQ_File>", "<SQ_Start>" + deviceDatabaseFile(folder->filePath("device.db")) + "<SQ_End>");
    other.addReply("<EntrySys/", "<Verify Succeed!>");
    makeLogin();
    // Marks the database check as done, so the test can see the address change reset it.
    DeviceSession::instance()->markDatabaseCheckDone();

    // on_btn_setting_clicked runs the address dialog modally, so the answers are scheduled to run
    // inside its event loop.
    QTimer::singleShot(100, this, [this, &other] {
        auto *dialog = qobject_cast<CDlgLoginSetting *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        // The dialog opens showing the folder's configured port.
        QCOMPARE(dialog->findChild<QLineEdit *>("DevicePort")->text(), QString::number(folder->devicePort()));
        dialog->findChild<QLineEdit *>("DeviceIP")->setText(QStringLiteral("127.0.0.1"));
        dialog->findChild<QLineEdit *>("DevicePort")->setText(QString::number(other.port()));
        dialog->findChild<QPushButton *>("btnNetMonitorOK")->click();
    });
    login->on_btn_setting_clicked();

    QCOMPARE(folder->config(QStringLiteral("Net/Port")).toString(), QString::number(other.port()));
    QVERIFY(!DeviceSession::instance()->databaseCheckDone()); // another device: its database is unknown

    type(QStringLiteral("ADMIN"), kAdminPassword);
    login->on_btnLogin_clicked();

    QCOMPARE(loggedIn.size(), 1);
    // The default device never saw a connection; both the login and the live link went to the
    // other device.
    QCOMPARE(device->connectionCount(), 0);
    QVERIFY(other.waitForReceived("/^Protocol;"));
    QVERIFY(other.receivedOn(2).startsWith("/^Protocol;"));
    QCOMPARE(communicate->port, int(other.port()));
}

void tst_CDlgLogin::missingLastProjectIsForgotten()
{
    const QString missing = folder->filePath(QStringLiteral("gone.VJM"));
    // Points the last-project setting at a file that does not exist.
    folder->setConfig({{QStringLiteral("ProjectPath/Path"), missing}});
    answerDatabaseRequest();
    device->addReply("<EntrySys/", "<Verify Succeed!>");
    makeLogin();
    type(QStringLiteral("ADMIN"), kAdminPassword);

    QString shownText;
    QTimer answer;
    connect(&answer, &QTimer::timeout, this, [&shownText] {
        if (auto *box = qobject_cast<CDlgInputOrMessage *>(QApplication::activeModalWidget())) {
            shownText = box->textLabel->text();
            // Cancels rather than confirms the box, checking that the login continues either way.
            box->on_btnCancel_click();
        }
    });
    answer.start(20);
    login->on_btnLogin_clicked();
    answer.stop();

    QCOMPARE(shownText, QStringLiteral("Last project (") + missing + QStringLiteral(") cannot find, opened default replace!"));
    // The key must remain present but emptied: a removed key would return the "unset" fallback
    // instead.
    QCOMPARE(folder->config(QStringLiteral("ProjectPath/Path"), QStringLiteral("unset")).toString(), QString());
    QCOMPARE(loggedIn.size(), 1);
    QVERIFY(device->waitForReceived("/^Protocol;"));
}

// The families start-up looks up ahead are the ones the form's widgets name:
// one missing would be searched at the first showing again, one too many
// searched for nothing.
void tst_CDlgLogin::fontsLookedUpAheadAreTheForms()
{
    // Collects every family set on a child widget that differs from the dialog's own font, without
    // duplicates.
    makeLogin();
    QVERIFY(QTest::qWaitForWindowExposed(login.get()));
    QStringList named;
    for (QWidget *w : login->findChildren<QWidget *>()) {
        const QString family = w->font().family();
        if (family != login->font().family() && !named.contains(family))
            named << family;
    }
    // Both lists are sorted so the comparison ignores order.
    named.sort();
    QStringList ahead = CDlgLogin::formFontFamilies();
    ahead.sort();
    QCOMPARE(named, ahead);
}

QTEST_MAIN(tst_CDlgLogin)
#include "tst_cdlglogin.moc"
