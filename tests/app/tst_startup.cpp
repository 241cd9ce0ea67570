// Start-up is tested on the real program, started as a child process in a
// temporary application folder of its own (own HOME, TMPDIR and Config.ini).

#include "apppaths.h"
#include "cdatabaseproject.h"
#include "fakedevice.h"
#include "testappfolder.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

#include <csignal>

namespace {

// The path is built from LUMARION_TEST_BIN_DIR; if that variable is unset it is just
// "/Lumarion_4WP", which initTestCase then reports as not executable.
QString programPath()
{
    return qEnvironmentVariable("LUMARION_TEST_BIN_DIR") + QStringLiteral("/Lumarion_4WP");
}

// LUMARION_QUIT_AFTER_MS is armed before the start-up runs: a few hundred
// ms end the program in the first turns of its main loop, after everything
// the start-up cases check is done. A case that waits for something later
// tells the program when to quit instead (tellToQuit).
class Child
{
public:
    // The child gets the folder's own environment, then the case's extra entries, and starts with
    // "runas" unless the case passes other arguments.
    Child(const TestAppFolder &folder, const QMap<QString, QString> &extra, const QStringList &args = {"runas"},
          const QString &workingFolder = QString())
    {
        QProcessEnvironment env = folder.childEnvironment();
        // The extra entries are inserted after the folder's environment, so a key set by both
        // takes the case's value.
        for (auto it = extra.cbegin(); it != extra.cend(); ++it)
            env.insert(it.key(), it.value());
        process.setProcessEnvironment(env);
        // An empty working folder means the application folder itself;
        // filesGoToTheApplicationFolder passes another one to prove nothing is written where the
        // program was started.
        process.setWorkingDirectory(workingFolder.isEmpty() ? folder.path() : workingFolder);
        // The child's error output goes to the test's own error output, so its messages show
        // beside a failing case.
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // The start does not wait. If the program cannot be started, finished() later returns
        // false and the case fails there.
        process.start(programPath(), args);
    }
    // A case that fails early leaves its child running; the child is killed here so it does not
    // outlive the case. The wait for it is bounded at 5 s.
    ~Child()
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(5000);
        }
    }
    // Ends as soon as the program has ended; the deadline only bounds a
    // program that hangs.
    bool finished(int ms = 120000) { return process.waitForFinished(ms); }
    // A child started with LUMARION_QUIT_ON_INPUT_END quits now.
    void tellToQuit() { process.closeWriteChannel(); }
    // Kept public so cases can read the exit code, exit status and process id.
    QProcess process;
};

// The program logs to one file per day, named yyyy-MM-dd.log after the current date, under
// Documents/Lumarion_OV in the folder. An absent file gives an empty string, so contains() checks
// simply fail.
QString readLog(const TestAppFolder &folder)
{
    QFile file(folder.documentsPath() + "/Lumarion_OV/" + QDate::currentDate().toString("yyyy-MM-dd") + ".log");
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

// Rereads the whole log every 50 ms until the text appears or ms have passed. QTest::qWait keeps
// the test's event loop running in between.
bool waitForLog(const TestAppFolder &folder, const QString &text, int ms = 120000)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) {
        if (readLog(folder).contains(text))
            return true;
        QTest::qWait(50);
    }
    return false;
}

} // namespace

// Each case makes its own TestAppFolder, so no case sees another's Config.ini, project or log.
class TestStartup : public QObject
{
    Q_OBJECT
private slots:
    // Stops the whole suite at once, naming the path, when the program is not there to run.
    void initTestCase()
    {
        QVERIFY2(QFileInfo(programPath()).isExecutable(), qPrintable(programPath()));
    }

    void normalRunLogsQuitAndMakesDefaultProject()
    {
        TestAppFolder folder;
        Child child(folder, {{"LUMARION_QUIT_AFTER_MS", "300"}});
        QVERIFY(child.finished());
        QCOMPARE(child.process.exitCode(), 0);
        const QString log = readLog(folder);
        // The quit line must match exactly: a bracketed timestamp, "[Info]:", "quit -  0" with two
        // spaces, and a CRLF ending.
        QVERIFY2(QRegularExpression(R"(\[\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\]\[Info\]:quit -  0\r\n)").match(log).hasMatch(),
                 qPrintable(log));
        // The logged project is the full path in quotes; with no stored path it is the default
        // Project/vjm0.VJM inside the folder.
        QVERIFY(log.contains(QStringLiteral("project: \"%1\"").arg(folder.filePath("Project/vjm0.VJM"))));
        QVERIFY(QFileInfo(folder.filePath("Project/vjm0.VJM")).isFile());
        // The first start settles the language once.
        QCOMPARE(folder.config("FirstBoot/result").toInt(), 0);
    }

    // Started from another folder, an online login writes "Loginlog.txt" and
    // the receive log into the application folder, and nothing where the
    // program was started.
    void filesGoToTheApplicationFolder()
    {
        // The folder is built with the fake device's port, so the program's online login has
        // something to answer it.
        FakeDevice device;
        QVERIFY(device.start(false));
        device.setReplyOnConnect("<KT-MX0808>\r\n");
        device.addReply("<EntrySys/", "<Verify Succeed!>\r\n");
        device.answerHeartbeats();
        TestAppFolder folder(device.port());
        // Used only as the program's working folder; it must still be empty at the end.
        QTemporaryDir elsewhere;
        QVERIFY(elsewhere.isValid());
        Child child(folder,
                    {{"LUMARION_TEST_LOGIN_AFTER_MS", "300"},
                     {"LUMARION_TEST_LOGIN_PASSWORD", "qubex507"},
                     {"LUMARION_AUTO_ANSWER_MS", "100"},
                     {"LUMARION_QUIT_ON_INPUT_END", "1"}},
                    {"runas"}, elsewhere.path());
        // The receive log is named after today's date with "_0.log" and is expected in the
        // application folder.
        const QString receiveLog = QDate::currentDate().toString("yyyy-MM-dd") + "_0.log";
        // Both files must appear; on timeout the program's log is printed to explain why.
        QVERIFY2(QTest::qWaitFor([&] { return QFile::exists(folder.filePath("Loginlog.txt"))
                                              && QFile::exists(folder.filePath(receiveLog)); }, 120000),
                 qPrintable(readLog(folder)));
        // The way out writes nothing where the program was started either.
        child.tellToQuit();
        QVERIFY(child.finished());
        QCOMPARE(child.process.exitCode(), 0);
        // Lists everything except "." and "..", and prints the names of any stray files on
        // failure.
        QVERIFY2(QDir(elsewhere.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty(),
                 qPrintable(QDir(elsewhere.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).join(", ")));
        QFile login(folder.filePath("Loginlog.txt"));
        QVERIFY(login.open(QIODevice::ReadOnly));
        QVERIFY(login.readAll().contains(":User:ADMIN  Login  "));
    }

    void secondCopyIsRefusedAndKilledCopyDoesNotLockOut()
    {
        TestAppFolder folder;
        // Runs until it is killed below.
        auto first = std::make_unique<Child>(folder, QMap<QString, QString>{{"LUMARION_QUIT_ON_INPUT_END", "1"}});
        // The second copy starts only once the first has logged its project, so the first copy is
        // surely running when the second checks.
        QVERIFY(waitForLog(folder, "project:"));

        // The second copy's box is answered "yes" after 100 ms. The copy must then end with code 0
        // and log that the program is already running.
        Child second(folder, {{"LUMARION_AUTO_ANSWER_MS", "100"}, {"LUMARION_AUTO_ANSWER", "yes"}});
        QVERIFY(second.finished());
        QCOMPARE(second.process.exitCode(), 0);
        QVERIFY(readLog(folder).contains("Lumarion_4WP is running, please try again!"));

        // A copy killed outright leaves its segments behind; the next start
        // must still become the first instance.
        ::kill(pid_t(first->process.processId()), SIGKILL);
        // After SIGKILL the wait returns as soon as the process is gone. reset() then destroys a
        // Child that is no longer running, so its destructor kills nothing.
        QVERIFY(first->finished());
        first.reset();

        // The day's log already holds the lines of the first two runs. Removing it means the
        // checks below see only the third run.
        QFile::remove(folder.documentsPath() + "/Lumarion_OV/" + QDate::currentDate().toString("yyyy-MM-dd") + ".log");
        Child third(folder, {{"LUMARION_QUIT_AFTER_MS", "300"}});
        QVERIFY(third.finished());
        const QString log = readLog(folder);
        QVERIFY2(!log.contains("is running"), qPrintable(log));
        QVERIFY(log.contains("quit -  0"));
    }

    void projectPath_data()
    {
        // In the "a folder" row, the stored path names the Project directory, which exists but is
        // not a file. Like the other rows without a usable file, it falls back to the default
        // project.
        QTest::addColumn<QString>("stored");     // relative to the folder; "" = key absent
        QTest::addColumn<bool>("makeFile");
        QTest::addColumn<QString>("expected");   // relative to the folder
        QTest::newRow("absent") << "" << false << "Project/vjm0.VJM";
        QTest::newRow("existing file") << "site.VJM" << true << "site.VJM";
        QTest::newRow("missing file") << "gone.VJM" << false << "Project/vjm0.VJM";
        QTest::newRow("a folder") << "Project" << false << "Project/vjm0.VJM";
    }
    void projectPath()
    {
        QFETCH(QString, stored);
        QFETCH(bool, makeFile);
        QFETCH(QString, expected);
        TestAppFolder folder;
        // The directory is made in every row, so the "a folder" row really stores the path of an
        // existing directory.
        QDir(folder.path()).mkpath("Project");
        if (makeFile) {
            QFile file(folder.filePath(stored));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        // An empty stored value writes no ProjectPath/Path key at all.
        if (!stored.isEmpty())
            folder.setConfig({{"ProjectPath/Path", folder.filePath(stored)}});
        Child child(folder, {{"LUMARION_QUIT_AFTER_MS", "200"}});
        QVERIFY(child.finished());
        QCOMPARE(child.process.exitCode(), 0);
        QVERIFY2(readLog(folder).contains(QStringLiteral("project: \"%1\"").arg(folder.filePath(expected))),
                 qPrintable(readLog(folder)));
    }

    void readOnlyProject_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("writableAfter");
        // The same project opens whichever way the box is answered. Only the file's write
        // permission afterwards differs.
        QTest::newRow("made writable") << "yes" << "site.VJM" << true;
        QTest::newRow("declined: kept read-only") << "no" << "site.VJM" << false;
    }
    void readOnlyProject()
    {
        QFETCH(QString, answer);
        QFETCH(QString, expected);
        QFETCH(bool, writableAfter);
        TestAppFolder folder;
        QFile file(folder.filePath("site.VJM"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        // No write bit is set for anyone, which is the condition that makes the program ask.
        QVERIFY(file.setPermissions(QFileDevice::ReadOwner | QFileDevice::ReadGroup));
        folder.setConfig({{"ProjectPath/Path", file.fileName()}});
        // The quit comes later than in other cases, after the box answered at 100 ms has been
        // handled.
        Child child(folder, {{"LUMARION_QUIT_AFTER_MS", "1500"},
                             {"LUMARION_AUTO_ANSWER_MS", "100"},
                             {"LUMARION_AUTO_ANSWER", answer}});
        QVERIFY(child.finished());
        const QString log = readLog(folder);
        QVERIFY2(log.contains(QStringLiteral("project: \"%1\"").arg(folder.filePath(expected))), qPrintable(log));
        QCOMPARE(bool(QFileInfo(file.fileName()).permissions() & QFileDevice::WriteOwner), writableAfter);
    }

    void firstStartLanguage_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("resource");
        // A value of -1 means the key was not written; config() returns the -1 default passed to
        // it when the key is absent.
        QTest::addColumn<int>("langCurrent"); // -1: key not written
        QTest::newRow("mainland chinese") << "zh_CN" << ":/chinese" << 0;
        QTest::newRow("hong kong") << "zh_HK" << ":/chinese" << 0;
        QTest::newRow("english") << "en_US" << ":/english" << -1;
    }
    void firstStartLanguage()
    {
        QFETCH(QString, locale);
        QFETCH(QString, resource);
        QFETCH(int, langCurrent);
        TestAppFolder folder;
        Child child(folder, {{"LUMARION_QUIT_AFTER_MS", "200"}, {"LUMARION_SYSTEM_LANGUAGE", locale}});
        QVERIFY(child.finished());
        const QString log = readLog(folder);
        // The log may hold several "load translation" lines. The last one names the translation
        // actually in use.
        const int last = log.lastIndexOf("load translation");
        QVERIFY(last >= 0);
        QVERIFY2(log.mid(last).startsWith(QStringLiteral("load translation \"%1\"").arg(resource)), qPrintable(log));
        QCOMPARE(folder.config("FirstBoot/result").toInt(), 0);
        QCOMPARE(folder.config("lang/current", -1).toInt(), langCurrent);

        // Later starts follow "lang/current", not the system.
        QFile::remove(folder.documentsPath() + "/Lumarion_OV/" + QDate::currentDate().toString("yyyy-MM-dd") + ".log");
        // The system language is now en_US, yet the same resource must load. For example, the
        // zh_HK row stored lang/current=0, so the second start loads ":/chinese" again.
        Child again(folder, {{"LUMARION_QUIT_AFTER_MS", "200"}, {"LUMARION_SYSTEM_LANGUAGE", "en_US"}});
        QVERIFY(again.finished());
        const QString log2 = readLog(folder);
        QVERIFY2(log2.mid(log2.lastIndexOf("load translation")).startsWith(QStringLiteral("load translation \"%1\"").arg(resource)),
                 qPrintable(log2));
    }

    // A project that refuses the screens of a direct-connect page: the
    // notice, the next start on the default project, and a failure code.
    void refusedDirectConnectScreensEndTheRun()
    {
        TestAppFolder folder;
        const QString site = folder.filePath("site.VJM");
        // The project is created by CDataBaseProject while currentProjectPath names site. The
        // global is then set back, so later cases see its old value.
        const QString before = currentProjectPath;
        currentProjectPath = site;
        { CDataBaseProject create(site); }
        currentProjectPath = before;
        {
            // The connection is named and lives only inside this block. Qt warns when
            // removeDatabase runs while a QSqlDatabase handle is still alive.
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "refuse");
            db.setDatabaseName(site);
            QVERIFY(db.open());
            // The trigger aborts every insert into CScreenDirectConnection, so the program's write
            // of those screens fails.
            QVERIFY(QSqlQuery(db).exec("CREATE TRIGGER refuse BEFORE INSERT ON CScreenDirectConnection "
                                       "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
        }
        QSqlDatabase::removeDatabase("refuse");
        folder.setConfig({{"ProjectPath/Path", site}});
        // Ends by itself: nothing tells it to quit.
        Child child(folder, {{"LUMARION_AUTO_ANSWER_MS", "100"},
                             {"LUMARION_AUTO_ANSWER", "yes"}});
        QVERIFY(child.finished());
        QCOMPARE(child.process.exitStatus(), QProcess::NormalExit);
        // A normal exit with code 1, as opposed to a crash.
        QCOMPARE(child.process.exitCode(), 1);
        const QString log = readLog(folder);
        QVERIFY2(log.contains("DataBaseExeFail:"), qPrintable(log));
        QVERIFY2(log.contains("auto answer: Information | Open Project File Error!SoftWare will exit! Yes"),
                 qPrintable(log));
        // The stored project path is cleared, so the next start falls back to the default project.
        QCOMPARE(folder.config("ProjectPath/Path").toString(), QString());
    }

    void brokenConfigIsLeftAlone()
    {
        TestAppFolder folder;
        QFile::remove(folder.configPath());
        // A directory now stands where Config.ini is expected. It must survive the run unchanged,
        // with the run still ending with code 0.
        QVERIFY(QDir(folder.path()).mkdir("Config.ini")); // not a file at all
        Child child(folder, {{"LUMARION_QUIT_AFTER_MS", "200"}});
        QVERIFY(child.finished());
        QCOMPARE(child.process.exitCode(), 0);
        QVERIFY(QFileInfo(folder.configPath()).isDir());
        QVERIFY(readLog(folder).contains("Config.ini cannot be read"));
    }

    void damagedConfigIsNotRewritten()
    {
        TestAppFolder folder;
        // The section header "[Net" lacks its closing bracket, and a line starts with a control
        // byte.
        const QByteArray damaged("[Net\nIP=127.0.0.1\n\x01garbage\n[lang]\ncurrent=0\n");
        QFile config(folder.configPath());
        QVERIFY(config.open(QIODevice::WriteOnly | QIODevice::Truncate));
        config.write(damaged);
        config.close();
        Child child(folder, {{"LUMARION_QUIT_AFTER_MS", "300"}});
        QVERIFY(child.finished());
        QCOMPARE(child.process.exitCode(), 0);
        QVERIFY(config.open(QIODevice::ReadOnly));
        // The file must be byte for byte what was written: the program reads the damaged file but
        // never rewrites it.
        QCOMPARE(config.readAll(), damaged);
        // The log says what the run uses: what the file holds, defaults for
        // the rest.
        const QString log = readLog(folder);
        QVERIFY2(log.contains("Config.ini is not a sound INI file: the settings it holds are used, those it lacks "
                              "take their defaults"),
                 qPrintable(log));
    }

    void missingApplicationFolderIsReported()
    {
        TestAppFolder folder;
        // LUMARION_APP_DIR names a folder that does not exist.
        Child child(folder, {{"LUMARION_QUIT_AFTER_MS", "300"},
                             {"LUMARION_AUTO_ANSWER_MS", "100"},
                             {"LUMARION_AUTO_ANSWER", "yes"},
                             {"LUMARION_APP_DIR", folder.filePath("nowhere")}});
        // On timeout the log is printed to show where the run stopped.
        QVERIFY2(child.finished(), qPrintable(readLog(folder)));
        QCOMPARE(child.process.exitStatus(), QProcess::NormalExit);
        const QString log = readLog(folder);
        QVERIFY2(log.contains("application folder missing"), qPrintable(log));
        // The project cannot be opened there: the user is told, nothing crashes.
        QVERIFY2(log.contains(QRegularExpression("auto answer: .*Project File Error!")), qPrintable(log));
    }
};

// The test itself needs no GUI; the program runs with its own in each child process.
QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"
