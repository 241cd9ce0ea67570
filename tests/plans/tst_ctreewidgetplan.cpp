// The matrix plan tree against the fake device and a real project file:
// labels and numbering, what each operation writes on the wire and leaves in
// the five plan tables, its gates, the drag order, the project save, and the
// registry's ownership rules. Runs in Chinese and, where labels show, in
// English.

#include "apppaths.h"
#include "../mainwindow/modalcloser.h"
#include "cbasedlgrename.h"
#include "cdatabaseproject.h"
#include "cdatamatrixoutput.h"
#include "cdatamatrixoutputmgr.h"
#include "citemmatrix.h"
#include "csaveoutputgroup.h"
#include "cdlgopenpjtprogress.h"
#include "cdlgpoll.h"
#include "cplanmgr.h"
#include "ctreewidgetplan.h"
#include "modalscript.h"
#include "planlabel.h"
#include "planservices.h"
#include "projectschema.h"
#include "singleplanloophelper.h"
#include "settings.h"
#include "signalservices.h"
#include "wirefixture.h"

#include <QLineEdit>
#include <QMimeData>
#include <QScrollBar>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTranslator>
#include <QTimer>
#include <QTreeWidgetItem>

#include <memory>

namespace {

const QByteArray kZero(1, '\0');

// Builds the naming frame the device is expected to receive. The name is padded with NUL bytes to
// 40 bytes, so callers pass names of at most 40 bytes. For plan 3 "Morning" the frame is 9 bytes
// of "<#JZPlan/", 1 for "3", 1 for "/", 40 for the padded name and 1 for ">", which makes 52.
QByteArray nameFrame(int number, const QByteArray &name)
{
    return "<#JZPlan/" + QByteArray::number(number) + '/' + name + QByteArray(40 - name.size(), '\0') + '>';
}

// Rows of a table that carry the plan name, by table.
int rowsOf(const char *table, const char *column, const QString &name)
{
    // Each helper opens its own connection to the project file and closes it before returning.
    // Reads therefore see what the tree has committed, and no connection stays open between test
    // steps.
    CDataBaseProject project(currentProjectPath);
    // Only the value is bound. The table and column cannot be bound, so they are spliced into the
    // text.
    project.execBound(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ?").arg(table, column), {name});
    project.query->next();
    const int count = project.query->value(0).toInt();
    project.database.commit();
    project.close();
    return count;
}

// Gives every (ID, name) pair of the name table ordered by ID, so a test can compare the whole
// table at once, gaps and order included.
QList<QPair<int, QString>> nameRows()
{
    QList<QPair<int, QString>> rows;
    CDataBaseProject project(currentProjectPath);
    project.execBound(QStringLiteral("SELECT cpomn_ID, cpomn_PlanName FROM CPlanOutMatrixName ORDER BY cpomn_ID"));
    while (project.query->next())
        rows.append({project.query->value(0).toInt(), project.query->value(1).toString()});
    project.database.commit();
    project.close();
    return rows;
}

// Runs one statement with its bound values. If the statement fails, QVERIFY2 records the failure
// and returns from this helper only, and the calling test keeps running.
void exec(const QString &statement, const QVariantList &values = {})
{
    CDataBaseProject project(currentProjectPath);
    QVERIFY2(project.execBound(statement, values), qPrintable(statement));
    project.database.commit();
    project.close();
}

// Every table a plan has rows in, with one row each.
void seedPlan(int number, const QString &name)
{
    // The ID is bound as text, the same form the older-file test inserts ('1', '2').
    exec(QStringLiteral("INSERT INTO CPlanOutMatrixName (cpomn_ID, cpomn_PlanName) VALUES (?,?)"),
         {QString::number(number), name});
    exec(QStringLiteral("INSERT INTO CPlanOutMatrix (cpom_PlanName, cpom_PortOut, cpom_PortIn, cpom_CardType) "
                        "VALUES (?, 1, 2, 4)"),
         {name});
    // Group item and group data share the group name 'G', so a loaded plan sees one group holding
    // port 1.
    exec(QStringLiteral("INSERT INTO CMatrixPlanGroupItem (cmpgi_PlanName, cmpgi_Name) VALUES (?, 'G')"), {name});
    exec(QStringLiteral("INSERT INTO CMatrixPlanGroupItemData (cmpgid_PlanName, cmpgid_Name, cmpgid_OutPort) "
                        "VALUES (?, 'G', '1')"),
         {name});
    exec(QStringLiteral("INSERT INTO CPlanIPInputCard (cpii_PlanName, cpii_Channel, cpii_IP) VALUES (?, '3', 'x')"),
         {name});
}

// Sums the rows carrying this name across the five plan tables. A plan seeded by seedPlan and left
// alone gives 5. A plan whose delete removed everything gives 0.
int rowsInAllTables(const QString &name)
{
    return rowsOf("CPlanOutMatrixName", "cpomn_PlanName", name) + rowsOf("CPlanOutMatrix", "cpom_PlanName", name)
           + rowsOf("CMatrixPlanGroupItem", "cmpgi_PlanName", name)
           + rowsOf("CMatrixPlanGroupItemData", "cmpgid_PlanName", name)
           + rowsOf("CPlanIPInputCard", "cpii_PlanName", name);
}

// Returns the labels in the order the registry lists its items. The drag test relies on this order
// following the move.
QStringList labels()
{
    QStringList texts;
    for (const QTreeWidgetItem *item : qAsConst(g_pPlanMgr->matrixPlanItems))
        texts.append(item->text(0));
    return texts;
}

// Matches on the name parsed out of the label, so it finds an item whether the label is Chinese or
// English. The first match wins, and nullptr comes back when nothing matches. An empty QString
// finds the "预案6：" item.
QTreeWidgetItem *itemOf(const QString &name)
{
    for (QTreeWidgetItem *item : qAsConst(g_pPlanMgr->matrixPlanItems)) {
        if (PlanLabel::name(item->text(0)) == name)
            return item;
    }
    return nullptr;
}

} // namespace

// Each slot drives the plan tree against the fake device and the project file at
// currentProjectPath. The rights hooks read level and rights live, so a test can change them in
// the middle of its steps.
class TestCTreeWidgetPlan : public QObject
{
    Q_OBJECT

private:
    // Fake host link and device. host->connected switches the link state, and
    // device->clearReceived empties the bytes the device has recorded.
    WireFixture wire;
    // The tour dialog. The plan services hook hands it to the tree, and the tour helpers start and
    // stop slideshows on it.
    std::unique_ptr<CDlgPoll> poll;
    // The widget under test. freshTree and the reopen steps rebuild it.
    std::unique_ptr<CTreeWidgetPlan> tree;
    // Set only while English labels are wanted; useEnglish removes it again.
    std::unique_ptr<QTranslator> translator;
    // The user level that the hook reports. Level 3 passes every right check.
    int level = 3;
    // Rights granted when the level is below 3. The hook checks membership in this list.
    QList<int> rights;

    // An empty project with the given plans (all five tables), the tree
    // loaded from it, and the link up.
    void freshTree(const QList<QPair<int, QString>> &plans)
    {
        // The old tree goes first, then the registry's lists. The new tree thus starts from an
        // empty registry, and removing the file leaves only the seeded plans.
        tree.reset();
        g_pPlanMgr->matrixPlanItems.clear();
        g_pPlanMgr->matrixPlans.clear();
        QFile::remove(currentProjectPath);
        for (const auto &plan : plans)
            seedPlan(plan.first, plan.second);
        // Built after seeding, so its constructor loads exactly the given plans.
        tree.reset(new CTreeWidgetPlan());
        wire.host->connected = true;
        // Drops anything the device received while the tree loaded, so sent() shows only the
        // test's own operations.
        wire.device->clearReceived();
    }
    // A slideshow tour: it recalls its first plan once and then waits.
    void startTour() { poll->tourRunner()->startOrStop({{"预案9：Z", 5, 1, 1}}, true, 0, false); }
    // Stops any running tour. init calls this so a tour started in one test never reaches the
    // next.
    void stopTour() { poll->tourRunner()->startOrStop({}, false, 0, true); }
    // Any installed translator is removed first, so repeated calls never stack translators. With
    // false the labels fall back to the Chinese source texts.
    void useEnglish(bool english)
    {
        if (translator) {
            QCoreApplication::removeTranslator(translator.get());
            translator.reset();
        }
        if (!english)
            return;
        translator = std::make_unique<QTranslator>();
        // Comes from the translations resource that initTestCase initialises.
        QVERIFY(translator->load(QStringLiteral(":/english")));
        QCoreApplication::installTranslator(translator.get());
    }
    // Every test reads the device's bytes through this, with a 50 ms grace by default.
    QByteArray sent(int graceMs = 50)
    {
        return wire.settleQuiet(graceMs);
    }

private slots:
    // The resources must be initialised before useEnglish loads ":/english". The folder and the
    // link are set up before any tree exists, and the global managers are created before a tree
    // reads them.
    void initTestCase()
    {
        Q_INIT_RESOURCE(resources);
        Q_INIT_RESOURCE(translations);
        QVERIFY(wire.prepareFolder());
        QVERIFY(wire.linkUp());
        g_pPlanMgr = new CPlanMgr();
        g_pDataMatrixOutputMgr = new CDataMatrixOutputMgr();
        poll = std::make_unique<CDlgPoll>();
        SignalServices::Hooks signalHooks;
        // The hooks capture this, so they read level and rights at call time, not at install time.
        signalHooks.userLevel = [this] { return level; };
        // At level 3 every right passes. Below it, only the rights listed in rights pass.
        signalHooks.hasRight = [this](int right) { return level == 3 || rights.contains(right); };
        SignalServices::install(signalHooks);
        PlanServices::Hooks planHooks;
        // The tree reaches the tour dialog through this hook, which is how startTour's tour
        // becomes visible to its gates.
        planHooks.dlgPoll = [this] { return poll.get(); };
        PlanServices::install(planHooks);
    }
    // The tree is destroyed before both hook sets are emptied.
    void cleanupTestCase()
    {
        tree.reset();
        PlanServices::install({});
        SignalServices::install({});
    }
    // Every test starts at level 3 with no extra rights, no running tour and Chinese labels.
    void init()
    {
        level = 3;
        rights.clear();
        stopTour();
        useEnglish(false);
    }

    // A label splits at its first full-width colon "：". "two colons" shows that later colons stay
    // in the name. With an ASCII colon there is no split: the whole label is the name, the prefix
    // is empty and the number is 0.
    void labelsAndNumbers_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<int>("number");
        QTest::newRow("two colons") << "预案12：A：B" << "A：B" << "预案12：" << 12;
        QTest::newRow("english") << "Plan3：Morning" << "Morning" << "Plan3：" << 3;
        QTest::newRow("empty name") << "预案6：" << "" << "预案6：" << 6;
        QTest::newRow("no colon") << "Morning" << "Morning" << "" << 0;
        QTest::newRow("ascii colon is no colon") << "预案4:Hall" << "预案4:Hall" << "" << 0;
    }
    void labelsAndNumbers()
    {
        QFETCH(QString, label);
        QFETCH(QString, name);
        QFETCH(QString, prefix);
        QFETCH(int, number);
        QCOMPARE(PlanLabel::name(label), name);
        QCOMPARE(PlanLabel::prefix(label), prefix);
        QCOMPARE(PlanLabel::number(label), number);
    }

    // nextPlanNumber gives the smallest positive number not in used, whatever the order of the
    // input. {4, 1, 2} gives 3, and {7} gives 1 because 1 is free.
    void numbering_data()
    {
        QTest::addColumn<QList<int>>("used");
        QTest::addColumn<int>("next");
        QTest::newRow("none") << QList<int>{} << 1;
        QTest::newRow("gap at 1") << QList<int>{2, 3} << 1;
        QTest::newRow("full") << QList<int>{1, 2, 3} << 4;
        QTest::newRow("gap at 3, unsorted") << QList<int>{4, 1, 2} << 3;
        QTest::newRow("only 7") << QList<int>{7} << 1;
    }
    void numbering()
    {
        QFETCH(QList<int>, used);
        QFETCH(int, next);
        QCOMPARE(CTreeWidgetPlan::nextPlanNumber(used), next);
    }

    // The prefix is translated, so the same number and name give "Plan3：" once the English
    // translator is installed.
    void labelFollowsTheLanguage()
    {
        QCOMPARE(CTreeWidgetPlan::planLabel(3, "Morning"), QStringLiteral("预案3：Morning"));
        useEnglish(true);
        QCOMPARE(CTreeWidgetPlan::planLabel(3, "Morning"), QStringLiteral("Plan3：Morning"));
    }

    // Save as new, then every other command on the new plan, each with the
    // exact bytes and the rows it leaves.
    void planLifeOnTheWire()
    {
        // Plans 1, 2 and 4 leave a gap at 3, so the new plan must take slot 3.
        freshTree({{1, "A"}, {2, "B"}, {4, "D"}});
        // Saving as new inserts the name row with ID 3 and sends the name frame followed by
        // "Save3.".
        QVERIFY(tree->createMatrixPlan("Morning"));
        QCOMPARE(nameRows(), (QList<QPair<int, QString>>{{1, "A"}, {2, "B"}, {3, "Morning"}, {4, "D"}}));
        QCOMPARE(sent(), nameFrame(3, "Morning") + "Save3.");
        // 9 + 1 + 1 + 40 + 1 bytes, as traced in nameFrame.
        QCOMPARE(nameFrame(3, "Morning").size(), 52);
        QTreeWidgetItem *item = itemOf("Morning");
        QVERIFY(item);
        QCOMPARE(item->text(0), QStringLiteral("预案3：Morning"));

        wire.device->clearReceived();
        tree->recallMatrixPlanByName("Morning");
        // A name with no plan sends nothing, so only the first recall reaches the wire.
        tree->recallMatrixPlanByName("Nobody");
        QCOMPARE(sent(), QByteArray("Recall3."));

        wire.device->clearReceived();
        // The overwrite acts on the current item.
        tree->setCurrentItem(item);
        {
            ModalScript script;
            // The script answers the overwrite confirmation with yes. Exactly one dialog must
            // appear, and its text must be the overwrite question.
            script.answer(true);
            tree->sl_SaveProject();
            QCOMPARE(script.seen.size(), 1);
            QCOMPARE(script.seen.first().text, QStringLiteral("The current plan already exists, whether to cover!"));
        }
        // An overwrite sends only the save command, without a name frame.
        QCOMPARE(sent(), QByteArray("Save3."));

        wire.device->clearReceived();
        {
            ModalScript script;
            // The step drives the rename dialog: it types the new name and accepts it, as a user
            // would.
            script.answer(false, [](QWidget *dialog) {
                auto *rename = qobject_cast<CBaseDlgReName *>(dialog);
                rename->m_pEdtName->setText("Evening");
                rename->sl_Ok();
            });
            tree->sl_ReName();
        }
        // A rename sends only the name frame, for the same slot 3. The label and row 3 change in
        // place.
        QCOMPARE(sent(), nameFrame(3, "Evening"));
        QCOMPARE(item->text(0), QStringLiteral("预案3：Evening"));
        QCOMPARE(nameRows().at(2), qMakePair(3, QStringLiteral("Evening")));

        // Seeds four rows named "Evening" in the other tables, then deletes only their name row
        // under ID 9. The delete of plan 3 must clear these rows too, since rowsInAllTables has to
        // reach 0.
        seedPlan(9, "Evening"); // rows a later plan of this name must not inherit
        exec("DELETE FROM CPlanOutMatrixName WHERE cpomn_ID = 9");
        wire.device->clearReceived();
        tree->setCurrentItem(item);
        tree->sl_DelProject();
        // A delete sends the clear command for slot 3 followed by the delete frame.
        QCOMPARE(sent(), QByteArray("Clear3.<#DelJZPlan/3>"));
        QCOMPARE(rowsInAllTables("Evening"), 0);
        QVERIFY(!itemOf("Evening"));
        // A, B and D remain.
        QCOMPARE(g_pPlanMgr->matrixPlans.size(), 3);
    }

    void saveAsNewThroughTheDialog()
    {
        // An empty project gives the new plan number 1.
        freshTree({});
        ModalScript script;
        script.answer(false, [](QWidget *dialog) {
            auto *save = qobject_cast<QDialog *>(dialog);
            // The dialog's edit is found by its object name, and sl_ok is invoked by name through
            // the meta-object. Renaming either one breaks this step.
            save->findChild<QLineEdit *>("nameEdit")->setText("Ann's");
            QMetaObject::invokeMethod(save, "sl_ok");
        });
        QVERIFY(tree->saveMatrixPlanAs());
        // The quote passes unchanged onto the wire and into the row.
        QCOMPARE(sent(), nameFrame(1, "Ann's") + "Save1.");
        QCOMPARE(nameRows(), (QList<QPair<int, QString>>{{1, "Ann's"}}));
    }

    // The operation column is a key that refusals switches on. An empty notice means the refusal
    // must show no dialog at all.
    void refusals_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("notice");
        QTest::newRow("delete during a tour") << "tour delete"
                                              << "Matrix or Splicing Plan is under a state of round tour, can't do this!";
        QTest::newRow("invoke during a tour") << "tour invoke"
                                              << "Matrix or Splicing Plan is under a state of round tour, can't do this!";
        QTest::newRow("rename during a tour") << "tour rename"
                                              << "Matrix or Splicing Plan is under a state of round tour, can't do this!";
        QTest::newRow("empty name") << "empty" << "Wrong plan, the plan name is empty and cannot be operated!";
        QTest::newRow("41 bytes") << "long" << "The name is too long (at most 40 bytes).";
        QTest::newRow("angle bracket") << "bracket" << "Names cannot contain <, > or control characters.";
        QTest::newRow("control character") << "control" << "Names cannot contain <, > or control characters.";
        QTest::newRow("link down") << "down" << "Please connect host devices!";
        QTest::newRow("no right: Delete") << "no right delete" << "";
        QTest::newRow("no right: F2") << "no right f2" << "";
    }
    void refusals()
    {
        QFETCH(QString, operation);
        QFETCH(QString, notice);
        // Plan 6 has an empty name and is the target of the "empty" row. Every other row acts on
        // A.
        freshTree({{1, "A"}, {6, ""}});
        QTreeWidgetItem *item = operation == "empty" ? itemOf(QString()) : itemOf("A");
        QVERIFY(item);
        tree->setCurrentItem(item);
        ModalScript script;
        // Notices a dialog shows over itself, inside the script's own step.
        ModalCloser nested;
        // Queues a step that types the given name into the rename dialog and accepts it. The
        // tree's checks then have to refuse the name.
        auto renameTo = [&script](const QString &name) {
            script.answer(false, [name](QWidget *dialog) {
                auto *rename = qobject_cast<CBaseDlgReName *>(dialog);
                rename->m_pEdtName->setText(name);
                rename->sl_Ok();
            });
        };
        if (operation.startsWith("tour")) {
            startTour();
            if (operation == "tour delete")
                tree->sl_DelProject();
            else if (operation == "tour invoke")
                tree->sl_CallPlan();
            else
                tree->sl_ReName();
        } else if (operation == "empty") {
            tree->sl_DelProject();
        } else if (operation == "long") {
            // 41 'x' characters make 41 bytes, one more than the 40-byte limit. Saving as new must
            // refuse the same name.
            renameTo(QString(41, 'x'));
            tree->sl_ReName();
            QVERIFY(!tree->createMatrixPlan(QString(41, 'x')));
        } else if (operation == "bracket") {
            renameTo("a<b");
            tree->sl_ReName();
        } else if (operation == "control") {
            // The tab is a control character.
            renameTo(QStringLiteral("a\tb"));
            tree->sl_ReName();
        } else if (operation == "down") {
            // The link is down only around the delete and comes back at once, so the later checks
            // run with the link up.
            wire.host->connected = false;
            tree->sl_DelProject();
            wire.host->connected = true;
        } else {
            // At level 0 with no rights, the F2 and Delete shortcuts are refused silently.
            level = 0;
            QTest::keyClick(tree.get(), operation.endsWith("f2") ? Qt::Key_F2 : Qt::Key_Delete);
        }
        // Whatever the refusal, nothing reaches the wire, and both labels and both name rows stay
        // as they were.
        QCOMPARE(sent(), QByteArray());
        QCOMPARE(labels(), (QStringList{"预案1：A", "预案6："}));
        QCOMPARE(nameRows().size(), 2);
        // Notices come from message dialogs of class CDlgInputOrMessage the script saw, plus those
        // the nested closer caught. Exactly the expected one must appear, or none.
        QStringList shown;
        for (const auto &seen : script.seen)
            if (seen.className == "CDlgInputOrMessage")
                shown.append(seen.text);
        shown += nested.texts;
        QCOMPARE(shown, notice.isEmpty() ? QStringList() : QStringList(notice));
    }

    // Without level 3 or right 7, the plan keys and the drag do nothing;
    // with right 7 the tour keys reach the running tour.
    void tourKeysAndRights()
    {
        freshTree({{1, "A"}, {2, "B"}});
        tree->setCurrentItem(itemOf("A"));
        startTour();
        // Counts the tour steps the keys cause. Each step's first argument says which step it was.
        QSignalSpy steps(poll.get(), &CDlgPoll::si_sliderRegularRoundTour);
        level = 0;
        // At level 0 with no rights, these keys neither step the tour nor move the current item. A
        // null mime result means a drag carries nothing.
        for (Qt::Key key : {Qt::Key_Space, Qt::Key_Down, Qt::Key_Left})
            QTest::keyClick(tree.get(), key);
        QCOMPARE(steps.count(), 0);
        QCOMPARE(tree->currentItem(), itemOf("A"));
        QVERIFY(!tree->model()->mimeData(tree->selectionModel()->selectedIndexes()));

        // Right 7 alone is enough, without level 3.
        rights = {7};
        for (Qt::Key key : {Qt::Key_Space, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right, Qt::Key_Up})
            QTest::keyClick(tree.get(), key);
        QCOMPARE(steps.count(), 5);
        QList<int> messages;
        for (const auto &args : steps)
            messages.append(args.at(0).toInt());
        // In the order the keys were pressed: Space gives 3, Down and Right give 1, Left and Up
        // give 2.
        QCOMPARE(messages, (QList<int>{3, 1, 2, 1, 2}));
    }

    void dragOrderSurvivesSaveAndReopen_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QStringList>("order");
        // A plan moved down lands after its target, so "A onto C" gives B, C, A, D. A plan moved
        // up lands before its target, so "D onto A" gives D, A, B, C. Labels keep their numbers.
        QTest::newRow("A onto C") << "A" << "C" << QStringList{"预案2：B", "预案3：C", "预案1：A", "预案4：D"};
        QTest::newRow("D onto A") << "D" << "A" << QStringList{"预案4：D", "预案1：A", "预案2：B", "预案3：C"};
    }
    void dragOrderSurvivesSaveAndReopen()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QStringList, order);
        freshTree({{1, "A"}, {2, "B"}, {3, "C"}, {4, "D"}});
        // Records the moved plan and the set of all plans before the move, to check that the move
        // carries plans with their labels and loses or duplicates none.
        CPlanMatrix *moved = g_pPlanMgr->matrixPlan(itemOf(from));
        const QSet<CPlanMatrix *> plans = QSet<CPlanMatrix *>::fromList(g_pPlanMgr->matrixPlans.values());
        tree->moveItemPlan(itemOf(from), itemOf(to));
        QCOMPARE(labels(), order);
        // Every item holds a plan of its own; the moved plan went with its label.
        QSet<CPlanMatrix *> after;
        for (QTreeWidgetItem *item : qAsConst(g_pPlanMgr->matrixPlanItems))
            after.insert(g_pPlanMgr->matrixPlan(item));
        QCOMPARE(after, plans);
        QCOMPARE(g_pPlanMgr->matrixPlan(itemOf(from)), moved);

        CDataBaseProject project(currentProjectPath);
        // The clear and the save run in one transaction, as the project save runs them.
        QVERIFY(project.runInTransaction([&] {
            return tree->clearPlanNameTable(project) && tree->savePlanNameTable(project);
        }));
        project.close();
        // Ordered by ID the rows are unchanged. The reopened tree still shows the dragged order,
        // so the order survives the file, not just the widget.
        QCOMPARE(nameRows(), (QList<QPair<int, QString>>{{1, "A"}, {2, "B"}, {3, "C"}, {4, "D"}}));
        tree.reset();
        // The registry's items are cleared before the new tree is built, so the reload lists only
        // what the file holds.
        g_pPlanMgr->matrixPlanItems.clear();
        tree.reset(new CTreeWidgetPlan());
        QCOMPARE(labels(), order);
    }

    // A save that fails midway leaves the previous rows; a name with a quote
    // goes in and out unchanged.
    void saveIsAllOrNothing()
    {
        freshTree({{1, "Ann's"}, {2, "B"}});
        // The trigger aborts any insert of the name 'C'. The save then fails after the clear has
        // already run, inside the transaction.
        exec("CREATE TRIGGER refuse_c BEFORE INSERT ON CPlanOutMatrixName WHEN NEW.cpomn_PlanName = 'C' "
             "BEGIN SELECT RAISE(ABORT, 'refused'); END");
        // Relabelling B as plan 2 "C" makes the save try to insert 'C'.
        itemOf("B")->setText(0, QStringLiteral("预案2：C"));
        CDataBaseProject project(currentProjectPath);
        QVERIFY(!project.runInTransaction([&] {
            return tree->clearPlanNameTable(project) && tree->savePlanNameTable(project);
        }));
        project.close();
        // The failed transaction is rolled back, so both earlier rows stand, the quote included.
        QCOMPARE(nameRows(), (QList<QPair<int, QString>>{{1, "Ann's"}, {2, "B"}}));
        tree.reset();
        g_pPlanMgr->matrixPlanItems.clear();
        tree.reset(new CTreeWidgetPlan());
        // The reopened tree reads the rolled-back rows, so the label edit did not persist.
        QCOMPARE(labels(), (QStringList{"预案1：Ann's", "预案2：B"}));
    }

    // The overwrite stores the live routing into the rows of the plan's
    // ports (never the picture values) and replaces its group rows, all in
    // one go: a statement that fails leaves every row as it was.
    void overwriteWritesAllItsRowsOrNone()
    {
        freshTree({{3, "Morning"}});
        // Adds a port 2 row with input 5 and brightness 77. The plan then holds ports 1 and 2 once
        // reloaded.
        exec("INSERT INTO CPlanOutMatrix (cpom_PlanName, cpom_PortOut, cpom_PortIn, cpom_CardType, cpom_Bright) "
             "VALUES ('Morning', 2, 5, 9, 77)");
        tree.reset();
        g_pPlanMgr->matrixPlanItems.clear();
        tree.reset(new CTreeWidgetPlan());
        // Reloading lets the plan pick up port 2.
        QCOMPARE(g_pPlanMgr->matrixPlan(itemOf("Morning"))->outputPorts, (QList<int>{1, 2}));

        QList<CItemMatrix *> cells;
        // Live routing for ports 1 and 2: inputs 7 and 8, names "Hall 1" and "Hall 2", and
        // brightness 12. Brightness is a picture value the overwrite must not store.
        for (int port : {1, 2}) {
            auto *record = new CDataMatrixOutput;
            record->m_nPortOut = port;
            record->m_nPortIn = 6 + port;
            record->m_nCardType = 9;
            record->m_nBright = 12;
            record->m_strName = QStringLiteral("Hall %1").arg(port);
            cells.append(new CItemMatrix);
            g_pDataMatrixOutputMgr->insert(cells.last(), record);
        }
        // Each row is formatted as "out in name bright". A null name or brightness shows as empty,
        // so the seeded port 1 reads "1 2  ".
        const auto rows = [] {
            QStringList found;
            CDataBaseProject project(currentProjectPath);
            project.execBound(QStringLiteral("SELECT cpom_PortOut, cpom_PortIn, cpom_Name, cpom_Bright FROM CPlanOutMatrix "
                                             "WHERE cpom_PlanName = 'Morning' ORDER BY cpom_PortOut"));
            while (project.query->next())
                found << QStringLiteral("%1 %2 %3 %4").arg(project.query->value(0).toString(),
                                                           project.query->value(1).toString(),
                                                           project.query->value(2).toString(),
                                                           project.query->value(3).toString());
            project.close();
            return found;
        };
        // Confirms the overwrite of the current plan with yes.
        const auto overwrite = [this] {
            wire.device->clearReceived();
            tree->setCurrentItem(itemOf("Morning"));
            ModalScript script;
            script.answer(true);
            tree->sl_SaveProject();
        };

        // The trigger aborts the update of the port 2 row, so the whole overwrite is rolled back.
        exec("CREATE TRIGGER refuse_port_2 BEFORE UPDATE ON CPlanOutMatrix WHEN NEW.cpom_PortOut = 2 "
             "BEGIN SELECT RAISE(ABORT, 'refused'); END");
        overwrite();
        // The device still receives the save command even though the rows stay as they were.
        QCOMPARE(sent(), QByteArray("Save3."));
        // Port 1 keeps input 2 with no name, port 2 keeps 5 and 77, and the group row survives.
        QCOMPARE(rows(), (QStringList{"1 2  ", "2 5  77"}));
        QCOMPARE(rowsOf("CMatrixPlanGroupItem", "cmpgi_PlanName", "Morning"), 1);

        exec("DROP TRIGGER refuse_port_2");
        overwrite();
        QCOMPARE(sent(), QByteArray("Save3."));
        // Inputs 7 and 8 and the names are stored. Brightness keeps the row values (empty and 77),
        // not the live 12.
        QCOMPARE(rows(), (QStringList{"1 7 Hall 1 ", "2 8 Hall 2 77"}));
        // No output group now: the plan's group rows go with the old ones.
        QCOMPARE(rowsOf("CMatrixPlanGroupItem", "cmpgi_PlanName", "Morning"), 0);
        QCOMPARE(rowsOf("CMatrixPlanGroupItemData", "cmpgid_PlanName", "Morning"), 0);

        // The cells were registered with the output manager, so they are removed there before they
        // are deleted.
        for (CItemMatrix *cell : qAsConst(cells)) {
            g_pDataMatrixOutputMgr->removeData(cell);
            delete cell;
        }
    }

    // A project file of an older version has the same tables and no index.
    // Opened now, it gains the indexes, keeps its columns and rows, loads the
    // same plans, and every lookup of the plan tables searches its index
    // instead of reading the whole table.
    void olderFileGainsTheIndexesAndLoadsTheSamePlans()
    {
        // The same reset freshTree does, without seeding. The file is then created below with raw
        // SQL.
        tree.reset();
        g_pPlanMgr->matrixPlanItems.clear();
        g_pPlanMgr->matrixPlans.clear();
        QFile::remove(currentProjectPath);
        // All seven plan tables are compared, for column layout and content, before and after the
        // tree opens the file.
        const QStringList planTables{"CPlanOutMatrixName", "CPlanOutMatrix", "CMatrixPlanGroupItem",
                                     "CMatrixPlanGroupItemData", "CPlanIPInputCard", "CPlanJointName",
                                     "CPlanJointOpenWindow"};
        const QString connection = QStringLiteral("older version");
        // Runs on a separate named connection. A failed statement returns its error text as the
        // only entry, so it shows up in comparisons. Each row's values are joined with '|'.
        const auto inspect = [&](const QString &statement) {
            QStringList found;
            QSqlDatabase db = QSqlDatabase::database(connection);
            QSqlQuery query(db);
            if (!query.exec(statement))
                return QStringList{query.lastError().text()};
            while (query.next()) {
                QStringList values;
                for (int column = 0; column < query.record().count(); ++column)
                    values << query.value(column).toString();
                found << values.join('|');
            }
            return found;
        };
        // For each table, its column list from table_info followed by all of its rows.
        const auto contents = [&] {
            QStringList found;
            for (const QString &table : planTables)
                found << inspect(QStringLiteral("PRAGMA table_info(%1)").arg(table))
                      << inspect(QStringLiteral("SELECT * FROM %1").arg(table));
            return found;
        };
        {
            // Creates every table from the schema statements, with no indexes, and fills in rows
            // from several plans interleaved.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
            db.setDatabaseName(currentProjectPath);
            QVERIFY(db.open());
            QSqlQuery query(db);
            for (const QString &table : ProjectSchema::tableNames())
                QVERIFY(query.exec(ProjectSchema::createStatement(table)));
            for (const char *statement :
                 {"INSERT INTO CPlanOutMatrixName (cpomn_ID, cpomn_PlanName) VALUES ('1', 'A'), ('2', 'B')",
                  "INSERT INTO CPlanOutMatrix (cpom_PlanName, cpom_PortOut, cpom_PortIn, cpom_Name) VALUES "
                  "('A', '1', '4', 'One'), ('B', '1', '6', 'Hall'), ('A', '2', '5', 'Two'), ('A', '3', '4', 'Three')",
                  "INSERT INTO CMatrixPlanGroupItem (cmpgi_PlanName, cmpgi_Name) VALUES ('B', 'G')",
                  "INSERT INTO CMatrixPlanGroupItemData (cmpgid_PlanName, cmpgid_Name, cmpgid_OutPort) VALUES "
                  "('B', 'G', '1'), ('A', 'G', '3'), ('B', 'G', '2')",
                  "INSERT INTO CPlanIPInputCard (cpii_PlanName, cpii_Channel, cpii_IP) VALUES ('A', '3', 'rtsp://x')",
                  "INSERT INTO CPlanJointOpenWindow (cpjow_PlanJointName, cpjow_SceneID, cpjow_wID) VALUES "
                  "('W', '1', '0')"})
                QVERIFY2(query.exec(QLatin1String(statement)), qPrintable(query.lastError().text()));
        }
        // Automatic indexes carry no sql, so this counts explicitly created indexes only and must
        // find none.
        QCOMPARE(inspect("SELECT count(*) FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL"),
                 QStringList{"0"});
        const QStringList before = contents();

        // Building the tree opens the older file. The checks below show it has gained the indexes
        // and loaded the plans.
        tree.reset(new CTreeWidgetPlan());

        QCOMPARE(labels(), (QStringList{"预案1：A", "预案2：B"}));
        const CPlanMatrix *a = g_pPlanMgr->matrixPlan(itemOf("A"));
        // A's three port rows are interleaved with B's row, yet A gets ports 1, 2 and 3.
        QCOMPARE(a->outputPorts, (QList<int>{1, 2, 3}));
        QCOMPARE(a->output(2)->m_nPortIn, 5);
        QCOMPARE(a->output(3)->m_strName, QStringLiteral("Three"));
        // A's group data row ('A', 'G', '3') has no group item row, so A gets no groups.
        QVERIFY(a->groupItems.isEmpty());
        const CPlanMatrix *b = g_pPlanMgr->matrixPlan(itemOf("B"));
        QCOMPARE(b->outputPorts, (QList<int>{1}));
        QCOMPARE(b->groupItems.size(), 1);
        // B's group G collects ports 1 and 2 from its two data rows.
        QCOMPARE(b->groupData(b->groupItems.first())->m_listPorts, (QList<quint32>{1, 2}));
        // The columns and rows of every plan table are unchanged by the upgrade.
        QCOMPARE(contents(), before);

        // Each lookup as the plan trees run it, and the index it must search.
        const struct
        {
            const char *statement;
            const char *search;
        } lookups[] = {
            {"UPDATE CPlanOutMatrix SET cpom_PortIn = ?, cpom_Name = ? WHERE cpom_PlanName = ? AND cpom_PortOut = ?",
             "CPlanOutMatrix_PlanName_PortOut (cpom_PlanName=? AND cpom_PortOut=?)"},
            {"SELECT cpom_PortIn, cpom_PortOut FROM CPlanOutMatrix WHERE cpom_PlanName = ?",
             "CPlanOutMatrix_PlanName_PortOut (cpom_PlanName=?)"},
            {"UPDATE CPlanOutMatrix SET cpom_PlanName=? WHERE cpom_PlanName=?",
             "CPlanOutMatrix_PlanName_PortOut (cpom_PlanName=?)"},
            {"DELETE FROM CPlanOutMatrix WHERE cpom_PlanName = ?", "CPlanOutMatrix_PlanName_PortOut (cpom_PlanName=?)"},
            {"SELECT cmpgi_Name,cmpgi_CurColor,cmpgi_PreColor FROM CMatrixPlanGroupItem WHERE cmpgi_PlanName = ?",
             "CMatrixPlanGroupItem_PlanName (cmpgi_PlanName=?)"},
            {"DELETE FROM CMatrixPlanGroupItem WHERE cmpgi_PlanName=?", "CMatrixPlanGroupItem_PlanName (cmpgi_PlanName=?)"},
            {"SELECT cmpgid_OutPort FROM CMatrixPlanGroupItemData WHERE cmpgid_PlanName = ? AND cmpgid_Name = ?",
             "CMatrixPlanGroupItemData_PlanName_Name (cmpgid_PlanName=? AND cmpgid_Name=?)"},
            {"DELETE FROM CMatrixPlanGroupItemData WHERE cmpgid_PlanName=?",
             "CMatrixPlanGroupItemData_PlanName_Name (cmpgid_PlanName=?)"},
            {"DELETE FROM CPlanIPInputCard WHERE cpii_PlanName = ?", "CPlanIPInputCard_PlanName (cpii_PlanName=?)"},
            {"SELECT cpjow_fTop,cpjow_Zoom FROM CPlanJointOpenWindow WHERE cpjow_PlanJointName = ? AND "
             "cpjow_SceneID = ? AND cpjow_wID = ?",
             "CPlanJointOpenWindow_PlanJointName_SceneID (cpjow_PlanJointName=? AND cpjow_SceneID=?)"},
        };
        for (const auto &lookup : lookups) {
            // Values stand where the trees bind them; the plan names them "?".
            const QString statement = QString::fromLatin1(lookup.statement).replace('?', QLatin1String("'1'"));
            const QString plan = inspect(QStringLiteral("EXPLAIN QUERY PLAN ") + statement).join('\n');
            // The query plan must name the index together with its constraint. On failure the
            // message shows both the statement and the plan.
            QVERIFY2(plan.contains(QStringLiteral("INDEX ") + lookup.search), qPrintable(lookup.statement + ('\n' + plan)));
        }
        // The lambdas' handles to the connection are gone by now, so the connection can be
        // removed.
        QSqlDatabase::removeDatabase(connection);
    }

    void languageChangeDuringATour()
    {
        // Switching language and reloading while a tour runs must rebuild both plans with English
        // labels.
        freshTree({{1, "A"}, {2, "B"}});
        startTour();
        useEnglish(true);
        {
            // The script is in place while the tree is emptied and reloaded during the tour.
            ModalScript script;
            tree->removeAllPlanItems();
            tree->reloadPlans();
        }
        QCOMPARE(labels(), (QStringList{"Plan1：A", "Plan2：B"}));
        QCOMPARE(g_pPlanMgr->matrixPlans.size(), 2);
        // After the tour stops, the same reload gives the same labels.
        stopTour();
        tree->removeAllPlanItems();
        tree->reloadPlans();
        QCOMPARE(labels(), (QStringList{"Plan1：A", "Plan2：B"}));
    }

    // A pasted plan names the copied plan in its label but has no slot: its
    // delete sends nothing and keeps the copied plan's rows.
    void pastedPlanHasNoSlot()
    {
        freshTree({{3, "Morning"}});
        tree->setCurrentItem(itemOf("Morning"));
        tree->sl_Copy();
        // The paste's label is "Copy by " followed by the copied label. A second paste prefixes
        // once more.
        QVERIFY(tree->pasteMatrixPlan());
        QCOMPARE(labels(), (QStringList{"预案3：Morning", "Copy by 预案3：Morning"}));
        QVERIFY(tree->pasteMatrixPlan());
        QCOMPARE(labels().last(), QStringLiteral("Copy by Copy by 预案3：Morning"));
        wire.device->clearReceived();
        tree->setCurrentItem(g_pPlanMgr->matrixPlanItems.at(1));
        // Deletes the first pasted item. It has no slot, so nothing is sent, Morning's five rows
        // stay, and no row exists under the pasted label.
        tree->sl_DelProject();
        QCOMPARE(sent(), QByteArray());
        QCOMPARE(rowsInAllTables("Morning"), 5);
        QCOMPARE(rowsOf("CPlanOutMatrixName", "cpomn_PlanName", "Copy by 预案3：Morning"), 0);
        QCOMPARE(labels().size(), 2);
    }

    // A plan's records are never drawn: neither loaded nor pasted ones keep
    // a picture timer running (a large installation has tens of thousands).
    void planRecordsRunNoTimer()
    {
        freshTree({{3, "Morning"}});
        tree->setCurrentItem(itemOf("Morning"));
        tree->sl_Copy();
        QVERIFY(tree->pasteMatrixPlan());
        // Counts the records of every plan, loaded and pasted. Each port's record must have its
        // picture timer stopped.
        int records = 0;
        for (const CPlanMatrix *plan : g_pPlanMgr->matrixPlans) {
            for (int port : plan->outputPorts) {
                ++records;
                QVERIFY(!plan->output(port)->pictureTimer()->isActive());
            }
        }
        // Morning's seeded port 1 and its pasted copy's port 1.
        QCOMPARE(records, 2);
    }

    void previewModeTurnsItemsBlue()
    {
        freshTree({{1, "A"}, {2, "B"}});
        // Preview on is stored under MatrixPlan/Mode and turns every label blue. Preview off
        // brings A back to black.
        tree->sl_PlanPreview(true);
        QCOMPARE(openSettings()->value("MatrixPlan/Mode").toBool(), true);
        for (QTreeWidgetItem *item : qAsConst(g_pPlanMgr->matrixPlanItems))
            QCOMPARE(item->foreground(0).color(), QColor(Qt::blue));
        tree->sl_PlanPreview(false);
        QCOMPARE(itemOf("A")->foreground(0).color(), QColor(Qt::black));
    }

    // The running plan and a centred item come to the middle of a narrow
    // panel, while the start of every label (its plan number) stays in view.
    void centringScrollsOnlyVertically_data()
    {
        QTest::addColumn<bool>("running");
        QTest::newRow("running plan") << true;
        QTest::newRow("centred item") << false;
    }
    void centringScrollsOnlyVertically()
    {
        QFETCH(bool, running);
        QList<QPair<int, QString>> plans;
        for (int number = 1; number <= 30; ++number)
            plans.append({number, QStringLiteral("P%1").arg(number)});
        // Thirty short labels plus a 31st one far wider than the panel, so the tree gets a
        // horizontal scroll bar.
        plans.append({31, QStringLiteral("A plan name far wider than the panel that shows it")});
        freshTree(plans);
        tree->resize(160, 200);
        tree->show();
        QVERIFY(QTest::qWaitForWindowExposed(tree.get()));
        QVERIFY(tree->horizontalScrollBar()->maximum() > 0);
        // Index 30 is the 31st and widest plan, at the bottom of the list.
        QTreeWidgetItem *item = tree->topLevelItem(30);
        if (running)
            tree->highlightRunningPlan(QString(), item->text(0));
        else
            tree->sl_CenterTreeItem(item);
        // The view scrolls down to the item but stays at horizontal 0, keeping the plan number in
        // sight, and the item lies wholly inside the viewport.
        QCOMPARE(tree->horizontalScrollBar()->value(), 0);
        QVERIFY(tree->verticalScrollBar()->value() > 0);
        const QRect shown = tree->visualItemRect(item);
        QVERIFY(shown.top() >= 0 && shown.bottom() <= tree->viewport()->height());
        tree->hide();
    }

    // ---- the registry ----

    void registryOwnership()
    {
        // A new registry returns null for an unknown item, an unknown joint name and an empty
        // name, and starts with no plans and no joint plan managers.
        CPlanMgr registry;
        QTreeWidgetItem looked;
        QVERIFY(!registry.matrixPlan(&looked));
        QVERIFY(!registry.jointPlanMgr("Wall"));
        QVERIFY(!registry.jointPlanMgr(QString()));
        QVERIFY(registry.matrixPlans.isEmpty());
        QVERIFY(registry.jointPlanMgrs.isEmpty());

        auto *item = new QTreeWidgetItem();
        auto *plan = new CPlanMatrix();
        int destroyed = 0;
        for (int port : {1, 2}) {
            auto *record = new CDataMatrixOutput();
            connect(record, &QObject::destroyed, [&destroyed] { ++destroyed; });
            // Both records go into the plan, but only port 1 is listed in outputPorts. When the
            // registry deletes its plans it destroys only port 1's record.
            plan->setOutput(port, record);
        }
        plan->outputPorts = {1}; // port 2 is not listed: its record is not the plan's to delete
        CDataMatrixOutput *unlisted = plan->output(2);
        // setMatrixPlan returns the plan it replaces for the item: null the first time, then the
        // previous plan. The caller owns what comes back, so the test deletes other.
        QVERIFY(!registry.setMatrixPlan(item, plan));
        auto *other = new CPlanMatrix();
        QCOMPARE(registry.setMatrixPlan(item, other), plan);
        QCOMPARE(registry.setMatrixPlan(item, plan), other);
        delete other;
        // An item plus a null entry. The progress range counts both entries (2), there are two
        // progress values, and only the null entry stays in the list afterwards.
        registry.matrixPlanItems = {item, nullptr};
        CDlgOpenPjtProgress progress;
        QSignalSpy range(&progress, &CDlgOpenPjtProgress::si_OneProgressRange);
        QSignalSpy values(&progress, &CDlgOpenPjtProgress::si_OneProgressValue);
        registry.deleteAllMatrixPlans(&progress);
        QCOMPARE(destroyed, 1);
        QCOMPARE(range.first().first().toInt(), 2);
        QCOMPARE(values.count(), 2);
        QCOMPARE(registry.matrixPlanItems, (QList<QTreeWidgetItem *>{nullptr}));
        // The unlisted record is not the registry's to delete, so the test deletes it here.
        delete unlisted;

        CPlanMgr empty;
        QSignalSpy emptyRange(&progress, &CDlgOpenPjtProgress::si_OneProgressRange);
        QSignalSpy emptyValues(&progress, &CDlgOpenPjtProgress::si_OneProgressValue);
        empty.deleteAllMatrixPlans(&progress);
        // With no plans the range is reported as 1, with a single value of 1, so the progress
        // range is at least 1 even when there is nothing to delete.
        QCOMPARE(emptyRange.first().first().toInt(), 1);
        QCOMPARE(emptyValues.first().first().toInt(), 1);
    }
};

// Creates the application and runs each private slot in order, with init before each test slot.
QTEST_MAIN(TestCTreeWidgetPlan)
#include "tst_ctreewidgetplan.moc"
