// The timed schedule's value code: the window test, the tidying of time
// pairs, and the text and byte forms the plans database and the editor use.

#include "planschedule.h"

#include <QDataStream>
#include <QtTest>

// The tables below pass whole step lists as a single column, so QList<PlanStep> must be a
// registered metatype to go through QTest::addColumn and QFETCH.
Q_DECLARE_METATYPE(QList<PlanStep>)

namespace {

// Renders each step as "(plan,dwell)" and joins them with single spaces, so a whole list compares
// as one string and an empty list gives an empty string.
QString stepsText(const QList<PlanStep> &steps)
{
    QStringList parts;
    for (const PlanStep &s : steps)
        parts << QStringLiteral("(%1,%2)").arg(s.plan).arg(s.dwell);
    return parts.join(QLatin1Char(' '));
}

// Reads "HH:mm:ss.zzz" so rows can give times to the millisecond; a text in any other shape gives
// an invalid QTime.
QTime t(const char *text)
{
    return QTime::fromString(QLatin1String(text), QStringLiteral("HH:mm:ss.zzz"));
}

} // namespace

class TestPlanSchedule : public QObject
{
    Q_OBJECT

private slots:
    // Each row tests one mode against the fixed schedule built in windowTest. Mode 1 checks the
    // daily 09:00–15:00 pair, mode 0 the span from 1 May 09:30 to 2 May 18:00, and mode 2 the pair
    // of the flagged weekday. Both ends count as inside: the rows exactly on an end pass, and the
    // rows one millisecond outside fail.
    void windowTest_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QDateTime>("moment");
        QTest::addColumn<bool>("active");
        // 4 May 2024 falls on a Saturday and 5 May on a Sunday, so these two dates reach week
        // indexes 5 and 6.
        const QDate saturday(2024, 5, 4);
        const QDate sunday(2024, 5, 5);
        QTest::newRow("daily, at the start") << 1 << QDateTime(saturday, t("09:00:00.000")) << true;
        QTest::newRow("daily, at the end") << 1 << QDateTime(saturday, t("15:00:00.000")) << true;
        QTest::newRow("daily, a millisecond late") << 1 << QDateTime(saturday, t("15:00:00.001")) << false;
        QTest::newRow("daily, before") << 1 << QDateTime(saturday, t("08:59:59.999")) << false;
        QTest::newRow("once, at start") << 0 << QDateTime(QDate(2024, 5, 1), t("09:30:00.000")) << true;
        QTest::newRow("once, at end") << 0 << QDateTime(QDate(2024, 5, 2), t("18:00:00.000")) << true;
        QTest::newRow("once, after") << 0 << QDateTime(QDate(2024, 5, 2), t("18:00:00.001")) << false;
        // Sunday is index 6, flagged with 10:00-11:00; Saturday is not flagged.
        QTest::newRow("weekly, Sunday") << 2 << QDateTime(sunday, t("10:30:00.000")) << true;
        QTest::newRow("weekly, Sunday outside") << 2 << QDateTime(sunday, t("09:30:00.000")) << false;
        QTest::newRow("weekly, unflagged day") << 2 << QDateTime(saturday, t("10:30:00.000")) << false;
        // A mode number outside 0 to 2 gives inactive even at a time that the weekly and daily
        // windows would both accept.
        QTest::newRow("another mode") << 3 << QDateTime(saturday, t("10:30:00.000")) << false;
    }
    void windowTest()
    {
        QFETCH(int, mode);
        QFETCH(QDateTime, moment);
        QFETCH(bool, active);
        // The fields of all three modes are filled at once, so only the row's mode decides which
        // window is tested.
        PlanSchedule schedule;
        schedule.mode = mode;
        schedule.start = QDateTime(QDate(2024, 5, 1), QTime(9, 30));
        schedule.end = QDateTime(QDate(2024, 5, 2), QTime(18, 0));
        schedule.d_start = QTime(9, 0);
        schedule.d_end = QTime(15, 0);
        schedule.week.days[6] = true;
        schedule.week.starts[6] = QTime(10, 0);
        schedule.week.ends[6] = QTime(11, 0);
        // Saturday keeps valid times but no flag.
        schedule.week.starts[5] = QTime(0, 0);
        // Saturday's 00:00–23:59 pair covers 10:30, so the unflagged-day row fails only because of
        // the missing flag.
        schedule.week.ends[5] = QTime(23, 59);
        QCOMPARE(schedule.isActiveAt(moment), active);

        // Without its times, a schedule is never active.
        schedule.start = QDateTime();
        // Clearing one end of each mode's pair makes every row inactive, including the rows that
        // passed above.
        schedule.d_end = QTime();
        schedule.week.ends[6] = QTime();
        QVERIFY(!schedule.isActiveAt(moment));
    }

    // normalizeTimeRange drops the seconds and moves the end to at least two minutes after the
    // start, but never past 23:59. A reversed pair is not swapped: 10:30/10:00 becomes
    // 10:30/10:32. At 23:58 the end is held at 23:59, which leaves only one minute between them.
    void timePairsAreTidied_data()
    {
        QTest::addColumn<QTime>("start");
        QTest::addColumn<QTime>("end");
        QTest::addColumn<QTime>("tidyStart");
        QTest::addColumn<QTime>("tidyEnd");
        QTest::newRow("one minute apart") << QTime(10, 0) << QTime(10, 1) << QTime(10, 0) << QTime(10, 2);
        QTest::newRow("reversed") << QTime(10, 30) << QTime(10, 0) << QTime(10, 30) << QTime(10, 32);
        QTest::newRow("at the day's end") << QTime(23, 59) << QTime(23, 59) << QTime(23, 59) << QTime(23, 59);
        QTest::newRow("two minutes before midnight") << QTime(23, 58) << QTime(23, 58) << QTime(23, 58)
                                                     << QTime(23, 59);
        QTest::newRow("seconds cut") << QTime(8, 15, 42) << QTime(17, 20, 5) << QTime(8, 15) << QTime(17, 20);
        // If either time is invalid, both are left untouched, seconds included.
        QTest::newRow("an invalid end") << QTime(8, 15, 42) << QTime() << QTime(8, 15, 42) << QTime();
    }
    void timePairsAreTidied()
    {
        QFETCH(QTime, start);
        QFETCH(QTime, end);
        QFETCH(QTime, tidyStart);
        QFETCH(QTime, tidyEnd);
        // Both arguments are taken by reference and tidied in place.
        normalizeTimeRange(start, end);
        QCOMPARE(start, tidyStart);
        QCOMPARE(end, tidyEnd);
    }

    // A reversed date-time pair is swapped, unlike a reversed time pair. The text form is the
    // date, an underscore, then hours and minutes.
    void dateTimePairsAreTidied()
    {
        QDateTime start = PlanSchedule::dateTimeFromText(QStringLiteral("2024-05-02_10:00"));
        QDateTime end = PlanSchedule::dateTimeFromText(QStringLiteral("2024-05-01_10:00"));
        normalizeDateTimeRange(start, end);
        QCOMPARE(PlanSchedule::dateTimeText(start), QStringLiteral("2024-05-01_10:00"));
        QCOMPARE(PlanSchedule::dateTimeText(end), QStringLiteral("2024-05-02_10:00"));

        // The seconds are dropped first and the two-minute gap applied after: 10:00:31 becomes
        // 10:00 and 10:01:59 becomes 10:01, which is too close, so the end moves to 10:02.
        start = QDateTime(QDate(2024, 5, 1), QTime(10, 0, 31));
        end = QDateTime(QDate(2024, 5, 1), QTime(10, 1, 59));
        normalizeDateTimeRange(start, end);
        QCOMPARE(start, QDateTime(QDate(2024, 5, 1), QTime(10, 0)));
        QCOMPARE(end, QDateTime(QDate(2024, 5, 1), QTime(10, 2)));

        // An invalid start leaves the end as it was, seconds included.
        QDateTime invalid;
        end = QDateTime(QDate(2024, 5, 1), QTime(10, 1, 59));
        normalizeDateTimeRange(invalid, end);
        QCOMPARE(end.time(), QTime(10, 1, 59));
    }

    // Plans and delays are slash-separated lists. Each delay belongs to the plan in the same place
    // among the plans that parse. A missing delay becomes 10, a negative delay is skipped so the
    // later delays move up one place, and extra delays are ignored.
    void stepsFromTheirTexts_data()
    {
        QTest::addColumn<QString>("plans");
        QTest::addColumn<QString>("delays");
        QTest::addColumn<QString>("steps");
        QTest::newRow("missing delays are 10 s") << "1/2/3" << "20" << "(1,20) (2,10) (3,10)";
        // The empty piece and "x" are dropped, so plan 4 is the second plan kept and gets the
        // second delay, 5.
        QTest::newRow("pieces that are no numbers") << "1//x/4" << "5/5" << "(1,5) (4,5)";
        QTest::newRow("a negative delay moves the next up") << "1/2/3" << "5/-3/7" << "(1,5) (2,7) (3,10)";
        QTest::newRow("surplus delays") << "7" << "5/6/7" << "(7,5)";
        QTest::newRow("any plan value") << "0/-2" << "" << "(0,10) (-2,10)";
        QTest::newRow("nothing") << "" << "" << "";
    }
    void stepsFromTheirTexts()
    {
        QFETCH(QString, plans);
        QFETCH(QString, delays);
        QFETCH(QString, steps);
        QCOMPARE(stepsText(PlanSchedule::stepsFromTexts(plans, delays)), steps);
    }

    // The text form has 15 slash-separated fields: seven 0/1 day flags, then seven starts, then
    // seven ends, all as HH:mm, with index 0 for Monday.
    void weekTextForms()
    {
        WeekSchedule week;
        QCOMPARE(week.toText(), QStringLiteral("0000000/09:00/09:00/09:00/09:00/09:00/09:00/09:00/"
                                              "15:00/15:00/15:00/15:00/15:00/15:00/15:00"));
        const QString workdays = QStringLiteral("1111100/09:00/09:00/09:00/09:00/09:00/09:00/09:00/"
                                                "15:00/15:00/15:00/15:00/15:00/15:00/15:00");
        QVERIFY(week.fromText(workdays));
        QCOMPARE(week.toText(), workdays);
        QVERIFY(week.days[4] && !week.days[5]);

        // A flag other than "1", an unreadable start, a too-short pair.
        QVERIFY(week.fromText(QStringLiteral("2100000/25:00/08:00/09:00/09:00/09:00/09:00/09:00/"
                                             "15:00/08:01/15:00/15:00/15:00/15:00/15:00")));
        // Any flag other than "1", here "2", reads as not ticked.
        QVERIFY(!week.days[0] && week.days[1]);
        // The unreadable start 25:00 is read as 09:00.
        QCOMPARE(week.starts[0], QTime(9, 0));
        // Tuesday's pair 08:00/08:01 is tidied as a time pair is, so the end becomes 08:02.
        QCOMPARE(week.ends[1], QTime(8, 2));
    }

    // Text that does not have exactly 15 fields and seven flags is rejected. The week is then
    // reset to no flagged days and invalid times, not to the 09:00–15:00 pair.
    void badWeekTextResets_data()
    {
        QTest::addColumn<QString>("text");
        const QString times = QStringLiteral("/09:00/09:00/09:00/09:00/09:00/09:00/09:00/15:00/15:00/15:00/15:00/"
                                             "15:00/15:00/15:00");
        // section keeps fields 0 to 13, which drops Sunday's end.
        QTest::newRow("14 fields") << QString(QStringLiteral("1111111") + times).section(QLatin1Char('/'), 0, 13);
        QTest::newRow("16 fields") << QStringLiteral("1111111") + times + QStringLiteral("/15:00");
        QTest::newRow("6 flags") << QStringLiteral("111111") + times;
        QTest::newRow("empty") << QString();
    }
    void badWeekTextResets()
    {
        QFETCH(QString, text);
        WeekSchedule week;
        week.days[2] = true;
        week.starts[2] = QTime(7, 0);
        QVERIFY(!week.fromText(text));
        QVERIFY(!week.days[2]);
        QVERIFY(!week.starts[2].isValid());
    }

    // Each flagged day is written as its name with its HH:mm-HH:mm pair, the days are separated by
    // spaces, and a newline plus a space comes after the fourth day. A week with no flagged days
    // gives an empty string.
    void weekDisplayBreaksAfterTheFourthDay()
    {
        WeekSchedule week;
        for (int i = 0; i < 5; ++i)
            week.days[i] = true;
        week.starts[0] = QTime(8, 0);
        week.ends[0] = QTime(12, 30);
        // Tuesday to Friday have invalid times here, yet they show 09:00-15:00, so invalid times
        // are displayed with those defaults.
        QCOMPARE(week.displayText(),
                 QStringLiteral("Monday(08:00-12:30) Tuesday(09:00-15:00) Wednesday(09:00-15:00) "
                                "Thursday(09:00-15:00)\n Friday(09:00-15:00)"));
        QCOMPARE(WeekSchedule().displayText(), QString());
    }

    // The byte form is 59 bytes long. Its second byte is a tag: 2 as written and 1 both read back,
    // while 3 is rejected.
    void weekByteForm()
    {
        WeekSchedule week;
        week.days[0] = week.days[6] = true;
        for (int i = 0; i < 7; ++i) {
            // The minute changes with each day, so every pair is different and a round trip that
            // swapped or shifted days would be caught.
            week.starts[i] = QTime(8, i);
            week.ends[i] = QTime(17, i);
        }
        const QByteArray bytes = week.toBytes();
        QCOMPARE(bytes.size(), 59);
        QCOMPARE(bytes.left(3), QByteArray::fromHex("010241"));
        WeekSchedule read;
        QVERIFY(read.fromBytes(bytes));
        QCOMPARE(read.toText(), week.toText());
        QVERIFY(read.allTimesValid());

        // The older tag reads alike.
        QByteArray older = bytes;
        older[1] = char(1);
        QVERIFY(read.fromBytes(older));
        QCOMPARE(read.toText(), week.toText());

        // Another tag, data cut after the day byte, or nothing: reset.
        QByteArray other = bytes;
        other[1] = char(3);
        // Three inputs are rejected: a wrong tag, data cut after the day byte, and an empty array.
        // Each starts from a copy of the filled week, so the reset must clear the times that were
        // there.
        for (const QByteArray &bad : {other, bytes.left(3), QByteArray()}) {
            WeekSchedule target = week;
            QVERIFY(!target.fromBytes(bad));
            QCOMPARE(target.toText(), WeekSchedule().toText());
            // A default WeekSchedule holds invalid times, yet toText writes 09:00 and 15:00 for
            // them. Comparing texts therefore cannot tell a reset week from a default one, so this
            // check on the time itself is needed.
            QVERIFY(!target.starts[0].isValid());
        }

        // An unusable pair is written as the coming hour.
        WeekSchedule blank;
        QVERIFY(!blank.allTimesValid());
        WeekSchedule coming;
        // Writing puts a valid time in place of each invalid one, so the week read back has all
        // times valid.
        QVERIFY(coming.fromBytes(blank.toBytes()));
        QVERIFY(coming.allTimesValid());
    }

    // padFixedFields pads each text with NUL characters up to its width, or cuts it down to that
    // width; a width of 0 gives an empty text. joinFixedFields puts the results together, so "abc"
    // with width 5 becomes "abc" followed by two NULs.
    void fixedWidthFields()
    {
        const QList<FixedField> fields{{QStringLiteral("abc"), 5}, {QStringLiteral("abcdef"), 2},
                                       {QStringLiteral("x"), 0}};
        const QList<FixedField> padded = padFixedFields(fields);
        QCOMPARE(padded.at(0).first, QStringLiteral("abc") + QString(2, QChar(0)));
        QCOMPARE(padded.at(1).first, QStringLiteral("ab"));
        QCOMPARE(padded.at(2).first, QString());
        QCOMPARE(joinFixedFields(padded), QStringLiteral("abc") + QString(2, QChar(0)) + QStringLiteral("ab"));
    }
};

QTEST_MAIN(TestPlanSchedule)
#include "tst_planschedule.moc"
