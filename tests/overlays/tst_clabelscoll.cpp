// The scrolling marquee: its defaults, the setters' side effects, the shown
// time with a fixed clock, the timer and offset rules driven tick by tick,
// pausing under the pointer, the double-click signal, and a paint smoke test
// per direction.

#include "clabelscoll.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTimerEvent>
#include <QtTest>

// Tests CLabelScoll on its own: each slot builds a fresh label, replaces its clock with a fixed
// instant, and delivers timer events by hand through tick, so offsets can be checked step by step.
// Only pointerPausesAndHideStops relies on the label's real timer. The QTextCharFormat pointer is
// declared as a metatype, and initTestCase registers it before any slot runs, so a QVariant, which
// is how QSignalSpy stores arguments, can hold that type.
Q_DECLARE_METATYPE(QTextCharFormat *)

namespace {

// Two fixed instants one second apart. A clock lambda that returns them makes the appended time
// exact, and switching from the first to the second shows whether a repaint reads the clock again.
const QDateTime kFirst(QDate(2024, 1, 2), QTime(3, 4, 5));
const QDateTime kSecond(QDate(2024, 1, 2), QTime(3, 4, 6));

// Fakes scroll ticks by sending a QTimerEvent that carries the label's own scroll timer id, which
// the label checks incoming timer events against (see otherTimersAreNotTicks). sendEvent delivers
// each event synchronously, so the offset has already moved when this returns.
void tick(CLabelScoll &label, int count = 1)
{
    for (int i = 0; i < count; ++i) {
        QTimerEvent event(label.scrollTimerId());
        QApplication::sendEvent(&label, &event);
    }
}

} // namespace

class tst_CLabelScoll : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { qRegisterMetaType<QTextCharFormat *>(); }
    void defaults();
    void setters();
    void shownTimeFollowsTheClock();
    void ticks_data();
    void ticks();
    void otherTimersAreNotTicks();
    void pointerPausesAndHideStops();
    void doubleClickCarriesNoTime();
    void verticalLines();
    void paintsEveryDirection_data();
    void paintsEveryDirection();
};

void tst_CLabelScoll::defaults()
{
    CLabelScoll label;
    QCOMPARE(label.text(), QStringLiteral("   Corp.   "));
    QCOMPARE(label.property("text").toString(), QStringLiteral("   Corp.   "));
    QCOMPARE(label.fontColor(), QColor(0, 0, 255));
    QCOMPARE(label.backgroundColor(), QColor(213, 235, 248, 0));
    QCOMPARE(label.speed(), 30);
    QCOMPARE(label.direction(), 0);
    QVERIFY(!label.isShowTime());
    QCOMPARE(label.format().fontFamily(), QStringLiteral("song typeface"));
    QCOMPARE(label.format().fontPointSize(), 16.0);
    QCOMPARE(label.format().fontWeight(), int(QFont::Normal));
    QCOMPARE(label.font().family(), QStringLiteral("song typeface"));
    QCOMPARE(label.scrollTimerId(), 0); // no timer before it is shown
    // The size hint is exactly the bounding size of the current text in the label's own font
    // metrics, with no margin added.
    QCOMPARE(label.sizeHint(), label.fontMetrics().size(0, label.text()));
}

void tst_CLabelScoll::setters()
{
    CLabelScoll label;
    // clock is a public callable member; setting it before setShowTime fixes the time that gets
    // appended.
    label.clock = [] { return kFirst; };
    label.setText(QStringLiteral("Hall"));
    label.setShowTime(true);
    // Turning the time on appends the date and time, then one trailing space, directly after the
    // text.
    QCOMPARE(label.text(), QStringLiteral("Hall2024-01-02 03:04:05 "));
    // Off keeps what was appended; a new text starts clean.
    label.setShowTime(false);
    QCOMPARE(label.text(), QStringLiteral("Hall2024-01-02 03:04:05 "));
    label.setText(QStringLiteral("Hall"));
    QCOMPARE(label.text(), QStringLiteral("Hall"));

    QTextCharFormat format;
    format.setFont(QFont(QStringLiteral("Serif"), 20));
    format.setFontWeight(QFont::Bold);
    format.setFontItalic(true);
    label.setFormat(format);
    QCOMPARE(label.font().family(), QStringLiteral("Serif"));
    QCOMPARE(label.font().pointSize(), 20);
    // setFormat carries the format's family, point size, weight and italic into the widget font,
    // so font() follows format().
    QVERIFY(label.font().bold() && label.font().italic());
    // A format without a weight gives a normal one.
    QTextCharFormat plain;
    plain.setFontFamily(QStringLiteral("Serif"));
    plain.setFontPointSize(12);
    label.setFormat(plain);
    QCOMPARE(label.format().fontWeight(), int(QFont::Normal));

    label.setDirection(1);
    label.setFontColor(Qt::red);
    label.setBackgroundColor(Qt::yellow);
    QCOMPARE(label.direction(), 1);
    QCOMPARE(label.fontColor(), QColor(Qt::red));
    QCOMPARE(label.backgroundColor(), QColor(Qt::yellow));

    // setSpeed restarts the timer, hidden or not.
    label.setSpeed(40);
    const int first = label.scrollTimerId();
    QVERIFY(label.isScrolling());
    label.setSpeed(50);
    QVERIFY(label.isScrolling());
    // A nonzero id shows that the timer runs even though the label was never shown.
    QVERIFY(label.scrollTimerId() != 0);
    QCOMPARE(label.speed(), 50);
    Q_UNUSED(first)
}

void tst_CLabelScoll::shownTimeFollowsTheClock()
{
    CLabelScoll label;
    QDateTime now = kFirst;
    label.clock = [&now] { return now; };
    label.resize(400, 15);
    label.setText(QStringLiteral("   Corp.   "));
    label.setShowTime(true);
    QCOMPARE(label.text(), QStringLiteral("   Corp.   2024-01-02 03:04:05 "));
    now = kSecond;
    label.grab(); // every paint rewrites the time
    QCOMPARE(label.text(), QStringLiteral("   Corp.   2024-01-02 03:04:06 "));
    // The size hint follows the rewritten text, so it tracks each repaint's time.
    QCOMPARE(label.sizeHint(), label.fontMetrics().size(0, label.text()));

    // A text shorter than the time gets the time appended.
    label.setText(QStringLiteral("ab"));
    label.grab();
    // The time is appended after the short text rather than replacing its end: "ab" stays whole in
    // front.
    QCOMPARE(label.text(), QStringLiteral("ab2024-01-02 03:04:06 "));
}

// step is the number of pixels one tick adds. Direction 0 moves 1 and direction 1 moves 2;
// directions 2 and 7 still count 1 per tick but have no wrap to check.
void tst_CLabelScoll::ticks_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("step");
    QTest::newRow("horizontal, 1 px") << 0 << 1;
    QTest::newRow("vertical, 2 px") << 1 << 2;
    QTest::newRow("static counts") << 2 << 1;
    QTest::newRow("unknown counts") << 7 << 1;
}

void tst_CLabelScoll::ticks()
{
    QFETCH(int, direction);
    QFETCH(int, step);
    CLabelScoll label;
    label.resize(300, 15);
    label.setText(QStringLiteral("Hall 2"));
    label.setDirection(direction);
    label.setSpeed(30);
    // Three ticks from zero give 3 * step, for example 6 for the vertical row.
    tick(label, 3);
    QCOMPARE(label.offset(), 3 * step);

    // The wrap: horizontal after one text width, vertical at the line height.
    const int wrap = direction == 0 ? label.fontMetrics().horizontalAdvance(label.text())
                                    : direction == 1 ? label.fontMetrics().height() : 0;
    // Only directions 0 and 1 have a wrap point, so the other rows end here.
    if (wrap == 0)
        return;
    int ticks = 3;
    // The cap of 1000 stops the loop if the label never wraps; the QVERIFY below then fails
    // instead of the test hanging.
    while (label.offset() != 0 && ticks < 1000) {
        tick(label);
        ++ticks;
    }
    QVERIFY(label.offset() == 0);
    // The wrap happens on the first tick that reaches the wrap point, which is ceil(wrap / step)
    // ticks counting the first three. With a line height of 17 and step 2: 8 ticks reach 16, and
    // the 9th would reach 18, so it resets to 0; (17 + 1) / 2 = 9.
    QCOMPARE(ticks, (wrap + step - 1) / step);
}

void tst_CLabelScoll::otherTimersAreNotTicks()
{
    CLabelScoll label;
    label.setSpeed(30);
    // An id 1000 past the scroll timer's cannot be the scroll timer, so the label must ignore this
    // event and the offset stays 0.
    QTimerEvent other(label.scrollTimerId() + 1000);
    QApplication::sendEvent(&label, &other);
    QCOMPARE(label.offset(), 0);

    // Switching to vertical keeps the offset; near the line height the
    // first vertical tick wraps it.
    label.setDirection(0);
    // Horizontal ticks add one pixel each, leaving the offset three short of the line height. With
    // a height of 17, that is 14; one vertical tick gives 16, and the next wraps to 0.
    tick(label, label.fontMetrics().height() - 3);
    label.setDirection(1);
    QCOMPARE(label.offset(), label.fontMetrics().height() - 3);
    tick(label);
    QCOMPARE(label.offset(), label.fontMetrics().height() - 1);
    tick(label);
    QCOMPARE(label.offset(), 0);
}

void tst_CLabelScoll::pointerPausesAndHideStops()
{
    CLabelScoll label;
    label.resize(300, 15);
    label.show();
    QVERIFY(label.isScrolling());
    const int id = label.scrollTimerId();
    QEvent enter(QEvent::Enter);
    // Enter pauses scrolling without killing the timer, and Leave resumes it. hide kills the timer
    // and zeroes the id, and show starts it again.
    QApplication::sendEvent(&label, &enter);
    QVERIFY(!label.isScrolling());
    QCOMPARE(label.scrollTimerId(), id); // paused, the id kept
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&label, &leave);
    QVERIFY(label.isScrolling());
    label.hide();
    QCOMPARE(label.scrollTimerId(), 0);
    QVERIFY(!label.isScrolling());
    label.show();
    QVERIFY(label.isScrolling());

    // The real timer moves the picture while shown.
    const int before = label.offset();
    // Nothing else ticks here, so a change proves that the real timer drives the offset; the long
    // timeout allows for slow machines.
    QTRY_VERIFY_WITH_TIMEOUT(label.offset() != before, 30000);
}

void tst_CLabelScoll::doubleClickCarriesNoTime()
{
    CLabelScoll label;
    label.clock = [] { return kFirst; };
    label.setText(QStringLiteral("Hall 2"));
    label.setShowTime(true);
    label.setDirection(1);
    label.setSpeed(70);
    QSignalSpy clicked(&label, &CLabelScoll::MouseDoubleClicked);
    // In the spied signal, the checked arguments are: at 0 the text without the appended time, at
    // 2 the direction, at 3 the font colour, at 5 the speed and at 6 the show-time flag.
    QTest::mouseDClick(&label, Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);
    const QList<QVariant> args = clicked.first();
    QCOMPARE(args.at(0).toString(), QStringLiteral("Hall 2"));
    QCOMPARE(args.at(2).toInt(), 1);
    QCOMPARE(args.at(3).value<QColor>(), QColor(0, 0, 255));
    QCOMPARE(args.at(5).toInt(), 70);
    QVERIFY(args.at(6).toBool());
    // A right-button double-click emits too, so the signal does not depend on the button.
    QTest::mouseDClick(&label, Qt::RightButton);
    QCOMPARE(clicked.count(), 2);
}

void tst_CLabelScoll::verticalLines()
{
    CLabelScoll label;
    label.setText(QStringLiteral("abcdefghij"));
    const int w = label.fontMetrics().horizontalAdvance(label.text());
    label.resize(w + 1, 15);
    // One pixel wider than the text keeps it on a single line. One pixel narrower splits it into
    // two lines whose concatenation is the whole text, so no character is lost at the break.
    QCOMPARE(label.verticalLines(), QStringList({"abcdefghij"}));
    label.resize(w - 1, 15);
    QCOMPARE(label.verticalLines().size(), 2);
    QCOMPARE(label.verticalLines().join(QString()), label.text());

    // Far wider than the label: at most ten lines, every character kept.
    label.setText(QString(400, QLatin1Char('x')));
    // A twelfth of the text's width would need about twelve lines, but the count is capped at ten,
    // and joining the lines still gives every character.
    label.resize(label.fontMetrics().horizontalAdvance(label.text()) / 12, 15);
    QCOMPARE(label.verticalLines().size(), 10);
    QCOMPARE(label.verticalLines().join(QString()), label.text());
    // A zero width yields no lines at all.
    label.resize(0, 15);
    QVERIFY(label.verticalLines().isEmpty());
}

// Each direction value is paired with the default text. Two extra rows add a vertical text 300
// characters wide and an empty text.
void tst_CLabelScoll::paintsEveryDirection_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<QString>("text");
    QTest::newRow("horizontal") << 0 << "   Corp.   ";
    QTest::newRow("vertical") << 1 << "   Corp.   ";
    QTest::newRow("vertical, ten times wider") << 1 << QString(300, QLatin1Char('W'));
    QTest::newRow("static") << 2 << "   Corp.   ";
    QTest::newRow("unknown") << 5 << "   Corp.   ";
    QTest::newRow("empty text") << 0 << "";
}

void tst_CLabelScoll::paintsEveryDirection()
{
    QFETCH(int, direction);
    QFETCH(QString, text);
    CLabelScoll label;
    label.resize(120, 15);
    label.setText(text);
    label.setShowTime(true);
    label.setDirection(direction);
    label.setSpeed(30);
    // A paint follows each tick, so painting runs at forty successive offsets; the only check is
    // that a non-null pixmap comes back.
    for (int i = 0; i < 40; ++i) {
        tick(label);
        QVERIFY(!label.grab().isNull());
    }
}

QTEST_MAIN(tst_CLabelScoll)
#include "tst_clabelscoll.moc"
