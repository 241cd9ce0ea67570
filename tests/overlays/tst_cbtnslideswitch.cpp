// The slide switch: which releases count as a click and what they emit, the
// silent setChecked, and the knob's path driven tick by tick.

#include "cbtnslideswitch.h"

#include <QApplication>
#include <QMouseEvent>
#include <QtTest>

class tst_CBtnSlideSwitch : public QObject
{
    Q_OBJECT

private slots:
    void geometry();
    void releases_data();
    void releases();
    void clickDuringUserSlide();
    void setCheckedIsSilent();
    void knobPath();

private:
    // Sends a press and then a release with the same button at the same point, as a real click
    // does: the press lists the button as held and the release lists none. Both are sent
    // synchronously, so the switch has reacted by the time this returns.
    static void release(QWidget *target, Qt::MouseButton button, const QPoint &pos)
    {
        QMouseEvent press(QEvent::MouseButtonPress, pos, target->mapToGlobal(pos), button, button, Qt::NoModifier);
        QApplication::sendEvent(target, &press);
        QMouseEvent event(QEvent::MouseButtonRelease, pos, target->mapToGlobal(pos), button, Qt::NoButton,
                          Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    }
    // Runs the slide to its end without waiting on the 1 ms timer.
    static int finishSlide(CBtnSlideSwitch &button)
    {
        int ticks = 0;
        // The cap of 1000 ticks ends the loop even if a slide never finishes. The returned count
        // lets a test check how many ticks a slide took, as setCheckedIsSilent does when it
        // expects exactly one.
        while (button.isSliding() && ticks < 1000) {
            button.timerout();
            ++ticks;
        }
        return ticks;
    }
};

void tst_CBtnSlideSwitch::geometry()
{
    CBtnSlideSwitch button;
    QCOMPARE(button.size(), QSize(100, 30));
    // Equal minimum and maximum sizes mean the switch cannot be resized away from 100 x 30.
    QCOMPARE(button.minimumSize(), button.maximumSize());
    // The travel is where the knob rests when checked, as releases and knobPath confirm by ending
    // at 70.
    QCOMPARE(button.travel(), 70.0);
    QCOMPARE(button.slidePosition(), 0.0);
    QVERIFY(!button.isChecked());
    QVERIFY(button.font().bold());
}

void tst_CBtnSlideSwitch::releases_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<bool>("counts");
    QTest::newRow("left inside") << int(Qt::LeftButton) << QPoint(50, 15) << true;
    // (99, 29) is the last pixel inside a 100 x 30 widget, so the far edge still counts. The rows
    // below it show that a right or middle button, or a release outside the widget, does not
    // count.
    QTest::newRow("left on the far edge") << int(Qt::LeftButton) << QPoint(99, 29) << true;
    QTest::newRow("right inside") << int(Qt::RightButton) << QPoint(50, 15) << false;
    QTest::newRow("middle inside") << int(Qt::MiddleButton) << QPoint(50, 15) << false;
    QTest::newRow("left outside") << int(Qt::LeftButton) << QPoint(120, 15) << false;
    QTest::newRow("left above") << int(Qt::LeftButton) << QPoint(50, -3) << false;
}

void tst_CBtnSlideSwitch::releases()
{
    QFETCH(int, button);
    QFETCH(QPoint, pos);
    QFETCH(bool, counts);

    CBtnSlideSwitch sw;
    QStringList emitted;
    // Each overload is recorded under its own name, so the comparison below also checks the order:
    // clicked() comes first and then clicked(bool).
    connect(&sw, QOverload<>::of(&CBtnSlideSwitch::clicked), [&] { emitted << "clicked()"; });
    connect(&sw, QOverload<bool>::of(&CBtnSlideSwitch::clicked),
            [&](bool on) { emitted << QStringLiteral("clicked(%1)").arg(on); });
    release(&sw, Qt::MouseButton(button), pos);

    QCOMPARE(emitted, counts ? QStringList({"clicked()", "clicked(1)"}) : QStringList());
    QCOMPARE(sw.isChecked(), counts);
    // A counted release starts the slide at once, so the switch is already sliding with no tick
    // yet.
    QCOMPARE(sw.isSliding(), counts);
    if (counts) {
        finishSlide(sw);
        QCOMPARE(sw.slidePosition(), 70.0);
        // The way back emits the new state.
        release(&sw, Qt::LeftButton, QPoint(10, 10));
        QCOMPARE(emitted.mid(2), QStringList({"clicked()", "clicked(0)"}));
    }
}

void tst_CBtnSlideSwitch::clickDuringUserSlide()
{
    CBtnSlideSwitch sw;
    int signals_ = 0;
    connect(&sw, QOverload<bool>::of(&CBtnSlideSwitch::clicked), [&] { ++signals_; });
    release(&sw, Qt::LeftButton, QPoint(50, 15));
    // One tick leaves the user's slide in progress, so the next release lands mid-slide.
    sw.timerout();
    release(&sw, Qt::LeftButton, QPoint(50, 15)); // mid-slide: ignored
    QCOMPARE(signals_, 1);
    QVERIFY(sw.isChecked());
    finishSlide(sw);
    QCOMPARE(sw.slidePosition(), 70.0);
    QVERIFY(!sw.isAnimating());

    // A slide started by setChecked takes a click, which turns it back.
    sw.setChecked(false);
    // This tick puts the setChecked slide in progress. The release that follows is still accepted,
    // unlike one during a user's slide, and it counts as the second signal.
    sw.timerout();
    release(&sw, Qt::LeftButton, QPoint(50, 15));
    QCOMPARE(signals_, 2);
    QVERIFY(sw.isChecked());
    finishSlide(sw);
    QCOMPARE(sw.slidePosition(), 70.0);
}

void tst_CBtnSlideSwitch::setCheckedIsSilent()
{
    CBtnSlideSwitch sw;
    int signals_ = 0;
    connect(&sw, QOverload<>::of(&CBtnSlideSwitch::clicked), [&] { ++signals_; });
    connect(&sw, QOverload<bool>::of(&CBtnSlideSwitch::clicked), [&] { ++signals_; });
    sw.setChecked(true);
    QVERIFY(sw.isChecked());
    QVERIFY(sw.isSliding());
    // isSliding and isAnimating differ here: a slide started by setChecked slides without
    // animating, which is the kind of slide that still takes a click.
    QVERIFY(!sw.isAnimating());
    finishSlide(sw);
    QCOMPARE(sw.slidePosition(), 70.0);
    QCOMPARE(signals_, 0);

    // The current state again: one tick, the knob stays where it rests.
    sw.setChecked(true);
    // Asking for the current state still starts a slide, but it ends on the first tick.
    QCOMPARE(finishSlide(sw), 1);
    QCOMPARE(sw.slidePosition(), 70.0);
}

void tst_CBtnSlideSwitch::knobPath()
{
    CBtnSlideSwitch sw;
    sw.setChecked(true);
    QList<qreal> path;
    while (sw.isSliding() && path.size() < 100) {
        sw.timerout();
        path << sw.slidePosition();
    }
    // 50 ticks of 1.4 px cover the 70 px travel, so the tenth entry, path.at(9), is 10 x 1.4 = 14.
    QCOMPARE(path.size(), 50); // 70 px in steps of 1.4
    QVERIFY(qFuzzyCompare(path.at(0), 1.4));
    QVERIFY(qFuzzyCompare(path.at(9), 14.0));
    QCOMPARE(path.last(), 70.0);

    // Painting at every stage of a slide back (a hovered switch included).
    sw.setChecked(false);
    // An Enter event puts the switch in its hovered state, so the grabs below also paint that
    // state.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(&sw, &enter);
    // 60 ticks are more than the 50 a slide needs, so the last grabs come after the slide ends.
    // The knob must stay at 0 through them.
    for (int tick = 0; tick < 60; ++tick) {
        sw.timerout();
        QVERIFY(!sw.grab().isNull());
    }
    QCOMPARE(sw.slidePosition(), 0.0);
    QVERIFY(!sw.isSliding());
}

QTEST_MAIN(tst_CBtnSlideSwitch)
#include "tst_cbtnslideswitch.moc"
