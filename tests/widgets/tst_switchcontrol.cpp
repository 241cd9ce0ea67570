/*
 * Tests SwitchControl, a toggle whose thumb slides between two ends, moved by its timer slot
 * onTimeout. Most tests call that slot by hand through tick, so positions are exact: the thumb
 * moves one unit per tick, from 8 to 22 at width 38. setToggled starts the animation without
 * emitting toggled, while a left click on an enabled, visible switch flips the state, emits
 * toggled and animates. One test lets the real timer run to check the timing.
 */
#include "switchcontrol.h"

#include <QSignalSpy>
#include <QtTest>

class tst_SwitchControl : public QObject
{
    Q_OBJECT

private slots:
    void sizeHints();
    void setToggledAnimatesSilently();
    void animationRunsInRealTime();
    void clicks_data();
    void clicks();
    void quickDoubleClickReverses();
    void resizeRestartsThumbAtLeft();

private:
    // invokeMethod reaches the private onTimeout slot by name; if the slot were renamed, the call
    // would return false and every tick would do nothing.
    static void tick(SwitchControl &s) { QMetaObject::invokeMethod(&s, "onTimeout"); }
};

void tst_SwitchControl::sizeHints()
{
    SwitchControl s;
    QCOMPARE(s.minimumSizeHint(), QSize(38, 22));
    QCOMPARE(s.sizeHint(), QSize(38, 22));
    QCOMPARE(s.cursor().shape(), Qt::PointingHandCursor);
}

void tst_SwitchControl::setToggledAnimatesSilently()
{
    SwitchControl s;
    s.resize(38, 22);
    QSignalSpy toggled(&s, &SwitchControl::toggled);
    // At width 38 the thumb rests at 8 and travels to 22, one unit per tick.
    QCOMPARE(s.thumbPosition(), 8.0);

    s.setToggled(true);
    QVERIFY(s.isToggled());
    QVERIFY(s.isAnimating());
    // Fourteen ticks cover 8 to 22, yet the animation still counts as running.
    for (int i = 0; i < 14; ++i)
        tick(s);
    QCOMPARE(s.thumbPosition(), 22.0);
    QVERIFY(s.isAnimating());
    tick(s); // the fifteenth tick finds the thumb at the end
    QVERIFY(!s.isAnimating());
    QCOMPARE(s.thumbPosition(), 22.0);

    s.setToggled(false);
    for (int i = 0; i < 14; ++i)
        tick(s);
    QCOMPARE(s.thumbPosition(), 8.0);
    tick(s);
    QVERIFY(!s.isAnimating());

    // Neither setToggled call emitted toggled; in these tests only clicks do.
    QCOMPARE(toggled.count(), 0);
}

void tst_SwitchControl::animationRunsInRealTime()
{
    SwitchControl s;
    s.resize(38, 22);
    QElapsedTimer clock;
    clock.start();
    s.setToggled(true);
    // QTRY polls while the event loop runs, which lets the real timer drive the ticks.
    QTRY_VERIFY_WITH_TIMEOUT(!s.isAnimating(), 60000);
    QCOMPARE(s.thumbPosition(), 22.0);
    // Fifteen ticks of 10 ms.
    QVERIFY2(clock.elapsed() >= 140, qPrintable(QString::number(clock.elapsed())));
}

void tst_SwitchControl::clicks_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("stateAfter");
    QTest::addColumn<int>("emitted");

    QTest::newRow("left click flips and emits") << true << int(Qt::LeftButton) << true << 1;
    QTest::newRow("right click is ignored") << true << int(Qt::RightButton) << false << 0;
    QTest::newRow("disabled switch ignores clicks") << false << int(Qt::LeftButton) << false << 0;
}

void tst_SwitchControl::clicks()
{
    QFETCH(bool, enabled);
    QFETCH(int, button);

    SwitchControl s;
    s.resize(38, 22);
    s.setEnabled(enabled);
    s.show();
    QVERIFY(QTest::qWaitForWindowExposed(&s));
    QSignalSpy toggled(&s, &SwitchControl::toggled);

    // The click lands at 10,10, inside the 38 by 22 switch.
    QTest::mouseClick(&s, Qt::MouseButton(button), {}, QPoint(10, 10));

    QTEST(s.isToggled(), "stateAfter");
    QTEST(toggled.count(), "emitted");
    if (toggled.count())
        QCOMPARE(toggled.at(0).at(0).toBool(), true);
    // The animation runs exactly when the click flipped the state.
    QTEST(s.isAnimating(), "stateAfter");
}

void tst_SwitchControl::quickDoubleClickReverses()
{
    SwitchControl s;
    s.resize(38, 22);
    s.show();
    QVERIFY(QTest::qWaitForWindowExposed(&s));
    QSignalSpy toggled(&s, &SwitchControl::toggled);

    QTest::mouseClick(&s, Qt::LeftButton, {}, QPoint(10, 10));
    for (int i = 0; i < 5; ++i)
        tick(s);
    // Five ticks from 8 put the thumb at 13.
    const qreal midway = s.thumbPosition();
    QVERIFY(midway > 8 && midway < 22);
    QTest::mouseClick(&s, Qt::LeftButton, {}, QPoint(10, 10));
    // A single tick after the second click moves the thumb back by one, from 13 to 12.
    tick(s);
    QCOMPARE(s.thumbPosition(), midway - 1); // turns back at once

    QCOMPARE(toggled.count(), 2);
    QCOMPARE(toggled.at(0).at(0).toBool(), true);
    QCOMPARE(toggled.at(1).at(0).toBool(), false);
}

void tst_SwitchControl::resizeRestartsThumbAtLeft()
{
    SwitchControl s;
    s.resize(38, 22);
    s.show();
    QVERIFY(QTest::qWaitForWindowExposed(&s));
    s.setToggled(true);
    for (int i = 0; i < 20; ++i)
        tick(s);
    // Twenty ticks are more than the fifteen needed, so the animation has stopped at 22.
    QCOMPARE(s.thumbPosition(), 22.0);

    // A resize puts the thumb at the left end whatever the state; a stopped
    // animation leaves it there, a running one carries it back.
    s.resize(60, 22);
    QCOMPARE(s.thumbPosition(), 8.0);
    // setToggled(true) on a switch that is already on still starts the thumb moving; at width 60
    // it runs from 8 to 44, which takes 36 of the 40 ticks.
    s.setToggled(true);
    for (int i = 0; i < 40; ++i)
        tick(s);
    QCOMPARE(s.thumbPosition(), 44.0);
}

QTEST_MAIN(tst_SwitchControl)
#include "tst_switchcontrol.moc"
