// The polling tour runner on a clock the test keeps: which plans each tour
// recalls, in which order and at which intervals, for timed and slide mode;
// then one real-time 5 s step.

#include "planservices.h"
#include "singleplanloophelper.h"
#include "wirefixture.h"

#include <QElapsedTimer>

namespace {

// The runner is built with this value as its second, so a 5 s dwell arms the timer for 100 ms.
constexpr int kSecondMs = 20;   // one scaled second
// Slide mode's idle timer period, passed to the runner as its third argument.
constexpr int kSlideIdleMs = 300;

// One recall made through the hooks: the label, the wall (0 for matrix recalls), and the time on
// now() when it was made.
struct Recall
{
    QString label;
    int wall;
    qint64 atMs;
};

} // namespace

using Steps = QVector<TourStep>;
Q_DECLARE_METATYPE(Steps)

class TestSinglePlanLoopHelper : public QObject
{
    Q_OBJECT

private:
    WireFixture wire;
    QList<Recall> recalls;
    QElapsedTimer clock;
    // The test's clock, in ms; -1 while the real clock runs.
    qint64 testNow = -1;

    // Returns the test's own clock while testNow is 0 or more, and the real elapsed time once a
    // test sets testNow to -1.
    qint64 now() const { return testNow >= 0 ? testNow : clock.elapsed(); }
    // The runner's timer runs out: the test's clock moves on by what it was
    // armed for, and the runner takes its timeout.
    void runOut(SinglePlanLoopHelper &runner)
    {
        // Nothing waits here: the clock jumps by exactly the armed interval, so the gaps measured
        // between recalls are exact.
        testNow += runner.timer().interval();
        runner.onTimeout();
    }

    // Scaled seconds between successive recalls, rounded.
    QList<int> intervals() const
    {
        QList<int> seconds;
        for (int i = 1; i < recalls.size(); ++i)
            seconds.append(int((recalls.at(i).atMs - recalls.at(i - 1).atMs + kSecondMs / 2) / kSecondMs));
        return seconds;
    }
    QStringList labels() const
    {
        QStringList result;
        for (const Recall &r : recalls)
            result.append(r.label);
        return result;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(wire.prepareFolder());
        QVERIFY(wire.linkUp());
        PlanServices::Hooks hooks;
        // The hooks record recalls in the list instead of sending them over the link; matrix
        // recalls are recorded with wall 0.
        hooks.recallMatrixPlan = [this](const QString &label) { recalls.append({label, 0, now()}); };
        hooks.recallJointPlan = [this](const QString &label, int wall) { recalls.append({label, wall, now()}); };
        PlanServices::install(hooks);
    }
    // Installing an empty set of hooks takes the test's hooks out again.
    void cleanupTestCase() { PlanServices::install({}); }
    // Each test starts with an empty list and the test clock at 0, and it links up again if an
    // earlier test dropped the link.
    void init()
    {
        recalls.clear();
        clock.start();
        testNow = 0;
        if (!wire.host->link)
            QVERIFY(wire.linkUp());
    }

    // (steps, mode, slide messages) -> recalls and the intervals between.
    void tours_data()
    {
        // A step is {label, dwell, wall, kind}. runOuts is the number of timeouts fired after the
        // start and the messages, and gaps are the whole seconds between successive recalls.
        QTest::addColumn<Steps>("steps");
        QTest::addColumn<bool>("slide");
        QTest::addColumn<int>("pause");
        QTest::addColumn<QList<int>>("messages");
        QTest::addColumn<int>("runOuts"); // timeouts after the start and the messages
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QList<int>>("gaps");
        // These labels are passed through as they stand; the runner only ever compares them with
        // the labels it recalls.
        const Steps cab{{"预案3：C", 5, 1, 1}, {"预案1：A", 5, 1, 1}, {"预案2：B", 5, 1, 1}};
        QTest::newRow("timed, three plans, 5 s each")
            << cab << false << 0 << QList<int>{} << 3 << QStringList{"预案3：C", "预案1：A", "预案2：B", "预案3：C"}
            << QList<int>{5, 5, 5};
        // A dwell below 5 is counted as 5, so B's 3 s dwell gives a gap of 5.
        QTest::newRow("timed, 10 s then 3 s (counts 5)")
            << Steps{{"A", 10, 1, 1}, {"B", 3, 1, 1}} << false << 0 << QList<int>{} << 2
            << QStringList{"A", "B", "A"} << QList<int>{10, 5};
        QTest::newRow("timed, dwell 0 and 7")
            << Steps{{"A", 0, 1, 1}, {"B", 7, 1, 1}} << false << 0 << QList<int>{} << 2
            << QStringList{"A", "B", "A"} << QList<int>{5, 7};
        // After B's 5 s dwell the pause of 20 follows before A, so that gap is 25 and the pause
        // takes one run-out of its own.
        QTest::newRow("timed, pause 20")
            << Steps{{"A", 10, 1, 1}, {"B", 3, 1, 1}} << false << 20 << QList<int>{} << 3
            << QStringList{"A", "B", "A"} << QList<int>{10, 25};
        QTest::newRow("splicing steps carry their wall")
            << Steps{{"预案4：Lobby", 5, 2, 0}} << false << 0 << QList<int>{} << 0
            << QStringList{"预案4：Lobby"} << QList<int>{};
        // Neither step is recalled, so the four run-outs pass without any recall.
        QTest::newRow("wall 0 and kind 2 recall nothing")
            << Steps{{"A", 5, 0, 1}, {"B", 5, 1, 2}} << false << 0 << QList<int>{} << 4 << QStringList{}
            << QList<int>{};
        QTest::newRow("slide, no messages: first plan only")
            << cab << true << 0 << QList<int>{} << 3 << QStringList{"预案3：C"} << QList<int>{};
        // Messages 1 and 3 step forward and 2 steps back: from C, 1 goes to A, 3 to B, and 1 wraps
        // round to C, then 2 goes to B and 2 goes to A. The test clock does not move between
        // messages, so every gap is 0.
        QTest::newRow("slide, forward wraps, back wraps")
            << cab << true << 0 << QList<int>{1, 3, 1, 2, 2} << 2
            << QStringList{"预案3：C", "预案1：A", "预案2：B", "预案3：C", "预案2：B", "预案1：A"}
            << QList<int>{0, 0, 0, 0, 0}; // each step at its message
        QTest::newRow("slide, back from the first plan")
            << cab << true << 0 << QList<int>{2} << 2 << QStringList{"预案3：C", "预案2：B"} << QList<int>{0};
        QTest::newRow("timed ignores slide messages")
            << cab << false << 0 << QList<int>{1, 2, 3} << 0 << QStringList{"预案3：C"} << QList<int>();
    }
    void tours()
    {
        QFETCH(Steps, steps);
        QFETCH(bool, slide);
        QFETCH(int, pause);
        QFETCH(QList<int>, messages);
        QFETCH(int, runOuts);
        QFETCH(QStringList, expected);
        QFETCH(QList<int>, gaps);
        // The parent is null, the second is 20 ms, and the slide idle period is 300 ms.
        SinglePlanLoopHelper runner(nullptr, kSecondMs, kSlideIdleMs);
        QSignalSpy state(&runner, &SinglePlanLoopHelper::si_trigger_poll);
        // The last argument is false, so this call starts the tour, recalls the first step at once
        // and emits the state signal once.
        runner.startOrStop(steps, slide, pause, false);
        QVERIFY(runner.isRunning());
        QCOMPARE(state.count(), 1);
        for (int message : messages)
            runner.slideStep(message);
        for (int i = 0; i < runOuts; ++i)
            runOut(runner);
        // A slide step arms its dwell; once that has run out the timer
        // idles on the slide period, recalling nothing.
        if (slide && runOuts > 0)
            QCOMPARE(runner.timer().interval(), kSlideIdleMs);
        // With the last argument true the call stops the tour, and the last state the signal sends
        // is false.
        runner.startOrStop(steps, slide, pause, true);
        QVERIFY(!runner.isRunning());
        QCOMPARE(state.last().first().toBool(), false);
        QCOMPARE(labels().mid(0, expected.size()), expected);
        // The test compares both the leading labels and the count, so any extra recall also fails
        // the test.
        QCOMPARE(labels().size(), expected.size());
        QCOMPARE(intervals(), gaps);
        // A kind 0 step is recalled together with its wall, which is 2 in the splicing row.
        if (!recalls.isEmpty() && steps.first().kind == 0)
            QCOMPARE(recalls.first().wall, 2);
    }

    // With the default one-second unit, a dwell is armed as that many thousand ms, but never less
    // than 5000.
    void dwellArmsTheTimer_data()
    {
        QTest::addColumn<int>("dwell");
        QTest::addColumn<int>("armedMs");
        QTest::newRow("0") << 0 << 5000;
        QTest::newRow("3") << 3 << 5000;
        QTest::newRow("5") << 5 << 5000;
        QTest::newRow("7") << 7 << 7000;
    }
    void dwellArmsTheTimer()
    {
        QFETCH(int, dwell);
        QFETCH(int, armedMs);
        SinglePlanLoopHelper runner;
        runner.startOrStop({{"A", dwell, 1, 1}}, false, 0, false);
        QCOMPARE(runner.timer().interval(), armedMs);
        runner.startOrStop({}, false, 0, true);
    }

    // An empty list does not start the tour: it still emits a false state and an empty notice.
    void stopAndEmptyStart()
    {
        SinglePlanLoopHelper runner(nullptr, kSecondMs);
        QSignalSpy state(&runner, &SinglePlanLoopHelper::si_trigger_poll);
        QSignalSpy notices(&runner, &SinglePlanLoopHelper::si_update_notice);
        runner.startOrStop({}, false, 0, false);
        QVERIFY(!runner.isRunning());
        QCOMPARE(state.count(), 1);
        QCOMPARE(state.first().first().toBool(), false);
        QCOMPARE(notices.first().first().toString(), QString());
        // A start while running stops, even with a new list.
        runner.startOrStop({{"A", 5, 1, 1}}, false, 0, false);
        // A start call while the tour is running stops it, whatever list it is given.
        runner.startOrStop({{"B", 5, 1, 1}}, false, 0, false);
        QVERIFY(!runner.isRunning());
    }

    // Without a link held the tour cycles on without recalls or notices.
    void noLinkCyclesSilently()
    {
        wire.unlink();
        SinglePlanLoopHelper runner(nullptr, kSecondMs);
        QSignalSpy notices(&runner, &SinglePlanLoopHelper::si_update_notice);
        runner.startOrStop({{"A", 5, 1, 1}, {"B", 5, 1, 1}}, false, 0, false);
        // stepIndex counts from 1 and wraps round after the last step, even when there is no link.
        QList<unsigned> steps{runner.stepIndex()};
        for (int i = 0; i < 3; ++i) {
            runOut(runner);
            steps << runner.stepIndex();
        }
        QVERIFY(runner.isRunning());
        QCOMPARE(steps, (QList<unsigned>{1, 2, 1, 2}));
        runner.startOrStop({}, false, 0, true);
        QVERIFY(recalls.isEmpty());
        for (const auto &notice : notices)
            QCOMPARE(notice.first().toString(), QString());
    }

    // The contractual period, once in real time: the next plan 5 s later.
    void realTimeStep()
    {
        // Setting -1 switches now() to the real clock, and QTRY waits up to 60 s for the second
        // recall.
        testNow = -1;
        SinglePlanLoopHelper runner;
        runner.startOrStop({{"A", 5, 1, 1}, {"B", 5, 1, 1}}, false, 0, false);
        QTRY_COMPARE_WITH_TIMEOUT(recalls.size(), 2, 60000);
        runner.startOrStop({}, false, 0, true);
        const qint64 gap = recalls.at(1).atMs - recalls.at(0).atMs;
        // The 10 ms below 5000 allows for timer jitter in the measured gap.
        QVERIFY2(gap >= 4990, qPrintable(QString::number(gap)));
    }
};

QTEST_MAIN(TestSinglePlanLoopHelper)
#include "tst_singleplanloophelper.moc"
