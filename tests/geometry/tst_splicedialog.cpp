// The splice dialog on its own, as the main window sets it up: the 288-screen
// rule, the slots' two wall conventions, loading the spin boxes, OK against a
// real project file and the fake device, and the preview stream resolution.

#include "apppaths.h"
#include "cdatabaseproject.h"
#include "cdlgscreengroupsetting.h"
#include "cdlgsplice.h"
#include "eventturns.h"
#include "wirefixture.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QtTest>

// Each test gets a fresh wire, screen-group dialog and splice dialog from init. The hook lambdas
// write into the fields below, so a test checks the main window's side effects by reading these
// lists, not a real window.
class tst_SpliceDialog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void largerWallsAreRefused_data();
    void largerWallsAreRefused();
    void noticeStaysForOneAndAHalfSeconds();
    void slotsTakeTheirOwnWallNumbering();
    void loadControlsShowsEachWallAsStored();
    void okAppliesTheNewLayout();
    void okWithNothingTouchedKeepsTheWindows();
    void okBelowLevelTwoOnlyCloses();
    void previewResolutionIsSentAndReported();
    void previewAnswerChecksItsButton_data();
    void previewAnswerChecksItsButton();
    void hiddenInputsReachAFormBuiltLater_data();
    void hiddenInputsReachAFormBuiltLater();
    void hiddenLoadOfTooLargeAWall_data();
    void hiddenLoadOfTooLargeAWall();

private:
    // Rebuilds the dialog with the given form timing and hooks that record each call. Tests that
    // read a refusal notice raise noticePauseMs themselves. At 0 a refusal does not hold the test
    // up.
    void makeDialog(FormTiming timing);
    // Returns the commands the device got because of the action, or an empty array if the link is
    // gone once the action has run.
    QByteArray sentBy(const std::function<void()> &action);
    int count(const QString &statement);
    void storeWalls();

    WireFixture m_wire;
    std::unique_ptr<CDlgScreenGroupSetting> m_groups;
    std::unique_ptr<CDlgSplice> m_dialog;
    // What the userLevel hook reports. Level 2 may apply changes; tests drop it to 0 to check the
    // refusals.
    int m_level = 2;
    // One entry per refreshJointView call, holding its flag; okAppliesTheNewLayout expects exactly
    // one call, with true.
    QList<bool> m_refreshes;
    // One changed-flags list per updateJointViewLayout call, one flag per wall, so {false, true,
    // false, false, false} means only wall 2 got a new grid.
    QList<QList<bool>> m_layouts;
    QList<QList<int>> m_margins;
};

// Every test starts from a new folder and link, with the host marked connected. The splice dialog
// points at a fresh screen-group dialog, with its form built at once.
void tst_SpliceDialog::init()
{
    QVERIFY(m_wire.prepareFolder());
    QVERIFY(m_wire.linkUp());
    m_wire.host->connected = true;
    m_level = 2;
    m_refreshes.clear();
    m_layouts.clear();
    m_margins.clear();
    m_groups.reset(new CDlgScreenGroupSetting);
    makeDialog(FormTiming::Now);
}

void tst_SpliceDialog::makeDialog(FormTiming timing)
{
    m_dialog.reset(new CDlgSplice(nullptr, timing));
    // Zero, so refusals made while setting spin boxes do not pause the test; tests that read the
    // notice set their own pause.
    m_dialog->noticePauseMs = 0;
    m_dialog->setScreenGroupDialog(m_groups.get());
    CDlgSplice::Hooks hooks;
    hooks.userLevel = [this] { return m_level; };
    hooks.refreshJointView = [this](bool all) { m_refreshes.append(all); };
    // Only the changed flags are kept; the two int arrays the hook also receives are not checked
    // here.
    hooks.updateJointViewLayout = [this](const int *, const int *, const QList<bool> &changed) {
        m_layouts.append(changed);
    };
    // Copies all five margins, one per wall, so a test can see which wall's margin moved and that
    // the others went out as they were.
    hooks.setWallMargins = [this](const int margins[5]) {
        m_margins.append({margins[0], margins[1], margins[2], margins[3], margins[4]});
    };
    m_dialog->setHooks(hooks);
}

void tst_SpliceDialog::cleanup()
{
    // The splice dialog holds a pointer to the screen-group dialog, so it goes first and never
    // outlives what it points at.
    m_dialog.reset();
    m_groups.reset();
    m_wire.host->connected = false;
    m_wire.unlink();
}

QByteArray tst_SpliceDialog::sentBy(const std::function<void()> &action)
{
    // Written after the action, so everything the device saw before it came from the action, since
    // writes on the one link arrive in order.
    static const QByteArray marker("<#END>");
    m_wire.startFresh();
    action();
    // An action such as unlinking can drop the link, and then nothing can be read back.
    if (!m_wire.host->link)
        return QByteArray();
    m_wire.host->writeBytes(marker);
    // A text no expected command equals, so the comparison fails and shows why.
    if (!m_wire.device->waitForReceived(marker))
        return "marker never arrived";
    return m_wire.device->commandsBefore(marker);
}

int tst_SpliceDialog::count(const QString &statement)
{
    // Opens the project fresh for each query, so it sees what the dialog committed. Returns the
    // first column of the first row, or -1 if the statement fails or yields no row.
    CDataBaseProject project(currentProjectPath);
    int value = -1;
    if (project.execBound(statement) && project.query->next())
        value = project.query->value(0).toInt();
    project.close();
    return value;
}

// Walls 1 to 5 of 1 x 1, 2 x 2, 2 x 2, 1 x 1 and 1 x 1, as the project holds
// them, loaded into the dialog; one stored open window.
void tst_SpliceDialog::storeWalls()
{
    {
        // Scoped so this connection is committed and closed before the dialog loads or writes the
        // same project file.
        CDataBaseProject project(currentProjectPath);
        QVERIFY(project.execBound(QStringLiteral(
            "insert into CScreenParameters (SP_ScreenWallNum,SP_Row,SP_Column,SP_ResolutionWidth,"
            "SP_ResolutionHeight,SP_MarginPix) values (1,1,1,1920,1080,0),(2,2,2,1920,1080,0),"
            "(3,2,2,1920,1080,0),(4,1,1,1920,1080,0),(5,1,1,1920,1080,0)")));
        // One stored open window, so the OK tests can tell whether OK clears it.
        QVERIFY(project.execBound(QStringLiteral("insert into CCurOpenWindowItemProperty (cowp_SceneID) values (2)")));
        project.database.commit();
        project.close();
    }
    // The same grids as the inserted rows, set in both dialogs so the splice dialog and the
    // screen-group dialog agree with the project.
    const int grid[5][2] = {{1, 1}, {2, 2}, {2, 2}, {1, 1}, {1, 1}};
    for (int w = 0; w < 5; ++w) {
        m_dialog->rows[w] = grid[w][0];
        m_dialog->columns[w] = grid[w][1];
        m_groups->rows[w] = grid[w][0];
        m_groups->columns[w] = grid[w][1];
    }
    m_dialog->loadControls();
}

// Spin values are set rows first, then columns. Every refused case ends at 18 x 16 (288 screens),
// whatever was asked.
void tst_SpliceDialog::largerWallsAreRefused_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("shownRows");
    QTest::addColumn<int>("shownColumns");
    QTest::addColumn<bool>("refused");
    // 17 x 17 = 289, one screen over the limit.
    QTest::newRow("17 x 17") << 17 << 17 << 18 << 16 << true;
    QTest::newRow("20 rows over 16 columns") << 20 << 16 << 18 << 16 << true;
    // 1 x 288 = 288 exactly: the limit itself is taken.
    QTest::newRow("1 x 288") << 1 << 288 << 1 << 288 << false;
    QTest::newRow("18 x 16") << 18 << 16 << 18 << 16 << false;
    // 2 x 145 = 290: refused even though each count alone is small.
    QTest::newRow("2 x 145") << 2 << 145 << 18 << 16 << true;
}

void tst_SpliceDialog::largerWallsAreRefused()
{
    QFETCH(int, rows);
    QFETCH(int, columns);
    QFETCH(int, shownRows);
    QFETCH(int, shownColumns);
    QFETCH(bool, refused);
    QSpinBox *rowSpin = m_dialog->rowSpin(0);
    QSpinBox *columnSpin = m_dialog->columnSpin(0);
    // A row spin box may reach 288 on its own, so the limit on the product comes from the dialog's
    // rule, not from the spin range.
    QCOMPARE(rowSpin->maximum(), 288);
    QCOMPARE(columnSpin->minimum(), 1);
    // The notice is read while the rule pauses (its first event turn).
    QString notice;
    // Long enough that the zero-delay timer fires inside a refusal's pause and reads the notice
    // while it is shown.
    m_dialog->noticePauseMs = 200;
    QTimer::singleShot(0, [&] { notice = m_dialog->notice(0)->text(); });
    rowSpin->setValue(rows);
    columnSpin->setValue(columns);
    // Nothing pauses for an accepted size, so this wait gives the timer its turn now, while the
    // local notice it writes still exists.
    if (!refused)
        CBaseHost::waitMs(20);
    QCOMPARE(rowSpin->value(), shownRows);
    QCOMPARE(columnSpin->value(), shownColumns);
    QCOMPARE(notice, refused ? QStringLiteral("Physics Screen counts cannot greater than 288！") : QString());
    // Once the pause ends the notice is emptied again.
    QCOMPARE(m_dialog->notice(0)->text(), QString());
}

void tst_SpliceDialog::noticeStaysForOneAndAHalfSeconds()
{
    m_dialog->noticePauseMs = 1500;
    QString midway;
    // Fires at 700 ms, well inside the 1500 ms pause, to catch the notice while it is still shown.
    QTimer::singleShot(700, [&] { midway = m_dialog->notice(2)->text(); });
    // 17 rows of one column are taken at once; 17 columns of them are
    // refused with the one pause.
    QVERIFY(!runsEvents([&] { m_dialog->rowSpin(2)->setValue(17); }));
    QElapsedTimer clock;
    clock.start();
    // 17 x 17 = 289 is refused, and setValue returns only after the whole pause.
    m_dialog->columnSpin(2)->setValue(17);
    // Fifty milliseconds of slack for timer precision below the 1500 ms pause.
    QVERIFY2(clock.elapsed() >= 1450, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(midway, QStringLiteral("Physics Screen counts cannot greater than 288！"));
    QCOMPARE(m_dialog->notice(2)->text(), QString());
}

// Row and column slots take a 0-based wall index and ignore zero counts and indexes outside 0 to
// 4. Margin slots take a wall number from 1 to 5, so 0 and 6 are ignored, and 5 lands in index 4.
void tst_SpliceDialog::slotsTakeTheirOwnWallNumbering()
{
    emit m_dialog->si_setRowColumn(1, 3, 4); // index 1: wall 2
    QCOMPARE(m_dialog->rows[1], 3);
    QCOMPARE(m_dialog->columns[1], 4);
    m_dialog->sl_setRowColumn(1, 0, 4);
    m_dialog->sl_setRowColumn(1, 5, 0);
    m_dialog->sl_setRowColumn(5, 5, 5);
    m_dialog->sl_setRowColumn(-1, 5, 5);
    QCOMPARE(m_dialog->rows[1], 3);
    QCOMPARE(m_dialog->columns[1], 4);
    // The slots change only the stored counts; the spin boxes keep what loadControls last put in
    // them.
    QCOMPARE(m_dialog->rowSpin(1)->value(), 1); // the spin boxes stay

    m_dialog->sl_setScreenMarginPix(0, 5);
    m_dialog->sl_setScreenMarginPix(6, 5);
    for (int w = 0; w < 5; ++w)
        QCOMPARE(m_dialog->marginPix[w], 0);
    emit m_dialog->si_setScreenMarginPix(2, 7); // wall number 2
    QCOMPARE(m_dialog->marginPix[1], 7);
    m_dialog->sl_setScreenMarginPix(5, 9);
    QCOMPARE(m_dialog->marginPix[4], 9);
    QCOMPARE(m_dialog->marginSpin(1)->value(), 0);
}

void tst_SpliceDialog::loadControlsShowsEachWallAsStored()
{
    // A long pause, so any refusal while loading would make runsEvents report it.
    m_dialog->noticePauseMs = 1500;
    m_dialog->rows[0] = 2;
    m_dialog->columns[0] = 16;
    m_dialog->loadControls();
    QCOMPARE(m_dialog->columnSpin(0)->value(), 16);

    // A valid 24 x 12 wall after one of 16 columns: taken whole, at once.
    const int rows[5] = {24, 1, 3, 18, 1};
    const int columns[5] = {12, 288, 3, 16, 1};
    const int margins[5] = {4, 0, 9, 255, 1};
    for (int w = 0; w < 5; ++w) {
        m_dialog->rows[w] = rows[w];
        m_dialog->columns[w] = columns[w];
        m_dialog->marginPix[w] = margins[w];
    }
    QVERIFY(!runsEvents([&] { m_dialog->loadControls(); })); // no notice pause
    for (int w = 0; w < 5; ++w) {
        QCOMPARE(m_dialog->rowSpin(w)->value(), rows[w]);
        QCOMPARE(m_dialog->columnSpin(w)->value(), columns[w]);
        QCOMPARE(m_dialog->marginSpin(w)->value(), margins[w]);
        QCOMPARE(m_dialog->notice(w)->text(), QString());
    }
}

// OK with wall 2 grown from 2 x 2 to 3 x 3 and wall 4's margin set to 6, all through the form.
void tst_SpliceDialog::okAppliesTheNewLayout()
{
    storeWalls();
    m_dialog->show();
    m_dialog->rowSpin(1)->setValue(3);
    m_dialog->columnSpin(1)->setValue(3);
    m_dialog->marginSpin(3)->setValue(6);
    QSignalSpy reset(m_groups.get(), &CDlgScreenGroupSetting::si_BtnReset_Clicked);

    QSignalSpy monitor(m_wire.host, &CBaseHost::si_setMonitorSendCommand);
    // A changed layout sends these two commands, in this order, and nothing else.
    QCOMPARE(sentBy([this] { m_dialog->findChild<QPushButton *>("btnOK")->click(); }),
             QByteArray("<^MAP><^Pic_Sta>"));
    QVERIFY(!m_dialog->isVisible());
    QCOMPARE(m_refreshes, QList<bool>{true});
    QCOMPARE(m_layouts, (QList<QList<bool>>{{false, true, false, false, false}}));
    QCOMPARE(m_margins, (QList<QList<int>>{{0, 0, 0, 6, 0}}));
    QCOMPARE(reset.count(), 1);
    QCOMPARE(m_dialog->rows[1], 3);
    QCOMPARE(m_groups->rows[1], 3);
    QCOMPARE(m_groups->columns[1], 3);
    // The screen-group dialog keeps the old row count alongside the new grid.
    QCOMPARE(m_groups->groups[1].previousRows, 2); // kept before the new grid

    QCOMPARE(count("select SP_Row from CScreenParameters where SP_ScreenWallNum = 2"), 3);
    QCOMPARE(count("select SP_Column from CScreenParameters where SP_ScreenWallNum = 2"), 3);
    QCOMPARE(count("select SP_MarginPix from CScreenParameters where SP_ScreenWallNum = 4"), 6);
    // One direct-connection row per screen: 1 + 9 (the new 3 x 3) + 4 + 1 + 1 = 16.
    QCOMPARE(count("select count(*) from CScreenDirectConnection"), 1 + 9 + 4 + 1 + 1);
    QCOMPARE(count("select count(*) from CScreenDirectConnection where SDC_ScreenWallNum = 2"), 9);
    // A changed layout empties the stored open windows.
    QCOMPARE(count("select count(*) from CCurOpenWindowItemProperty"), 0);
}

void tst_SpliceDialog::okWithNothingTouchedKeepsTheWindows()
{
    storeWalls();
    m_dialog->show();
    m_dialog->rowSpin(1)->setValue(3);
    // This first OK makes wall 2 a 3 x 2 wall, so the second OK below starts from that.
    m_dialog->findChild<QPushButton *>("btnOK")->click();
    {
        CDataBaseProject project(currentProjectPath);
        // A window stored again after the first OK, to show that an unchanged layout leaves it.
        QVERIFY(project.execBound(QStringLiteral("insert into CCurOpenWindowItemProperty (cowp_SceneID) values (2)")));
        project.database.commit();
        project.close();
    }
    m_layouts.clear();
    // Open again (the spin boxes show 3 x 2 now) and OK with nothing changed;
    // a margin the device reported meanwhile is kept.
    m_dialog->show();
    // Wall number 3 (index 2) gets margin 8 from the device side, not through its spin box.
    m_dialog->sl_setScreenMarginPix(3, 8);
    QCOMPARE(sentBy([this] { m_dialog->findChild<QPushButton *>("btnOK")->click(); }), QByteArray());
    QCOMPARE(m_layouts, (QList<QList<bool>>{{false, false, false, false, false}}));
    QCOMPARE(count("select count(*) from CCurOpenWindowItemProperty"), 1);
    QCOMPARE(count("select SP_Row from CScreenParameters where SP_ScreenWallNum = 2"), 3);
    // The reported margin still reaches the project though no layout changed and nothing was sent.
    QCOMPARE(count("select SP_MarginPix from CScreenParameters where SP_ScreenWallNum = 3"), 8);
}

// At level 0, OK closes the dialog and leaves the stored counts, the project and the hooks
// untouched, while the spin box keeps the edited 3.
void tst_SpliceDialog::okBelowLevelTwoOnlyCloses()
{
    storeWalls();
    m_level = 0;
    m_dialog->show();
    m_dialog->rowSpin(1)->setValue(3);
    QCOMPARE(sentBy([this] { m_dialog->findChild<QPushButton *>("btnOK")->click(); }), QByteArray());
    QVERIFY(!m_dialog->isVisible());
    QVERIFY(m_layouts.isEmpty() && m_refreshes.isEmpty());
    QCOMPARE(m_dialog->rowSpin(1)->value(), 3);
    QCOMPARE(m_dialog->rows[1], 2);
    QCOMPARE(count("select SP_Row from CScreenParameters where SP_ScreenWallNum = 2"), 2);
    QCOMPARE(count("select count(*) from CCurOpenWindowItemProperty"), 1);
}

void tst_SpliceDialog::previewResolutionIsSentAndReported()
{
    auto *apply = m_dialog->findChild<QPushButton *>("btnAdvancedOK");
    auto *notice = m_dialog->findChild<QLabel *>("lblAdvanecdNotice");
    // Longer than the 5 ms read below, so the read happens while the result notice shows and the
    // button is held disabled.
    m_dialog->noticePauseMs = 20;
    QString shown;
    bool enabledMeanwhile = true;
    // Schedules a read of the notice and the button 5 ms on, which falls inside the apply step's
    // pause.
    const auto readNotice = [&] {
        QTimer::singleShot(5, [&] {
            shown = notice->text();
            enabledMeanwhile = apply->isEnabled();
        });
    };

    m_dialog->findChild<QRadioButton *>("rdo480")->setChecked(true);
    QSignalSpy monitor(m_wire.host, &CBaseHost::si_setMonitorSendCommand);
    QCOMPARE(sentBy([&] {
                 readNotice();
                 apply->click();
             }),
             QByteArray("<^HSResolution640*480>"));
    // The apply step raises the host's monitor signal once for the one command.
    QCOMPARE(monitor.count(), 1);
    QCOMPARE(shown, QStringLiteral("Set succeed!"));
    QVERIFY(!enabledMeanwhile);
    QVERIFY(apply->isEnabled());
    QCOMPARE(notice->text(), QString());
    QCOMPARE(m_dialog->previewResolution, QStringLiteral("640*480"));

    // Level 0: nothing goes out and the notice names the needed account.
    m_level = 0;
    QCOMPARE(sentBy([&] {
                 readNotice();
                 apply->click();
             }),
             QByteArray());
    QCOMPARE(shown, QStringLiteral("The normal user cannot set, please use advance user account login!"));

    m_level = 2;
    // Without a link the dialog answers with the connect notice; sentBy is not used here because
    // it needs the link.
    m_wire.unlink();
    readNotice();
    apply->click();
    QCOMPARE(shown, QStringLiteral("Please connect host devices!"));
}

// A known answer checks its own button; any other answer, such as 1024*768, leaves 800*600 both
// checked and stored.
void tst_SpliceDialog::previewAnswerChecksItsButton_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("checked");
    QTest::newRow("1280*720") << "1280*720" << "rdo720";
    QTest::newRow("800*600") << "800*600" << "rdo600";
    QTest::newRow("640*480") << "640*480" << "rdo480";
    QTest::newRow("352*288") << "352*288" << "rdo288";
    QTest::newRow("other") << "1024*768" << "rdo600";
}

void tst_SpliceDialog::previewAnswerChecksItsButton()
{
    QFETCH(QString, answer);
    QFETCH(QString, checked);
    // A known starting value, so the unknown answer's fallback can be checked against it.
    m_dialog->setPreviewResolution("800*600");
    m_dialog->setPreviewResolution(answer);
    QVERIFY(m_dialog->findChild<QRadioButton *>(checked)->isChecked());
    QCOMPARE(m_dialog->previewResolution, answer == "1024*768" ? QStringLiteral("800*600") : answer);
}

void tst_SpliceDialog::hiddenInputsReachAFormBuiltLater_data()
{
    QTest::addColumn<int>("timing");
    QTest::newRow("now") << int(FormTiming::Now);
    QTest::newRow("on first use") << int(FormTiming::OnFirstUse);
}

// What the main window hands the hidden dialog (the project's walls and
// margins, a grid and a margin the device reports, the preview card's
// answer) shows the same whether the form was built then or at first show.
void tst_SpliceDialog::hiddenInputsReachAFormBuiltLater()
{
    QFETCH(int, timing);
    makeDialog(FormTiming(timing));
    const bool lazy = FormTiming(timing) == FormTiming::OnFirstUse;
    // Set before storeWalls, which does not touch margins, so loading must show this 7 on wall 3.
    m_dialog->marginPix[2] = 7;
    storeWalls();
    // Wall 4's counts change only in the stored values, so the form still shows 1 x 1 and OK later
    // stores 1 x 1. The margin for wall 5 is stored as 9 while its spin box stays at 0.
    emit m_dialog->si_setRowColumn(3, 2, 3);
    emit m_dialog->si_setScreenMarginPix(5, 9);
    m_dialog->setPreviewResolution(QStringLiteral("640*480"));
    // With the form built on first use, no child widget exists until the dialog is shown.
    QCOMPARE(m_dialog->findChildren<QWidget *>().isEmpty(), lazy);
    QCOMPARE(m_dialog->previewResolution, QStringLiteral("640*480"));

    // Showing builds the form if needed and sends nothing.
    QCOMPARE(sentBy([this] { m_dialog->show(); }), QByteArray());
    QVERIFY(!m_dialog->findChildren<QWidget *>().isEmpty());
    const int rows[5] = {1, 2, 2, 1, 1};
    const int margins[5] = {0, 0, 7, 0, 0};
    for (int w = 0; w < 5; ++w) {
        QCOMPARE(m_dialog->rowSpin(w)->value(), rows[w]);
        // Every stored wall is square, so the row values double as the column values.
        QCOMPARE(m_dialog->columnSpin(w)->value(), rows[w]);
        QCOMPARE(m_dialog->marginSpin(w)->value(), margins[w]);
        QCOMPARE(m_dialog->notice(w)->text(), QString());
    }
    QVERIFY(m_dialog->findChild<QRadioButton *>("rdo480")->isChecked());
    QVERIFY(!m_dialog->findChild<QRadioButton *>("rdo720")->isChecked());

    // OK takes what the form shows and the margins as they stand.
    m_dialog->columnSpin(1)->setValue(3);
    QCOMPARE(sentBy([this] { m_dialog->findChild<QPushButton *>("btnOK")->click(); }),
             QByteArray("<^MAP><^Pic_Sta>"));
    QCOMPARE(m_layouts, (QList<QList<bool>>{{false, true, false, false, false}}));
    QStringList stored;
    {
        CDataBaseProject project(currentProjectPath);
        QVERIFY(project.execBound(QStringLiteral("select SP_Row, SP_Column, SP_MarginPix from CScreenParameters "
                                                 "order by SP_ScreenWallNum")));
        while (project.query->next())
            stored << QStringLiteral("%1x%2+%3")
                          .arg(project.query->value(0).toInt())
                          .arg(project.query->value(1).toInt())
                          .arg(project.query->value(2).toInt());
        project.close();
    }
    // Wall 2 is the 2 x 3 from the form; wall 3 keeps margin 7 and wall 5 margin 9, though wall
    // 5's spin box showed 0.
    QCOMPARE(stored, (QStringList{"1x1+0", "2x3+0", "2x2+7", "1x1+0", "1x1+9"}));
}

void tst_SpliceDialog::hiddenLoadOfTooLargeAWall_data()
{
    // Runs the same two form timings as the test above.
    hiddenInputsReachAFormBuiltLater_data();
}

// A stored wall above 288 screens is cut down as it is loaded, on a form
// built for it if need be.
void tst_SpliceDialog::hiddenLoadOfTooLargeAWall()
{
    // Loading a wall of 20 x 16 = 320 screens shows it as 18 x 16 without a notice. Its stored
    // count stays 20, and the load builds the form even when it was deferred.
    QFETCH(int, timing);
    makeDialog(FormTiming(timing));
    m_dialog->rows[1] = 3;
    m_dialog->columns[1] = 2;
    m_dialog->loadControls();
    m_dialog->rows[0] = 20;
    m_dialog->columns[0] = 16;
    m_dialog->loadControls();
    QVERIFY(!m_dialog->findChildren<QWidget *>().isEmpty());
    QCOMPARE(m_dialog->rowSpin(0)->value(), 18);
    QCOMPARE(m_dialog->columnSpin(0)->value(), 16);
    QCOMPARE(m_dialog->rowSpin(1)->value(), 3);
    QCOMPARE(m_dialog->notice(0)->text(), QString());
    QCOMPARE(m_dialog->rows[0], 20);
}

QTEST_MAIN(tst_SpliceDialog)
#include "tst_splicedialog.moc"
