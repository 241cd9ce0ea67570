/*
 * Checks the switch-list encoders and CBaseHost::switchMatrix on the wire, with the fixture link
 * kept up for the whole run and the host reset in init to the 288-output model, send mode 1,
 * connected, no audio follow and an input lookup accepting ports 1 to 288. Wire bytes are compared
 * through the fixture, echoed command texts through si_setMonitorSendCommand, and timing through
 * SendTrace, which wraps one call and records each echo, each event-processing wait and the return
 * with their times. Pauses are checked as lower bounds only, so a slow machine can lengthen them
 * but cannot hide one.
 */
#include "wirefixture.h"

#include "encoders_switch.h"

namespace {
// Inclusive at both ends: range(1, 3) is {1, 2, 3}, and a reversed range is empty.
QList<int> range(int from, int to)
{
    QList<int> list;
    for (int i = from; i <= to; ++i)
        list.append(i);
    return list;
}

QByteArray listText(int first, char letter, const QList<int> &list)
{
    // Builds the expected command with the same encoder the host uses, as Latin-1 bytes.
    return switchListText(first, letter, list).toLatin1();
}

// What one switch call does, in order, on the sender's own clock: each
// command as it is echoed (so as it leaves), each pause, and the return.
// A pause is a wait that processes events: a zero timer queued after every
// step runs only inside such a wait, so the pauses show by their place
// whatever a busy machine adds to them, and a late scheduler never turns into
// a pause that is not there.
class SendTrace : public QObject
{
public:
    struct Step
    {
        QString what; // the command text, "pause", or "return"
        qint64 atMs;
    };

    explicit SendTrace(CBaseHost *host)
    {
        // Echoes outside run are ignored, so signals between traces add no steps.
        connect(host, &CBaseHost::si_setMonitorSendCommand, this, [this](const QString &text) {
            if (m_inside) {
                steps.append({text, m_clock.elapsed()});
                // Re-armed after each command, so a wait that follows it is recorded as a pause.
                armPauseMark();
            }
        });
    }

    void run(const std::function<void()> &call)
    {
        steps.clear();
        m_clock.start();
        m_inside = true;
        armPauseMark();
        // The call runs synchronously, so a pause can be recorded only if it enters an event loop
        // before returning.
        call();
        m_inside = false;
        // "return" is always last, so every recorded pause has a step after it, which pauseLengths
        // needs.
        steps.append({QStringLiteral("return"), m_clock.elapsed()});
    }

    QStringList order() const
    {
        QStringList names;
        for (const Step &step : steps)
            names.append(step.what);
        return names;
    }

    // Milliseconds from the step before each pause (the call's start for a
    // first one) to the step after it.
    QList<qint64> pauseLengths() const
    {
        QList<qint64> lengths;
        for (int i = 0; i < steps.size(); ++i) {
            if (steps.at(i).what == QLatin1String("pause"))
                lengths.append(steps.at(i + 1).atMs - (i > 0 ? steps.at(i - 1).atMs : 0));
        }
        return lengths;
    }

    QList<Step> steps;

private:
    void armPauseMark()
    {
        // Remembers the step count when armed; if a command is recorded before the timer fires,
        // the counts differ and no pause is added, and timers armed for earlier steps are skipped
        // the same way.
        const int at = steps.size();
        QTimer::singleShot(0, this, [this, at] {
            // m_inside is checked too, so a timer that fires only after run has returned adds
            // nothing.
            if (m_inside && steps.size() == at)
                steps.append({QStringLiteral("pause"), m_clock.elapsed()});
        });
    }

    QElapsedTimer m_clock;
    bool m_inside = false;
};

// A pause of at least `ms` at every "pause" of the trace.
void checkPauses(const SendTrace &trace, int ms)
{
    for (qint64 length : trace.pauseLengths())
        QVERIFY2(length >= ms, qPrintable(QStringLiteral("pause of %1 ms, expected %2").arg(length).arg(ms)));
}
} // namespace

// Matrix switching on the wire: the switch-list commands, the chunking of
// long lists with the pauses of the large models, and the dispatcher that
// picks the commands by the global send mode.
class tst_SwitchCommands : public QObject
{
    Q_OBJECT

private:
    WireFixture fixture;
    CBaseHost *host = fixture.host;

    // The model is given as outputs plus one: 289 is the 288-output model, 145 the 144-output, 73
    // the 72-output.
    void setModel(int outputCountPlusOne) { fixture.state.outputCountPlusOne = outputCountPlusOne; }

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void listCommands_data();
    void listCommands() { checkWireRow(fixture); }
    void emptyListSendsNothing();

    void videoListsGoOutInChunksOfFifteen_data();
    void videoListsGoOutInChunksOfFifteen();
    void longControlListsAreSplitNotOverrun();

    void dispatcherByMode_data();
    void dispatcherByMode();
    void dispatcherPausesOnLargeModels_data();
    void dispatcherPausesOnLargeModels();
    void dispatcherSendsNothingForUnknownInputs();
};

void tst_SwitchCommands::initTestCase()
{
    QVERIFY(fixture.prepareFolder());
    QVERIFY(fixture.linkUp());
}

void tst_SwitchCommands::init()
{
    fixture.startFresh();
    setModel(289);
    host->sendMode = 1;
    host->connected = true;
    host->audioFollow = false;
    // Ports outside 1 to 288 count as unknown, which dispatcherSendsNothingForUnknownInputs uses
    // with port 300.
    host->inputPortLookup = [](int port) { return port >= 1 && port <= 288; };
}

void tst_SwitchCommands::cleanupTestCase()
{
    host->connected = false;
    host->inputPortLookup = nullptr;
    fixture.unlink();
}

void tst_SwitchCommands::listCommands_data()
{
    addWireColumns();
    // Each command is the input, the letter, the outputs joined by commas and a closing dot.
    wireRow("serial forward", [](CBaseHost *h) { h->SendSwitchListR(5, {1, 2, 3}); }, "5R1,2,3.");
    wireRow("serial reverse", [](CBaseHost *h) { h->SendSwitchListS(12, {5}); }, "12S5.");
    wireRow("infrared forward", [](CBaseHost *h) { h->SendSwitchListQ(5, {1, 2, 3}); }, "5Q1,2,3.");
    wireRow("infrared reverse", [](CBaseHost *h) { h->SendSwitchListF(5, {1, 2, 3}); }, "5F1,2,3.");
    flushedRow("serial and infrared, flushed", [](CBaseHost *h) { h->SendSwitchListT(5, {1, 2, 3}); }, "5T1,2,3.");
    flushedRow("video, flushed", [](CBaseHost *h) { h->SendSwitchListV(5, {1, 2, 3}); }, "5V1,2,3.");
    wireRow("duplicates and order kept", [](CBaseHost *h) { h->SendSwitchListR(2, {9, 1, 9}); }, "2R9,1,9.");
    wireRow("close-output list with input 0", [](CBaseHost *h) { h->SendSwitchListQ(0, {4}); }, "0Q4.");
    // Numbers are printed as 32-bit unsigned: -1 becomes 4294967295 and -2 becomes 4294967294.
    wireRow("numbers unsigned", [](CBaseHost *h) { h->SendSwitchListR(-1, {-2}); }, "4294967295R4294967294.");
    flushedRow("fifteen outputs are one command", [](CBaseHost *h) { h->SendSwitchListV(7, range(1, 15)); },
               "7V1,2,3,4,5,6,7,8,9,10,11,12,13,14,15.");
    // 200 outputs with a one-digit input still fit the command buffer, so this T list goes out as
    // one command.
    flushedRow("a list that fits goes whole", [](CBaseHost *h) { h->SendSwitchListT(5, range(1, 200)); },
               listText(5, 'T', range(1, 200)));
}

void tst_SwitchCommands::emptyListSendsNothing()
{
    QSignalSpy echoes(host, &CBaseHost::si_setMonitorSendCommand);
    // Each encoder returns 0 for an empty list and emits no echo.
    QCOMPARE(host->SendSwitchListR(5, {}), qint64(0));
    QCOMPARE(host->SendSwitchListS(5, {}), qint64(0));
    QCOMPARE(host->SendSwitchListQ(5, {}), qint64(0));
    QCOMPARE(host->SendSwitchListF(5, {}), qint64(0));
    QCOMPARE(host->SendSwitchListT(5, {}), qint64(0));
    QCOMPARE(host->SendSwitchListV(5, {}), qint64(0));
    for (int mode = 1; mode <= 8; ++mode) {
        host->sendMode = mode;
        // The dispatcher sends nothing for an empty output list in any of modes 1 to 8.
        host->switchMatrix(5, {});
    }
    QCOMPARE(fixture.settleQuiet(), QByteArray());
    QCOMPARE(echoes.count(), 0);
}

void tst_SwitchCommands::videoListsGoOutInChunksOfFifteen_data()
{
    QTest::addColumn<int>("outputs");
    QTest::addColumn<int>("model");
    QTest::addColumn<QList<int>>("chunkSizes");
    QTest::addColumn<bool>("paced");     // an 80 ms pause after every full chunk

    // A list longer than 15 outputs is cut into chunks of 15 plus a remainder; the 80 ms pause
    // comes only on the 288- and 144-output models.
    QTest::newRow("16 on 288 outputs") << 16 << 289 << QList<int>{15, 1} << true;
    QTest::newRow("30 on 288 outputs") << 30 << 289 << QList<int>{15, 15} << true;
    QTest::newRow("31 on 288 outputs") << 31 << 289 << QList<int>{15, 15, 1} << true;
    QTest::newRow("16 on 144 outputs") << 16 << 145 << QList<int>{15, 1} << true;
    QTest::newRow("31 on 72 outputs, no pause") << 31 << 73 << QList<int>{15, 15, 1} << false;
}

void tst_SwitchCommands::videoListsGoOutInChunksOfFifteen()
{
    QFETCH(int, outputs);
    QFETCH(int, model);
    QFETCH(QList<int>, chunkSizes);
    QFETCH(bool, paced);
    setModel(model);

    // The pause follows every full chunk, the last one included, never a
    // shorter last chunk.
    QByteArray expected;
    QList<QByteArray> commands;
    QStringList order;
    int next = 1;
    // Builds the expected bytes and trace order from chunkSizes: 31 on 288 outputs gives 7V1..15,
    // pause, 7V16..30, pause, 7V31, return.
    for (int size : chunkSizes) {
        commands.append(listText(7, 'V', range(next, next + size - 1)));
        expected += commands.last();
        order.append(QString::fromLatin1(commands.last()));
        if (paced && size == 15)
            order.append(QStringLiteral("pause"));
        next += size;
    }
    order.append(QStringLiteral("return"));

    SendTrace trace(host);
    qint64 result = 0;
    trace.run([&] { result = host->SendSwitchListV(7, range(1, outputs)); });

    // The return value is the byte count of the last command written, not of the whole list.
    QCOMPARE(result, qint64(commands.last().size()));
    // Every chunk is written out before the call returns.
    QVERIFY(fixture.nothingBuffered());
    QCOMPARE(fixture.settle(expected.size()), expected);
    QCOMPARE(trace.order(), order);
    checkPauses(trace, 80);
}

void tst_SwitchCommands::longControlListsAreSplitNotOverrun()
{
    // A three-digit input to all 288 outputs is more than the command buffer
    // holds: the list goes out in paced commands of 15 instead.
    const QList<int> all = range(1, 288);
    // The one-command form of this list is longer than CommandBuffer::Capacity.
    QVERIFY(listText(100, 'R', all).size() > CommandBuffer::Capacity);

    QByteArray expected;
    // Chunks start at 1, 16, up to 286; qMin ends the last one at 288.
    for (int start = 1; start <= 288; start += 15)
        expected += listText(100, 'R', range(start, qMin(start + 14, 288)));

    QSignalSpy echoes(host, &CBaseHost::si_setMonitorSendCommand);
    QElapsedTimer clock;
    clock.start();
    host->SendSwitchListR(100, all);
    // 288 outputs give 19 full chunks of 15 (285 outputs) and one of 3, so 20 echoes; each full
    // chunk is followed by at least 80 ms, so at least 1520 ms pass.
    QVERIFY(clock.elapsed() >= 19 * 80); // 19 full chunks of 15, then 3
    QCOMPARE(fixture.settle(expected.size()), expected);
    QCOMPARE(echoes.count(), 20);
}

void tst_SwitchCommands::dispatcherByMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("input");
    QTest::addColumn<QList<int>>("outputs");
    QTest::addColumn<bool>("connected");
    QTest::addColumn<bool>("audioFollow");
    QTest::addColumn<QByteArray>("wire");
    QTest::addColumn<QStringList>("echoes");
    QTest::addColumn<QString>("logLine");

    const QList<int> three{1, 2, 3};
    // Mode 1 chunks the video list as SendSwitchListV does: 16 outputs give one command of 15 and
    // one of 1.
    QTest::newRow("1 video, 16 outputs")
        << 1 << 7 << range(1, 16) << true << false
        << QByteArray("7V1,2,3,4,5,6,7,8,9,10,11,12,13,14,15.7V16.")
        << QStringList{"7V1,2,3,4,5,6,7,8,9,10,11,12,13,14,15.", "7V16."} << QString();
    QTest::newRow("2 serial forward") << 2 << 5 << three << true << false << QByteArray("5R1,2,3.")
                                      << QStringList{"5R1,2,3."} << QString();
    // Reverse modes 3 and 5 send one command per output with the output first: outputs 12 and 13
    // give "12S5." and "13S5.".
    QTest::newRow("3 serial reverse, one per output")
        << 3 << 5 << QList<int>{12, 13} << true << false << QByteArray("12S5.13S5.")
        << QStringList{"12S5.", "13S5."} << QString();
    QTest::newRow("4 infrared forward") << 4 << 5 << three << true << false << QByteArray("5Q1,2,3.")
                                        << QStringList{"5Q1,2,3."} << QString();
    QTest::newRow("5 infrared reverse, one per output")
        << 5 << 5 << QList<int>{12, 13} << true << false << QByteArray("12F5.13F5.")
        << QStringList{"12F5.", "13F5."} << QString();
    QTest::newRow("6 serial and infrared") << 6 << 5 << three << true << false << QByteArray("5T1,2,3.")
                                           << QStringList{"5T1,2,3."} << QString();
    // Mode 7 sends video, audio and control in that order; the A text goes out only when connected
    // and is never echoed.
    QTest::newRow("7 all: video, raw audio, control")
        << 7 << 5 << three << true << false << QByteArray("5V1,2,3.5A1,2,3.5T1,2,3.")
        << QStringList{"5V1,2,3.", "5T1,2,3."} << QString();
    QTest::newRow("7 all, not connected: no audio")
        << 7 << 5 << three << false << false << QByteArray("5V1,2,3.5T1,2,3.")
        << QStringList{"5V1,2,3.", "5T1,2,3."} << QString();
    // Mode 8 logs a debug line; when not connected the raw audio command is not sent, and with
    // audio follow the video command goes out instead under a different log line.
    QTest::newRow("8 audio, raw") << 8 << 5 << three << true << false << QByteArray("5A1,2,3.") << QStringList()
                                  << QStringLiteral("Change audio input source");
    QTest::newRow("8 audio, not connected: nothing but the log")
        << 8 << 5 << three << false << false << QByteArray() << QStringList()
        << QStringLiteral("Change audio input source");
    QTest::newRow("8 audio following video") << 8 << 5 << three << true << true << QByteArray("5V1,2,3.")
                                             << QStringList{"5V1,2,3."}
                                             << QStringLiteral("Change video input source");
    // Send mode 9 lies outside 1 to 8 and sends nothing.
    QTest::newRow("unknown mode") << 9 << 5 << three << true << false << QByteArray() << QStringList() << QString();
}

void tst_SwitchCommands::dispatcherByMode()
{
    QFETCH(int, mode);
    QFETCH(int, input);
    QFETCH(QList<int>, outputs);
    QFETCH(bool, connected);
    QFETCH(bool, audioFollow);
    QFETCH(QByteArray, wire);
    QFETCH(QStringList, echoes);
    QFETCH(QString, logLine);

    host->sendMode = mode;
    host->connected = connected;
    host->audioFollow = audioFollow;
    if (!logLine.isEmpty())
        QTest::ignoreMessage(QtDebugMsg, qPrintable(logLine));

    QSignalSpy shown(host, &CBaseHost::si_setMonitorSendCommand);
    host->switchMatrix(input, outputs);
    QCOMPARE(fixture.settle(wire.size(), 40), wire);
    QStringList shownTexts;
    // Echo texts are compared in order against the expected list.
    for (const QList<QVariant> &args : shown)
        shownTexts << args.at(0).toString();
    QCOMPARE(shownTexts, echoes);
}

void tst_SwitchCommands::dispatcherPausesOnLargeModels_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("model");
    QTest::addColumn<QStringList>("order"); // commands as sent, pauses, the return
    QTest::addColumn<int>("pauseMs");

    // 50 ms before a switch on the 288-output model only.
    const QStringList commands[] = {{}, {"5V1,2."}, {"5R1,2."}, {"1S5.", "2S5."}, {"5Q1,2."}, {"1F5.", "2F5."},
                                    {"5T1,2."}, {}, {}};
    // Each single-kind mode waits before its first command on the 288-output model only, so that
    // row starts with a pause measured from the call's start.
    for (int mode : {1, 2, 3, 4, 5, 6, 8}) {
        QTest::addRow("mode %d, 288 outputs", mode)
            << mode << 289 << QStringList{"pause"} + commands[mode] + QStringList{"return"} << 50;
        QTest::addRow("mode %d, 144 outputs", mode) << mode << 145 << commands[mode] + QStringList{"return"} << 0;
    }
    // 100 ms between the audio text and the control list on both large models.
    QTest::newRow("mode 7, 288 outputs") << 7 << 289 << QStringList{"5V1,2.", "pause", "5T1,2.", "return"} << 100;
    // In mode 7 the pause falls between the video and control echoes, where the unechoed audio
    // text is written; it lasts at least 100 ms on the 288- and 144-output models and is absent on
    // the 72-output one.
    QTest::newRow("mode 7, 144 outputs") << 7 << 145 << QStringList{"5V1,2.", "pause", "5T1,2.", "return"} << 100;
    QTest::newRow("mode 7, 72 outputs") << 7 << 73 << QStringList{"5V1,2.", "5T1,2.", "return"} << 0;
}

void tst_SwitchCommands::dispatcherPausesOnLargeModels()
{
    QFETCH(int, mode);
    QFETCH(int, model);
    QFETCH(QStringList, order);
    QFETCH(int, pauseMs);
    setModel(model);
    host->sendMode = mode;
    if (mode == 8)
        QTest::ignoreMessage(QtDebugMsg, "Change audio input source");

    SendTrace trace(host);
    trace.run([&] { host->switchMatrix(5, {1, 2}); });
    QCOMPARE(trace.order(), order);
    checkPauses(trace, pauseMs);
    fixture.settleQuiet();
}

void tst_SwitchCommands::dispatcherSendsNothingForUnknownInputs()
{
    QSignalSpy echoes(host, &CBaseHost::si_setMonitorSendCommand);
    for (int mode = 1; mode <= 8; ++mode) {
        host->sendMode = mode;
        // Port 300 is outside the lookup's 1 to 288, so no mode sends anything.
        host->switchMatrix(300, {1, 2}); // no record for input 300
    }
    // With no lookup at all, even port 5 is treated as unknown.
    host->inputPortLookup = nullptr; // no input-port model at all
    host->sendMode = 1;
    host->switchMatrix(5, {1, 2});
    QCOMPARE(fixture.settleQuiet(), QByteArray());
    // Neither bytes nor echoes come from any of the nine calls.
    QCOMPARE(echoes.count(), 0);
}

QTEST_MAIN(tst_SwitchCommands)
#include "tst_switchcommands.moc"
