// The timed schedule runner, driven by an injected clock against the fake
// device: which schedule runs, what reaches the wire and when, and the
// notices. One test keeps the real 1000 ms check period.

#include "multiplanloophelper.h"
#include "wirefixture.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

PlanSchedule daily(int id, const QString &name, QTime start, QTime end, QList<PlanStep> steps, int scene = 1)
{
    PlanSchedule s;
    s.id = id;
    s.name = name;
    s.mode = PlanSchedule::Daily;
    s.d_start = start;
    s.d_end = end;
    s.plans = steps;
    s.scene = scene;
    return s;
}

} // namespace

class TestMultiPlanLoopHelper : public QObject
{
    Q_OBJECT

private:
    WireFixture wire;
    // The time the injected clock returns; tests move it with at() instead of waiting.
    QDateTime now;

    MultiPlanLoopHelper::Clock clock()
    {
        // Captures this, not the value, so later calls to at() are seen by the runner.
        return [this] { return now; };
    }
    // The date is fixed, and only the time of day matters to a daily window; the text must match
    // HH:mm:ss.zzz.
    void at(const char *time) { now = QDateTime(QDate(2024, 5, 6), QTime::fromString(QLatin1String(time), "HH:mm:ss.zzz")); }

private slots:
    void initTestCase()
    {
        QVERIFY(wire.prepareFolder());
        QVERIFY(wire.linkUp());
    }
    void init() { wire.device->clearReceived(); }

    void dailyScheduleCyclesItsPlans()
    {
        MultiPlanLoopHelper runner(clock());
        runner.setSchedules({daily(1, "Schedule_1", QTime(9, 0), QTime(15, 0), {{2, 3}, {5, 20}})});
        QSignalSpy notices(&runner, &MultiPlanLoopHelper::si_update_notice);
        // Starting arms the 1000 ms check timer; the checks below are made by hand instead of
        // waiting for it.
        runner.runSchedules({}, false);
        QVERIFY(runner.checkTimer().isActive());
        QCOMPARE(runner.checkTimer().interval(), 1000);

        at("08:59:59.999");
        // One millisecond before the start nothing runs; the start itself, 09:00:00.000, is inside
        // the window.
        runner.checkSchedules();
        QVERIFY(!runner.current());

        at("09:00:00.000");
        runner.checkSchedules();
        // settle is given the expected count: each recall is 15 bytes.
        QCOMPARE(wire.settle(15), QByteArray("<#RecallPJ1,2.>"));
        QCOMPARE(notices.takeFirst(), (QVariantList{"Schedule_1", "[Schedule_1] - 2(3),5(20)"}));
        // A dwell below 5 s waits 5 s.
        QCOMPARE(runner.stepTimer().interval(), 5000);
        QVERIFY(runner.stepTimer().isActive());

        // The step timer's time-outs, taken by hand.
        runner.step();
        // Trace: the first step sent plan 2 with a dwell of 3 s, raised to 5000 ms; the next sends
        // plan 5 with 20000 ms; the third wraps round to plan 2, hence three 15-byte recalls, 45
        // bytes.
        QCOMPARE(runner.stepTimer().interval(), 20000);
        runner.step();
        QCOMPARE(wire.settle(45), QByteArray("<#RecallPJ1,2.><#RecallPJ1,5.><#RecallPJ1,2.>"));

        // Still inside the window: the check leaves it running.
        at("15:00:00.000");
        runner.checkSchedules();
        QVERIFY(runner.stepTimer().isActive());
        QVERIFY(notices.isEmpty());

        at("15:00:00.001");
        // One millisecond past the end the schedule stops, and a pair of empty strings clears the
        // notice.
        runner.checkSchedules();
        QVERIFY(!runner.stepTimer().isActive());
        QVERIFY(!runner.current());
        QCOMPARE(notices.takeFirst(), (QVariantList{QString(), QString()}));
        // The byte count stays at 45: nothing is sent after the stop.
        QCOMPARE(wire.settle(45, 50).size(), 45);

        // The check timer still runs with no schedule current; runSchedules with true stops it.
        QVERIFY(runner.isRunning());
        runner.runSchedules({}, true);
        QVERIFY(!runner.isRunning());
    }

    void firstActiveCandidateKeepsRunning()
    {
        MultiPlanLoopHelper runner(clock());
        runner.setSchedules({daily(3, "A", QTime(8, 0), QTime(10, 0), {{1, 5}}, 2),
                             daily(7, "B", QTime(9, 0), QTime(12, 0), {{4, 5}}, 3),
                             daily(8, "C", QTime(9, 0), QTime(12, 0), {{6, 5}}, 4)});
        // One above the highest id, 8.
        QCOMPARE(runner.nextScheduleId(), 9);
        // Rows 2 then 0 are taken in ascending order; row 5 does not exist.
        runner.runSchedules({2, 0, 5}, false);
        at("09:30:00.000");
        runner.checkSchedules();
        QCOMPARE(runner.current()->name, QStringLiteral("A"));
        // Once A's window closes, the next active row takes over in the same tick.
        at("10:00:00.001");
        runner.checkSchedules();
        QCOMPARE(runner.current()->name, QStringLiteral("C"));
        QCOMPARE(wire.settle(30), QByteArray("<#RecallPJ2,1.><#RecallPJ4,6.>"));
        runner.runSchedules({}, true);
        QVERIFY(!runner.current());
    }

    void stepsThatCannotBeSent()
    {
        MultiPlanLoopHelper runner(clock());
        runner.setSchedules({daily(1, "empty", QTime(9, 0), QTime(15, 0), {}),
                             daily(2, "zero", QTime(9, 0), QTime(15, 0), {{0, 8}, {3, 2}}, 0)});
        QSignalSpy notices(&runner, &MultiPlanLoopHelper::si_update_notice);
        at("10:00:00.000");
        // checkSchedules works without runSchedules, so no check timer runs, as isRunning shows
        // below.
        runner.checkSchedules();
        // No steps: current, announced, nothing sent, no step timer.
        QCOMPARE(runner.current()->name, QStringLiteral("empty"));
        QCOMPARE(notices.takeFirst().at(1).toString(), QStringLiteral("[empty] - "));
        QVERIFY(!runner.stepTimer().isActive());
        QVERIFY(!runner.isRunning());

        MultiPlanLoopHelper second(clock());
        second.setSchedules({daily(2, "zero", QTime(9, 0), QTime(15, 0), {{0, 8}, {3, 2}}, 0)});
        // With scene 0, no step reaches the wire, whatever its plan. The 8 s dwell is kept as 8000
        // ms, and plan 3's 2 s is raised to the 5000 ms minimum.
        second.checkSchedules();
        QCOMPARE(second.stepTimer().interval(), 8000);
        second.step();
        QCOMPARE(second.stepTimer().interval(), 5000);
        QCOMPARE(wire.settle(0, 50), QByteArray());
        // With no schedules the first free id is 1.
        QCOMPARE(MultiPlanLoopHelper().nextScheduleId(), 1);
    }

    // The one real-time check of the contractual one-second period.
    void checksEverySecond()
    {
        MultiPlanLoopHelper runner(clock());
        runner.setSchedules({daily(1, "Schedule_1", QTime(9, 0), QTime(15, 0), {{2, 30}})});
        // The clock is already inside the window, yet runSchedules does not check at once: the
        // schedule becomes current only on the timer's first timeout, at least about a second
        // later.
        at("09:00:00.000");
        QElapsedTimer elapsed;
        elapsed.start();
        runner.runSchedules({}, false);
        QVERIFY(!runner.current());
        QTRY_VERIFY_WITH_TIMEOUT(runner.current() != nullptr, 60000);
        QVERIFY2(elapsed.elapsed() >= 950, qPrintable(QString::number(elapsed.elapsed())));
        QCOMPARE(wire.settle(15), QByteArray("<#RecallPJ1,2.>"));
    }
};

QTEST_MAIN(TestMultiPlanLoopHelper)
#include "tst_multiplanloophelper.moc"
