/*
 * Checks the recognizers for switch echoes, window-state replies and plan-save replies against a
 * byte ring. Each one reports a code, a read-position move and an EchoReply. recognizerNamed turns
 * the name in a data row into a function pointer, and describe flattens the reply into one string.
 * The shared checker then runs each row with the bytes placed at every start the fixture offers,
 * including starts that wrap across the ring's end. A second test places the same bytes at each of
 * those starts and requires one identical answer from all of them.
 */
#include <QtTest>

#include "replies_echo.h"
#include "replyringfixture.h"

namespace {

using EchoRecognizer = RecognizeResult (*)(const RingView &, EchoReply &);

// An unknown name gives nullptr, so a misspelled recognizer in a data row fails the checker's
// QVERIFY before any bytes are read.
EchoRecognizer recognizerNamed(const QByteArray &name)
{
    static const QHash<QByteArray, EchoRecognizer> table{
        {"parseVideoSwitchEcho", parseVideoSwitchEcho},
        {"parseAudioSwitchEcho", parseAudioSwitchEcho},
        {"parseOPEN", parseOPEN},
        {"parsePJStatus", parsePJStatus},
    };
    return table.value(name, nullptr);
}

// Only the fields that belong to the reply's kind are printed, so a stale value in another field
// cannot change the comparison.
QString describe(const EchoReply &reply)
{
    // A reply that is not to be applied reads as "nothing" whatever its other fields hold. Several
    // rows expect code 1 together with "nothing".
    if (!reply.apply)
        return QStringLiteral("nothing");
    switch (reply.field) {
    case EchoField::VideoSwitch:
        return QStringLiteral("video %1->%2").arg(reply.input).arg(reply.output);
    case EchoField::AudioSwitch:
        return QStringLiteral("audio %1->%2").arg(reply.input).arg(reply.output);
    case EchoField::SliceStatus:
        return QStringLiteral("slice %1").arg(reply.list.join('|'));
    case EchoField::PlanJointSaveStatus:
        return QStringLiteral("saved wall %1: %2").arg(reply.wall).arg(reply.list.join('|'));
    }
    return QString();
}

} // namespace

class TestEchoReplies : public QObject
{
    Q_OBJECT

private slots:
    void recognizers_data();
    void recognizers();
    void usualShapeDecodesAsTheGeneralWay_data();
    void usualShapeDecodesAsTheGeneralWay();
};

void TestEchoReplies::recognizers_data()
{
    addRecognizerColumns();

    const QString nothing = QStringLiteral("nothing");
    // "V:3->12;" is 8 bytes but the expected move is 7, so the switch echo stops in front of the
    // ";" and leaves it unread.
    QTest::newRow("video switch, left on ;") << QByteArray("parseVideoSwitchEcho") << QByteArray("V:3->12;") << 1 << 7
                                             << "video 3->12";
    QTest::newRow("video switch trimmed") << QByteArray("parseVideoSwitchEcho") << QByteArray("V: 4 -> 5 ;") << 1 << 10
                                          << "video 4->5";
    // Without "->" there is no input/output pair. The expected row still moves up to the ";" (6
    // bytes) but applies nothing.
    QTest::newRow("video switch without ->") << QByteArray("parseVideoSwitchEcho") << QByteArray("V:3-12;") << 1 << 6
                                             << nothing;
    // The first "->" starts at the third byte of "3-->4", so the input part is "3-". It is not a
    // number and comes out as 0, while the output reads 4.
    QTest::newRow("video switch, - before ->") << QByteArray("parseVideoSwitchEcho") << QByteArray("V:3-->4;") << 1 << 7
                                               << "video 0->4";
    // A second "->" makes three parts, and that is refused rather than read as the first two.
    QTest::newRow("video switch of three parts") << QByteArray("parseVideoSwitchEcho") << QByteArray("V:1->2->3;") << 1
                                                 << 9 << nothing;
    QTest::newRow("video switch, empty output") << QByteArray("parseVideoSwitchEcho") << QByteArray("V:1->;") << 1 << 5
                                                << "video 1->0";
    QTest::newRow("video switch not a number") << QByteArray("parseVideoSwitchEcho") << QByteArray("V:x->2;") << 1 << 6
                                               << "video 0->2";
    // With no ";" yet the row expects code 3 and no move, so the same bytes can be read again once
    // more arrive.
    QTest::newRow("video switch waiting for ;") << QByteArray("parseVideoSwitchEcho") << QByteArray("V:3->1") << 3 << 0
                                                << nothing;
    // The move of 5 covers "V:3->" and stops at the "<". The reply that begins there stays in the
    // ring for its own recognizer.
    QTest::newRow("video switch broken by a reply") << QByteArray("parseVideoSwitchEcho")
                                                    << QByteArray("V:3-><HeartBeat>") << 2 << 5 << nothing;
    QTest::newRow("audio switch") << QByteArray("parseAudioSwitchEcho") << QByteArray("A:1->2;") << 1 << 6
                                  << "audio 1->2";
    QTest::newRow("audio switch, negative input") << QByteArray("parseAudioSwitchEcho") << QByteArray("A:-1->2;") << 1
                                                  << 7 << "audio -1->2";
    QTest::newRow("audio is not video") << QByteArray("parseVideoSwitchEcho") << QByteArray("A:1->2;") << 2 << 0
                                        << nothing;

    // The window state is 25 bytes but the move is 24, so the closing ">" is left unread. The
    // eight comma-separated values pass on in order.
    QTest::newRow("window state") << QByteArray("parseOPEN") << QByteArray("<OPEN1,2,3,4,0,0,960,540>") << 1 << 24
                                  << "slice 1|2|3|4|0|0|960|540";
    // Two fields where eight are expected still consume the reply but apply nothing.
    QTest::newRow("window state of two fields") << QByteArray("parseOPEN") << QByteArray("<OPEN1,2>") << 1 << 8
                                                << nothing;
    // An empty field is kept as an empty entry instead of being dropped, so the list still holds
    // eight places.
    QTest::newRow("window state with an empty field") << QByteArray("parseOPEN") << QByteArray("<OPEN1,2,3,4,,0,960,540>")
                                                      << 1 << 23 << "slice 1|2|3|4||0|960|540";

    // Unlike the window state, plan-save replies consume their ">" (11 of 11 bytes). The form
    // without ":" and port list applies nothing.
    QTest::newRow("plan save, short form") << QByteArray("parsePJStatus") << QByteArray("<PJStatus2>") << 1 << 11
                                           << nothing;
    QTest::newRow("plan save with ports") << QByteArray("parsePJStatus") << QByteArray("<PJStatus2:5,6,7>") << 1 << 17
                                          << "saved wall 2: 5|6|7";
    QTest::newRow("plan save, reply behind it") << QByteArray("parsePJStatus")
                                                << QByteArray("<PJStatus1:9><HeartBeat>") << 1 << 13
                                                << "saved wall 1: 9";
    // Wall 6 is refused while walls 1 and 2 are accepted in the rows around it.
    QTest::newRow("plan save of wall 6 refused") << QByteArray("parsePJStatus") << QByteArray("<PJStatus6:5>") << 1
                                                 << 13 << nothing;
    // The move of 12 consumes "<PJStatus2:>" but leaves "xy". An empty port list gives code 2
    // instead of a match.
    QTest::newRow("plan save without ports") << QByteArray("parsePJStatus") << QByteArray("<PJStatus2:>xy") << 2 << 12
                                             << nothing;
    // With no ">" in sight, the recognizer gives up after 40 bytes rather than wait for more.
    QTest::newRow("plan save beyond its window") << QByteArray("parsePJStatus")
                                                 << QByteArray("<PJStatus2:") + QByteArray(40, '1') << 2 << 40
                                                 << nothing;
    QTest::newRow("plan save waiting") << QByteArray("parsePJStatus") << QByteArray("<PJStatus2:5,6") << 3 << 0
                                       << nothing;
}

void TestEchoReplies::recognizers()
{
    checkRecognizerRow(recognizerNamed, describe);
}

// Switch echoes at the edges of the shape read in one look (at the ring's
// start); across the ring's end they go the general way, with the same result.
void TestEchoReplies::usualShapeDecodesAsTheGeneralWay_data()
{
    QTest::addColumn<QByteArray>("recognizer");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("leading zeros") << QByteArray("parseVideoSwitchEcho") << QByteArray("V:0012->0005;");
    // This input needs more than 32 bits. The row only requires that the read at the ring's start
    // and the wrapped reads agree, whatever value they produce.
    QTest::newRow("ten-digit input") << QByteArray("parseVideoSwitchEcho") << QByteArray("V:4294967297->2;");
    QTest::newRow("blank before ;") << QByteArray("parseVideoSwitchEcho") << QByteArray("V:1->2 ;");
    QTest::newRow("signed input") << QByteArray("parseAudioSwitchEcho") << QByteArray("A:+1->2;");
    QTest::newRow("negative output") << QByteArray("parseAudioSwitchEcho") << QByteArray("A:1->-2;");
    QTest::newRow("arrow after the output") << QByteArray("parseVideoSwitchEcho") << QByteArray("V:1->2->;");
    QTest::newRow("> inside the input") << QByteArray("parseVideoSwitchEcho") << QByteArray("V:1>->2;");
}

// Rows carry no expected answer. Each start's code, move and description are joined into one line,
// and every line must equal the first, which is the read at ring position 0.
void TestEchoReplies::usualShapeDecodesAsTheGeneralWay()
{
    QFETCH(QByteArray, recognizer);
    QFETCH(QByteArray, bytes);

    const EchoRecognizer recognize = recognizerNamed(recognizer);
    QVERIFY(recognize);
    // The answers are collected before any comparison, so a mismatch reports the two differing
    // lines side by side.
    QStringList answers;
    for (int start : ReplyRingFixture::starts()) {
        const ReplyRingFixture ring(bytes, start);
        EchoReply out;
        const RecognizeResult result = recognize(ring.view(), out);
        answers << QStringLiteral("%1 %2 %3").arg(int(result.code)).arg(result.advance).arg(describe(out));
    }
    for (const QString &answer : answers)
        QCOMPARE(answer, answers.first());
}

QTEST_GUILESS_MAIN(TestEchoReplies)
#include "tst_echoreplies.moc"
