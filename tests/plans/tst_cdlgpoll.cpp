// The polling tour dialog offscreen, through its widgets, with its timers
// scaled: tick order, Check All, start and stop with their checks, the
// recalls on the fake device through the matrix plan tree, reopening, the
// kind change, the slide keys, closing and the language change. Last, the
// main window's own dialog under the window's copy of the device's plans.

#include "../mainwindow/devicedbfixture.h"
#include "../mainwindow/mainwindowfixture.h"

#include "apppaths.h"
#include "cdatabaseproject.h"
#include "cdlgpoll.h"
#include "cplanmgr.h"
#include "ctreewidgetplan.h"
#include "linkstate.h"
#include "modalscript.h"
#include "planservices.h"
#include "signalservices.h"
#include "singleplanloophelper.h"
#include "ui_cdlgpoll.h"
#include "wirefixture.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTranslator>

#include <memory>

namespace {

constexpr int kSecondMs = 40;

// The project's matrix plans emptied, as a copy of the device's plans
// begins by doing.
void clearSeeded()
{
    CDataBaseProject project(currentProjectPath);
    project.execBound(QStringLiteral("DELETE FROM CPlanOutMatrixName"));
    project.database.commit();
    project.close();
}

void seed(int number, const QString &name)
{
    CDataBaseProject project(currentProjectPath);
    project.execBound(QStringLiteral("INSERT INTO CPlanOutMatrixName (cpomn_ID, cpomn_PlanName) VALUES (?,?)"),
                      {QString::number(number), name});
    project.database.commit();
    project.close();
}

} // namespace

Q_DECLARE_METATYPE(FormTiming)

class TestCDlgPoll : public QObject
{
    Q_OBJECT

private:
    WireFixture wire;
    std::unique_ptr<CDlgPoll> dialog;
    std::unique_ptr<CTreeWidgetPlan> tree;

    QCheckBox *box(int row) { return qobject_cast<QCheckBox *>(dialog->ui->tblPoll->cellWidget(row, 0)); }
    QSpinBox *dwell(int row) { return qobject_cast<QSpinBox *>(dialog->ui->tblPoll->cellWidget(row, 2)); }
    int rowOf(const QString &label) { return dialog->plans().indexOf(label); }
    QStringList boxTexts()
    {
        QStringList texts;
        for (int row = 0; row < dialog->ui->tblPoll->rowCount(); ++row)
            texts.append(box(row)->text());
        return texts;
    }
    // The matrix plans in the tree's order: C (3), A (1), B (2).
    void openForMatrixPlans()
    {
        dialog->setTitle(QStringLiteral("Matrix Plans"));
        dialog->setPlanKind(1);
        dialog->loadMatrixPlans(g_pPlanMgr->matrixPlanItems);
        dialog->show();
    }

    // What the dialog and the tree ask of a main window, answered by this
    // test's own.
    void installHooks()
    {
        SignalServices::Hooks signalHooks;
        signalHooks.userLevel = [] { return 3; };
        SignalServices::install(signalHooks);
        PlanServices::Hooks hooks;
        hooks.dlgPoll = [this] { return dialog.get(); };
        hooks.recallMatrixPlan = [this](const QString &label) { tree->recallMatrixPlan(label); };
        PlanServices::install(hooks);
    }

private slots:
    void initTestCase()
    {
        Q_INIT_RESOURCE(resources);
        Q_INIT_RESOURCE(translations);
        QVERIFY(wire.prepareFolder());
        QVERIFY(wire.linkUp());
        linkConnected = true;
        g_pPlanMgr = new CPlanMgr();
        seed(3, "C");
        seed(1, "A");
        seed(2, "B");
        tree = std::make_unique<CTreeWidgetPlan>();
        // Rows come back in number order; the tree shows C, A, B.
        tree->moveItemPlan(g_pPlanMgr->matrixPlanItems.at(2), g_pPlanMgr->matrixPlanItems.at(0));
        installHooks();
    }
    void cleanupTestCase()
    {
        dialog.reset();
        tree.reset();
        PlanServices::install({});
        SignalServices::install({});
    }
    void init()
    {
        dialog = std::make_unique<CDlgPoll>(nullptr, kSecondMs, 300);
        linkConnected = true;
        wire.host->connected = true;
        wire.startFresh();
    }

    void formAdjustments()
    {
        openForMatrixPlans();
        QCOMPARE(dialog->titleText(), QStringLiteral("Matrix Plans - Poll Setting"));
        QCOMPARE(dialog->ui->tblPoll->columnWidth(0), 30);
        QCOMPARE(dialog->ui->tblPoll->columnWidth(1), 450);
        QVERIFY(dialog->ui->gb_multi->isHidden());
        QVERIFY(!dialog->ui->gb_multi->isEnabled());
        QCOMPARE(dialog->plans(), (QStringList{"预案3：C", "预案1：A", "预案2：B"}));
        QCOMPARE(dwell(0)->value(), 5);
        QCOMPARE(dwell(0)->minimum(), 5);
        QCOMPARE(dwell(0)->maximum(), 36000);
    }

    // A freshly built dialog shows the headers a language change would give
    // it, each within its column (the check-box column is only 30 wide).
    void headersFitTheirColumns()
    {
        openForMatrixPlans();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        const struct
        {
            QTableWidget *table;
            QStringList texts;
        } tables[] = {{dialog->ui->tblPoll, {"", "Name", "Cycles time(S)"}},
                      {dialog->ui->tbw_schedule, {"", "Name", "Mode", "Plans", "Range"}}};
        for (const auto &entry : tables) {
            QHeaderView *header = entry.table->horizontalHeader();
            QCOMPARE(entry.table->columnCount(), entry.texts.size());
            for (int c = 0; c < entry.texts.size(); ++c) {
                const QTableWidgetItem *item = entry.table->horizontalHeaderItem(c);
                const QString text = item ? item->text() : QString();
                QCOMPARE(text, entry.texts.at(c));
                QVERIFY2(header->fontMetrics().horizontalAdvance(text) < header->sectionSize(c), qPrintable(text));
            }
        }
    }

    void tickOrderIsTheTourOrder()
    {
        openForMatrixPlans();
        box(rowOf("预案3：C"))->setChecked(true);
        box(rowOf("预案1：A"))->setChecked(true);
        box(rowOf("预案2：B"))->setChecked(true);
        QCOMPARE(boxTexts(), (QStringList{"1", "2", "3"}));
        box(rowOf("预案1：A"))->setChecked(false);
        QCOMPARE(boxTexts(), (QStringList{"1", "", "2"}));
        // A click anywhere in the row toggles its box.
        dialog->on_tblPoll_clicked(dialog->ui->tblPoll->model()->index(rowOf("预案1：A"), 1));
        QCOMPARE(boxTexts(), (QStringList{"1", "3", "2"}));
        dialog->on_tblPoll_clicked(dialog->ui->tblPoll->model()->index(rowOf("预案1：A"), 2));

        box(rowOf("预案1：A"))->setChecked(true);
        box(rowOf("预案2：B"))->setChecked(false);
        box(rowOf("预案2：B"))->setChecked(true); // C, A, B again
        QSignalSpy state(dialog->tourRunner(), &SinglePlanLoopHelper::si_trigger_poll);
        // When the tour recalls each plan, taken where it sends: the device's
        // arrival times carry whatever delay a busy machine adds to a write.
        QElapsedTimer clock;
        clock.start();
        QList<qint64> recallsOfC;
        QObject listener; // ends the connection with this function
        connect(dialog->tourRunner(), &SinglePlanLoopHelper::si_update_notice, &listener, [&](const QString &plan) {
            if (plan == QStringLiteral("预案3：C"))
                recallsOfC << clock.elapsed();
        });
        dialog->ui->m_pBtnBeginOrStop->click();
        QVERIFY(dialog->isTourRunning());
        QCOMPARE(dialog->ui->m_pBtnBeginOrStop->text(), QStringLiteral("Stop"));
        QVERIFY(!dialog->ui->tblPoll->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(wire.device->count("Recall") >= 4, 60000);
        dialog->ui->m_pBtnBeginOrStop->click();
        QVERIFY(!dialog->isTourRunning());
        QCOMPARE(dialog->ui->m_pBtnBeginOrStop->text(), QStringLiteral("Start"));
        QVERIFY(wire.device->receivedCommands().startsWith("Recall3.Recall1.Recall2.Recall3."));
        QVERIFY(recallsOfC.size() >= 2);
        const qint64 cycle = recallsOfC.at(1) - recallsOfC.at(0);
        // Three 5 s steps; a late timer only lengthens them (the runner's own
        // test holds the exact intervals).
        QVERIFY2(cycle >= 14 * kSecondMs, qPrintable(QString::number(cycle)));
    }

    void startRefusals_data()
    {
        QTest::addColumn<bool>("connected");
        QTest::addColumn<bool>("ticked");
        QTest::addColumn<QString>("notice");
        QTest::newRow("disconnected") << false << true << "Device is not connected, cannot polled, please connect device.";
        QTest::newRow("nothing ticked") << true << false << "The patrol plan must >=1";
    }
    void startRefusals()
    {
        QFETCH(bool, connected);
        QFETCH(bool, ticked);
        QFETCH(QString, notice);
        openForMatrixPlans();
        box(0)->setChecked(ticked);
        linkConnected = connected;
        ModalScript script;
        dialog->ui->m_pBtnBeginOrStop->click();
        QCOMPARE(script.seen.size(), 1);
        QCOMPARE(script.seen.first().title, QStringLiteral("Warning"));
        QCOMPARE(script.seen.first().text, notice);
        QVERIFY(!dialog->isTourRunning());
        QCOMPARE(wire.device->receivedCommands(), QByteArray());
    }

    void checkAll()
    {
        openForMatrixPlans();
        box(2)->setChecked(true);
        dialog->ui->btn_check_all_poll->click();
        QCOMPARE(boxTexts(), (QStringList{"2", "3", "1"}));
        dialog->ui->btn_check_all_poll->click();
        QCOMPARE(boxTexts(), (QStringList{"", "", ""}));
    }

    // Ticks, their order and the dwell come back by label; a renamed plan
    // comes back unticked with 5. Another kind stops the tour.
    void reopening()
    {
        openForMatrixPlans();
        box(2)->setChecked(true);
        box(0)->setChecked(true);
        dwell(0)->setValue(40);
        QList<QTreeWidgetItem *> items = g_pPlanMgr->matrixPlanItems;
        items.at(1)->setText(0, QStringLiteral("预案1：A2"));
        box(1)->setChecked(true);
        dialog->hide();
        openForMatrixPlans();
        QCOMPARE(boxTexts(), (QStringList{"2", "", "1"}));
        QCOMPARE(dwell(0)->value(), 40);
        items.at(1)->setText(0, QStringLiteral("预案1：A"));

        dialog->ui->m_pBtnBeginOrStop->click();
        QVERIFY(dialog->isTourRunning());
        openForMatrixPlans(); // same kind: runs on
        QVERIFY(dialog->isTourRunning());
        dialog->setPlanKind(0);
        QVERIFY(!dialog->isTourRunning());
    }

    void slideKeys()
    {
        openForMatrixPlans();
        for (int row : {0, 1, 2})
            box(row)->setChecked(true);
        dialog->ui->m_pChkBxSlide->setChecked(true);
        dialog->ui->m_pBtnBeginOrStop->click();
        QCOMPARE(wire.settle(8), QByteArray("Recall3."));
        QTest::keyClick(dialog.get(), Qt::Key_Right);
        QTest::keyClick(dialog->ui->tblPoll, Qt::Key_Space);
        QTest::keyClick(dialog->ui->tblPoll, Qt::Key_Up);
        QTest::keyClick(dialog.get(), Qt::Key_Left);
        QTest::keyClick(dialog.get(), Qt::Key_Left);
        QCOMPARE(wire.settle(48), QByteArray("Recall3.Recall1.Recall2.Recall1.Recall3.Recall2."));
        // Every key on the table is swallowed while the tour runs.
        const int current = dialog->ui->tblPoll->currentRow();
        QTest::keyClick(dialog->ui->tblPoll, Qt::Key_Home);
        QCOMPARE(dialog->ui->tblPoll->currentRow(), current);
        dialog->ui->m_pBtnBeginOrStop->click();

        // In timed mode the keys change nothing. The first plan's dwell is
        // longer than any test runs, so only a key could recall another.
        dialog->ui->m_pChkBxSlide->setChecked(false);
        dwell(0)->setValue(dwell(0)->maximum());
        wire.startFresh();
        dialog->ui->m_pBtnBeginOrStop->click();
        QTest::keyClick(dialog.get(), Qt::Key_Right);
        QCOMPARE(wire.settleQuiet(), QByteArray("Recall3."));
        dialog->ui->m_pBtnBeginOrStop->click();
    }

    void closingAndLanguage()
    {
        openForMatrixPlans();
        QTest::keyClick(dialog.get(), Qt::Key_Escape);
        QVERIFY(dialog->isVisible());
        dialog->close();
        QVERIFY(dialog->isVisible());
        box(0)->setChecked(true);
        dialog->ui->m_pBtnBeginOrStop->click();
        QTranslator chinese;
        QVERIFY(chinese.load(":/chinese"));
        QCoreApplication::installTranslator(&chinese);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCOMPARE(dialog->ui->m_pBtnBeginOrStop->text(), QStringLiteral("停止"));
        QCoreApplication::removeTranslator(&chinese);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCOMPARE(dialog->ui->m_pBtnBeginOrStop->text(), QStringLiteral("Stop"));
        dialog->ui->btnCloseDialog->click();
        QVERIFY(!dialog->isVisible());
        QVERIFY(dialog->isTourRunning()); // hidden, running on
        dialog->stopTours();
    }

    // The main window builds the form on first use. Before it is opened the
    // dialog hears of plan changes and kind changes (each stops the tour),
    // a language change and a tour started through its runner; once shown it
    // must look as a dialog built at once would, and the build sends nothing.
    void hiddenInputsBeforeTheFormIsBuilt_data()
    {
        QTest::addColumn<FormTiming>("timing");
        QTest::newRow("built at once") << FormTiming::Now;
        QTest::newRow("built on first use") << FormTiming::OnFirstUse;
    }
    void hiddenInputsBeforeTheFormIsBuilt()
    {
        QFETCH(FormTiming, timing);
        dialog = std::make_unique<CDlgPoll>(nullptr, kSecondMs, 300, timing);
        const CDlgPoll reference;
        QTranslator chinese;
        QVERIFY(chinese.load(":/chinese"));

        emit dialog->si_AddTabWidgetRow(QStringLiteral("预案4：D"));
        dialog->setPlanKind(0);
        QCoreApplication::installTranslator(&chinese);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        // A dwell longer than the test: the one recall is the start's.
        dialog->tourRunner()->startOrStop({{QStringLiteral("预案1：A"), 36000, 1, 1}}, false, 0, false);
        QCOMPARE(wire.settle(8), QByteArray("Recall1."));
        wire.startFresh();
        if (timing == FormTiming::OnFirstUse)
            QVERIFY(dialog->findChildren<QWidget *>().isEmpty());

        dialog->show();
        QCOMPARE(wire.settleQuiet(), QByteArray());
        QCOMPARE(dialog->size(), reference.size());
        QCOMPARE(dialog->titleText(),
                 QStringLiteral(" - ") + QCoreApplication::translate("CDlgPoll", "Poll Setting"));
        QCOMPARE(dialog->ui->m_pBtnBeginOrStop->text(), QStringLiteral("停止"));
        QCOMPARE(dialog->ui->tblPoll->horizontalHeaderItem(1)->text(), QCoreApplication::translate("CDlgPoll", "Name"));
        QVERIFY(!dialog->ui->tblPoll->isEnabled());
        QVERIFY(!dialog->ui->m_pChkBxSlide->isEnabled());
        QVERIFY(dialog->ui->gb_multi->isHidden());
        QVERIFY(!dialog->ui->gb_multi->isEnabled());

        dialog->ui->m_pBtnBeginOrStop->click();
        QVERIFY(!dialog->isTourRunning());
        QCOMPARE(dialog->ui->m_pBtnBeginOrStop->text(), QStringLiteral("开始"));
        QVERIFY(dialog->ui->tblPoll->isEnabled());
        QCoreApplication::removeTranslator(&chinese);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }

    // A copy of the device's database replaces the plans while the tour
    // dialog is open: the table lists what the copy left, the ticks of plans
    // that are gone go (the others keep their order and dwell), and a tour
    // started then recalls only plans that exist, each for its dwell. The
    // copy is the main window's own, so the window's dialog and tree are
    // the ones under test, with the tour in real seconds; the window runs
    // over this test's project and link, with registries of its own.
    void tableFollowsACopyThatReplacesThePlans()
    {
        CPlanMgr *const testPlans = g_pPlanMgr;
        const auto restore = qScopeGuard([&] {
            g_pPlanMgr = testPlans;
            g_pRuntimeState = &wire.state;
            installHooks();
            // The plans the cases above were given.
            clearSeeded();
            seed(3, "C");
            seed(1, "A");
            seed(2, "B");
        });
        RunRegistries run;
        registerSharedMetaTypes();
        std::unique_ptr<Widget> window(new Widget);
        g_pMainWidget = window.get();
        const auto windowGoes = qScopeGuard([&] {
            window->getDlgPoll()->stopTours();
            g_pMainWidget = nullptr;
            window.reset();
        });
        CDlgPoll *poll = window->getDlgPoll();
        const auto pollBox = [poll](int row) {
            return qobject_cast<QCheckBox *>(poll->ui->tblPoll->cellWidget(row, 0));
        };
        const auto pollDwell = [poll](int row) {
            return qobject_cast<QSpinBox *>(poll->ui->tblPoll->cellWidget(row, 2));
        };
        const auto pollTicks = [&] {
            QStringList texts;
            for (int row = 0; row < poll->ui->tblPoll->rowCount(); ++row)
                texts.append(pollBox(row)->text());
            return texts;
        };

        window->findChild<QPushButton *>(QStringLiteral("btnPollMatrixPlan"))->click();
        QVERIFY(poll->isVisible());
        // What the table lists, as a failure shows it.
        const auto listed = [&] {
            return QStringLiteral("plans %1, ticks %2").arg(poll->plans().join(QLatin1String(", ")),
                                                           pollTicks().join(QLatin1Char('|')));
        };
        QVERIFY2(poll->plans() == (QStringList{"预案1：A", "预案2：B", "预案3：C"}), qPrintable(listed()));
        for (int row : {2, 0, 1})
            pollBox(row)->setChecked(true); // C, A, B
        pollDwell(0)->setValue(7);

        // The device holds A and D.
        QString error;
        QVERIFY2(testdb::exec(storageDatabasePath,
                              {"CREATE TABLE input_msg (id INTEGER, name TEXT)",
                               "CREATE TABLE output_msg (id INTEGER, name TEXT)",
                               "CREATE TABLE matrix_plan (id INTEGER, name TEXT)",
                               "INSERT INTO matrix_plan VALUES (1, 'A')", "INSERT INTO matrix_plan VALUES (4, 'D')",
                               "CREATE TABLE splice_1_plan (id INTEGER, name TEXT)",
                               "CREATE TABLE splice_2_plan (id INTEGER, name TEXT)",
                               "CREATE TABLE splice_3_plan (id INTEGER, name TEXT)",
                               "CREATE TABLE splice_4_plan (id INTEGER, name TEXT)",
                               "CREATE TABLE splice_5_plan (id INTEGER, name TEXT)"},
                              &error),
                 qPrintable(error));
        NoticeCatcher notices;
        window->syncDeviceDatabase();
        QVERIFY2(notices.notices.isEmpty(), qPrintable(notices.notices.join(QLatin1String(" / "))));
        QVERIFY2(poll->plans() == (QStringList{"预案1：A", "预案4：D"}), qPrintable(listed()));
        QVERIFY2(pollTicks() == (QStringList{"1", ""}), qPrintable(listed()));
        QCOMPARE(pollDwell(0)->value(), 7);
        QCOMPARE(pollDwell(1)->value(), 5);

        pollBox(1)->setChecked(true);
        wire.startFresh();
        QElapsedTimer clock;
        clock.start();
        QList<qint64> recallsOfA;
        QObject listener;
        connect(poll->tourRunner(), &SinglePlanLoopHelper::si_update_notice, &listener, [&](const QString &plan) {
            if (plan == QStringLiteral("预案1：A"))
                recallsOfA << clock.elapsed();
        });
        poll->ui->m_pBtnBeginOrStop->click();
        QVERIFY(poll->isTourRunning());
        QTRY_VERIFY_WITH_TIMEOUT(wire.device->count("Recall") >= 3, 60000);
        poll->ui->m_pBtnBeginOrStop->click();
        QVERIFY2(wire.device->receivedCommands().startsWith("Recall1.Recall4.Recall1."),
                 wire.device->receivedCommands().constData());
        QVERIFY(recallsOfA.size() >= 2);
        // A for 7 s, D for 5 s; a late timer only lengthens a step.
        const qint64 cycle = recallsOfA.at(1) - recallsOfA.at(0);
        QVERIFY2(cycle >= 12 * CDlgPoll::kSecondMs, qPrintable(QString::number(cycle)));
    }
};

QTEST_MAIN(TestCDlgPoll)
#include "tst_cdlgpoll.moc"
