/*
 * Checks CReplyDecoder, which copies received bytes into a ring of kReplyRingSize bytes with
 * copyIn and, on each parseReceivedData pass, matches replies at the read position against the
 * rows of kReplyDispatch, each row a tag with a recognizer. The tests drive single recognizers
 * over ReplyRingFixture views. They feed streams cut at every byte and wrapped across the ring's
 * end, and they feed noise, overflows and incomplete replies, to confirm that replies still decode
 * once and in order. The last two tests hand passes over to a context object and compare what
 * arrives after posted events are sent with what a direct pass emits.
 */
#include <QFile>
#include <QRandomGenerator>
#include <QtTest>

#include <memory>

#include "cportreplysignals.h"
#include "creplydecoder.h"
#include "replydispatch.h"
#include "replyringfixture.h"

namespace {

// Read and write positions that are equal mean an empty ring, so one slot always stays unused and
// at most kReplyRingSize - 1 bytes can be unread. The overflow test counts dropped bytes against
// this.
constexpr int kCapacity = kReplyRingSize - 1;

// Records every decoded reply of a decoder as one line, in emission order.
class EventLog
{
public:
    explicit EventLog(CReplyDecoder *decoder)
    {
        // Only the four signals that the plain reply families emit are logged. Any other reply
        // leaves no line.
        QObject::connect(decoder, &CReplyDecoder::si_receiveHeartBeat, [this] { lines << "heartbeat"; });
        QObject::connect(decoder, &CReplyDecoder::si_protocolVersion,
                         [this](float v) { lines << QStringLiteral("protocol %1").arg(QString::number(double(v), 'g', 4)); });
        QObject::connect(decoder, &CReplyDecoder::si_deviceType,
                         [this](MATRIXTYPE t) { lines << QStringLiteral("device %1").arg(int(t)); });
        QObject::connect(decoder, &CReplyDecoder::si_matrixSize, [this](int size, bool refresh) {
            // A size reply with refresh set logs as "matrix 36 refresh"; the alternative tag logs
            // plain "matrix 288".
            lines << QStringLiteral("matrix %1%2").arg(size).arg(refresh ? " refresh" : "");
        });
    }
    QStringList lines;
};

// A decoder whose read and write positions both stand at `position`.
std::unique_ptr<CReplyDecoder> decoderAt(int position)
{
    auto decoder = std::make_unique<CReplyDecoder>();
    // Starting just before the ring's end lets a test force a stream to wrap at a chosen byte.
    decoder->clear(position);
    return decoder;
}

const ReplyDispatchEntry *dispatchRow(const QByteArray &name)
{
    // A null result makes recognizerContract fail at its QVERIFY instead of dereferencing.
    for (int i = 0; i < kReplyDispatchCount; ++i) {
        if (name == kReplyDispatch[i].name)
            return &kReplyDispatch[i];
    }
    return nullptr;
}

// The free region of the ring (from the write position around to the read position) is zero.
bool freeRegionZeroed(const CReplyDecoder &decoder)
{
    // Steps forward from the write position with wrap-around until the read position. When the two
    // positions are equal, no byte is checked and the result is true.
    for (int i = decoder.writeIdx(); i != decoder.readIdx(); i = (i + 1) % kReplyRingSize) {
        if (decoder.ringData()[i] != 0)
            return false;
    }
    return true;
}

QByteArray noise(int length, quint32 seed)
{
    // A fixed seed gives the same bytes on every run, so a failing case repeats. bounded(256) lets
    // any byte value occur, including brackets and zero.
    QRandomGenerator random(seed);
    QByteArray bytes(length, Qt::Uninitialized);
    for (char &c : bytes)
        c = char(random.bounded(256));
    return bytes;
}

} // namespace

class TestReplyDecoder : public QObject
{
    Q_OBJECT

private slots:
    void recognizerContract_data();
    void recognizerContract();
    void replyDecodesTheSameInAnyPieces_data();
    void replyDecodesTheSameInAnyPieces();
    void brokenReplyDoesNotHoldUpTheNext_data();
    void brokenReplyDoesNotHoldUpTheNext();
    void incompleteReplyWaitsAtItsFirstByte();
    void overflowDropsOldestUnreadBytes();
    void dispatchOrderIsTheDocumentedOne();
    void everyRowRefusesAReplyThatLeavesItsTag();
    void handedOverPassesKeepTheReplyOrder();
    void handedOverRepliesCarryTheirOwnValues();
};

// One recognizer at the read position: its answer and how far it moves the read position.
void TestReplyDecoder::recognizerContract_data()
{
    QTest::addColumn<QByteArray>("recognizer");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("advance");

    // Code 1 comes with the reply's full length, 11 for "<HeartBeat>". Code 3 comes with advance 0
    // while bytes are still missing. Code 2 refuses, either in place or by skipping the bytes
    // given in advance.
    QTest::newRow("heartbeat") << QByteArray("parseHeartBeat") << QByteArray("<HeartBeat>") << 1 << 11;
    QTest::newRow("heartbeat without >") << QByteArray("parseHeartBeat") << QByteArray("<HeartBeat") << 3 << 0;
    QTest::newRow("heartbeat wrong case") << QByteArray("parseHeartBeat") << QByteArray("<Heartbeat>") << 2 << 0;
    // "<Protocol-Ver 1.3>" is 18 bytes, so the advance includes its '>' and stops before "<Hea".
    QTest::newRow("protocol consumes its >") << QByteArray("parseProtocolVersion")
                                             << QByteArray("<Protocol-Ver 1.3><Hea") << 1 << 18;
    QTest::newRow("device A") << QByteArray("parseDeviceA") << QByteArray("<Device_A>") << 1 << 10;
    // The ninth byte, B, already rules out Device_A, so the row refuses at once instead of waiting
    // for '>'.
    QTest::newRow("device A, 9th byte differs") << QByteArray("parseDeviceA") << QByteArray("<Device_B") << 2 << 0;
    QTest::newRow("device B") << QByteArray("parseDeviceB") << QByteArray("<Device_B>") << 1 << 10;
    // "<KEL-VOR3636>" is 13 bytes, but the advance is 12, which leaves the '>' at the read
    // position.
    QTest::newRow("matrix size stops on >") << QByteArray("parseMatrixModel") << QByteArray("<KEL-VOR3636>")
                                            << 1 << 12;
    QTest::newRow("first value byte is never the end") << QByteArray("parseMatrixModel")
                                                       << QByteArray("<KEL-VOR>") << 3 << 0;
    QTest::newRow("matrix size alt") << QByteArray("parseMatrixModelAlt") << QByteArray("<DUNE-SAV144144>")
                                     << 1 << 15;
    // "<KEL-VOR36" is 10 bytes, so the skip lands exactly on the '<' of the next reply.
    QTest::newRow("value broken by the next reply") << QByteArray("parseMatrixModel")
                                                    << QByteArray("<KEL-VOR36<HeartBeat>") << 2 << 10;
    QTest::newRow("value waiting within bound") << QByteArray("parseMatrixModel")
                                                << QByteArray("<KEL-VOR") + QByteArray(40, '1') << 3 << 0;
    // 8 tag bytes plus 100 value bytes give 108, which skips to "<Dev". The bound on value length
    // lies somewhere between 40 and 100 bytes.
    QTest::newRow("value past bound skips to next <")
        << QByteArray("parseMatrixModel") << QByteArray("<KEL-VOR") + QByteArray(100, '1') + "<Dev" << 2 << 108;
    // With no '<' after the bound, all 13 + 70 = 83 buffered bytes are skipped.
    QTest::newRow("value past bound, no < yet") << QByteArray("parseProtocolVersion")
                                                << QByteArray("<Protocol-Ver") + QByteArray(70, 'x') << 2 << 83;
    QTest::newRow("resolution ack") << QByteArray("parseSetResolutionAck") << QByteArray("<Set Resolution Succeed!>")
                                    << 1 << 25;
    QTest::newRow("set ack") << QByteArray("parseSetAck") << QByteArray("<Set Succeed!>") << 1 << 14;
    QTest::newRow("set ack partial") << QByteArray("parseSetAck") << QByteArray("<Set Succ") << 3 << 0;
    QTest::newRow("ip network ack") << QByteArray("parseSetIpNetworkAck") << QByteArray("<Set IP Network Succeed!>")
                                    << 1 << 25;
}

void TestReplyDecoder::recognizerContract()
{
    QFETCH(QByteArray, recognizer);
    QFETCH(QByteArray, bytes);
    QFETCH(int, code);
    QFETCH(int, advance);

    const ReplyDispatchEntry *row = dispatchRow(recognizer);
    QVERIFY(row);
    // Place the bytes across the end of the ring as well as at its start.
    for (int start : {0, kReplyRingSize - 5}) {
        const ReplyRingFixture ring(bytes, start);
        PassOutputs out;
        const RecognizeResult result = row->recognize(ring.view(), out);
        QCOMPARE(int(result.code), code);
        QCOMPARE(result.advance, advance);
    }
    const RingView nullView(nullptr, 0, 5);
    PassOutputs out;
    // A view with no buffer must be refused with NotThis.
    QCOMPARE(int(row->recognize(nullView, out).code), int(NotThis));
}

void TestReplyDecoder::replyDecodesTheSameInAnyPieces_data()
{
    QTest::addColumn<QByteArray>("stream");
    QTest::addColumn<QStringList>("events");

    QTest::newRow("heartbeat") << QByteArray("<HeartBeat>") << QStringList{"heartbeat"};
    QTest::newRow("protocol") << QByteArray("<Protocol-Ver 1.3>") << QStringList{"protocol 1.3"};
    QTest::newRow("device A") << QByteArray("<Device_A>") << QStringList{"device 2"};
    QTest::newRow("device B") << QByteArray("<Device_B>") << QStringList{"device 1"};
    QTest::newRow("288 ports") << QByteArray("<KEL-VOR288288>") << QStringList{"matrix 288 refresh"};
    QTest::newRow("36 ports") << QByteArray("<KEL-VOR3636>") << QStringList{"matrix 36 refresh"};
    QTest::newRow("144 ports") << QByteArray("<KEL-VOR144144>") << QStringList{"matrix 144 refresh"};
    // A short value or a value that is not a number still yields a size reply, 72 and 0, instead
    // of being dropped.
    QTest::newRow("short size value") << QByteArray("<KEL-VOR36>") << QStringList{"matrix 72 refresh"};
    QTest::newRow("size not a number") << QByteArray("<KEL-VORabcd>") << QStringList{"matrix 0 refresh"};
    QTest::newRow("alt size") << QByteArray("<DUNE-SAV288288>") << QStringList{"matrix 288"};
    // Line ends and the three acknowledgements emit nothing, so only four lines appear.
    QTest::newRow("mixed with line ends and acks")
        << QByteArray("\r\n<HeartBeat>\r\n<Set Succeed!><KEL-VOR3636>\r\n<Set IP Network Succeed!>"
                      "<Device_B>\n<Set Resolution Succeed!><Protocol-Ver 2.0>")
        << QStringList{"heartbeat", "matrix 36 refresh", "device 1", "protocol 2"};
}

// Cut at every byte, and placed across the end of the ring at every offset,
// a stream decodes to the same replies as when it arrives whole.
void TestReplyDecoder::replyDecodesTheSameInAnyPieces()
{
    QFETCH(QByteArray, stream);
    QFETCH(QStringList, events);

    {
        auto decoder = decoderAt(0);
        EventLog log(decoder.get());
        decoder->copyIn(stream.constData(), stream.size());
        decoder->parseReceivedData();
        QCOMPARE(log.lines, events);
        QCOMPARE(decoder->unreadCount(), 0);
    }
    for (int split = 1; split < stream.size(); ++split) {
        // The first start ends the stream 3 bytes before the ring's end, so nothing wraps. The
        // second wraps exactly at the cut. The third moves the wrap with the cut: for an 11-byte
        // stream, a cut at 8 wraps inside the first piece and a cut at 2 wraps inside the second.
        for (int beforeEnd : {stream.size() + 3, split, stream.size() - split / 2}) {
            auto decoder = decoderAt(kReplyRingSize - beforeEnd);
            EventLog log(decoder.get());
            decoder->copyIn(stream.constData(), split);
            // copyIn clears the free region it leaves behind, so stale bytes cannot be read as a
            // reply later.
            QVERIFY(freeRegionZeroed(*decoder));
            decoder->parseReceivedData();
            // Consumed bytes keep their values until the next copy-in clears them.
            decoder->copyIn(stream.constData() + split, stream.size() - split);
            QVERIFY(freeRegionZeroed(*decoder));
            decoder->parseReceivedData();
            QVERIFY2(log.lines == events,
                     qPrintable(QStringLiteral("split %1, %2 bytes before the ring end: %3")
                                    .arg(split).arg(beforeEnd).arg(log.lines.join(", "))));
            QCOMPARE(decoder->unreadCount(), 0);
        }
    }
}

void TestReplyDecoder::brokenReplyDoesNotHoldUpTheNext_data()
{
    QTest::addColumn<QList<QByteArray>>("chunks");
    QTest::addColumn<QStringList>("events");

    // The size reply has no '>' before the next '<', so it is abandoned, and only the heartbeat is
    // logged.
    QTest::newRow("no > before the next reply")
        << QList<QByteArray>{"<KEL-VOR288288<HeartBeat>"} << QStringList{"heartbeat"};
    // The unfinished protocol reply waits through the first pass and is dropped once "<Device_A>"
    // arrives.
    QTest::newRow("no > yet, next reply later")
        << QList<QByteArray>{"<Protocol-Ver 1.3", "<Device_A>"} << QStringList{"device 2"};
    QTest::newRow("value of the wrong length")
        << QList<QByteArray>{"<KEL-VOR12345><HeartBeat>"} << QStringList{"matrix 72 refresh", "heartbeat"};
    QTest::newRow("endless value, no <")
        << QList<QByteArray>{"<DUNE-SAV" + QByteArray(300, '7'), "<HeartBeat>"} << QStringList{"heartbeat"};
    // "<Hear" is abandoned at the next '<'. The protocol value needs no blank before it.
    QTest::newRow("half a tag") << QList<QByteArray>{"<Hear<Protocol-Ver1>"} << QStringList{"protocol 1"};
    QTest::newRow("zero bytes between replies")
        << QList<QByteArray>{QByteArray("\0\0<Device_B>\0", 13)} << QStringList{"device 1"};

    QList<QByteArray> noiseChunks;
    const QByteArray bytes = noise(30000, 7);
    for (int i = 0; i < bytes.size(); i += 1000)
        noiseChunks << bytes.mid(i, 1000);
    noiseChunks << "<HeartBeat>";
    QTest::newRow("30000 bytes of noise") << noiseChunks << QStringList{"heartbeat"};
    QTest::newRow("30000 bytes of noise in one read")
        << QList<QByteArray>{noise(30000, 11) + "<HeartBeat>"} << QStringList{"heartbeat"};
}

void TestReplyDecoder::brokenReplyDoesNotHoldUpTheNext()
{
    QFETCH(QList<QByteArray>, chunks);
    QFETCH(QStringList, events);

    // Starting 7 bytes before the end makes every stream wrap within its first chunk.
    auto decoder = decoderAt(kReplyRingSize - 7);
    EventLog log(decoder.get());
    for (const QByteArray &chunk : chunks) {
        decoder->copyIn(chunk.constData(), chunk.size());
        decoder->parseReceivedData();
    }
    // Noise may look like a reply by chance; what counts is that the reply
    // after it is still decoded, and last.
    if (log.lines.size() > events.size())
        log.lines = log.lines.mid(log.lines.size() - events.size());
    QCOMPARE(log.lines, events);
    QCOMPARE(decoder->unreadCount(), 0);
}

// A reply that has not fully arrived stops the pass at its first byte, even
// when complete replies follow; it decodes once the rest arrives.
void TestReplyDecoder::incompleteReplyWaitsAtItsFirstByte()
{
    auto decoder = decoderAt(0);
    EventLog log(decoder.get());
    const QByteArray first("<Device_A><Heart");
    decoder->copyIn(first.constData(), first.size());
    decoder->parseReceivedData();
    decoder->parseReceivedData();
    QCOMPARE(log.lines, QStringList{"device 2"});
    // "<Device_A>" is 10 bytes, so the read position waits on the '<' of "<Heart". The second
    // empty pass neither repeats nor drops anything.
    QCOMPARE(decoder->readIdx(), 10);

    const QByteArray rest("Beat><Device_B>");
    decoder->copyIn(rest.constData(), rest.size());
    decoder->parseReceivedData();
    QCOMPARE(log.lines, (QStringList{"device 2", "heartbeat", "device 1"}));
}

void TestReplyDecoder::overflowDropsOldestUnreadBytes()
{
    // Starting 100 bytes before the end makes the 20000 bytes wrap.
    auto decoder = decoderAt(kReplyRingSize - 100);
    EventLog log(decoder.get());
    const QByteArray old(20000, 'x');
    // copyIn returns the number of unread bytes it dropped; 20000 bytes still fit, so it drops
    // none.
    QCOMPARE(decoder->copyIn(old.constData(), old.size()), 0);

    QByteArray burst;
    for (int i = 0; i < 100; ++i)
        burst += "<HeartBeat>";
    // 100 heartbeats are 1100 bytes. The unread 21100 bytes exceed kCapacity, and the excess is
    // taken from the oldest 'x' bytes, so every heartbeat survives.
    QCOMPARE(decoder->copyIn(burst.constData(), burst.size()), 20000 + 1100 - kCapacity);
    QCOMPARE(decoder->unreadCount(), kCapacity);
    QVERIFY(freeRegionZeroed(*decoder));
    decoder->parseReceivedData();
    QCOMPARE(log.lines.count("heartbeat"), 100);

    // A single read longer than the ring keeps its newest bytes.
    log.lines.clear();
    const QByteArray huge = QByteArray(kReplyRingSize, 'y') + "<Device_A>";
    decoder->copyIn(old.constData(), 50);
    // With 50 unread bytes, 50 + kReplyRingSize + 10 - (kReplyRingSize - 1) = 61 bytes are
    // dropped: all 50 old bytes and the first 11 'y' bytes. The remaining 'y' bytes log nothing.
    QCOMPARE(decoder->copyIn(huge.constData(), huge.size()), 50 + huge.size() - kCapacity);
    decoder->parseReceivedData();
    QCOMPARE(log.lines, QStringList{"device 2"});
}

// The order decides between replies that share a beginning; it is contractual.
void TestReplyDecoder::dispatchOrderIsTheDocumentedOne()
{
    QFile file(QFINDTESTDATA("data/dispatch_order.txt"));
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    // Trimming removes the final line end, so the split yields no empty last entry.
    const QList<QByteArray> expected = file.readAll().trimmed().split('\n');
    QCOMPARE(kReplyDispatchCount, expected.size());
    for (int i = 0; i < kReplyDispatchCount; ++i) {
        // Each line of the file is tag|name for one row, in table order, so the table and the file
        // have to change together.
        const QByteArray row = QByteArray(kReplyDispatch[i].tag) + '|' + kReplyDispatch[i].name;
        QCOMPARE(row, expected.at(i));
        QVERIFY(kReplyDispatch[i].recognize);
    }
}

// The pass offers a reply only to the rows whose tag agrees with its first
// bytes; that is sound only while every row refuses, without moving the read
// position, a reply that differs from its tag at any byte of the tag.
void TestReplyDecoder::everyRowRefusesAReplyThatLeavesItsTag()
{
    for (int i = 0; i < kReplyDispatchCount; ++i) {
        const ReplyDispatchEntry &row = kReplyDispatch[i];
        const QByteArray tag(row.tag);
        for (int k = 0; k < tag.size(); ++k) {
            // Each tag byte gets up to five replacements: a zero byte, each bracket, the byte with
            // bit 0x20 flipped to change letter case, and the next byte value. A replacement equal
            // to the original byte is skipped.
            for (const char other : {'\0', '<', '>', char(tag.at(k) ^ 0x20), char(tag.at(k) + 1)}) {
                if (other == tag.at(k))
                    continue;
                // After the tag come a list, a '>', 40 blanks and another '>'. A row that took the
                // altered tag therefore finds a complete-looking value and returns code 1 instead
                // of waiting, so the failure shows.
                QByteArray reply = tag + "1,2,3,4,5,6,7,8>" + QByteArray(40, ' ') + ">";
                reply[k] = other;
                // The second start puts the altered byte in the ring's last slot, so the following
                // bytes wrap to index 0.
                for (int start : {0, kReplyRingSize - k - 1}) {
                    const ReplyRingFixture ring(reply, start);
                    PassOutputs out;
                    const RecognizeResult result = row.recognize(ring.view(), out);
                    QVERIFY2(result.code == NotThis && result.advance == 0,
                             qPrintable(QStringLiteral("%1 took %2 (byte %3 changed): code %4, advance %5")
                                            .arg(QLatin1String(row.name), QString::fromLatin1(reply.toPercentEncoding()))
                                            .arg(k).arg(int(result.code)).arg(result.advance)));
                }
            }
        }
    }
}

// A decoder that hands its passes over emits nothing during a pass; the
// hand-over emits in the context's thread, oldest reply first, also when a
// receiver runs an event loop midway (a modal message does) while a later
// pass is already waiting.
void TestReplyDecoder::handedOverPassesKeepTheReplyOrder()
{
    auto decoder = decoderAt(kReplyRingSize - 12);
    // receiverConnection is the connection type that ValueLog later connects with. It changes from
    // queued to auto once passes are handed to a context.
    QCOMPARE(decoder->receiverConnection(), Qt::QueuedConnection);
    QObject context;
    decoder->deliverPassesTo(&context);
    QCOMPARE(decoder->receiverConnection(), Qt::AutoConnection);
    EventLog log(decoder.get());
    int nestedLoops = 0;
    QObject::connect(decoder.get(), &CReplyDecoder::si_receiveHeartBeat, [&] {
        // Only the first heartbeat spins a nested loop. Counting every call makes the final 2
        // confirm that both heartbeats arrived once each.
        if (nestedLoops++ == 0)
            QCoreApplication::processEvents();
    });

    for (const QByteArray &pass : {QByteArray("<HeartBeat>\r\n<Device_A>"), QByteArray("<KEL-VOR288288><HeartBeat>")}) {
        decoder->copyIn(pass.constData(), pass.size());
        decoder->parseReceivedData();
        // Nothing is emitted during a pass; delivery waits for a posted event.
        QVERIFY(log.lines.isEmpty());
    }
    // Sending the posted events delivers both hand-overs in this thread, oldest first.
    QCoreApplication::sendPostedEvents();
    QCOMPARE(log.lines, (QStringList{"heartbeat", "device 2", "matrix 288 refresh", "heartbeat"}));
    QCOMPARE(nestedLoops, 2);
    QCOMPARE(decoder->unreadCount(), 0);
}

namespace {

// Every value of every reply signal of a decoder and its port signals, one
// line per signal, in emission order.
class ValueLog
{
public:
    ValueLog(CReplyDecoder *decoder, CPortReplySignals *ports, Qt::ConnectionType type)
    {
        // Each connection needs a context object to take an explicit type with a lambda.
        // Destroying m_receiver with the log also removes every connection.
        QObject *const receiver = &m_receiver;
        const auto add = [this](const QString &line) { lines << line; };
        QObject::connect(decoder, &CReplyDecoder::si_receiveHeartBeat, receiver, [add] { add("heartbeat"); }, type);
        QObject::connect(decoder, &CReplyDecoder::si_protocolVersion, receiver,
                         [add](float v) { add(QStringLiteral("protocol %1").arg(double(v))); }, type);
        QObject::connect(decoder, &CReplyDecoder::si_deviceType, receiver,
                         [add](MATRIXTYPE t) { add(QStringLiteral("device %1").arg(int(t))); }, type);
        QObject::connect(decoder, &CReplyDecoder::si_matrixSize, receiver,
                         [add](int size, bool refresh) { add(QStringLiteral("matrix %1 %2").arg(size).arg(refresh)); }, type);
        QObject::connect(decoder, &CReplyDecoder::si_networkReply, receiver, [add](const NetworkReply &r) {
            add(QStringLiteral("network %1 %2 %3 %4").arg(int(r.field)).arg(int(r.type)).arg(r.text).arg(r.protocol));
        }, type);
        QObject::connect(decoder, &CReplyDecoder::si_subtitleReply, receiver, [add](const SubtitleReply &r) {
            add(QStringLiteral("subtitle %1 %2").arg(int(r.field)).arg(r.value));
        }, type);
        QObject::connect(decoder, &CReplyDecoder::si_overlayReply, receiver, [add](const OverlayReply &r) {
            add(QStringLiteral("overlay %1 %2 %3 %4").arg(int(r.field)).arg(r.values[0]).arg(r.values[1]).arg(r.values[2]));
        }, type);
        QObject::connect(decoder, &CReplyDecoder::si_edidReply, receiver,
                         [add](const EdidReply &r) { add(QStringLiteral("edid %1").arg(QString::fromLatin1(r.frame))); }, type);
        QObject::connect(decoder, &CReplyDecoder::si_wallReply, receiver, [add](const WallReply &r) {
            QStringList sizes;
            for (int size : r.ledSizes)
                sizes << QString::number(size);
            // Every WallReply field goes into the line, so a value left over from an earlier reply
            // shows as a mismatch.
            add(QStringLiteral("wall %1 w%2 %3x%4 rate %5 cell %6->%7 margin %8/%9 screen %10/%11 %12x%13 [%14] [%15] ")
                    .arg(int(r.field)).arg(r.wall).arg(r.rows).arg(r.columns).arg(r.rate).arg(r.cell).arg(r.output)
                    .arg(r.marginH).arg(r.marginV).arg(int(r.screenType)).arg(int(r.ledType)).arg(r.width).arg(r.height)
                    .arg(sizes.join(',')).arg(r.list.join(',')) + r.replyText);
        }, type);
        QObject::connect(decoder, &CReplyDecoder::si_echoReply, receiver, [add](const EchoReply &r) {
            add(QStringLiteral("echo %1 %2->%3 wall %4 [%5]").arg(int(r.field)).arg(r.input).arg(r.output).arg(r.wall)
                    .arg(r.list.join(',')));
        }, type);
        const auto portValue = [add](const char *name) {
            // Builds one slot for the four (port, value) signals, so they all log as name, port
            // and value.
            return [add, name](int port, int value) { add(QStringLiteral("%1 %2 %3").arg(name).arg(port).arg(value)); };
        };
        QObject::connect(ports, &CPortReplySignals::si_volumeIn, receiver, portValue("volume"), type);
        QObject::connect(ports, &CPortReplySignals::si_pjChannelModel, receiver, portValue("model"), type);
        QObject::connect(ports, &CPortReplySignals::si_colorSpace, receiver, portValue("colour"), type);
        QObject::connect(ports, &CPortReplySignals::si_inputMode, receiver, portValue("mode"), type);
        QObject::connect(ports, &CPortReplySignals::si_inputName, receiver,
                         [add](int port, const QString &name) { add(QStringLiteral("name %1 %2").arg(port).arg(name)); }, type);
        QObject::connect(ports, &CPortReplySignals::si_resolution, receiver, [add](int port, int dir, int code, const QString &text) {
            add(QStringLiteral("resolution %1 %2 %3 %4").arg(port).arg(dir).arg(code).arg(text));
        }, type);
        QObject::connect(ports, &CPortReplySignals::si_temperature, receiver, [add](int first, int last, int dir, float t) {
            add(QStringLiteral("temperature %1-%2 %3 %4").arg(first).arg(last).arg(dir).arg(double(t)));
        }, type);
        QObject::connect(ports, &CPortReplySignals::si_scanStarted, receiver, [add] { add("scan started"); }, type);
        QObject::connect(ports, &CPortReplySignals::si_scanStopped, receiver, [add] { add("scan stopped"); }, type);
        QObject::connect(ports, &CPortReplySignals::si_scannedPort, receiver, [add](const PortReplyValues &v) {
            add(QStringLiteral("scanned %1 %2 %3 %4 %5 %6 %7 %8 %9 %10")
                    .arg(v.complete).arg(v.port).arg(v.direction).arg(v.code).arg(v.mcuVersion).arg(v.fpgaVersion)
                    .arg(v.entry).arg(v.browse).arg(v.spliceWord).arg(v.text));
        }, type);
        QObject::connect(ports, &CPortReplySignals::si_wallShowState, receiver,
                         [add](bool on) { add(QStringLiteral("show %1").arg(on)); }, type);
        QObject::connect(ports, &CPortReplySignals::si_wallShowType, receiver,
                         [add](int t) { add(QStringLiteral("show type %1").arg(t)); }, type);
        QObject::connect(ports, &CPortReplySignals::si_previewHdmiModel, receiver,
                         [add](int m) { add(QStringLiteral("hdmi model %1").arg(m)); }, type);
        QObject::connect(ports, &CPortReplySignals::si_picSnap, receiver, [add] { add("snap"); }, type);
        QObject::connect(ports, &CPortReplySignals::si_baseMapReply, receiver,
                         [add](const QString &text) { add(QStringLiteral("base map %1").arg(text)); }, type);
        QObject::connect(ports, &CPortReplySignals::si_cardKind, receiver,
                         [add](int kind) { add(QStringLiteral("card kind %1").arg(kind)); }, type);
        QObject::connect(ports, &CPortReplySignals::si_previewResolution, receiver,
                         [add](const QString &text) { add(QStringLiteral("preview %1").arg(text)); }, type);
    }

    QStringList lines;

private:
    QObject m_receiver;
};

// A reply of every family, each family's values set by one reply and then
// left in the pass while replies of other families follow.
QByteArray everyFamily()
{
    // Several families occur twice with other values, such as V:3->12 and V:7->8, the two VIR
    // replies and the two heartbeats. A delivered reply that carried a later reply's values would
    // therefore differ from the direct run.
    return QByteArray("<Protocol-Ver 1.3><Device_A><KEL-VOR288288><HeartBeat>"
                      "<OPEN1,2,3,4,0,0,960,540>V:3->12;A:1->2;<PJStatus2:5,6,7>"
                      "<EchoArray1,2,3,4><EchoSplit1><VIR1,2,4><MAP1,0,1><SIZE_X2,1920,0,5000><FREQ1,60>"
                      "<MARGINH1,20><LOGICVIR2,2,3><SIZE1,1920,1080>"
                      "<SIPR:192.168.1.100><SPORT:6666><^CREATOR><LocalSHAR1,2,3,4,5,6>"
                      "<^TitleSpeed5><^TitleOpen1><#Color255,0,128><^TitleBackColor:10,20,30>"
                      "<EDID Start/x/EDID End>"
                      "<Port/StartScanning><Port /3/In/HDMI/V1.0/V2.0><Port /9/Out/Browse/V1/V2>"
                      "<Port /4/In/HDMI /V1/V2/x><Port/StopScanning>"
                      "<Resolution/2/Out/1920x1080x60Hz!><Resolution/3/In/noinput><Resolution/4/In/1280x0720x60Hz>"
                      "<Temp/[1,4]/In/41.5><VolumeIn3,45><LoadFPGA2,1><InputMsg5/x/Cam><ColorSpace3,1>InputMode3,1>"
                      "<$3->1920x1080x60Hz!><EchoOpen1<EchoClose1<LoopSplit2><PIC_Snap1><PIC_Name/1/ok>"
                      "<CardTyep:Preview Card><^HSResolution_is_1920x1080>V:7->8;<VIR2,3,3><HeartBeat>");
}

} // namespace

// A decoder that hands its passes over delivers, reply for reply, the values
// that one emitting in its pass does, whatever earlier replies of the pass
// left behind, and with the stream cut into passes anywhere.
void TestReplyDecoder::handedOverRepliesCarryTheirOwnValues()
{
    const QByteArray stream = everyFamily();
    QStringList emitted;
    {
        CReplyDecoder decoder;
        CPortReplySignals ports(&decoder);
        ValueLog log(&decoder, &ports, Qt::DirectConnection);
        decoder.copyIn(stream.constData(), stream.size());
        decoder.parseReceivedData();
        emitted = log.lines;
    }
    // The direct run emits 49 lines for this stream. Changing everyFamily or the set of replies
    // that emit changes this count.
    QCOMPARE(emitted.size(), 49);
    // Cut 0 leaves the first pass empty. Cut 57 falls three bytes into "<OPEN1" because the first
    // four replies are 54 bytes. The other cuts land wherever the stream's lengths put them.
    for (int split : {0, 1, 57, stream.size() / 2, stream.size() - 3}) {
        CReplyDecoder decoder;
        QObject context;
        decoder.deliverPassesTo(&context);
        CPortReplySignals ports(&decoder);
        ValueLog log(&decoder, &ports, decoder.receiverConnection());
        decoder.copyIn(stream.constData(), split);
        decoder.parseReceivedData();
        decoder.copyIn(stream.constData() + split, stream.size() - split);
        decoder.parseReceivedData();
        // Both passes have run, and still nothing has reached the log before the posted events are
        // sent.
        QVERIFY(log.lines.isEmpty());
        QCoreApplication::sendPostedEvents();
        QCOMPARE(log.lines, emitted);
    }
}

// GUILESS_MAIN creates a QCoreApplication, which processEvents and sendPostedEvents need for the
// hand-over tests.
QTEST_GUILESS_MAIN(TestReplyDecoder)
#include "tst_replydecoder.moc"
