// The schedule time editor: tick order, the checks that keep it open, the
// mode panels and what it hands back.

#include "selectdatetimedialog.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimeEdit>
#include <QtTest>

namespace {

// Builds a source table with the given number of rows and two columns, with the plan names in
// column 1. The caller owns the table, and the tests hold it in a unique_ptr.
QTableWidget *planSource(int rows)
{
    auto *source = new QTableWidget(rows, 2);
    for (int r = 0; r < rows; ++r)
        if (r != 1) // row 1 has no name item and keeps "Plan_2"
            source->setItem(r, 1, new QTableWidgetItem(QStringLiteral("Wall plan %1").arg(r + 1)));
    return source;
}

} // namespace

class TestSelectDateTimeDialog : public QObject
{
    Q_OBJECT

private:
    // Finds a child of the dialog by object name. It returns null if no child has that name, so a
    // renamed widget makes the test that uses it crash rather than fail.
    template <typename T>
    static T *child(QWidget *dialog, const char *name)
    {
        return dialog->findChild<T *>(QLatin1String(name));
    }
    // Each plan row's tick box is the cell widget in column 0 of the dialog's table, and its text
    // shows the row's place in the tick order.
    static QCheckBox *planBox(SelectDateTimeDialog &dialog, int row)
    {
        return qobject_cast<QCheckBox *>(child<QTableWidget>(&dialog, "sub_tblPoll")->cellWidget(row, 0));
    }
    static QString notice(SelectDateTimeDialog &dialog) { return child<QLabel>(&dialog, "lb_notice")->text(); }
    static void tickPlans(SelectDateTimeDialog &dialog, std::initializer_list<int> rows)
    {
        for (int row : rows)
            planBox(dialog, row)->setChecked(true);
    }

private slots:
    // The order of the steps follows the order in which rows were ticked, not the row order, and
    // each plan is named by its row number plus one.
    void ticksGiveTheStepOrder()
    {
        std::unique_ptr<QTableWidget> source(planSource(3));
        SelectDateTimeDialog dialog;
        dialog.loadPlans(source.get());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTableWidget *table = child<QTableWidget>(&dialog, "sub_tblPoll");
        QCOMPARE(table->rowCount(), 3);
        // Row 1 has no name item in the source, so the dialog shows the fallback name made from
        // the row number plus one.
        QCOMPARE(table->item(1, 1)->text(), QStringLiteral("Plan_2"));
        QCOMPARE(table->item(2, 1)->text(), QStringLiteral("Wall plan 3"));

        // A click anywhere in a row ticks its box.
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualItemRect(table->item(2, 1)).center());
        // The click ticked row 2 first, so the order is now row 2, row 0, row 1, which gives the
        // text "3/1/2".
        tickPlans(dialog, {0, 1});
        auto *dwell = qobject_cast<QSpinBox *>(table->cellWidget(0, 2));
        // The dwell box in column 2 holds values from 5 to 36000: 2 is raised to 5 and 40000 is
        // cut to 36000.
        dwell->setValue(2);
        QCOMPARE(dwell->value(), 5);
        dwell->setValue(40000);
        QCOMPARE(dwell->value(), 36000);
        QString plans, delays;
        dialog.planTexts(plans, delays);
        QCOMPARE(plans, QStringLiteral("3/1/2"));
        // Delays follow the same tick order: row 2 keeps the 5 it starts with, row 0 has 36000,
        // and row 1 has 5.
        QCOMPARE(delays, QStringLiteral("5/36000/5"));
        QCOMPARE(planBox(dialog, 2)->text(), QStringLiteral("1"));

        // Unticking a row takes it out of the order and the rows after it move up: row 1 goes from
        // third place to second.
        planBox(dialog, 0)->setChecked(false);
        QCOMPARE(planBox(dialog, 2)->text(), QStringLiteral("1"));
        QCOMPARE(planBox(dialog, 1)->text(), QStringLiteral("2"));
        QCOMPARE(planBox(dialog, 0)->text(), QString());

        // Pre-filling: plans in list order, a repeat keeps its first place,
        // an unknown plan is ignored, a short dwell takes the floor.
        dialog.loadPlans(source.get());
        // Loading the plans again clears the earlier ticks. Plan 9 does not exist among the three
        // rows. Plan 2 stays first, but it ends with the dwell of its repeat, 7.
        dialog.selectPlans({{2, 2}, {9, 30}, {1, 12}, {2, 7}});
        dialog.planTexts(plans, delays);
        QCOMPARE(plans, QStringLiteral("2/1"));
        QCOMPARE(delays, QStringLiteral("7/12"));
    }

    // An empty message means the input should pass and the dialog should close as Accepted; any
    // other text is the notice the dialog must show while it stays open.
    void badInputKeepsTheDialogOpen_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QTime>("start");
        QTest::addColumn<QTime>("end");
        QTest::addColumn<bool>("tick");
        QTest::addColumn<QString>("message");
        QTest::newRow("no plan") << 1 << QTime(10, 0) << QTime(10, 2) << false << "The patrol plan must >=1";
        QTest::newRow("daily, one minute") << 1 << QTime(10, 0) << QTime(10, 1) << true
                                           << "End time must be ≥2min after start.";
        QTest::newRow("daily, across midnight") << 1 << QTime(22, 0) << QTime(2, 0) << true
                                                << "End time must be after start time (no cross-day).";
        QTest::newRow("daily, passes") << 1 << QTime(10, 0) << QTime(10, 2) << true << "";
        // The dialog's day edits are numbered from Sunday at 0. This row shows that the pair of an
        // unticked day is checked too.
        QTest::newRow("weekly, an unticked bad row") << 2 << QTime(12, 0) << QTime(11, 0) << true
                                                     << "End time must be after start time (no cross-day).";
        // In mode 0 a reversed pair on the same day gets the two-minute message, not the cross-day
        // message.
        QTest::newRow("once, end before start") << 0 << QTime(12, 0) << QTime(11, 0) << true
                                                << "End time must be ≥2min after start.";
    }
    void badInputKeepsTheDialogOpen()
    {
        QFETCH(int, mode);
        QFETCH(QTime, start);
        QFETCH(QTime, end);
        QFETCH(bool, tick);
        QFETCH(QString, message);
        std::unique_ptr<QTableWidget> source(planSource(2));
        SelectDateTimeDialog dialog;
        dialog.loadPlans(source.get());
        if (tick)
            tickPlans(dialog, {1});
        dialog.setMode(mode);
        if (mode == 1) {
            child<QTimeEdit>(&dialog, "te_start_d")->setTime(start);
            child<QTimeEdit>(&dialog, "te_end_d")->setTime(end);
        } else if (mode == 2) {
            child<QTimeEdit>(&dialog, "te_start_w_0")->setTime(start); // Sunday, not ticked
            child<QTimeEdit>(&dialog, "te_end_w_0")->setTime(end);
        } else {
            const QDate day(2024, 5, 1);
            child<QDateTimeEdit>(&dialog, "dte_start")->setDateTime(QDateTime(day, start));
            child<QDateTimeEdit>(&dialog, "dte_end")->setDateTime(QDateTime(day, end));
        }
        dialog.show();
        // The OK click runs the checks: when one fails, its notice is shown and the dialog neither
        // hides nor sets a result.
        child<QPushButton>(&dialog, "btn_ok")->click();
        QCOMPARE(notice(dialog), message);
        QCOMPARE(dialog.isVisible(), !message.isEmpty());
        QCOMPARE(dialog.result(), message.isEmpty() ? int(QDialog::Accepted) : 0);
    }

    // The mode boxes act as one choice. Weekly mode makes the dialog 656 high, and the other modes
    // 440. Each mode has its own panel, win_0 to win_2.
    void modePanelsAndResults()
    {
        std::unique_ptr<QTableWidget> source(planSource(2));
        SelectDateTimeDialog dialog;
        dialog.loadPlans(source.get());
        QCOMPARE(dialog.height(), 440);
        QCOMPARE(notice(dialog), QString());
        QCOMPARE(dialog.mode(), 0);
        // The dialog starts in mode 0, and clicking the weekly box both switches the mode and
        // hides the panel of mode 0.
        child<QCheckBox>(&dialog, "cb_weekly")->click();
        QCOMPARE(dialog.height(), 656);
        QCOMPARE(dialog.mode(), 2);
        QVERIFY(!child<QWidget>(&dialog, "win_0")->isVisibleTo(&dialog));
        QVERIFY(child<QWidget>(&dialog, "win_2")->isVisibleTo(&dialog));
        child<QCheckBox>(&dialog, "cb_daily")->click();
        QCOMPARE(dialog.height(), 440);
        QCOMPARE(dialog.mode(), 1);
        QVERIFY(child<QWidget>(&dialog, "win_1")->isVisibleTo(&dialog));
        QVERIFY(!child<QCheckBox>(&dialog, "cb_once")->isChecked());

        // "All" ticks every day; the week comes back untidied.
        dialog.setMode(2);
        // The "All" box ticks every day. Edits _w_1 belong to Monday, which is index 0 in
        // WeekSchedule, so the 08:00/08:01 pair comes back in ends[0] without being tidied.
        child<QCheckBox>(&dialog, "cb_sel_all")->click();
        child<QTimeEdit>(&dialog, "te_start_w_1")->setTime(QTime(8, 0));
        child<QTimeEdit>(&dialog, "te_end_w_1")->setTime(QTime(8, 1));
        WeekSchedule week;
        dialog.week(week);
        QVERIFY(week.days[0] && week.days[6]);
        QCOMPARE(week.ends[0], QTime(8, 1));
        // The other modes' fields carry the defaults, tidied.
        QTime start, end;
        // Edits of the modes that are not shown still return their defaults: 09:00 to 15:00 for
        // daily, and a date range one hour long.
        dialog.timeRange(start, end);
        QCOMPARE(start, QTime(9, 0));
        QCOMPARE(end, QTime(15, 0));
        QDateTime from, to;
        dialog.dateRange(from, to);
        QCOMPARE(from.secsTo(to), 3600);

        dialog.setMode(1);
        dialog.week(week);
        // Outside weekly mode, week() returns no flagged days and invalid times.
        QVERIFY(!week.days[0] && !week.starts[0].isValid());
    }

    void invalidPrefillResets()
    {
        SelectDateTimeDialog dialog;
        child<QTimeEdit>(&dialog, "te_start_d")->setTime(QTime(7, 0));
        // A reversed pair is refused: the notice is set and the start edit returns to 09:00,
        // replacing the 07:00 set just before.
        dialog.setTimeRange(QTime(10, 0), QTime(9, 0));
        QCOMPARE(notice(dialog), QStringLiteral("Original Date Time is not valid. Reset."));
        QCOMPARE(child<QTimeEdit>(&dialog, "te_start_d")->time(), QTime(9, 0));

        // A range with an invalid start is refused with the same notice.
        dialog.setDateRange(QDateTime(), QDateTime::currentDateTime());
        QCOMPARE(notice(dialog), QStringLiteral("Original Date Time is not valid. Reset."));

        // A valid pair is loaded as it is.
        dialog.setTimeRange(QTime(6, 0), QTime(7, 0));
        QCOMPARE(child<QTimeEdit>(&dialog, "te_end_d")->time(), QTime(7, 0));

        WeekSchedule week;
        week.days[2] = true;
        week.starts[2] = QTime(6, 0);
        week.ends[2] = QTime(6, 30);
        // Wednesday is days[2] in WeekSchedule but edit 3 in the dialog, whose days count from
        // Sunday.
        dialog.setWeek(week);
        QVERIFY(child<QCheckBox>(&dialog, "cb_wed")->isChecked());
        QCOMPARE(child<QTimeEdit>(&dialog, "te_end_w_3")->time(), QTime(6, 30));
        // Monday's pair is null: the edits keep their values.
        QCOMPARE(child<QTimeEdit>(&dialog, "te_start_w_1")->time(), QTime(9, 0));
        // Because some pairs are null, the notice is this second text, which differs from the
        // reset notice in the case of "Valid".
        QCOMPARE(notice(dialog), QStringLiteral("Original Date Time is not Valid."));
    }

    // With no source rows the plan table stays empty, checkPlans reports that no plan is chosen,
    // and Close gives Rejected.
    void emptySourceTable()
    {
        std::unique_ptr<QTableWidget> source(planSource(0));
        SelectDateTimeDialog dialog;
        dialog.loadPlans(source.get());
        QCOMPARE(child<QTableWidget>(&dialog, "sub_tblPoll")->rowCount(), 0);
        QVERIFY(!dialog.checkPlans());
        child<QPushButton>(&dialog, "btnClose")->click();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }
};

QTEST_MAIN(TestSelectDateTimeDialog)
#include "tst_selectdatetimedialog.moc"
