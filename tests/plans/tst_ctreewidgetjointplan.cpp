// The splicing plan tree against the fake device and a real project file:
// each operation under its gates and the link, with the exact bytes and the
// rows it leaves; an old project file built by SQL for the number column and
// the rows the save keeps; labels in Chinese and English.

#include "apppaths.h"
#include "../mainwindow/modalcloser.h"
#include "cbasedlgrename.h"
#include "cdatabaseproject.h"
#include "cdlgpoll.h"
#include "citemopenwindow.h"
#include "citemopenwindowtotalmgr.h"
#include "cplanjointmgr.h"
#include "cplanmgr.h"
#include "ctreewidgetjointplan.h"
#include "modalscript.h"
#include "planservices.h"
#include "projectchangeflags.h"
#include "signalservices.h"
#include "singleplanloophelper.h"
#include "wallhooks.h"
#include "wirefixture.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QSqlQuery>
#include <QTimer>
#include <QTranslator>

#include <memory>

namespace {

QByteArray nameFrame(int wall, int number, const QByteArray &name)
{
    return "<#PJPlan/" + QByteArray::number(wall) + '/' + QByteArray::number(number) + '/' + name
           + QByteArray(40 - name.size(), '\0') + '>';
}

// Opens its own project connection for one statement, then commits and closes it, so the tree's
// later reads see the change; a failure reports the statement text.
void exec(const QString &statement, const QVariantList &values = {})
{
    CDataBaseProject project(currentProjectPath);
    QVERIFY2(project.execBound(statement, values), qPrintable(statement));
    project.database.commit();
    project.close();
}

// (name, number, wall name, wall) of every row, in row order.
QList<QStringList> rows()
{
    QList<QStringList> result;
    CDataBaseProject project(currentProjectPath);
    project.execBound(QStringLiteral("SELECT cpjn_PlanJointName, cpjn_PlanJointID, cpjn_SceneName, cpjn_SceneIndex "
                                     "FROM CPlanJointName ORDER BY cpjn_ID"));
    while (project.query->next())
        result.append({project.query->value(0).toString(), project.query->value(1).toString(),
                       project.query->value(2).toString(), project.query->value(3).toString()});
    project.database.commit();
    project.close();
    return result;
}

void addRow(const QString &name, int number, int wall)
{
    exec(QStringLiteral("INSERT INTO CPlanJointName (cpjn_PlanJointName, cpjn_PlanJointID, cpjn_SceneName, "
                        "cpjn_SceneIndex) VALUES (?,?,?,?)"),
         {name, QString::number(number), QStringLiteral("Wall%1").arg(wall), QString::number(wall)});
}

} // namespace

class TestCTreeWidgetJointPlan : public QObject
{
    Q_OBJECT

private:
    WireFixture wire;
    std::unique_ptr<CDlgPoll> poll;
    std::unique_ptr<CTreeWidgetJointPlan> tree;
    std::unique_ptr<CItemOpenWindowTotalMgr> windows;
    ProjectChangeFlags flags;
    // The wallName hook maps wall n to entry n-1, so wall 1 is "Left", as the rows written by the
    // saves show.
    QStringList wallNames{"Left", "Centre", "Right", "Other", "Fifth"};
    // Read by the signal hooks; 3 passes every right check, lower levels pass only the rights
    // listed in rights.
    int level = 3;
    QList<int> rights;

    // Drops the tree before deleting the project file, writes the given (name, number, wall) rows
    // before the tree reads them in showWallPlans(), then marks the link connected and clears the
    // device, so sent() shows only what the test does next.
    void freshTree(const QList<std::tuple<QString, int, int>> &plans, int wall = 1)
    {
        tree.reset();
        QFile::remove(currentProjectPath);
        for (const auto &plan : plans)
            addRow(std::get<0>(plan), std::get<1>(plan), std::get<2>(plan));
        wire.state.setCurrentWall(wall);
        tree.reset(new CTreeWidgetJointPlan());
        tree->showWallPlans(wall);
        wire.host->connected = true;
        wire.device->clearReceived();
    }
    QTreeWidgetItem *item(const QString &label)
    {
        const auto found = tree->findItems(label, Qt::MatchExactly);
        return found.isEmpty() ? nullptr : found.first();
    }
    QByteArray sent()
    {
        return wire.settleQuiet();
    }
    // Queues an answer for the rename dialog that types the name and presses OK.
    static void renameTo(ModalScript &script, const QString &name)
    {
        script.answer(false, [name](QWidget *dialog) {
            auto *rename = qobject_cast<CBaseDlgReName *>(dialog);
            rename->m_pEdtName->setText(name);
            rename->sl_Ok();
        });
    }

private slots:
    void initTestCase()
    {
        Q_INIT_RESOURCE(resources);
        Q_INIT_RESOURCE(translations);
        QVERIFY(wire.prepareFolder());
        QVERIFY(wire.linkUp());
        g_pPlanMgr = new CPlanMgr();
        g_pProjectChangeFlags = &flags;
        windows = std::make_unique<CItemOpenWindowTotalMgr>();
        g_pItemOpenWindowTotalMgr = windows.get();
        // Walls 1 and 3 get one open window each and wall 2 gets none, which is what the
        // "overwrite empty wall" case runs on.
        windows->createWindowMgr(1)->addWindow(new CItemOpenWindow());
        windows->createWindowMgr(3)->addWindow(new CItemOpenWindow());
        poll = std::make_unique<CDlgPoll>(nullptr, 10, 600);
        SignalServices::Hooks signalHooks;
        signalHooks.userLevel = [this] { return level; };
        // Level 3 holds every right; below it only the listed rights count.
        signalHooks.hasRight = [this](int right) { return level == 3 || rights.contains(right); };
        SignalServices::install(signalHooks);
        PlanServices::Hooks planHooks;
        planHooks.dlgPoll = [this] { return poll.get(); };
        planHooks.jointTree = [this] { return tree.get(); };
        PlanServices::install(planHooks);
        WallHooks::Hooks wallHooks;
        wallHooks.wallName = [this](int wall) { return wallNames.value(wall - 1); };
        WallHooks::install(wallHooks);
        // The rename dialog takes the tree's current labels as its list of existing names.
        CDlgJointPlanReName::setLabelSource([this] { return tree->planNames(); });
    }
    void cleanupTestCase()
    {
        // The tree and poll go before the hooks that capture this fixture are removed.
        tree.reset();
        poll.reset();
        CDlgJointPlanReName::setLabelSource(nullptr);
        WallHooks::install({});
        PlanServices::install({});
        SignalServices::install({});
        g_pItemOpenWindowTotalMgr = nullptr;
        g_pProjectChangeFlags = nullptr;
    }
    void init()
    {
        level = 3;
        rights.clear();
        flags.clear();
        wire.host->connected = true;
    }

    void recall_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("wall");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("flagged");
        // The number comes from between the plan word and the full-width colon, the name from
        // after it; wall 3 and number 12 give the frame "<#RecallPJ3,12.>".
        QTest::newRow("chinese") << "预案12：Lobby" << 3 << QByteArray("<#RecallPJ3,12.>") << true;
        QTest::newRow("english") << "Plan12：Lobby" << 3 << QByteArray("<#RecallPJ3,12.>") << true;
        // An empty label sends nothing, yet the open windows are still flagged as changed.
        QTest::newRow("empty label") << "" << 3 << QByteArray() << true;
        // Wall 0, a label without the plan word and a label with no name after the colon are
        // refused before any flag is set.
        QTest::newRow("wall 0") << "预案12：Lobby" << 0 << QByteArray() << false;
        QTest::newRow("no plan word") << "Lobby：x" << 3 << QByteArray() << false;
        QTest::newRow("empty name") << "预案12：" << 3 << QByteArray() << false;
    }
    void recall()
    {
        QFETCH(QString, label);
        QFETCH(int, wall);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, flagged);
        freshTree({});
        tree->recallJointPlan(label, wall);
        QCOMPARE(sent(), bytes);
        QCOMPARE(flags.openWindowsChanged, flagged);
    }

    // Save as new, overwrite, rename and delete on wall 1, each with its
    // bytes and rows; the row is committed before anything is sent.
    void planLifeOnTheWire()
    {
        freshTree({});
        ModalScript script;
        // Types "Lobby" into the save-as dialog and confirms it through its OK slot.
        script.answer(false, [](QWidget *dialog) {
            dialog->findChild<QLineEdit *>("nameEdit")->setText("Lobby");
            QMetaObject::invokeMethod(dialog, "sl_ok");
        });
        tree->saveJointPlanAs();
        // The first plan on an empty wall gets number 1, and the row stores the hook's wall name
        // "Left".
        QCOMPARE(rows(), (QList<QStringList>{{"Lobby", "1", "Left", "1"}}));
        // Saving as new sends the 40-byte name frame first, then the save command.
        QCOMPARE(sent(), nameFrame(1, 1, "Lobby") + "<#SavePJ1,1.>");
        QCOMPARE(tree->planNames(), QStringList{"预案1：Lobby"});

        // Wall 1 holds numbers 1, 2 and 4; wall 2's row with number 3 is not listed.
        freshTree({{"A", 1, 1}, {"B", 2, 1}, {"D", 4, 1}, {"Other", 3, 2}});
        QCOMPARE(tree->planNames(), (QStringList{"预案1：A", "预案2：B", "预案4：D"}));
        tree->setCurrentItem(item("预案2：B"));
        // Answers yes to the overwrite question; an overwrite sends only the save command, with no
        // name frame.
        script.answer(true);
        tree->sl_SaveProject();
        QCOMPARE(sent(), QByteArray("<#SavePJ1,2.>"));

        // Cleared between steps so each comparison sees only one operation's bytes.
        wire.device->clearReceived();
        tree->setCurrentItem(item("预案2：B"));
        renameTo(script, "Hall");
        tree->sl_ReName();
        // A rename keeps the plan's number and sends only the new name frame.
        QCOMPARE(sent(), nameFrame(1, 2, "Hall"));
        QVERIFY(tree->planNames().contains("预案2：Hall"));

        wire.device->clearReceived();
        tree->setCurrentItem(item("预案2：Hall"));
        tree->sl_DelProject();
        // Deleting sends the clear command, then the name-delete frame, and the label leaves the
        // tree.
        QCOMPARE(sent(), QByteArray("<#ClearPJ1,2.><#DelPJPlan/1/2>"));
        QCOMPARE(tree->planNames(), (QStringList{"预案1：A", "预案4：D"}));
        // Plan 3 of wall 2 is another plan.
        QVERIFY(rows().contains(QStringList{"Other", "3", "Wall2", "2"}));
    }

    void numbering_data()
    {
        QTest::addColumn<QList<int>>("used");
        QTest::addColumn<int>("next");
        QTest::newRow("none") << QList<int>{} << 1;
        // The lowest free number from 1 up is chosen, so with 1, 2 and 4 used, 3 comes next.
        QTest::newRow("1 2 4") << QList<int>{1, 2, 4} << 3;
        QTest::newRow("2 3") << QList<int>{2, 3} << 1;
        // The input need not be sorted: 3 and 1 still give 2.
        QTest::newRow("1 3") << QList<int>{3, 1} << 2;
        QTest::newRow("1 2 3") << QList<int>{1, 2, 3} << 4;
    }
    void numbering()
    {
        QFETCH(QList<int>, used);
        QFETCH(int, next);
        QCOMPARE(CTreeWidgetJointPlan::nextPlanNumber(used), next);
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("notice");
        const QString tour = "Matrix or Splicing Plan is under a state of round tour, can't do this!";
        QTest::newRow("overwrite, label not in the entries") << "overwrite missing" << "";
        QTest::newRow("delete, label not in the entries") << "delete missing" << "";
        QTest::newRow("rename, label not in the entries") << "rename missing" << "";
        QTest::newRow("overwrite, empty wall") << "overwrite empty wall"
                                               << "Open window number 0 can't save the patchwork plan, please try again!";
        QTest::newRow("rename during a tour, disconnected") << "rename tour" << tour;
        QTest::newRow("save as new, empty name") << "new empty" << "Name Cannot be null";
        QTest::newRow("save as new, 41 bytes") << "new long" << "The name is too long (at most 40 bytes).";
        QTest::newRow("rename to a>b") << "rename bracket" << "Names cannot contain <, > or control characters.";
        QTest::newRow("save as new, failing insert") << "new failing" << "";
        QTest::newRow("right 4 only: Delete") << "right4 delete" << "";
        QTest::newRow("right 4 only: F2") << "right4 f2" << "";
    }
    void refusals()
    {
        QFETCH(QString, operation);
        QFETCH(QString, notice);
        // A is wall 1's plan 1 and B is wall 2's plan 1; only "overwrite empty wall" runs on wall
        // 2, which has no open windows.
        freshTree({{"A", 1, 1}, {"B", 1, 2}}, operation == "overwrite empty wall" ? 2 : 1);
        // Every refusal must leave the rows exactly as they were and send no bytes.
        const QList<QStringList> before = rows();
        ModalScript script;
        // Notices a dialog shows over itself, inside the script's own step.
        ModalCloser nested;
        if (operation.endsWith("missing")) {
            // A label shown in the tree but not among the tree's entries, so every operation on it
            // is refused without a notice.
            auto *stray = new QTreeWidgetItem(tree.get(), QStringList("预案7：Stray"));
            tree->setCurrentItem(stray);
            if (operation.startsWith("overwrite")) {
                script.answer(true);
                tree->sl_SaveProject();
            } else if (operation.startsWith("delete")) {
                tree->sl_DelProject();
            } else {
                renameTo(script, "New");
                tree->sl_ReName();
            }
        } else if (operation == "overwrite empty wall") {
            tree->setCurrentItem(tree->topLevelItem(0));
            tree->sl_SaveProject();
        } else if (operation == "rename tour") {
            // With the link down and a tour running over plan A, rename is refused with the tour
            // notice; the tour is stopped afterwards and both clears keep tour bytes out of
            // sent().
            wire.host->connected = false;
            tree->setCurrentItem(tree->topLevelItem(0));
            poll->tourRunner()->startOrStop({{"预案1：A", 5, 1, 0}}, true, 0, false);
            wire.device->clearReceived();
            tree->sl_ReName();
            poll->tourRunner()->startOrStop({}, false, 0, true);
            wire.device->clearReceived();
        } else if (operation.startsWith("new")) {
            const QString name = operation == "new empty" ? QString() : operation == "new long"
                                   // 41 UTF-8 bytes in 15 characters: the edit's limit counts characters.
                                   ? QString(13, QChar(0x4E2D)) + QStringLiteral("xx")
                                   : "Z";
            if (operation == "new failing")
                exec("CREATE TRIGGER refuse BEFORE INSERT ON CPlanJointName BEGIN SELECT RAISE(ABORT, 'no'); END");
            script.answer(false, [name](QWidget *dialog) {
                dialog->findChild<QLineEdit *>("nameEdit")->setText(name);
                // Only OK with a name accepts; an empty one is refused by the
                // dialog itself, so accept it here as a caller would see it.
                if (name.isEmpty())
                    static_cast<QDialog *>(dialog)->accept();
                else
                    QMetaObject::invokeMethod(dialog, "sl_ok");
            });
            tree->saveJointPlanAs();
            if (operation == "new failing")
                exec("DROP TRIGGER refuse");
        } else if (operation == "rename bracket") {
            tree->setCurrentItem(tree->topLevelItem(0));
            renameTo(script, "a>b");
            tree->sl_ReName();
        } else {
            // Level 0 with only right 4: neither Delete nor F2 does anything.
            level = 0;
            rights = {4};
            tree->setCurrentItem(tree->topLevelItem(0));
            QTest::keyClick(tree.get(), operation.endsWith("f2") ? Qt::Key_F2 : Qt::Key_Delete);
        }
        QCOMPARE(sent(), QByteArray());
        QCOMPARE(rows(), before);
        QStringList shown;
        // Keeps the texts of message dialogs except the overwrite question answered in the
        // overwrite case, then adds nested notices; the result must be exactly the expected notice
        // or nothing.
        for (const auto &seen : script.seen)
            if (seen.className == "CDlgInputOrMessage" && seen.text != "The current plan already exists, whether to cover!")
                shown.append(seen.text);
        shown += nested.texts;
        QCOMPARE(shown, notice.isEmpty() ? QStringList() : QStringList(notice));
    }

    // Level 0 with right 3: menu entries disabled, keys work; right 4
    // alone: no keys, but a double-click recalls.
    void rightsGateKeysAndRecall()
    {
        // Level 0 with right 3: the Delete key deletes wall 1's plan 2.
        freshTree({{"A", 1, 1}, {"B", 2, 1}});
        level = 0;
        rights = {3};
        tree->setCurrentItem(item("预案2：B"));
        QTest::keyClick(tree.get(), Qt::Key_Delete);
        QCOMPARE(sent(), QByteArray("<#ClearPJ1,2.><#DelPJPlan/1/2>"));

        // With right 4 alone, a double-click on plan 1 recalls it.
        rights = {4};
        wire.device->clearReceived();
        tree->setCurrentItem(item("预案1：A"));
        QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(item("预案1：A")).center());
        QCOMPARE(sent(), QByteArray("<#RecallPJ1,1.>"));
    }

    // The menu opens only through the edit gate, and its entries are usable
    // from level 2 on: a level-0 user holding right 3 sees them disabled.
    void menuFollowsLevelAndRights_data()
    {
        QTest::addColumn<int>("userLevel");
        QTest::addColumn<QList<int>>("userRights");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("level 3") << 3 << QList<int>() << true << true;
        QTest::newRow("level 2 with right 3") << 2 << QList<int>{3} << true << true;
        QTest::newRow("level 0 with right 3") << 0 << QList<int>{3} << true << false;
        QTest::newRow("level 0 with right 4") << 0 << QList<int>{4} << false << false;
    }
    void menuFollowsLevelAndRights()
    {
        QFETCH(int, userLevel);
        QFETCH(QList<int>, userRights);
        QFETCH(bool, opens);
        QFETCH(bool, enabled);
        freshTree({{"A", 1, 1}});
        level = userLevel;
        rights = userRights;
        // The tree must be exposed for item rectangles and the popup menu to work.
        tree->show();
        QVERIFY(QTest::qWaitForWindowExposed(tree.get()));

        QStringList texts;
        QList<bool> states;
        // Runs once control returns to the event loop: it records the open popup's entries and
        // closes it; with no popup it records nothing, which is how "opens false" is seen.
        QTimer::singleShot(0, this, [&] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!menu)
                return;
            for (QAction *action : menu->actions()) {
                texts << action->text();
                states << action->isEnabled();
            }
            menu->close();
        });
        const QPoint at = tree->visualItemRect(item("预案1：A")).center();
        // A mouse context-menu event at the item's centre, sent straight to the viewport.
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, tree->viewport()->mapToGlobal(at));
        QApplication::sendEvent(tree->viewport(), &event);
        QCoreApplication::processEvents();

        if (!opens) {
            QVERIFY(texts.isEmpty());
            return;
        }
        // The four entry texts are compared as the menu shows them, and all share one enabled
        // state.
        QCOMPARE(texts, (QStringList{"Rename(F2)", "lnvoke plan", "Save Plan", "Delete"}));
        QCOMPARE(states, (QList<bool>{enabled, enabled, enabled, enabled}));
        // Opening the menu sends nothing.
        QCOMPARE(sent(), QByteArray());
    }

    void namesOfFortyBytes()
    {
        freshTree({{"A", 1, 1}});
        const QString forty = QString(13, QChar(0x4E2D)) + "x"; // 39 + 1 bytes
        tree->setCurrentItem(item("预案1：A"));
        ModalScript script;
        renameTo(script, forty);
        tree->sl_ReName();
        // 13 characters of 3 bytes plus one of 1 make exactly 40 bytes, so the name is sent with
        // no NUL padding.
        QCOMPARE(sent(), "<#PJPlan/1/1/" + forty.toUtf8() + ">");
    }

    void englishLabels()
    {
        QTranslator english;
        QVERIFY(english.load(":/english"));
        // Installed before the tree is built so its labels use "Plan"; removed at the end so later
        // tests see the Chinese labels again.
        QCoreApplication::installTranslator(&english);
        freshTree({{"Lobby", 12, 1}});
        QCOMPARE(tree->planNames(), QStringList{"Plan12：Lobby"});
        tree->setCurrentItem(item("Plan12：Lobby"));
        tree->sl_CallPlan();
        QCOMPARE(sent(), QByteArray("<#RecallPJ1,12.>"));
        QCoreApplication::removeTranslator(&english);
    }

    // An old file: no number column, rows without a wall. The first save as
    // new adds the column; the project save keeps the rows without a wall
    // and writes the walls' names of now into the others.
    void oldProjectFile()
    {
        tree.reset();
        QFile::remove(currentProjectPath);
        {
            CDataBaseProject project(currentProjectPath);
            // Rebuilds the name table with only an id and a name, holding one row without a number
            // or a wall.
            QVERIFY(project.execBound("DROP TABLE CPlanJointName"));
            QVERIFY(project.execBound("CREATE TABLE CPlanJointName (cpjn_ID INTEGER PRIMARY KEY AUTOINCREMENT, "
                                      "cpjn_PlanJointName VCHAR)"));
            QVERIFY(project.execBound("INSERT INTO CPlanJointName (cpjn_PlanJointName) VALUES ('Ancient')"));
            project.database.commit();
            project.close();
        }
        wire.state.setCurrentWall(1);
        tree.reset(new CTreeWidgetJointPlan());
        tree->showWallPlans(1);
        // The row without a wall is not shown on wall 1.
        QVERIFY(tree->planNames().isEmpty());
        // Adding the number column logs "Add Col"; the test expects that message.
        QTest::ignoreMessage(QtDebugMsg, "Add Col");
        ModalScript script;
        script.answer(false, [](QWidget *dialog) {
            dialog->findChild<QLineEdit *>("nameEdit")->setText("Lobby");
            QMetaObject::invokeMethod(dialog, "sl_ok");
        });
        tree->saveJointPlanAs();
        // The old row's missing columns read back as empty strings, and the new row follows it.
        QCOMPARE(rows(), (QList<QStringList>{{"Ancient", "", "", ""}, {"Lobby", "1", "Left", "1"}}));

        // Renaming wall 1 before the save shows that only rows with a wall get the current names;
        // the name is restored afterwards.
        wallNames[0] = "Lobby wall";
        CDataBaseProject project(currentProjectPath);
        QVERIFY(project.runInTransaction([&] { return tree->savePlanNameTable(project, wallNames); }));
        project.close();
        QCOMPARE(rows(), (QList<QStringList>{{"Ancient", "", "", ""}, {"Lobby", "1", "Lobby wall", "1"}}));
        wallNames[0] = "Left";
    }

    // The project-side plan windows: one plan written and read back.
    void planWindowsRoundTrip()
    {
        freshTree({});
        auto *mgr = new CPlanJointMgr();
        g_pPlanMgr->setJointPlanMgr("Left", mgr);
        auto *plan = new CPlanJoint();
        // Of these layout values, rows 2, columns 3, zoom 500 and screen width 1920 are checked
        // after the reload.
        plan->layout = {1, 2, 3, 500, 7, 1920, 1080, "Left"};
        plan->windowMgr = new CItemOpenWindowMgr();
        auto *window = new CItemOpenWindow();
        window->setWindowId(4);
        window->setInputPort(9);
        window->setLayer(1);
        window->setPos(12.5, 30);
        window->setSize(480, 270);
        plan->windowMgr->addWindow(window);
        // The plan is stored under its Chinese label, both as a plan and as a name.
        mgr->insertPlan("预案5：Hall", plan);
        mgr->addPlanName("预案5：Hall");
        auto *planItem = new QTreeWidgetItem(tree.get(), QStringList("预案5：Hall"));
        {
            CDataBaseProject project(currentProjectPath);
            // The window rows are written from the plan behind this item; the name row is added by
            // hand so the reload has a plan to attach them to.
            QVERIFY(tree->savePlanWindows(*project.query, planItem));
            QVERIFY(project.execBound("INSERT INTO CPlanJointName (cpjn_PlanJointName, cpjn_PlanJointID, "
                                      "cpjn_SceneName, cpjn_SceneIndex) VALUES ('Hall', '5', 'Left', '1')"));
            project.database.commit();
            project.close();
        }
        {
            CDataBaseProject project(currentProjectPath);
            project.execBound("SELECT cpjow_wID, cpjow_fTop, cpjow_fLeft, cpjow_Zoom FROM CPlanJointOpenWindow "
                              "ORDER BY cpjow_ID");
            QVERIFY(project.query->next());
            QCOMPARE(project.query->value(0).toInt(), 0);
            QCOMPARE(project.query->value(1).toInt(), 2);
            QCOMPARE(project.query->value(3).toInt(), 500);
            project.database.commit();
            project.close();
        }
        // Manager and wall names are cleared so the reload has to rebuild them from the file.
        g_pPlanMgr->deleteJointPlanMgr("Left");
        g_pPlanMgr->wallNames.clear();
        CDataBaseProject project(currentProjectPath);
        // The load reports one plan read.
        QCOMPARE(tree->loadPlansWithWindows(*project.query), 1);
        project.close();
        CPlanJointMgr *loaded = g_pPlanMgr->jointPlanMgr("Left");
        QVERIFY(loaded);
        // The reloaded plan is found by its English label, though it was stored under the Chinese
        // one.
        CPlanJoint *back = loaded->findPlanAliased("Plan5：Hall");
        QVERIFY(back);
        QCOMPARE(back->layout.rows, 2);
        QCOMPARE(back->layout.columns, 3);
        QCOMPARE(back->layout.screenWidth, 1920.0);
        QCOMPARE(back->layout.zoom, 500);
        QVERIFY(back->windowMgr);
        QCOMPARE(back->windowMgr->windows().size(), 1);
        const CItemOpenWindow *read = back->windowMgr->windows().first();
        QCOMPARE(read->windowId(), 4);
        QCOMPARE(read->inputPort(), 9);
        QCOMPARE(read->pos(), QPointF(12.5, 30));
        QCOMPARE(read->width(), 480.0);
        // Frees the reloaded managers so no plan outlives the test.
        g_pPlanMgr->deleteAllJointPlanMgrs();
    }
};

QTEST_MAIN(TestCTreeWidgetJointPlan)
#include "tst_ctreewidgetjointplan.moc"
