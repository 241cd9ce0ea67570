// Output groups: the group tree against a real project file (load, save,
// rename, colours, deletions, the click on a group), its menu and keys by
// user level, the new-group, linkage and rename dialogs' names and
// refusals, and the global group dialog's stored flag.

#include <QtTest>

#include "apppaths.h"
#include "cdatabaseproject.h"
#include "cdatamatrixoutput.h"
#include "cdatamatrixoutputmgr.h"
#include "cdlgglobalgroupsetting.h"
#include "cdlggrouprename.h"
#include "cdlgsavegroup.h"
#include "citemmatrix.h"
#include "cmainview.h"
#include "csaveoutputgroup.h"
#include "cscenematrix.h"
#include "ctreewidgetgroup.h"
#include "mainwindowaccess.h"
#include "matrixhooks.h"
#include "modalscript.h"
#include "projectchangeflags.h"
#include "runtimestate.h"
#include "testappfolder.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTextCharFormat>

#include <memory>

namespace {

using Rows = QList<QStringList>;

// Runs one statement on a fresh connection to the current project and returns every row, with each
// column as text. A failed statement yields no rows, the same as an empty result, and the
// connection is closed before returning.
Rows rowsOf(const QString &statement)
{
    Rows rows;
    CDataBaseProject project(currentProjectPath);
    if (project.execBound(statement)) {
        while (project.query->next()) {
            QStringList row;
            for (int i = 0; i < project.query->record().count(); ++i)
                row.append(project.query->value(i).toString());
            rows.append(row);
        }
    }
    project.close();
    return rows;
}

// Clears and rewrites the group tables inside one transaction. The && skips the save when clearing
// fails, and a false result from either step is what failedSaveKeepsThePreviousGroups relies on to
// keep the old rows.
bool saveGroups(CTreeWidgetGroup &tree)
{
    CDataBaseProject project(currentProjectPath);
    const bool saved =
        project.runInTransaction([&] { return tree.clearGroupTables(project) && tree.saveGroupsToDb(project); });
    project.close();
    return saved;
}

// Installs a hook set whose only member is the user level, replacing any hooks installed earlier.
void useLevel(int level)
{
    MatrixHooks::Hooks hooks;
    hooks.userLevel = [level] { return level; };
    MatrixHooks::install(hooks);
}

// findItems without MatchRecursive searches top-level items only, which is where the groups made
// by createGroup sit here. Returns the first exact match, or null.
QTreeWidgetItem *itemNamed(CTreeWidgetGroup &tree, const QString &name)
{
    const QList<QTreeWidgetItem *> found = tree.findItems(name, Qt::MatchExactly);
    return found.isEmpty() ? nullptr : found.first();
}

} // namespace

class TestOutputGroups : public QObject
{
    Q_OBJECT

    RuntimeState m_state;
    ProjectChangeFlags m_flags;
    CDataMatrixOutputMgr m_outputs;
    std::unique_ptr<CSaveOutputGroup> m_groups;
    std::unique_ptr<TestAppFolder> m_folder;

private slots:
    void init()
    {
        // Each test gets a new group store and app folder, with the globals pointing at them
        // before any tree is built. Level 3 allows every group action unless a test lowers it.
        g_pRuntimeState = &m_state;
        g_pProjectChangeFlags = &m_flags;
        g_pDataMatrixOutputMgr = &m_outputs;
        m_groups = std::make_unique<CSaveOutputGroup>();
        g_pSaveOutputGroup = m_groups.get();
        m_flags.clear();
        m_state.globalGroupUse = false;
        m_folder = std::make_unique<TestAppFolder>();
        m_folder->applyToProcess();
        useLevel(3);
    }
    void cleanup()
    {
        // The group global is cleared before its store is destroyed. The rename hook and the main
        // window are reset so no test sees another's.
        MatrixHooks::install({});
        MainWindowAccess::setWindow(nullptr);
        CTreeWidgetGroup::setRenameDialog(nullptr);
        m_outputs.setItemList({});
        g_pSaveOutputGroup = nullptr;
        m_groups.reset();
        m_folder.reset();
    }

    void savedGroupsComeBackInOrder()
    {
        {
            // This tree is destroyed at the end of the block, and the store's item list is then
            // expected empty. So the tree built afterwards can only get its three groups from the
            // database.
            CTreeWidgetGroup tree;
            tree.createGroup(QStringLiteral("A"), {3, 4}, QColor(1, 2, 3), QColor(4, 5, 6));
            tree.createGroup(QStringLiteral("B"), {9}, QColor(7, 8, 9), QColor(10, 11, 12));
            // The name mixes an apostrophe, a %1 placeholder and non-ASCII text, and each must
            // come back unchanged.
            tree.createGroup(QStringLiteral("O'Brien %1 分区"), {12}, Qt::red, Qt::blue);
            QVERIFY(saveGroups(tree));
        }
        // Colours are stored as lowercase #rrggbb, e.g. QColor(10, 11, 12) as "#0a0b0c". Each
        // member port gets its own row with input port 0, in the order the ports were given.
        QCOMPARE(rowsOf(QStringLiteral("SELECT cgi_Name, cgi_CurColor, cgi_PreColor FROM CGroupItem ORDER BY cgi_ID")),
                 Rows({{"A", "#010203", "#040506"},
                       {"B", "#070809", "#0a0b0c"},
                       {QStringLiteral("O'Brien %1 分区"), "#ff0000", "#0000ff"}}));
        QCOMPARE(rowsOf(QStringLiteral(
                     "SELECT cgid_Name, cgid_InPort, cgid_OutPort FROM CGroupItemData ORDER BY cgid_ID")),
                 Rows({{"A", "0", "3"}, {"A", "0", "4"}, {"B", "0", "9"}, {QStringLiteral("O'Brien %1 分区"), "0", "12"}}));
        QVERIFY(m_groups->m_listItems.isEmpty());

        // A newly built tree is expected to load the saved groups itself: three rows in id order,
        // also registered in the store.
        CTreeWidgetGroup loaded;
        QCOMPARE(loaded.topLevelItemCount(), 3);
        QCOMPARE(m_groups->m_listItems.size(), 3);
        const QList<CSaveOutputGroupItemData *> groups = m_groups->groups();
        QCOMPARE(groups.at(0)->m_strName, QStringLiteral("A"));
        QCOMPARE(groups.at(0)->m_listPorts, QList<quint32>({3, 4}));
        QCOMPARE(groups.at(0)->m_colorPre, QColor(4, 5, 6));
        QCOMPARE(groups.at(2)->m_strName, QStringLiteral("O'Brien %1 分区"));
        QCOMPARE(groups.at(2)->m_listPorts, QList<quint32>({12}));
        QCOMPARE(loaded.topLevelItem(2)->text(0), QStringLiteral("O'Brien %1 分区"));
    }

    // The trigger refuses only B's member row, so the save fails after the clear has already run.
    // The rows left afterwards show the whole transaction rolled back to A alone in both tables.
    void failedSaveKeepsThePreviousGroups()
    {
        CTreeWidgetGroup tree;
        tree.createGroup(QStringLiteral("A"), {3}, Qt::red, Qt::blue);
        QVERIFY(saveGroups(tree));
        {
            CDataBaseProject project(currentProjectPath);
            QVERIFY(project.execBound(QStringLiteral(
                "CREATE TRIGGER refuse BEFORE INSERT ON CGroupItemData WHEN NEW.cgid_Name = 'B' "
                "BEGIN SELECT RAISE(ABORT, 'refused'); END")));
            project.close();
        }
        tree.createGroup(QStringLiteral("B"), {9}, Qt::green, Qt::blue);
        QVERIFY(!saveGroups(tree));
        QCOMPARE(rowsOf(QStringLiteral("SELECT cgi_Name FROM CGroupItem")), Rows({{"A"}}));
        QCOMPARE(rowsOf(QStringLiteral("SELECT cgid_Name, cgid_OutPort FROM CGroupItemData")), Rows({{"A", "3"}}));
    }

    void missingTablesAreCreatedAndTheTreeStaysEmpty()
    {
        {
            CDataBaseProject project(currentProjectPath);
            // With both tables gone, building a tree recreates them and shows no groups. Ordering
            // by name puts CGroupItemData second, and its declared port type is checked as
            // written.
            QVERIFY(project.execBound(QStringLiteral("DROP TABLE CGroupItem")));
            QVERIFY(project.execBound(QStringLiteral("DROP TABLE CGroupItemData")));
            project.close();
        }
        CTreeWidgetGroup tree;
        QCOMPARE(tree.topLevelItemCount(), 0);
        const Rows tables = rowsOf(QStringLiteral(
            "SELECT sql FROM sqlite_master WHERE name IN ('CGroupItem', 'CGroupItemData') ORDER BY name"));
        QCOMPARE(tables.size(), 2);
        QVERIFY(tables.at(1).first().contains(QStringLiteral("cgid_OutPort INTERGER")));
    }

    // The name changes in CGroupItem at once; the members' rows follow at
    // the next save of the groups.
    void renameByKey()
    {
        CTreeWidgetGroup tree;
        tree.createGroup(QStringLiteral("A"), {3, 4}, Qt::red, Qt::blue);
        tree.createGroup(QStringLiteral("O'Neil"), {7}, Qt::red, Qt::blue);
        QVERIFY(saveGroups(tree));
        QString offered;
        CTreeWidgetGroup::setRenameDialog([&offered](const QString &old) {
            offered = old;
            return QStringLiteral("C");
        });
        // F2 passes the current item's name to the rename hook and takes the name it returns.
        // Along with the CGroupItem row, the store's record and the groups-changed flag change at
        // once.
        tree.setCurrentItem(itemNamed(tree, QStringLiteral("A")));
        QTest::keyClick(&tree, Qt::Key_F2);
        QCOMPARE(offered, QStringLiteral("A"));
        QCOMPARE(rowsOf(QStringLiteral("SELECT cgi_Name FROM CGroupItem ORDER BY cgi_ID")), Rows({{"C"}, {"O'Neil"}}));
        QCOMPARE(rowsOf(QStringLiteral("SELECT DISTINCT cgid_Name FROM CGroupItemData ORDER BY cgid_ID")),
                 Rows({{"A"}, {"O'Neil"}}));
        QCOMPARE(m_groups->groups().first()->m_strName, QStringLiteral("C"));
        QVERIFY(m_flags.groupsChanged);

        // A name with an apostrophe renames its own row only.
        CTreeWidgetGroup::setRenameDialog([](const QString &) { return QStringLiteral("x' OR '1'='1"); });
        tree.setCurrentItem(itemNamed(tree, QStringLiteral("O'Neil")));
        QTest::keyClick(&tree, Qt::Key_F2);
        QCOMPARE(rowsOf(QStringLiteral("SELECT cgi_Name FROM CGroupItem ORDER BY cgi_ID")),
                 Rows({{"C"}, {"x' OR '1'='1"}}));

        // After saving, each group's member rows carry the new names, and the quoted one is stored
        // exactly as typed.
        QVERIFY(saveGroups(tree));
        QCOMPARE(rowsOf(QStringLiteral("SELECT DISTINCT cgid_Name FROM CGroupItemData ORDER BY cgid_ID")),
                 Rows({{"C"}, {"x' OR '1'='1"}}));
    }

    void newColoursReachTheRowAndTheRecord()
    {
        CTreeWidgetGroup tree;
        tree.createGroup(QStringLiteral("A"), {3}, Qt::red, Qt::blue);
        tree.createGroup(QStringLiteral("B"), {4}, Qt::red, Qt::blue);
        QVERIFY(saveGroups(tree));
        // Only the named group's row and store record take the new colours; B keeps red and blue.
        // A later save writes A's new colours back unchanged.
        QVERIFY(tree.updateGroupColors({QStringLiteral("A")}, QColor(10, 20, 30), QColor(40, 50, 60)));
        QCOMPARE(rowsOf(QStringLiteral("SELECT cgi_Name, cgi_CurColor, cgi_PreColor FROM CGroupItem ORDER BY cgi_ID")),
                 Rows({{"A", "#0a141e", "#28323c"}, {"B", "#ff0000", "#0000ff"}}));
        QCOMPARE(m_groups->groups().at(0)->m_colorCur, QColor(10, 20, 30));
        QCOMPARE(m_groups->groups().at(1)->m_colorCur, QColor(Qt::red));
        QVERIFY(saveGroups(tree));
        QCOMPARE(rowsOf(QStringLiteral("SELECT cgi_CurColor FROM CGroupItem WHERE cgi_Name = 'A'")),
                 Rows({{"#0a141e"}}));
    }

    void menuAndKeysFollowTheLevel_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("allowed");
        // A plain user (level 0) gets every menu entry disabled and no F2 or Delete. Levels 2 and
        // 3 get all of them.
        QTest::newRow("plain user") << 0 << false;
        QTest::newRow("user") << 2 << true;
        QTest::newRow("administrator") << 3 << true;
    }
    void menuAndKeysFollowTheLevel()
    {
        QFETCH(int, level);
        QFETCH(bool, allowed);
        useLevel(level);
        CTreeWidgetGroup tree;
        // Set before the menu is built, so the fourth, checkable entry shows as checked.
        m_state.globalGroupUse = true;
        tree.createGroup(QStringLiteral("A"), {3}, Qt::red, Qt::blue);
        std::unique_ptr<QMenu> menu(tree.buildContextMenu());
        const QList<QAction *> actions = menu->actions();
        // The menu has exactly four entries, in a fixed order that later tests index into:
        // delete-all is the third, the global entry the fourth.
        QCOMPARE(actions.size(), 4);
        QCOMPARE(actions.at(0)->text(), QStringLiteral("Delete Group"));
        QCOMPARE(actions.at(3)->text(), QStringLiteral("The global partition management"));
        QVERIFY(actions.at(3)->isChecked());
        for (QAction *action : actions)
            QCOMPARE(action->isEnabled(), allowed);

        bool renameAsked = false;
        // The hook returns an empty name, so the test only learns whether F2 asked at all. Delete
        // then removes the group from both the tree and the store, but only where the level allows
        // it.
        CTreeWidgetGroup::setRenameDialog([&renameAsked](const QString &) {
            renameAsked = true;
            return QString();
        });
        tree.setCurrentItem(tree.topLevelItem(0));
        QTest::keyClick(&tree, Qt::Key_F2);
        QCOMPARE(renameAsked, allowed);
        QTest::keyClick(&tree, Qt::Key_Delete);
        QCOMPARE(tree.topLevelItemCount(), allowed ? 0 : 1);
        QCOMPARE(m_groups->m_listItems.size(), allowed ? 0 : 1);
    }

    void globalEntryStoresTheFlag()
    {
        CTreeWidgetGroup tree;
        tree.createGroup(QStringLiteral("A"), {3}, Qt::red, Qt::blue);
        std::unique_ptr<QMenu> menu(tree.buildContextMenu());
        // Triggering the unchecked global entry turns the runtime flag on and writes it under the
        // config key as the code spells it.
        menu->actions().at(3)->trigger();
        QVERIFY(m_state.globalGroupUse);
        QCOMPARE(m_folder->config(QStringLiteral("MatrixPlanGroup/IsGloabalUse")).toBool(), true);
    }

    // A window with the matrix view (where the group click finds the scene)
    // and cells for ports 1 to 45.
    void clickOnAGroup_data()
    {
        QTest::addColumn<QList<quint32>>("ports");
        QTest::addColumn<bool>("confirm");
        QTest::addColumn<QString>("question");
        QTest::addColumn<bool>("kept");
        // Ports 1 to 43 exist among the 45 cells, and 50 and 51 do not. The expected text joins
        // the group's ports with commas and a line break after every 20th, ending
        // "41,42,43,50,51", and then names only the missing ones.
        QList<quint32> present;
        for (quint32 port = 1; port <= 43; ++port)
            present.append(port);
        const QList<quint32> withMissing = present + QList<quint32>{50, 51};
        QString all;
        for (quint32 port = 1; port <= 43; ++port)
            all += QString::number(port) + (port == 43 ? QString() : port % 20 == 0 ? "\n" : ",");
        const QString question = QStringLiteral("All the output port of the partition:\n") + all
                                 + QStringLiteral(",50,51There does not exist the output port of:\n50,51"
                                                  "Whether to remove the partition?");
        // With no missing ports there is no question and the group stays. With missing ones, No
        // keeps the group and Yes removes it.
        QTest::newRow("all present") << present << false << QString() << true;
        QTest::newRow("2 missing, No") << withMissing << false << question << true;
        QTest::newRow("2 missing, Yes") << withMissing << true << question << false;
    }
    void clickOnAGroup()
    {
        QFETCH(QList<quint32>, ports);
        QFETCH(bool, confirm);
        QFETCH(QString, question);
        QFETCH(bool, kept);
        QWidget window;
        auto *view = new CMainView(&window);
        view->setObjectName(QStringLiteral("mainView"));
        MainWindowAccess::setWindow(&window);
        CSceneMatrix *scene = view->matrixScene();
        scene->setRowCount(5);
        scene->setColumnCount(9);
        scene->buildDefaultItems();
        // Port 44 is selected first, so the check below shows that the click replaced the
        // selection rather than adding to it.
        m_outputs.itemOfPort(44)->setSelected(true);

        CTreeWidgetGroup tree;
        tree.resize(200, 200);
        tree.show();
        // The tree must be shown and exposed so that the mouse click at the centre of the item's
        // rectangle lands on that item.
        QVERIFY(QTest::qWaitForWindowExposed(&tree));
        QTreeWidgetItem *item = tree.createGroup(QStringLiteral("G"), ports, QColor(1, 2, 3), QColor(4, 5, 6));
        tree.setCurrentItem(item);
        ModalScript modal;
        modal.answer(confirm);
        QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, tree.visualItemRect(item).center());
        if (question.isEmpty()) {
            QVERIFY(modal.seen.isEmpty());
        } else {
            // The question may appear after the click returns, so the count is polled for up to 30
            // seconds.
            QTRY_COMPARE_WITH_TIMEOUT(modal.seen.size(), 1, 30000);
            QCOMPARE(modal.seen.first().title, QStringLiteral("Information"));
            QCOMPARE(modal.seen.first().text, question);
        }
        QCOMPARE(tree.topLevelItemCount(), kept ? 1 : 0);
        // Either way, ports 1 to 43 end up selected. Port 43 shows the group's current colour only
        // while the group exists; otherwise it shows the same colour as port 44, which is in no
        // group.
        QList<int> selected = scene->selectedOutputPorts();
        std::sort(selected.begin(), selected.end());
        QList<int> expected;
        for (quint32 port = 1; port <= 43; ++port)
            expected.append(int(port));
        QCOMPARE(selected, expected);
        const QColor current = kept ? QColor(1, 2, 3) : QColor(199, 221, 235);
        QCOMPARE(m_outputs.dataOfPort(43)->m_colorCur, current);
        QCOMPARE(m_outputs.dataOfPort(44)->m_colorCur, QColor(199, 221, 235));
        scene->clearOutputItems();
    }

    void deleteListRestoresTheOutputs_data()
    {
        QTest::addColumn<bool>("confirm");
        QTest::newRow("Yes") << true;
        QTest::newRow("Cancel") << false;
    }
    void deleteListRestoresTheOutputs()
    {
        QFETCH(bool, confirm);
        CSceneMatrix scene;
        scene.setRowCount(1);
        scene.setColumnCount(3);
        scene.buildDefaultItems();
        // Port 2 gets non-default colours and a 20-point bold format, so a confirmed delete-all
        // can be seen restoring them.
        CDataMatrixOutput *output = m_outputs.dataOfPort(2);
        output->m_colorCur = QColor(1, 2, 3);
        output->m_colorPre = QColor(4, 5, 6);
        QTextCharFormat bold;
        bold.setFont(QFont(QStringLiteral("Serif"), 20, QFont::Bold));
        *output->m_pTextFormat = bold;
        CTreeWidgetGroup tree;
        tree.createGroup(QStringLiteral("A"), {2}, QColor(1, 2, 3), QColor(4, 5, 6));
        tree.createGroup(QStringLiteral("B"), {3}, QColor(1, 2, 3), QColor(4, 5, 6));
        tree.setCurrentItem(tree.topLevelItem(0));
        // Cleared after the groups are made, so the flags show only the delete-all's effect.
        m_flags.clear();
        ModalScript modal;
        modal.answer(confirm);
        std::unique_ptr<QMenu> menu(tree.buildContextMenu());
        // The third entry is delete-all. Confirming removes every group from the tree and both
        // store containers, and returns port 2 to the colours expected for ungrouped outputs and a
        // 12-point plain format, raising both flags. Cancel leaves all of it untouched.
        menu->actions().at(2)->trigger();
        QCOMPARE(modal.seen.size(), 1);
        QCOMPARE(modal.seen.first().title, QStringLiteral("Delete all group"));
        QCOMPARE(modal.seen.first().text, QStringLiteral("Are you sure to delete all group?"));
        QCOMPARE(tree.topLevelItemCount(), confirm ? 0 : 2);
        QCOMPARE(m_groups->m_listItems.size(), confirm ? 0 : 2);
        QCOMPARE(m_groups->m_mapItemData.size(), confirm ? 0 : 2);
        QCOMPARE(output->m_colorCur, confirm ? QColor(199, 221, 235) : QColor(1, 2, 3));
        QCOMPARE(output->m_colorPre, confirm ? QColor(235, 245, 251) : QColor(4, 5, 6));
        QCOMPARE(output->m_pTextFormat->font().pointSize(), confirm ? 12 : 20);
        QCOMPARE(output->m_pTextFormat->font().bold(), !confirm);
        QCOMPARE(m_flags.outputsChanged, confirm);
        QCOMPARE(m_flags.groupsChanged, confirm);
        scene.clearOutputItems();
    }

    void deleteListWithoutACurrentItemAsksNothing()
    {
        // No current item is set, so delete-all asks nothing and removes nothing.
        CTreeWidgetGroup tree;
        tree.createGroup(QStringLiteral("A"), {2}, Qt::red, Qt::blue);
        ModalScript modal;
        std::unique_ptr<QMenu> menu(tree.buildContextMenu());
        menu->actions().at(2)->trigger();
        QVERIFY(modal.seen.isEmpty());
        QCOMPARE(tree.topLevelItemCount(), 1);
    }

    void nameDialogs_data()
    {
        // The new-group dialog's proposal goes one past the highest number in use and ignores
        // other names: Group(1), Other and Group(3) give Group(4). The linkage dialog proposes
        // nothing when there are no groups and a lowercase name otherwise. The two dialogs'
        // refusal texts differ in punctuation, and each is checked exactly.
        QTest::addColumn<bool>("linkage");
        QTest::addColumn<QStringList>("existing");
        QTest::addColumn<QString>("proposal");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("new, no groups") << false << QStringList() << "group(1)" << "group(1)" << QString();
        QTest::newRow("linkage, no groups") << true << QStringList() << "" << "X" << QString();
        QTest::newRow("new, numbered") << false << QStringList{"Group(1)", "Other", "Group(3)"} << "Group(4)"
                                       << "Group(4)" << QString();
        QTest::newRow("linkage, numbered") << true << QStringList{"Group(1)", "Group(3)"} << "group(4)" << "y"
                                           << QString();
        QTest::newRow("new, empty") << false << QStringList() << "group(1)" << ""
                                    << QStringLiteral("Group name cannot be empty！");
        QTest::newRow("linkage, empty") << true << QStringList() << "" << ""
                                        << QStringLiteral("Group name cannot be empty!");
        QTest::newRow("new, taken") << false << QStringList{"Group(1)"} << "Group(2)" << "Group(1)"
                                    << QStringLiteral("The name is a duplication name, please rename!");
        QTest::newRow("linkage, taken") << true << QStringList{"Group(1)"} << "group(2)" << "Group(1)"
                                        << QStringLiteral("The name is a duplication name ,please rename!");
    }
    void nameDialogs()
    {
        QFETCH(bool, linkage);
        QFETCH(QStringList, existing);
        QFETCH(QString, proposal);
        QFETCH(QString, typed);
        QFETCH(QString, refusal);
        CTreeWidgetGroup tree;
        for (const QString &name : existing)
            tree.createGroup(name, {1}, Qt::red, Qt::blue);
        std::unique_ptr<CDlgGroupNameBase> dialog;
        if (linkage)
            dialog = std::make_unique<CDlgSaveMergeGroup>();
        else
            dialog = std::make_unique<CDlgSaveGroup>();
        QCOMPARE(dialog->m_pEdtName->text(), proposal);
        dialog->m_pEdtName->setText(typed);
        ModalScript modal;
        // sl_ok is called directly. An accepted name is kept in groupName with no message; a
        // refused one shows exactly one message and leaves the dialog rejected.
        dialog->sl_ok();
        if (refusal.isEmpty()) {
            QVERIFY(modal.seen.isEmpty());
            QCOMPARE(dialog->result(), int(QDialog::Accepted));
            QCOMPARE(dialog->groupName, typed);
        } else {
            QCOMPARE(modal.seen.size(), 1);
            QCOMPARE(modal.seen.first().text, refusal);
            QCOMPARE(dialog->result(), int(QDialog::Rejected));
        }
    }

    void renameDialogRefusals_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("refusal");
        // Retyping the old name is refused just like another group's name, and only a name no
        // group has is accepted. The empty-name text begins with a space.
        QTest::newRow("empty") << "" << " group name cannot be empty!";
        QTest::newRow("unchanged") << "A" << "Group name is a duplication name, please rename again.";
        QTest::newRow("other group's") << "B" << "Group name is a duplication name, please rename again.";
        QTest::newRow("new") << "C" << QString();
    }
    void renameDialogRefusals()
    {
        QFETCH(QString, typed);
        QFETCH(QString, refusal);
        CTreeWidgetGroup tree;
        tree.createGroup(QStringLiteral("A"), {1}, Qt::red, Qt::blue);
        tree.createGroup(QStringLiteral("B"), {2}, Qt::red, Qt::blue);
        CDlgGroupReName dialog;
        dialog.setOldName(QStringLiteral("A"));
        dialog.m_pEdtName->setText(typed);
        ModalScript modal;
        // sl_Ok fills m_strNewName only when it accepts; after a refusal it stays empty.
        dialog.sl_Ok();
        if (refusal.isEmpty()) {
            QVERIFY(modal.seen.isEmpty());
            QCOMPARE(dialog.m_strNewName, typed);
        } else {
            QCOMPARE(modal.seen.size(), 1);
            QCOMPARE(modal.seen.first().text, refusal);
            QVERIFY(dialog.m_strNewName.isEmpty());
        }
    }

    void globalDialogStoresEachToggle()
    {
        CDlgGlobalGroupSetting dialog;
        // setGlobalChecked writes nothing to the config. Each later toggle of the checkbox stores
        // the new value and updates the runtime flag to match.
        dialog.setGlobalChecked(true);
        QVERIFY(!m_folder->config(QStringLiteral("MatrixPlanGroup/IsGloabalUse")).isValid());
        dialog.applyUserLevel(2);
        QVERIFY(dialog.m_pChkGlobal->isEnabled());
        dialog.m_pChkGlobal->setChecked(false);
        QCOMPARE(m_folder->config(QStringLiteral("MatrixPlanGroup/IsGloabalUse")).toBool(), false);
        QVERIFY(!m_state.globalGroupUse);
        dialog.m_pChkGlobal->setChecked(true);
        QCOMPARE(m_folder->config(QStringLiteral("MatrixPlanGroup/IsGloabalUse")).toBool(), true);
        QVERIFY(m_state.globalGroupUse);
    }

    void globalDialogForAPlainUser()
    {
        CDlgGlobalGroupSetting dialog;
        // Level 0 disables the checkbox and sets both labels. Applying level 3 afterwards is still
        // expected to leave the checkbox disabled.
        dialog.applyUserLevel(0);
        QVERIFY(!dialog.m_pChkGlobal->isEnabled());
        QCOMPARE(dialog.m_pChkGlobal->text(), QStringLiteral("Open global group   "));
        QCOMPARE(dialog.m_pLblTitle->text().trimmed(),
                 QStringLiteral("Global group setting mode(the normal user cannot set)"));
        dialog.applyUserLevel(3);
        QVERIFY(!dialog.m_pChkGlobal->isEnabled());
    }
};

QTEST_MAIN(TestOutputGroups)
#include "tst_outputgroups.moc"
