/*
 * Exercises CReplyEffects, which turns decoded device replies into shared runtime state and
 * outgoing signals, against a RuntimeState owned by the test. init points the global
 * g_pRuntimeState at that member and clears the global connectPending flag, and cleanup unsets
 * both, so each slot call reads and writes state the test can inspect and no test leaks into the
 * next. Signals are recorded either by lambdas that append to a list, which also checks their
 * order and the state seen when they fire, or by QSignalSpy.
 */
#include <QSignalSpy>
#include <QtTest>

#include "creplyeffects.h"
#include "linkstate.h"
#include "runtimestate.h"

class TestReplyEffects : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void protocolVersionStartsQueriesOncePerConnect();
    void matrixSizeSetsOutputCount_data();
    void matrixSizeSetsOutputCount();
    void deviceKindBecomesDeviceType();
    void notificationGuards_data();
    void notificationGuards();

private:
    RuntimeState m_state;
};

void TestReplyEffects::init()
{
    m_state.spliceCardPresent = false;
    // 289 is what sl_matrixSize stores for a size of 288 in the data rows, so it serves as the
    // baseline before each test.
    m_state.outputCountPlusOne = 289;
    g_pRuntimeState = &m_state;
    connectPending = false;
}

void TestReplyEffects::cleanup()
{
    g_pRuntimeState = nullptr;
    connectPending = false;
}

void TestReplyEffects::protocolVersionStartsQueriesOncePerConnect()
{
    CReplyEffects effects;
    QStringList order;
    connect(&effects, &CReplyEffects::si_sendCommandGetInfo, [&] { order << "getInfo"; });
    connect(&effects, &CReplyEffects::si_SendJointQuery, [&] { order << "jointQuery"; });

    // connectPending marks a connection whose first protocol-version answer is still due; only
    // then do the two queries go out, getInfo before jointQuery, and the flag is cleared so the
    // next answer sends nothing.
    connectPending = true;
    effects.sl_protocolVersion(1.3f);
    QVERIFY(m_state.spliceCardPresent);
    QVERIFY(!connectPending);
    QCOMPARE(order, (QStringList{"getInfo", "jointQuery"}));

    // A second answer on the same connection sets the flag again, nothing more.
    m_state.spliceCardPresent = false;
    // The value 0.0f shows that the version number plays no part in setting spliceCardPresent.
    effects.sl_protocolVersion(0.0f);
    QVERIFY(m_state.spliceCardPresent);
    QCOMPARE(order.size(), 2);

    // The next connect asks again.
    connectPending = true;
    effects.sl_protocolVersion(1.3f);
    QCOMPARE(order, (QStringList{"getInfo", "jointQuery", "getInfo", "jointQuery"}));
}

void TestReplyEffects::matrixSizeSetsOutputCount_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("refreshTimer");
    QTest::addColumn<int>("outputCountPlusOne");
    QTest::addColumn<QStringList>("expectedSignals");

    // In every row the stored count is size plus one (288 gives 289, 36 gives 37); planDev is
    // emitted only for 288, refresh only when refreshTimer is true, and planDev comes first when
    // both occur.
    QTest::newRow("288 outputs") << 288 << true << 289 << QStringList{"planDev", "refresh"};
    QTest::newRow("144 outputs") << 144 << true << 145 << QStringList{"refresh"};
    QTest::newRow("other length gives 72") << 72 << true << 73 << QStringList{"refresh"};
    QTest::newRow("alt reply, 288") << 288 << false << 289 << QStringList{"planDev"};
    QTest::newRow("alt reply, 36") << 36 << false << 37 << QStringList{};
}

void TestReplyEffects::matrixSizeSetsOutputCount()
{
    QFETCH(int, size);
    QFETCH(bool, refreshTimer);
    QFETCH(int, outputCountPlusOne);
    QFETCH(QStringList, expectedSignals);

    // Zeroed first, so the value left by init cannot pass the comparison made inside the refresh
    // handler.
    m_state.outputCountPlusOne = 0;
    CReplyEffects effects;
    QStringList seen;
    connect(&effects, &CReplyEffects::si_updateMatrixPlanDev, [&] { seen << "planDev"; });
    // The refresh lock-out reads the output count: it must already be stored.
    connect(&effects, &CReplyEffects::si_updateBtnRefreshTimer, [&] {
        QCOMPARE(m_state.outputCountPlusOne.load(), outputCountPlusOne);
        seen << "refresh";
    });
    effects.sl_matrixSize(size, refreshTimer);
    QCOMPARE(m_state.outputCountPlusOne.load(), outputCountPlusOne);
    QCOMPARE(seen, expectedSignals);
}

void TestReplyEffects::deviceKindBecomesDeviceType()
{
    CReplyEffects effects;
    QSignalSpy spy(&effects, &CReplyEffects::si_updateDeviceType);
    // Each call emits si_updateDeviceType once with the MATRIXTYPE passed in, in call order.
    effects.sl_deviceType(MATRIX_DEVICE_A);
    effects.sl_deviceType(MATRIX_DEVICE_B);
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(0).at(0).value<MATRIXTYPE>(), MATRIX_DEVICE_A);
    QCOMPARE(spy.at(1).at(0).value<MATRIXTYPE>(), MATRIX_DEVICE_B);
}

// Notifications pass decoded values on unchanged, except where a guard drops them.
void TestReplyEffects::notificationGuards_data()
{
    QTest::addColumn<QString>("notification");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<bool>("emitted");

    // Audio echoes pass when both input and output are zero or more; the protocol notification
    // passes only 0 and 1, so 2 and -1 are dropped.
    QTest::newRow("audio echo") << "audio" << 3 << 7 << true;
    QTest::newRow("audio echo, input 0") << "audio" << 0 << 7 << true;
    QTest::newRow("audio echo, negative input") << "audio" << -1 << 7 << false;
    QTest::newRow("audio echo, negative output") << "audio" << 3 << -2 << false;
    QTest::newRow("protocol CREATOR") << "protocol" << 0 << 0 << true;
    QTest::newRow("protocol RTSP") << "protocol" << 1 << 0 << true;
    QTest::newRow("protocol 2") << "protocol" << 2 << 0 << false;
    QTest::newRow("protocol -1") << "protocol" << -1 << 0 << false;
}

void TestReplyEffects::notificationGuards()
{
    QFETCH(QString, notification);
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(bool, emitted);

    CReplyEffects effects;
    QSignalSpy audio(&effects, &CReplyEffects::si_updateOutInterfaceAudio);
    QSignalSpy protocol(&effects, &CReplyEffects::si_updateDlgIpCardSettingLongDistanceProtocol);
    if (notification == "audio") {
        // Each row feeds only one notification, so only its spy is checked.
        effects.notifyOutInterfaceAudio(first, second);
        QCOMPARE(audio.count(), emitted ? 1 : 0);
        if (emitted)
            QCOMPARE(audio.at(0), (QList<QVariant>{first, second}));
    } else {
        effects.notifyIpCardLongDistanceProtocol(first);
        QCOMPARE(protocol.count(), emitted ? 1 : 0);
        if (emitted)
            QCOMPARE(protocol.at(0).at(0).toInt(), first);
    }
}

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication, which is enough for signals and
// slots without widgets.
QTEST_GUILESS_MAIN(TestReplyEffects)
#include "tst_replyeffects.moc"
