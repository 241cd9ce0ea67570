// The start over files the console must not or cannot write: a project the
// user keeps read-only, a damaged project, a project another program holds
// (through the start, or only while the main window loads it), a read-only
// project beside an interrupted save, a Config.ini whose device address no
// link can reach. Each case starts the program as a child copy of this
// test, through the entry function's own sequence, as the user the case
// names: the suite runs as root, so the unprivileged case drops to "nobody"
// in the child. The child's boxes are answered (and logged) by the
// program's own test hook; the child reports what the main window shows.
// A project is either kept byte for byte, or still holds the site after
// the child saved it: never the defaults of a load that could not read it.

#include "../mainwindow/devicedbfixture.h"

#include "apppaths.h"
#include "carrangeview.h"
#include "cdatabaseproject.h"
#include "cdatainputitem.h"
#include "cdlglogin.h"
#include "citemopenwindow.h"
#include "citemopenwindowtotalmgr.h"
#include "csceneopenwindow.h"
#include "ctreewidgetsignalmgr.h"
#include "sqlitefilehold.h"
#include "startup.h"
#include "testappfolder.h"
#include "widget.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QUuid>
#include <QtTest>

#include <optional>

#include <pwd.h>
#include <unistd.h>

namespace {

const char kUnprivileged[] = "nobody";

enum class Setup {
    ReadOnlyProject,
    LockedFolder,
    HalfProject,
    UnreachablePort,
    // Another program holds the project from before the start; it lets go
    // once the console waits for it, or once the login window is up.
    HeldUntilTheWait,
    HeldUntilTheLogin,
    // Another program holds it only while the main window loads it.
    HeldDuringTheLoad,
    // Read-only, beside the journal of a save that was cut off.
    InterruptedSave,
};

// What the main window shows of the project: walls, windows and inputs.
QStringList shownProject(Widget &window)
{
    QStringList lines;
    for (int wall = 1; wall <= 5; ++wall) {
        const CSceneOpenWindow *scene = window.getJointView()->openWindowScene(wall);
        lines << QStringLiteral("wall %1: %2 x %3").arg(wall).arg(scene->rowCount()).arg(scene->columnCount());
        const CItemOpenWindowMgr *manager = g_pItemOpenWindowTotalMgr->findWindowMgr(wall);
        for (const CItemOpenWindow *shown : manager ? manager->windows() : QList<CItemOpenWindow *>())
            lines << QStringLiteral("window %1 on wall %2: input %3")
                         .arg(shown->windowId())
                         .arg(wall)
                         .arg(shown->inputPort());
    }
    for (QTreeWidgetItem *item : g_pTreeWidgetSignalMgr->itemList()) {
        if (const CDataInputItem *input = g_pTreeWidgetSignalMgr->dataOfItem(item))
            lines << QStringLiteral("input %1 %2").arg(input->m_nPort).arg(item->text(0));
    }
    lines.sort();
    return lines;
}

// The child: logs in as the case says, reports what it sees, saves with
// Ctrl+S and quits through the exit button.
int runChild(int argc, char **argv)
{
    // Taken by "another program" (a connection of its own) right before the
    // main window loads the project, and let go at the login window.
    std::optional<SqliteFileHold> loadHold;
    const auto holdTheLoad = [&loadHold] {
        if (qgetenv("LM_FILES_HOLD_LOAD") == "1")
            loadHold.emplace(currentProjectPath, SqliteFileHold::Excluding);
    };
    return Startup::runConsole(argc, argv, [&loadHold](Widget &window, CDlgLogin &login) {
        if (loadHold) {
            if (!loadHold->isHeld())
                return 4;
            loadHold.reset();
        }
        // The parent lets its hold go once it sees this mark, and takes the
        // mark away.
        const QString mark = qEnvironmentVariable("LM_FILES_LOGIN_MARK");
        if (!mark.isEmpty()) {
            QFile created(mark);
            if (!created.open(QIODevice::WriteOnly))
                return 5;
            created.close();
            if (!QTest::qWaitFor([&mark] { return !QFileInfo::exists(mark); }, 300000))
                return 6;
        }
        QFile report(qEnvironmentVariable("LM_FILES_REPORT"));
        if (!report.open(QIODevice::WriteOnly))
            return 3;
        const auto write = [&report](const QStringList &lines) {
            report.write((lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
            report.flush();
        };
        login.findChild<QCheckBox *>(QStringLiteral("Check_OfflineLogin"))
            ->setChecked(qgetenv("LM_FILES_LOGIN") == "offline");
        login.findChild<QLineEdit *>(QStringLiteral("etUserName"))->setText(QStringLiteral("ADMIN"));
        login.findChild<QLineEdit *>(QStringLiteral("etPassword"))->setText(QStringLiteral("qubex507"));
        login.on_btnLogin_clicked();
        if (!window.isVisible()) {
            write({QStringLiteral("login refused")});
            return 0;
        }
        write(shownProject(window));
        QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);
        window.findChild<QPushButton *>(QStringLiteral("exitButton"))->click();
        write({window.isQuitting() ? QStringLiteral("quit") : QStringLiteral("stayed")});
        return 0;
    }, holdTheLoad);
}

// What the project file holds, in the words of shownProject.
QStringList storedProject(const QString &path)
{
    QStringList lines = testdb::rows(path, QStringLiteral("SELECT printf('wall %d: %d x %d', SP_ScreenWallNum, SP_Row, "
                                                          "SP_Column) FROM CScreenParameters"));
    lines << testdb::rows(path, QStringLiteral("SELECT printf('window %d on wall %d: input %d', cowp_wID, cowp_SceneID, "
                                               "cowp_InputID) FROM CCurOpenWindowItemProperty"));
    lines << testdb::rows(path, QStringLiteral("SELECT printf('input %d %s', cii_Port, cii_Name) FROM CInputItem"));
    lines.sort();
    return lines;
}

// Every box the program's test hook answered, in order: its text without
// the title, as the log has it ("auto answer: <title> | <text> <answer>").
QStringList noticesIn(const QString &log)
{
    QStringList notices;
    const QString tag = QStringLiteral("auto answer: ");
    for (const QString &entry : log.split(QStringLiteral("\r\n"))) {
        const int at = entry.indexOf(tag);
        if (at < 0)
            continue;
        QString box = entry.mid(at + tag.size());
        box.truncate(box.lastIndexOf(QLatin1Char(' ')));
        const int title = box.indexOf(QStringLiteral(" | "));
        notices << (title < 0 ? box : box.mid(title + 3));
    }
    return notices;
}

// A project and its journal as a writer killed mid-save leaves them: pages
// of the transaction already in the file, their old contents in the journal
// beside it. Made from a copy of the project, whose own transaction is then
// taken back.
bool cutOffASave(const QString &project, QString *error)
{
    const QString writing = project + QStringLiteral(".writing");
    const QString name = QUuid::createUuid().toString();
    bool made = false;
    if (!QFile::copy(project, writing)) {
        *error = QStringLiteral("cannot copy the project");
        return false;
    }
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(writing);
        QSqlQuery query(db);
        // A cache of a few pages spills the transaction into the file, which
        // syncs the journal first: the journal is then a hot one.
        made = db.open() && query.exec(QStringLiteral("PRAGMA cache_size = 2"))
               && query.exec(QStringLiteral("BEGIN"))
               && query.exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                                            "WHERE i < 3000) INSERT INTO CInputItem (cii_Port, cii_Name) "
                                            "SELECT 100 + i, printf('half-saved input %d', i) FROM n"));
        if (!made)
            *error = query.lastError().text();
        made = made && QFile::remove(project) && QFile::copy(writing, project)
               && QFile::copy(writing + QStringLiteral("-journal"), project + QStringLiteral("-journal"));
        query.exec(QStringLiteral("ROLLBACK"));
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    QFile::remove(writing);
    return made;
}

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<absent>");
}

QStringList linesOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringList();
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QString logPathOf(const TestAppFolder &folder)
{
    return folder.documentsPath() + QStringLiteral("/Lumarion_OV/")
        + QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(".log");
}

} // namespace

Q_DECLARE_METATYPE(Setup)

class TestStartupFiles : public QObject
{
    Q_OBJECT

private slots:
    void startOverFilesThatMustStayAsTheyAre_data();
    void startOverFilesThatMustStayAsTheyAre();
};

void TestStartupFiles::startOverFilesThatMustStayAsTheyAre_data()
{
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<bool>("unprivileged");
    QTest::addColumn<QString>("answers");  // the hook's answers, box after box
    QTest::addColumn<QString>("login");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("notices"); // every box, in the order they showed
    QTest::addColumn<QStringList>("report");  // what the child saw
    QTest::addColumn<bool>("kept");           // the project byte for byte; else it holds the site

    QStringList site{
        "input 1 [1]Lobby", "input 2 [2]Stage", "input 3 [3]Gate cam", "input 4 [4]Studio",
        "wall 1: 4 x 4", "wall 2: 3 x 3", "wall 3: 2 x 3", "wall 4: 1 x 2", "wall 5: 2 x 1",
        "window 1 on wall 1: input 1", "window 2 on wall 1: input 2", "window 3 on wall 1: input 3",
        "window 1 on wall 2: input 4", "window 2 on wall 2: input 1",
    };
    site.sort();
    // What a load that could read nothing leaves: the walls and inputs of
    // a new project, no window.
    QStringList nothingRead{"wall 1: 4 x 4", "wall 2: 3 x 3", "wall 3: 2 x 2", "wall 4: 2 x 2", "wall 5: 1 x 1"};
    for (int port = 1; port <= 16; ++port)
        nothingRead << QStringLiteral("input %1 [%1]Input port%1").arg(port);
    nothingRead.sort();
    const QString notSaved = QStringLiteral("The project was not saved: it was opened read-only.");
    const QString sureToQuit = QStringLiteral("Sure you want to exit the software?");
    // Nothing changed, so a quit loses nothing: no question.
    const QStringList keptReadOnly{
        "Project file haven't write permission!Do you want to modify the permission to be writable?Or Software "
        "will open it read-only, and changes cannot be saved!",
        notSaved,
        sureToQuit,
    };
    QTest::newRow("read-only project, its owner")
        << Setup::ReadOnlyProject << true << "no,yes" << "offline" << 0 << keptReadOnly << site + QStringList{"quit"}
        << true;
    QTest::newRow("read-only project, the administrator")
        << Setup::ReadOnlyProject << false << "no,yes" << "offline" << 0 << keptReadOnly << site + QStringList{"quit"}
        << true;
    // Writable by its mode, but the folder takes no journal: the project
    // opens read-only without a question, and says why.
    QTest::newRow("project in a folder its owner cannot write")
        << Setup::LockedFolder << true << "yes" << "offline" << 0
        << QStringList{"The project opens read-only and cannot be saved: the project file or its folder is read-only!",
                       notSaved, sureToQuit}
        << site + QStringList{"quit"} << true;
    QTest::newRow("project cut to half")
        << Setup::HalfProject << false << "yes" << "offline" << 1
        << QStringList{"Open Project File Error!SoftWare will exit!\n%project%"} << QStringList() << true;
    QTest::newRow("Config.ini with a port of 23 digits among garbage lines")
        << Setup::UnreachablePort << false << "yes" << "online" << 0
        << QStringList{"Control Card port must between 1 and 65535, please retype"} << QStringList{"login refused"}
        << true;

    const QString waiting = QStringLiteral("The project file is in use by another program:\n%project%\nThe console "
                                           "waits until it is free. Cancel opens it read-only, and changes cannot be "
                                           "saved.");
    const QString inUse = QStringLiteral("the project file is in use by another program");
    const QString notReadWhole = QStringLiteral("The project could not be read whole: %1.\nIt stays read-only in this "
                                                "session, so that nothing is written over it. Start the console again "
                                                "once the file can be read.")
                                     .arg(inUse);
    const QString notSavedInUse = QStringLiteral("The project was not saved: it could not be read whole (%1), so it "
                                                 "stays read-only in this session.")
                                      .arg(inUse);
    // The wait ends with the other program's hold: the whole project
    // loads, and the save keeps it.
    QTest::newRow("project held by another program, let go while the console waits")
        << Setup::HeldUntilTheWait << false << "wait,yes" << "offline" << 0 << QStringList{waiting, sureToQuit}
        << site + QStringList{"quit"} << false;
    // Given up, the wait leaves the project read-only: nothing of it could
    // be read, and none of those defaults reach the file.
    QTest::newRow("project held by another program, the wait given up")
        << Setup::HeldUntilTheLogin << false << "no,yes" << "offline" << 0
        << QStringList{waiting, "The project opens read-only and cannot be saved: " + inUse + "!", notReadWhole,
                       notSavedInUse, sureToQuit}
        << nothingRead + QStringList{"quit"} << true;
    QTest::newRow("project held by another program while the main window loads it")
        << Setup::HeldDuringTheLoad << false << "yes" << "offline" << 0
        << QStringList{notReadWhole, notSavedInUse, sureToQuit} << nothingRead + QStringList{"quit"} << true;
    // Read-only, the interrupted save cannot be rolled back, so nothing can
    // be read: the user learns why and what to do, and the offline login
    // says why it cannot work.
    const QString interrupted =
        QStringLiteral("a save was interrupted, and a read-only project file cannot be rolled back");
    QTest::newRow("read-only project beside an interrupted save")
        << Setup::InterruptedSave << false << "no,yes" << "offline" << 0
        << QStringList{keptReadOnly.first(),
                       "The project cannot be read: " + interrupted + ".\nMake the file writable (answer Yes at the "
                       "next start) so that the console can roll the interrupted save back.\nUntil then its walls, "
                       "windows and users cannot be shown, and an offline login is not possible.\n%project%",
                       "The project's users cannot be read: " + interrupted + "."}
        << QStringList{"login refused"} << true;
}

void TestStartupFiles::startOverFilesThatMustStayAsTheyAre()
{
    QFETCH(Setup, setup);
    QFETCH(bool, unprivileged);
    QFETCH(QString, answers);
    QFETCH(QString, login);
    QFETCH(int, exitCode);
    QFETCH(QStringList, notices);
    QFETCH(QStringList, report);
    QFETCH(bool, kept);

    const bool root = ::geteuid() == 0;
    if (!unprivileged && !root)
        QSKIP("the administrator's case needs the suite to run as root");
    if (setup == Setup::LockedFolder && !root)
        QSKIP("a folder another user owns needs the suite to run as root");

    TestAppFolder folder(0, unprivileged ? TestAppFolder::Reach::EveryUser : TestAppFolder::Reach::Owner);
    QVERIFY2(folder.isValid(), qPrintable(folder.errorString()));
    folder.setConfig({{QStringLiteral("FirstBoot/result"), 0}, {QStringLiteral("lang/current"), 1}});
    const QString locked = folder.filePath(QStringLiteral("locked"));
    const QString project = setup == Setup::LockedFolder ? locked + QStringLiteral("/site.VJM")
                                                         : folder.filePath(QStringLiteral("site.VJM"));
    QVERIFY(QDir().mkpath(locked));
    if (setup != Setup::UnreachablePort) {
        TestAppFolder::seedPreviewCardAddress(project);
        { CDataBaseProject(project).close(); }
        QString error;
        QVERIFY2(testdb::exec(project, testdb::fixtureStatements(QFINDTESTDATA("data/site.sql")), &error),
                 qPrintable(error));
        folder.setConfig({{QStringLiteral("ProjectPath/Path"), project}});
    }
    if (setup == Setup::InterruptedSave) {
        QString error;
        QVERIFY2(cutOffASave(project, &error), qPrintable(error));
    }
    if (setup == Setup::ReadOnlyProject || setup == Setup::InterruptedSave)
        QVERIFY(QFile::setPermissions(project,
                                      QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    if (setup == Setup::HalfProject) {
        QFile file(project);
        QVERIFY(file.resize(file.size() / 2));
    }
    if (setup == Setup::UnreachablePort) {
        QFile config(folder.configPath());
        QVERIFY(config.open(QIODevice::WriteOnly | QIODevice::Truncate));
        config.write("[FirstBoot]\nresult=0\n[Net]\nIP=127.0.0.1\nPort=99999999999999999999999\n\x01\x02 garbage\n"
                     "=no key\n[lang\ncurrent=1\n");
    }
    const QByteArray before = contentOf(project);
    const QByteArray journalBefore = contentOf(project + QStringLiteral("-journal"));
    const QFile::Permissions modeBefore = QFile::permissions(project);
    std::optional<SqliteFileHold> hold;
    if (setup == Setup::HeldUntilTheWait || setup == Setup::HeldUntilTheLogin) {
        hold.emplace(project, SqliteFileHold::Excluding);
        QVERIFY(hold->isHeld());
    }

    QString program = QCoreApplication::applicationFilePath();
    QStringList arguments{QStringLiteral("runas")};
    uid_t childUser = ::geteuid();
    if (unprivileged && root) {
        const passwd *user = ::getpwnam(kUnprivileged);
        QVERIFY2(user, "no unprivileged user to run the console as");
        childUser = user->pw_uid;
        // The copy in the folder is within the user's reach wherever the
        // build tree lies.
        const QString copy = folder.filePath(QStringLiteral("console"));
        QVERIFY(QFile::copy(program, copy));
        // The folder becomes that of a console the user runs.
        QVERIFY(folder.handTo(user->pw_uid, user->pw_gid));
        // The project stays the user's; its folder is root's again.
        QVERIFY(::chown(QFile::encodeName(locked).constData(), 0, 0) == 0);
        arguments = QStringList{QStringLiteral("--reuid=%1").arg(user->pw_uid),
                                QStringLiteral("--regid=%1").arg(user->pw_gid), QStringLiteral("--clear-groups"),
                                QStringLiteral("--"), copy}
                    + arguments;
        program = QStringLiteral("setpriv");
    }

    QProcess child;
    QProcessEnvironment env = folder.childEnvironment();
    env.insert(QStringLiteral("LM_FILES_RUN"), QStringLiteral("1"));
    env.insert(QStringLiteral("LM_FILES_REPORT"), folder.filePath(QStringLiteral("report")));
    env.insert(QStringLiteral("LM_FILES_LOGIN"), login);
    env.insert(QStringLiteral("LUMARION_AUTO_ANSWER_MS"), QStringLiteral("50"));
    env.insert(QStringLiteral("LUMARION_AUTO_ANSWER"), answers);
    const QString loginMark = folder.filePath(QStringLiteral("login window up"));
    if (setup == Setup::HeldUntilTheLogin)
        env.insert(QStringLiteral("LM_FILES_LOGIN_MARK"), loginMark);
    if (setup == Setup::HeldDuringTheLoad)
        env.insert(QStringLiteral("LM_FILES_HOLD_LOAD"), QStringLiteral("1"));
    child.setProcessEnvironment(env);
    child.setWorkingDirectory(folder.path());
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(program, arguments);
    const auto running = [&child] { return child.state() != QProcess::NotRunning; };
    if (setup == Setup::HeldUntilTheWait) {
        // Let go once the console shows that it waits.
        QVERIFY(QTest::qWaitFor([&] { return !running() || contentOf(logPathOf(folder)).contains(" Wait\r\n"); },
                                120000));
        hold.reset();
    } else if (setup == Setup::HeldUntilTheLogin) {
        QVERIFY(QTest::qWaitFor([&] { return !running() || QFileInfo::exists(loginMark); }, 120000));
        hold.reset();
        QFile::remove(loginMark);
    }
    const bool ended = QTest::qWaitFor([&] { return !running(); }, 120000);
    const QString output = QString::fromUtf8(child.readAll()).right(4000);
    if (!ended) {
        child.kill();
        child.waitForFinished(5000);
    }
    QVERIFY2(ended, qPrintable(output));
    const QString log = QString::fromUtf8(contentOf(logPathOf(folder)));
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == exitCode,
             qPrintable(QStringLiteral("exit %1\n%2\n%3").arg(child.exitCode()).arg(output, log.right(4000))));

    // Every box the user saw, in order, and no other.
    notices.replaceInStrings(QStringLiteral("%project%"), QDir::toNativeSeparators(project));
    const QStringList shownNotices = noticesIn(log);
    QVERIFY2(shownNotices == notices,
             qPrintable(QStringLiteral("notices shown:\n  %1\nexpected:\n  %2")
                            .arg(shownNotices.join(QLatin1String("\n  ")), notices.join(QLatin1String("\n  ")))));
    const QStringList reported = linesOf(folder.filePath(QStringLiteral("report")));
    QVERIFY2(reported == report, qPrintable(QStringLiteral("the child saw:\n  %1\nexpected:\n  %2")
                                                .arg(reported.join(QLatin1String("\n  ")),
                                                     report.join(QLatin1String("\n  ")))));
    // The run was the user's the case names.
    QCOMPARE(QFileInfo(logPathOf(folder)).ownerId(), childUser);

    if (setup == Setup::UnreachablePort) {
        QVERIFY2(log.contains(QStringLiteral("Login not started")), qPrintable(log));
        return;
    }
    QCOMPARE(QFile::permissions(project), modeBefore);
    // The journal of an interrupted save stays for a writable start to roll
    // back; no other is left behind.
    QVERIFY(contentOf(project + QStringLiteral("-journal")) == journalBefore);
    if (!kept) {
        // Saved, and still what the console showed: the site.
        QStringList shown = report;
        shown.removeAll(QStringLiteral("quit"));
        QCOMPARE(storedProject(project), shown);
        return;
    }
    // Never written, whoever ran the console.
    QVERIFY(contentOf(project) == before);
    if (setup == Setup::HalfProject)
        QCOMPARE(folder.config(QStringLiteral("ProjectPath/Path")).toString(), QString());
}

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsEmpty("LM_FILES_RUN"))
        return runChild(argc, argv);
    QApplication app(argc, argv);
    TestStartupFiles test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_startupfiles.moc"
