/*
 * Runs CThreadAnalysisData with a real analysis thread. Bytes go in through appendData and are
 * parsed on that thread. Their effects come back as signals of the thread and of its
 * CReplyEffects, received in the test's own thread. Each case points g_pRuntimeState at the test's
 * RuntimeState, which init resets and cleanup clears, and checks what the replies leave in it.
 */
#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <thread>

#include "applog.h"
#include "creplyeffects.h"
#include "cthreadanalysisdata.h"
#include "linkstate.h"
#include "runtimestate.h"

class TestThreadAnalysisData : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void repliesTakeEffectInTheGuiThreadInOrder();
    void receiveLogTakesEveryChunk();
    void floodFromAnotherThread();

private:
    QString receiveLogText() const;

    // Made the working folder for the whole run, so the receive logs of every case land in it.
    QTemporaryDir m_dir;
    // Reached by the code under test through g_pRuntimeState. init sets it to 289 and no splice
    // card before each case.
    RuntimeState m_state;
};

void TestThreadAnalysisData::initTestCase()
{
    // The receive log is written to the working folder.
    QVERIFY(m_dir.isValid());
    QVERIFY(QDir::setCurrent(m_dir.path()));
}

void TestThreadAnalysisData::init()
{
    m_state.spliceCardPresent = false;
    m_state.outputCountPlusOne = 289;
    g_pRuntimeState = &m_state;
    connectPending = false;
}

void TestThreadAnalysisData::cleanup()
{
    g_pRuntimeState = nullptr;
    connectPending = false;
}

QString TestThreadAnalysisData::receiveLogText() const
{
    // The name is today's date and errorLogIndex(). A missing file gives an empty string, so a
    // later contains() check fails instead of crashing.
    QFile file(QStringLiteral("%1_%2.log").arg(QDate::currentDate().toString("yyyy-MM-dd")).arg(errorLogIndex()));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromLatin1(file.readAll());
}

// Replies decoded in the analysis thread reach the GUI thread's receivers in
// the order they arrived; a half reply waits for its rest.
void TestThreadAnalysisData::repliesTakeEffectInTheGuiThreadInOrder()
{
    CThreadAnalysisData thread;
    CReplyEffects *effects = thread.replyEffects();
    QStringList seen;
    bool allInGuiThread = true;
    auto record = [&](const QString &what) {
        // thread.thread() is the thread the QThread object lives in, which is the test's own. This
        // stays true only if every signal was delivered here and not in the analysis thread.
        allInGuiThread = allInGuiThread && QThread::currentThread() == thread.thread();
        seen << what;
    };
    connect(effects, &CReplyEffects::si_sendCommandGetInfo, this, [&] { record("getInfo"); });
    connect(effects, &CReplyEffects::si_SendJointQuery, this, [&] { record("jointQuery"); });
    connect(effects, &CReplyEffects::si_updateMatrixPlanDev, this, [&] { record("planDev"); });
    connect(effects, &CReplyEffects::si_updateBtnRefreshTimer, this, [&] { record("refresh"); });
    connect(effects, &CReplyEffects::si_updateDeviceType, this,
            [&](MATRIXTYPE type) { record(QStringLiteral("device %1").arg(int(type))); });
    connect(&thread, &CThreadAnalysisData::si_receiveHeartBeat, this, [&] { record("heartbeat"); });

    connectPending = true;
    thread.start();
    thread.appendData("<Protocol-Ver 1.3>\r\n<KEL-VOR288288>");
    // This read ends in the middle of <HeartBeat>, so only the first five effects may come now.
    thread.appendData("<Device_A><Heart");
    QTRY_COMPARE_WITH_TIMEOUT(seen, (QStringList{"getInfo", "jointQuery", "planDev", "refresh", "device 2"}), 30000);
    QVERIFY(m_state.spliceCardPresent);
    QCOMPARE(m_state.outputCountPlusOne.load(), 289);

    // Waits three pass intervals with the half tag unread. A sixth signal here would mean the
    // fragment was acted on.
    QTest::qWait(3 * CThreadAnalysisData::kPassIntervalMs);
    QCOMPARE(seen.size(), 5);
    thread.appendData("Beat>");
    QTRY_COMPARE_WITH_TIMEOUT(seen.size(), 6, 30000);
    QCOMPARE(seen.last(), QStringLiteral("heartbeat"));
    QVERIFY(allInGuiThread);
    // The thread is still running here: its destructor stops it.
}

void TestThreadAnalysisData::receiveLogTakesEveryChunk()
{
    CThreadAnalysisData thread; // not started: nothing is parsed
    // The explicit length keeps the zero byte. The log must hold the text only up to it.
    thread.appendData(QByteArray("<Device_A>\0<Device_B>", 21));
    QString log = receiveLogText();
    QVERIFY(log.contains(" :<Device_A>"));
    QVERIFY(!log.contains("<Device_B>"));

    // A read that does not fit drops the oldest unread bytes and says so.
    thread.appendData(QByteArray(25000, 'z'));
    log = receiveLogText();
    // Nothing was consumed, so 21 + 25000 = 25021 bytes wait for a ring that keeps 20479. That
    // means 25021 - 20479 = 4542 bytes must be reported dropped.
    QVERIFY2(log.contains(QStringLiteral("Receive buffer full: %1 bytes dropped").arg(21 + 25000 - 20479)),
             qPrintable(log.right(200)));
}

// Reads arrive from another thread while the analysis thread parses and the
// GUI thread applies; every reply is decoded once. Run under ThreadSanitizer.
void TestThreadAnalysisData::floodFromAnotherThread()
{
    // The i % 2 alternation ends on index 2999, which is odd. So the last reply is KEL-VOR3636,
    // and 37 must be the final value.
    constexpr int kReplies = 3000;
    QByteArray stream;
    for (int i = 0; i < kReplies; ++i)
        stream += (i % 2) ? "<HeartBeat><KEL-VOR3636>\r\n" : "<HeartBeat><KEL-VOR144144>\r\n";

    CThreadAnalysisData thread;
    int heartbeats = 0;
    int sizes = 0;
    connect(&thread, &CThreadAnalysisData::si_receiveHeartBeat, this, [&] { ++heartbeats; });
    connect(thread.replyEffects(), &CReplyEffects::si_updateBtnRefreshTimer, this, [&] { ++sizes; });
    thread.start();

    std::atomic<bool> done{false};
    std::thread producer([&] {
        int pos = 0;
        int batch = 0;
        // cut runs 1, 2, ..., 97 and then back to 1, so replies are split at many offsets across
        // reads.
        for (int cut = 1; pos < stream.size(); cut = cut % 97 + 1) {
            const QByteArray chunk = stream.mid(pos, cut);
            thread.appendData(chunk);
            pos += chunk.size();
            batch += chunk.size();
            // Stay well inside the ring between two passes.
            if (batch > 4000) {
                batch = 0;
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        }
        done = true;
    });
    while (!done) {
        // Queued effects are applied in this loop while the producer writes. At every check the
        // value must be one of the three whole values, never anything else.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        const int count = m_state.outputCountPlusOne.load();
        QVERIFY(count == 289 || count == 37 || count == 145);
    }
    producer.join();
    // The counts must reach exactly kReplies. A reply lost while split across reads would leave
    // them short.
    QTRY_COMPARE_WITH_TIMEOUT(heartbeats, kReplies, 60000);
    QTRY_COMPARE_WITH_TIMEOUT(sizes, kReplies, 60000);
    QCOMPARE(m_state.outputCountPlusOne.load(), 37);

    thread.stop();
    QVERIFY(thread.isFinished());
}

QTEST_GUILESS_MAIN(TestThreadAnalysisData)
#include "tst_threadanalysisdata.moc"
