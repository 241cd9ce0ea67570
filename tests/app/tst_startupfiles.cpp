// The start over files the console must not or cannot write: a project the
// user keeps read-only, a damaged project, a Config.ini whose device address
// no link can reach. Each case starts the program as a child copy of this
// test, through the entry function's own sequence, as the user the case
// names: the suite runs as root, so the unprivileged case drops to "nobody"
// in the child. The child's boxes are answered (and logged) by the
// program's own test hook; the child reports what the main window shows.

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
#include "startup.h"
#include "testappfolder.h"
#include "widget.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <pwd.h>
#include <unistd.h>

namespace {

const char kUnprivileged[] = "nobody";

enum class Setup { ReadOnlyProject, LockedFolder, HalfProject, UnreachablePort };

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
    return Startup::runConsole(argc, argv, [](Widget &window, CDlgLogin &login) {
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
    });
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
    QTest::addColumn<QStringList>("notices"); // in the order they showed
    QTest::addColumn<QStringList>("report");  // what the child saw

    QStringList site{
        "input 1 [1]Lobby", "input 2 [2]Stage", "input 3 [3]Gate cam", "input 4 [4]Studio",
        "wall 1: 4 x 4", "wall 2: 3 x 3", "wall 3: 2 x 3", "wall 4: 1 x 2", "wall 5: 2 x 1",
        "window 1 on wall 1: input 1", "window 2 on wall 1: input 2", "window 3 on wall 1: input 3",
        "window 1 on wall 2: input 4", "window 2 on wall 2: input 1",
    };
    site.sort();
    const QString notSaved = QStringLiteral("The project was not saved: it was opened read-only.");
    const QStringList keptReadOnly{
        "Project file haven't write permission!Do you want to modify the permission to be writable?Or Software "
        "will open it read-only, and changes cannot be saved!",
        notSaved,
        "Sure you want to exit the software?",
        notSaved + "\nQuit anyway? The changes will be lost.",
    };
    QTest::newRow("read-only project, its owner")
        << Setup::ReadOnlyProject << true << "no,yes" << "offline" << 0 << keptReadOnly << site + QStringList{"quit"};
    QTest::newRow("read-only project, the administrator")
        << Setup::ReadOnlyProject << false << "no,yes" << "offline" << 0 << keptReadOnly << site + QStringList{"quit"};
    // Writable by its mode, but the folder takes no journal: the project
    // opens read-only without a question, and says why.
    QTest::newRow("project in a folder its owner cannot write")
        << Setup::LockedFolder << true << "yes" << "offline" << 0
        << QStringList{"The project opens read-only and cannot be saved: the project file or its folder is read-only!",
                       notSaved, "Sure you want to exit the software?",
                       notSaved + "\nQuit anyway? The changes will be lost."}
        << site + QStringList{"quit"};
    QTest::newRow("project cut to half")
        << Setup::HalfProject << false << "yes" << "offline" << 1
        << QStringList{"Open Project File Error!SoftWare will exit!\n%project%"} << QStringList();
    QTest::newRow("Config.ini with a port of 23 digits among garbage lines")
        << Setup::UnreachablePort << false << "yes" << "online" << 0
        << QStringList{"Control Card port must between 1 and 65535, please retype"} << QStringList{"login refused"};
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
    if (setup == Setup::ReadOnlyProject)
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
    const QFile::Permissions modeBefore = QFile::permissions(project);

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
    child.setProcessEnvironment(env);
    child.setWorkingDirectory(folder.path());
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(program, arguments);
    const bool ended = QTest::qWaitFor([&] { return child.state() == QProcess::NotRunning; }, 120000);
    const QString output = QString::fromUtf8(child.readAll()).right(4000);
    if (!ended) {
        child.kill();
        child.waitForFinished(5000);
    }
    QVERIFY2(ended, qPrintable(output));
    const QString log = QString::fromUtf8(contentOf(logPathOf(folder)));
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == exitCode,
             qPrintable(QStringLiteral("exit %1\n%2\n%3").arg(child.exitCode()).arg(output, log.right(4000))));

    // Every box the user saw, in order.
    int from = 0;
    for (QString notice : notices) {
        notice.replace(QLatin1String("%project%"), QDir::toNativeSeparators(project));
        const int at = log.indexOf(QStringLiteral("auto answer: "), from);
        QVERIFY2(at >= 0 && log.indexOf(notice, at) >= 0, qPrintable(notice + QStringLiteral("\n") + log.mid(from)));
        from = log.indexOf(notice, at) + notice.size();
    }
    QVERIFY2(log.indexOf(QStringLiteral("auto answer: "), from) < 0, qPrintable(log.mid(from)));
    QCOMPARE(linesOf(folder.filePath(QStringLiteral("report"))), report);
    // The run was the user's the case names.
    QCOMPARE(QFileInfo(logPathOf(folder)).ownerId(), childUser);

    if (setup == Setup::UnreachablePort) {
        QVERIFY2(log.contains(QStringLiteral("Login not started")), qPrintable(log));
        return;
    }
    // Never written, whoever ran the console.
    QVERIFY(contentOf(project) == before);
    QCOMPARE(QFile::permissions(project), modeBefore);
    QVERIFY(!QFileInfo::exists(project + QStringLiteral("-journal")));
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
