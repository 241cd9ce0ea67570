// The project save, the exit question and the change of user.
//
// The save rewrites each table in one transaction: the crash test runs the
// real save in a child copy of this program (started with
// LM_SAVE_CHILD_KILL_AT set), which kills itself with SIGKILL in the middle
// of the outputs' rewrite; the project must then open with its previous
// rows.

#include "mainwindowfixture.h"
#include "modalcloser.h"

#include "carrangeview.h"
#include "cdatabaseproject.h"
#include "cscenedirectconnect.h"
#include "cdatainputitem.h"
#include "cdatamatrixoutput.h"
#include "cdlgcentercontrolsetting.h"
#include "cdlgipcardsettings.h"
#include "cdlgsplice.h"
#include "cdlgusermanagement.h"
#include "cdlgsavepjtprogress.h"
#include "citemmatrix.h"
#include "citemopenwindow.h"
#include "cmainview.h"
#include "cscenematrix.h"
#include "ctreewidgetsignal.h"
#include "cusableportmgr.h"
#include "cvideopreviewwidget.h"
#include "cvideopreviewwidgetmgr.h"
#include "sqlitefilehold.h"

#include <QFileDevice>
#include <QLineEdit>
#include <QProcess>
#include <QSharedMemory>
#include <QSpinBox>
#include <QSqlDatabase>
#include <QTableWidget>
#include <QSqlError>
#include <QSqlRecord>
#include <QSqlQuery>
#include <QUuid>

#include <csignal>
#include <cstdio>
#include <optional>

namespace {

// Rows of a table read on a connection of its own, one text per row.
QStringList rowsOf(const QString &path, const QString &statement)
{
    QStringList rows;
    const QString name = QStringLiteral("check_") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery query(db);
            if (query.exec(statement)) {
                while (query.next()) {
                    QStringList fields;
                    for (int i = 0; i < query.record().count(); ++i)
                        fields.append(query.value(i).toString());
                    rows.append(fields.join(QLatin1Char('|')));
                }
            } else {
                rows.append(QStringLiteral("ERROR ") + query.lastError().text());
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return rows;
}

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<absent>");
}

QStringList &capturedWarnings()
{
    static QStringList texts;
    return texts;
}

void runInProject(const QString &statement, const QVariantList &values = {})
{
    CDataBaseProject project(currentProjectPath);
    QVERIFY2(project.execBound(statement, values), qPrintable(project.query->lastError().text()));
    project.database.commit();
    project.close();
}

// Watches the save-progress dialogs that open: how many, and the total
// values each went through.
class ProgressWatch : public QObject
{
public:
    int dialogs = 0;
    QList<int> totals;
    std::function<void(int)> onStepValue;

    ProgressWatch() { qApp->installEventFilter(this); }
    ~ProgressWatch() override { qApp->removeEventFilter(this); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            if (auto *progress = qobject_cast<CDlgSavePjtProgress *>(watched)) {
                ++dialogs;
                QObject::connect(progress, &CDlgSavePjtProgress::si_TotalProgressValue, this,
                                 [this](int value) { totals.append(value); }, Qt::DirectConnection);
                QObject::connect(progress, &CDlgSavePjtProgress::si_OneProgressValue, this,
                                 [this](int value) {
                                     if (onStepValue)
                                         onStepValue(value);
                                 },
                                 Qt::DirectConnection);
            }
        }
        return false;
    }
};

// An input item of the tree, with its record, as a port scan leaves it.
QTreeWidgetItem *addInput(Widget *window, int port, int cardType, const QString &name)
{
    auto *item = new QTreeWidgetItem(window->getSignalTreeWidget());
    auto *record = new CDataInputItem;
    record->m_nPort = port;
    record->m_nCardType = cardType;
    record->m_strName = QStringLiteral("[%1]%2").arg(port).arg(name);
    item->setText(0, record->m_strName);
    g_pTreeWidgetSignalMgr->insert(item, record);
    QList<QTreeWidgetItem *> items = g_pTreeWidgetSignalMgr->itemList();
    items.append(item);
    g_pTreeWidgetSignalMgr->setItemList(items);
    return item;
}

QList<CDataMatrixOutput *> addOutputs(Widget *window, int count, const QString &prefix)
{
    QList<int> ports;
    for (int port = 1; port <= count; ++port)
        ports.append(port);
    addScannedOutputs(window, ports);
    QList<CDataMatrixOutput *> records;
    for (CItemMatrix *item : g_pDataMatrixOutputMgr->itemList()) {
        CDataMatrixOutput *data = g_pDataMatrixOutputMgr->dataOfItem(item);
        data->m_strName = prefix + QString::number(data->m_nPortOut);
        records.append(data);
    }
    return records;
}

// The child copy: the console's save with 300 new outputs, killed by its
// own SIGKILL once the outputs' rewrite has written `killAt` rows (never
// when 0).
int runChildSave(int argc, char **argv, int killAt)
{
    QApplication app(argc, argv);
    MainWindowFixture::initResources();
    RunRegistries run;
    appDir = qEnvironmentVariable("LUMARION_APP_DIR");
    appDirNative = QDir::toNativeSeparators(appDir) + QDir::separator();
    storageDatabasePath = appDir + QStringLiteral("/Project/kelvor.vjm");
    currentProjectPath = appDir + QStringLiteral("/Project/vjm0.VJM");
    logDirectory = appDir + QStringLiteral("/logs");
    Widget window;
    g_pMainWidget = &window;
    addOutputs(&window, 300, QStringLiteral("new "));
    run.flags.outputsChanged = true;

    ProgressWatch watch;
    watch.onStepValue = [killAt](int value) {
        if (killAt > 0 && value == killAt) {
            std::fputs("KILLING\n", stdout);
            std::fflush(stdout);
            std::raise(SIGKILL);
        }
    };
    window.save_project();
    std::fputs("SAVED\n", stdout);
    std::fflush(stdout);
    g_pMainWidget = nullptr;
    return 0;
}

} // namespace

class TestWidgetSave : public QObject
{
    Q_OBJECT

private:
    MainWindowFixture f;

    QString config(const char *key) { return f.folder->config(QLatin1String(key)).toString(); }

    void showActive()
    {
        f.window->show();
        QApplication::setActiveWindow(f.window.get());
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    }

private slots:
    void initTestCase() { MainWindowFixture::initResources(); }
    void init() { QVERIFY(f.build()); }
    void cleanup() { f.tearDown(); }

    void withoutAChangeOnlyTheStandingPartsAreWritten()
    {
        QVERIFY(f.build({}, [] {
            runInProject("INSERT INTO CInputItem (cii_Port, cii_Name) VALUES ('1', '[1]kept')");
            runInProject("INSERT INTO CCentralControlData (ID, Type, Name, Cmd) VALUES ('1', '0', 'Lights', 'L1')");
            runInProject("INSERT INTO CCentralControlData (ID, Type, Name, Cmd) VALUES (?, ?, ?, ?)",
                         {"2", "1", "Curtain 'up' %1", "AA 55"});
            runInProject("INSERT INTO CIPControlData (ID, Name, URL) VALUES ('3', 'Gate', 'rtsp://127.0.0.1/a')");
            runInProject("INSERT INTO COutMatrix (com_PortIn, com_PortOut, com_Name) VALUES ('0', '9', 'kept')");
        }));
        // An input renamed without a change flag (as a device rename does).
        QTreeWidgetItem *kept = g_pTreeWidgetSignalMgr->itemOfPort(1);
        QVERIFY(kept);
        kept->setText(0, QStringLiteral("[1]Door 'A'"));
        // What the dialogs hold now is what the save writes back.
        auto *control = f.window->findChild<CDlgCenterControlSetting *>();
        // The records are the rows of the dialog's form, built on first use.
        QCOMPARE(control->commandTable()->rowCount(), 2);
        QCOMPARE(control->m_listRowWidgets.size(), 2);
        runInProject("DELETE FROM CCentralControlData");
        auto *sources = f.window->getDlgIPCardSettings();
        QCOMPARE(sources->rowWidgets().size(), 1);
        f.child<QLineEdit>("m_pLEdtLeftScreen")->setText(QStringLiteral("North"));
        f.child<QLineEdit>("m_pLEdtFifthScreen")->setText(QStringLiteral("大厅"));

        ProgressWatch watch;
        f.window->save_project();

        QCOMPARE(watch.dialogs, 0);
        QCOMPARE(config("MenuJointScreen/Left"), QStringLiteral("North"));
        QCOMPARE(config("MenuJointScreen/Center"), QStringLiteral("Screen Wall2"));
        QCOMPARE(config("MenuJointScreen/Right"), QStringLiteral("Screen Wall3"));
        QCOMPARE(config("MenuJointScreen/Other"), QStringLiteral("Screen Wall4"));
        QCOMPARE(config("MenuJointScreen/Fifth"), QStringLiteral("大厅"));
        QCOMPARE(rowsOf(currentProjectPath, "SELECT ID, Type, Name, Cmd FROM CCentralControlData ORDER BY ID"),
                 QStringList({"1|0|Lights|L1", "2|1|Curtain 'up' %1|AA 55"}));
        QCOMPARE(rowsOf(currentProjectPath, "SELECT ID, Name, URL FROM CIPControlData"),
                 QStringList({"3|Gate|rtsp://127.0.0.1/a"}));
        // The input table is written at every save; a flag-driven table is not.
        QCOMPARE(rowsOf(currentProjectPath, "SELECT cii_Port, cii_Name FROM CInputItem"),
                 QStringList({"1|[1]Door 'A'"}));
        QCOMPARE(rowsOf(currentProjectPath, "SELECT com_PortOut, com_Name FROM COutMatrix"), QStringList({"9|kept"}));
    }

    // A drop on a preview cell and a page turn raise no change flag; a save
    // without one still writes the pages, or the next start shows the old.
    void previewPagesAreWrittenWithoutAChangeFlag()
    {
        CVideoPreviewWidget *panel = f.window->getVideoPreviewWidget();
        QVector<int> inputs;
        for (int port = 1; port <= 8; ++port)
            inputs.append(port);
        panel->sl_initItemCount(inputs);
        // A save of everything: what the new project raised is saved.
        f.window->save_project();
        QVERIFY(!f.run->flags.any());

        // What a drop of input 10 on the second cell keeps, then a turn.
        QVERIFY(CVideoPreviewWidgetMgr::instance()->setPageInput(1, 10));
        panel->sl_nextPage();
        QCOMPARE(CVideoPreviewWidgetMgr::instance()->pageIndex(), 1);
        QVERIFY(!f.run->flags.any());
        f.window->save_project();

        QCOMPARE(rowsOf(currentProjectPath, "SELECT vp_TotalPageCount, vp_CurID FROM CVideoPreview"),
                 QStringList({"2|1"}));
        QCOMPARE(rowsOf(currentProjectPath, "SELECT vpp_OneVideo, vpp_InPort FROM CVideoPreviewProperty ORDER BY vpp_ID"),
                 QStringList({"0|1", "1|10", "2|3", "3|4", "4|5", "5|6", "6|7", "7|8"}));
    }

    void changedOutputsRewriteTheirTablesAndTheAlwaysTables()
    {
        QVERIFY(f.build({}, [] {
            runInProject("INSERT INTO CCurOpenWindowItemProperty (cowp_SceneID, cowp_wID) VALUES ('1', '7')");
            runInProject("INSERT INTO CInputItem (cii_Port, cii_Name) VALUES ('1', '[1]old')");
            runInProject("INSERT INTO COutMatrix (com_PortIn, com_PortOut, com_Name) VALUES ('0', '9', 'old')");
        }));
        addInput(f.window.get(), 3, 4, QStringLiteral("Cam 'A' %1"));
        QList<CDataMatrixOutput *> outputs = addOutputs(f.window.get(), 2, QStringLiteral("Out "));
        outputs.at(1)->m_nPortIn = 3;
        f.run->flags.clear();
        f.run->flags.outputsChanged = true;

        ProgressWatch watch;
        f.window->save_project();

        QCOMPARE(watch.dialogs, 1);
        QCOMPARE(watch.totals, QList<int>({1, 2, 3, 4, 5, 6}));
        QVERIFY(!f.run->flags.any());
        // The project's input and the one added since, in tree order.
        QCOMPARE(rowsOf(currentProjectPath, "SELECT cii_Port, cii_Name, cii_Color FROM CInputItem"),
                 QStringList({"1|[1]old|#000000", "3|[3]Cam 'A' %1|#000000"}));
        QCOMPARE(rowsOf(currentProjectPath, "SELECT com_PortIn, com_PortOut, com_Name FROM COutMatrix ORDER BY com_ID"),
                 QStringList({"-1|150|", "0|1|Out 1", "3|2|Out 2"}));
        // Walls and windows keep their rows without their flag.
        QCOMPARE(rowsOf(currentProjectPath, "SELECT cowp_wID FROM CCurOpenWindowItemProperty"), QStringList({"7"}));
        QCOMPARE(rowsOf(currentProjectPath, "SELECT count(*) FROM CVideoPreview"), QStringList({"1"}));
    }

    void changedWindowsRewriteTheWallsWithTheirModes()
    {
        f.window->setWallMode(3, 2);
        CItemOpenWindowMgr *manager = f.run->windows.createWindowMgr(2);
        auto *window = makeOpenWindow(4, 6, 2, QRectF(10, 20, 480, 270));
        manager->addWindow(window);
        f.run->flags.openWindowsChanged = true;

        f.window->save_project();
        manager->removeWindow(window);
        delete window;

        QCOMPARE(rowsOf(currentProjectPath,
                        "SELECT SP_ScreenWallNum, SP_IsOpenWindowModel, SP_OpenWindowZoom FROM CScreenParameters"),
                 QStringList({"1|1|145", "2|1|145", "3|0|145", "4|1|145", "5|1|145"}));
        QCOMPARE(rowsOf(currentProjectPath, "SELECT cowp_SceneID, cowp_wID, cowp_InputID, cowp_Level, cowp_fTop, "
                                            "cowp_fLeft, cowp_fWidth, cowp_fHeight FROM CCurOpenWindowItemProperty"),
                 QStringList({"2|4|6|2|10|20|480|270"}));
    }

    void aFailedRewriteKeepsThePreviousRows()
    {
        // An older file whose output table lacks most columns: the rewrite
        // empties it, then fails on the first output row.
        QVERIFY(f.build({}, [] {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("older"));
            db.setDatabaseName(currentProjectPath);
            QVERIFY(db.open());
            QSqlQuery query(db);
            QVERIFY(query.exec("CREATE TABLE COutMatrix (com_ID INTEGER PRIMARY KEY AUTOINCREMENT, "
                               "com_PortIn INTERGER, com_PortOut INTERGER, com_Name VCHAR)"));
            QVERIFY(query.exec("INSERT INTO COutMatrix (com_PortIn, com_PortOut, com_Name) VALUES "
                               "('0', '1', 'kept 1'), ('0', '2', 'kept 2'), ('0', '3', 'kept 3')"));
            query.finish();
            db.close();
        }));
        QSqlDatabase::removeDatabase(QStringLiteral("older"));
        addInput(f.window.get(), 5, 4, QStringLiteral("fresh"));
        addOutputs(f.window.get(), 2, QStringLiteral("lost "));
        f.run->flags.outputsChanged = true;

        QString why;
        QVERIFY(!f.window->save_project(&why));

        // The rest was saved: the user learns that a part was not, and why.
        QVERIFY2(why.startsWith(QStringLiteral("Part of the project was not saved: the database reported: "))
                     && why.contains(QStringLiteral("COutMatrix")),
                 qPrintable(why));
        QCOMPARE(rowsOf(currentProjectPath, "SELECT com_Name FROM COutMatrix ORDER BY com_ID"),
                 QStringList({"kept 1", "kept 2", "kept 3"}));
        // The failed part is still to be saved; the others were written.
        QVERIFY(f.run->flags.outputsChanged);
        // A new project's sixteen default inputs, then the one added.
        const QStringList inputs = rowsOf(currentProjectPath, "SELECT cii_Name FROM CInputItem");
        QCOMPARE(inputs.size(), 17);
        QCOMPARE(inputs.first(), QStringLiteral("[1]Input port1"));
        QCOMPARE(inputs.last(), QStringLiteral("[5]fresh"));
    }

    // A save the file refuses: nothing of it reaches the file, the caller
    // learns why in the user's words, the changes keep their flags for the
    // next save, and the save gives up at the first refusal instead of
    // waiting for the file once per table.
    void aSaveTheFileRefusesSaysWhy_data()
    {
        QTest::addColumn<QString>("cause");
        QTest::addColumn<QString>("why");
        QTest::newRow("project kept read-only") << "kept" << "The project was not saved: it was opened read-only.";
        QTest::newRow("project in use by another program")
            << "locked" << "The project was not saved: the project file is in use by another program.";
        // Every rewrite runs; the commit that would store them is refused.
        QTest::newRow("project read by another program")
            << "reading" << "The project was not saved: the project file is in use by another program.";
        QTest::newRow("disk full") << "full" << "The project was not saved: the disk is full.";
    }
    void aSaveTheFileRefusesSaysWhy()
    {
        QFETCH(QString, cause);
        QFETCH(QString, why);
        addOutputs(f.window.get(), 300, QStringLiteral("new "));
        f.run->flags.outputsChanged = true;
        const QByteArray before = contentOf(currentProjectPath);

        std::optional<SqliteFileHold> hold;
        if (cause == QLatin1String("kept")) {
            CDataBaseProject::setReadOnlyProject(currentProjectPath);
        } else if (cause == QLatin1String("locked") || cause == QLatin1String("reading")) {
            hold.emplace(currentProjectPath,
                         cause == QLatin1String("locked") ? SqliteFileHold::Writing : SqliteFileHold::Reading);
            QVERIFY(hold->isHeld());
        } else {
            // The file may not grow: what a full disk does to it.
            QSqlDatabase shared = QSqlDatabase::database(QLatin1String(CDataBaseProject::kConnectionName), false);
            QSqlQuery pages(shared);
            QVERIFY(pages.exec(QStringLiteral("PRAGMA page_count")) && pages.next());
            QVERIFY(pages.exec(QStringLiteral("PRAGMA max_page_count = %1").arg(pages.value(0).toInt())));
        }

        capturedWarnings().clear();
        const QtMessageHandler previous = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext &, const QString &text) { capturedWarnings().append(text); });
        QString told;
        const bool saved = f.window->save_project(&told);
        qInstallMessageHandler(previous);

        hold.reset();
        CDataBaseProject::setReadOnlyProject(QString());
        QVERIFY(!saved);
        QCOMPARE(told, why);
        QVERIFY(f.run->flags.outputsChanged);
        QVERIFY(contentOf(currentProjectPath) == before);
        QVERIFY2(capturedWarnings().filter(QStringLiteral("not written")).size() <= 1,
                 qPrintable(capturedWarnings().join('\n')));
    }

    // Ctrl+S, Quit and a change of user tell the user; a quit or a change
    // of user may still be called off, and the changes stay.
    void aSaveThatFallsShortIsTold()
    {
        showActive();
        f.run->flags.inputsChanged = true;
        CDataBaseProject::setReadOnlyProject(currentProjectPath);
        const QString why = QStringLiteral("The project was not saved: it was opened read-only.");

        ModalAnswer answer;
        answer.arm(true);
        QTest::keyClick(f.window.get(), Qt::Key_S, Qt::ControlModifier);
        QTRY_VERIFY_WITH_TIMEOUT(answer.done(), 30000);
        QCOMPARE(answer.seen.size(), 1);
        QCOMPARE(answer.seen.last().text, why);

        // The last question of a quit, or of a change of user, which saves
        // as a quit does: No keeps the console, with the changes.
        const auto calledOff = [&](const char *button, const QList<bool> &answers) {
            answer.armAnswers(answers);
            f.child<QPushButton>(button)->click();
            QVERIFY(answer.seen.size() >= 2);
            QCOMPARE(answer.seen.last().title, QStringLiteral("Quit"));
            QCOMPARE(answer.seen.last().text, why + QStringLiteral("\nQuit anyway? The changes will be lost."));
            QVERIFY(!f.window->isQuitting());
            QVERIFY(f.window->isVisible());
            QVERIFY(!f.window->isBusy());
            QVERIFY(f.run->flags.inputsChanged);
        };
        // Sure to quit: yes; quit without the changes: no.
        calledOff("exitButton", {true, false});
        QCOMPARE(answer.seen.size(), 3);
        QCOMPARE(answer.seen.at(1).text, QStringLiteral("Sure you want to exit the software?"));
        calledOff("changeUser", {false});
        QCOMPARE(answer.seen.size(), 4);
        // (Quitting all the same ends the test program's event loops; the
        // start-up tests quit that way.)
        CDataBaseProject::setReadOnlyProject(QString());
    }

    // A change a dialog writes straight into the project, which the file
    // refuses: one notice says why, however many statements the action ran;
    // another program's lock is waited for once, not at every statement; the
    // file stays as it was, and the console goes on with the change.
    void aChangeTheProjectRefusesIsToldOnce_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("cause");
        QTest::addColumn<QString>("notice");
        const QString kept = QStringLiteral("The change was not stored in the project: it was opened read-only.");
        const QString locked = QStringLiteral(
            "The change was not stored in the project: the project file is in use by another program.");
        // A user account, a list that is emptied and written again, and a
        // wall grid, whose rewrite of several tables was the end of the run
        // when it met another program's lock.
        for (const char *action : {"new user", "IP sources", "wall grid"}) {
            QTest::addRow("%s, read-only", action) << action << "kept" << kept;
            QTest::addRow("%s, locked", action) << action << "locked" << locked;
        }
        // What the device reports is no change of the user's: it comes again
        // at the next refresh, and a notice for each report would flood.
        QTest::newRow("device's grid report, read-only") << "grid report" << "kept" << QString();
        QTest::newRow("device's grid report, locked") << "grid report" << "locked" << QString();
    }
    void aChangeTheProjectRefusesIsToldOnce()
    {
        QFETCH(QString, action);
        QFETCH(QString, cause);
        QFETCH(QString, notice);
        f.signInAsAdministrator();
        CDlgUserManagement *users = f.window->userManagementDialog();
        CDlgIPCardSettings *sources = f.window->getDlgIPCardSettings();
        auto *splice = f.window->findChild<CDlgSplice *>();
        if (action == QLatin1String("new user")) {
            QVERIFY(f.linkUp());
            users->setCurrentUser(QStringLiteral("ADMIN"), QStringLiteral("Administrators"));
            users->loadUsers();
        }
        sources->sourceTable();
        const QByteArray before = contentOf(currentProjectPath);

        std::optional<SqliteFileHold> hold;
        if (cause == QLatin1String("kept")) {
            CDataBaseProject::setReadOnlyProject(currentProjectPath);
        } else {
            hold.emplace(currentProjectPath, SqliteFileHold::Writing);
            QVERIFY(hold->isHeld());
        }

        ModalCloser closer;
        const int waitsBefore = CDataBaseProject::lockWaits();
        if (action == QLatin1String("new user")) {
            users->findChild<QPushButton *>("btnAddUser")->click();
            users->findChild<QLineEdit *>("edtUserName")->setText(QStringLiteral("newbie"));
            users->findChild<QPushButton *>("btnSave")->click();
            QCOMPARE(users->findChild<QLabel *>("lblMark")->text(), QStringLiteral("Change Failed!"));
        } else if (action == QLatin1String("IP sources")) {
            sources->findChild<QPushButton *>("btn_Save")->click();
        } else if (action == QLatin1String("wall grid")) {
            splice->rowSpin(0)->setValue(splice->rowSpin(0)->value() + 1);
            splice->columnSpin(2)->setValue(splice->columnSpin(2)->value() + 1);
            splice->findChild<QPushButton *>("btnOK")->click();
        } else {
            emit f.window->si_updateRowAndColumn(3, 4, 5);
        }
        // The wall's grid and the device's grid report go on past their
        // first refused statement (more tables, then the wall's screens).
        QCOMPARE(CDataBaseProject::lockWaits() - waitsBefore, cause == QLatin1String("locked") ? 1 : 0);
        if (!notice.isEmpty())
            QTRY_VERIFY_WITH_TIMEOUT(!closer.texts.isEmpty(), 30000);
        // Whatever else was queued by the action runs now: no second notice.
        QCoreApplication::processEvents();

        hold.reset();
        CDataBaseProject::setReadOnlyProject(QString());
        const QStringList told = notice.isEmpty() ? QStringList() : QStringList{notice};
        QCOMPARE(closer.texts, told);
        QCOMPARE(closer.titles, notice.isEmpty() ? QStringList() : QStringList{QStringLiteral("Warning")});
        QVERIFY(contentOf(currentProjectPath) == before);
        // The console goes on with what the project did not take.
        if (action == QLatin1String("wall grid"))
            QCOMPARE(splice->rows[0], splice->rowSpin(0)->value());
        if (action == QLatin1String("grid report"))
            QCOMPARE(f.window->getJointView()->directConnectScene(8)->itemCount(), 20);
        // The next change that the project takes is told nothing.
        QVERIFY(CDataBaseProject(currentProjectPath).execBound(QStringLiteral("DELETE FROM CIPControlData")));
        QCoreApplication::processEvents();
        QCOMPARE(closer.texts, told);
    }

    // The plan lists are not loaded from the project yet: a save that
    // rewrote the plan tables from them would empty the tables, losing the
    // plans a device copy put there.
    void plansThatTheListsDoNotHoldSurviveASave()
    {
        QVERIFY(f.build({}, [] {
            runInProject("INSERT INTO CPlanOutMatrixName (cpomn_ID, cpomn_PlanName) VALUES ('1', 'Morning'), "
                         "('2', 'Evening')");
            runInProject("INSERT INTO CPlanJointName (cpjn_PlanJointName, cpjn_PlanJointID, cpjn_SceneName, "
                         "cpjn_SceneIndex) VALUES ('Layout A', '3', 'Screen Wall1', '1')");
        }));
        f.run->flags.matrixPlansChanged = true;
        f.run->flags.jointPlansChanged = true;
        f.run->flags.outputsChanged = true;

        f.window->save_project();

        QCOMPARE(rowsOf(currentProjectPath, "SELECT cpomn_ID, cpomn_PlanName FROM CPlanOutMatrixName ORDER BY cpomn_ID"),
                 QStringList({"1|Morning", "2|Evening"}));
        QCOMPARE(rowsOf(currentProjectPath, "SELECT cpjn_PlanJointName, cpjn_PlanJointID FROM CPlanJointName"),
                 QStringList({"Layout A|3"}));
        // The rest of the save went through.
        QVERIFY(!f.run->flags.any());
        QCOMPARE(rowsOf(currentProjectPath, "SELECT com_PortIn, com_PortOut FROM COutMatrix"), QStringList({"-1|150"}));
    }

    void aSaveKilledMidWriteLeavesThePreviousProject_data()
    {
        QTest::addColumn<int>("killAt");
        QTest::newRow("killed in the outputs' rewrite") << 150;
        QTest::newRow("completed") << 0;
    }
    void aSaveKilledMidWriteLeavesThePreviousProject()
    {
        QFETCH(int, killAt);
        for (int port = 1; port <= 50; ++port)
            runInProject("INSERT INTO COutMatrix (com_PortIn, com_PortOut, com_Name) VALUES ('0', ?, ?)",
                         {QString::number(port), QStringLiteral("old %1").arg(port)});
        // The child writes the project alone.
        g_pMainWidget = nullptr;
        f.window.reset();
        CDataBaseProject(currentProjectPath).close();

        QProcess child;
        QProcessEnvironment env = f.folder->childEnvironment();
        env.insert(QStringLiteral("LM_SAVE_CHILD_KILL_AT"), QString::number(killAt));
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), QStringList());
        QVERIFY(child.waitForFinished(60000));
        const QByteArray out = child.readAllStandardOutput();

        const QStringList names = rowsOf(currentProjectPath, "SELECT com_Name FROM COutMatrix ORDER BY com_ID");
        QCOMPARE(rowsOf(currentProjectPath, "PRAGMA integrity_check"), QStringList({"ok"}));
        if (killAt > 0) {
            QVERIFY2(out.contains("KILLING") && !out.contains("SAVED"), out.constData());
            QCOMPARE(child.exitStatus(), QProcess::CrashExit);
            QCOMPARE(names.size(), 50);
            QCOMPARE(names.first(), QStringLiteral("old 1"));
            QCOMPARE(names.last(), QStringLiteral("old 50"));
        } else {
            QVERIFY2(out.contains("SAVED"), out.constData());
            QCOMPARE(names.size(), 301);
            QCOMPARE(names.at(1), QStringLiteral("new 1"));
        }
    }

    void deviceDataEditsRaiseTheLocalVersion()
    {
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("storage"));
            db.setDatabaseName(storageDatabasePath);
            QVERIFY(db.open());
            QSqlQuery query(db);
            QVERIFY(query.exec("CREATE TABLE database_ver (id INTEGER PRIMARY KEY, version VCHAR)"));
            QVERIFY(query.exec("INSERT INTO database_ver (id, version) VALUES (1, '7')"));
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("storage"));
        f.window->addDeviceDataChanges(3);
        f.window->save_project();
        QCOMPARE(rowsOf(storageDatabasePath, "SELECT version FROM database_ver"), QStringList({"10"}));
        // Counted once: a second save adds nothing.
        f.window->save_project();
        QCOMPARE(rowsOf(storageDatabasePath, "SELECT version FROM database_ver"), QStringList({"10"}));
    }

    void cameraListsOfIpChannels()
    {
        QTreeWidgetItem *ip = addInput(f.window.get(), 7, 16, QStringLiteral("IP"));
        addInput(f.window.get(), 8, 4, QStringLiteral("HDMI"));
        ip->setData(0, Qt::UserRole, QStringLiteral("ipchannel"));
        auto *camera = new QTreeWidgetItem(ip);
        camera->setData(0, Qt::UserRole, QStringLiteral("camera"));
        camera->setText(0, QStringLiteral("Door"));
        const QStringList values{"Door", "127.0.0.1", "admin", "secret", "255.0.0.0", "127.0.0.1", "", ""};
        for (int column = 1; column <= 8; ++column)
            camera->setData(column, Qt::UserRole, values.at(column - 1));

        f.window->save_project();

        QFile file(f.folder->filePath("camera/channel7.xcel"));
        QVERIFY(file.exists());
        QVERIFY(!QFile::exists(f.folder->filePath("camera/channel8.xcel")));
        QCOMPARE(file.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString xml = QString::fromUtf8(file.readAll());
        QVERIFY2(xml.contains("<!DOCTYPE xcel>") && xml.contains("<xcel version=\"1.0\">"), qPrintable(xml));
        QVERIFY2(xml.contains("<camera name=\"Door\" ip=\"127.0.0.1\" username=\"admin\" password=\"secret\""),
                 qPrintable(xml));

        // A port scan rebuilds the tree and reads the list back.
        auto *record = new CDataInputItem;
        record->m_nPort = 7;
        record->m_nCardType = 16;
        f.run->usable.insertInput(7, record);
        f.run->usable.m_listInputPorts = {7};
        emit f.window->si_reloadTreeSignal();
        const QList<QTreeWidgetItem *> items = f.run->inputs.itemList();
        QCOMPARE(items.size(), 1);
        QCOMPARE(items.first()->childCount(), 1);
        QCOMPARE(items.first()->child(0)->text(0), QStringLiteral("Door"));
        QCOMPARE(items.first()->child(0)->data(4, Qt::UserRole).toString(), QStringLiteral("secret"));
    }

    void exitQuestion()
    {
        showActive();
        ModalAnswer answer;
        answer.arm(false);
        f.child<QPushButton>("exitButton")->click();
        QCOMPARE(answer.seen.size(), 1);
        QCOMPARE(answer.seen.first().title, QStringLiteral("Quit"));
        QCOMPARE(answer.seen.first().text, QStringLiteral("Sure you want to exit the software?"));
        QVERIFY(!f.window->isQuitting());
        QVERIFY(!f.window->isBusy());
        QVERIFY(config("MenuJointScreen/Left").isEmpty());

        // The close button asks the same; cancelling keeps the window.
        answer.arm(false);
        f.window->close();
        QCOMPARE(answer.seen.size(), 2);
        QVERIFY(f.window->isVisible());

        // Exactly Ctrl+S saves.
        QTest::keyClick(f.window.get(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(config("MenuJointScreen/Left").isEmpty());
        QTest::keyClick(f.window.get(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(config("MenuJointScreen/Left"), QStringLiteral("Screen Wall1"));

        QFile::remove(f.folder->configPath());
        answer.arm(true);
        f.child<QPushButton>("btnClose")->click();
        QCOMPARE(answer.seen.size(), 3);
        QVERIFY(f.window->isQuitting());
        QCOMPARE(config("MenuJointScreen/Left"), QStringLiteral("Screen Wall1"));
        // Once quitting, closing the window asks nothing more.
        answer.arm(true, 1, 300);
        f.window->close();
        QTest::qWait(350);
        QCOMPARE(answer.seen.size(), 3);
        QVERIFY(!f.window->isVisible());
    }

    void changeOfUserSavesQuitsAndStartsAgain()
    {
        const QString marker = f.folder->filePath("restarted");
        const QString script = f.folder->filePath("restart.sh");
        QFile program(script);
        QVERIFY(program.open(QIODevice::WriteOnly));
        program.write(QStringLiteral("#!/bin/sh\necho \"$#\" > '%1'\n").arg(marker).toUtf8());
        program.close();
        program.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        f.window->setRestartProgram(script);

        // System V keys come from the key file's inode: another process's
        // segment may hold the same key now and then. A fresh name then.
        QSharedMemory seq;
        QSharedMemory instance;
        for (int attempt = 0; attempt < 10 && !(seq.isAttached() && instance.isAttached()); ++attempt) {
            seq.detach();
            instance.detach();
            const QString key = QUuid::createUuid().toString(QUuid::WithoutBraces);
            seq.setKey(key + QStringLiteral("seq"));
            instance.setKey(key + QStringLiteral("inst"));
            if (seq.create(256))
                instance.create(1);
        }
        QVERIFY2(seq.isAttached(), qPrintable(seq.errorString()));
        QVERIFY2(instance.isAttached(), qPrintable(instance.errorString()));
        f.window->setSharedMemory(&seq, &instance);
        f.run->flags.inputsChanged = true;
        showActive();

        ModalAnswer answer;
        answer.arm(true, 1, 300);
        f.child<QPushButton>("changeUser")->click();

        QVERIFY(!seq.isAttached());
        QVERIFY(!instance.isAttached());
        QVERIFY(f.window->isHidden());
        QVERIFY(f.window->isQuitting());
        QVERIFY(!f.run->flags.any());
        QCOMPARE(config("MenuJointScreen/Left"), QStringLiteral("Screen Wall1"));
        // The shell makes the file before it writes to it: wait for the line.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(marker).size() > 0, 60000);
        QFile started(marker);
        QVERIFY(started.open(QIODevice::ReadOnly));
        QCOMPARE(started.readAll().trimmed(), QByteArray("0")); // no arguments
        QTest::qWait(350);
        QVERIFY(answer.seen.isEmpty()); // no question
    }
};

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsSet("LM_SAVE_CHILD_KILL_AT"))
        return runChildSave(argc, argv, qEnvironmentVariableIntValue("LM_SAVE_CHILD_KILL_AT"));
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestWidgetSave test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_widgetsave.moc"
