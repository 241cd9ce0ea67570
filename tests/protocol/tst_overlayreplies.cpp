/*
 * Checks the overlay recognizers, which read input-text colour, position and size replies and
 * caption colour replies from a ring of received bytes. Each data row names a recognizer, which
 * recognizerNamed turns into a function pointer. The row also gives the bytes, the expected code
 * and advance, and the decoded text: applied builds it and describe renders it from the reply.
 * colourWaitsForItsSecondPiece feeds every prefix of one colour reply through the fixture at each
 * of its starting positions, then feeds the whole reply.
 */
#include <QtTest>

#include "replies_overlay.h"
#include "replyringfixture.h"

namespace {

using OverlayRecognizer = RecognizeResult (*)(const RingView &, OverlayReply &);

// Maps a data row's recognizer name to its function; the table is built once, and an unknown name
// yields nullptr.
OverlayRecognizer recognizerNamed(const QByteArray &name)
{
    static const QHash<QByteArray, OverlayRecognizer> table{
        {"parseCharColor", parseCharColor},
        {"parseCharPos", parseCharPos},
        {"parseCharSize", parseCharSize},
        {"parseTitleBackColor", parseTitleBackColor},
        {"parseTitleColor", parseTitleColor},
    };
    return table.value(name, nullptr);
}

// Renders a reply as the field's number followed by all three values, or "nothing" when apply is
// false, so two-value replies also print a third value.
QString describe(const OverlayReply &reply)
{
    if (!reply.apply)
        return QStringLiteral("nothing");
    return QStringLiteral("%1: %2,%3,%4").arg(int(reply.field)).arg(reply.values[0]).arg(reply.values[1]).arg(reply.values[2]);
}

// Builds the text describe gives for an applied reply; c defaults to 0 because the position and
// size rows expect a third value of 0, e.g. applied(InputSize, 32, 32) ends in ": 32,32,0".
QString applied(OverlayField field, int a, int b, int c = 0)
{
    return QStringLiteral("%1: %2,%3,%4").arg(int(field)).arg(a).arg(b).arg(c);
}

} // namespace

class TestOverlayReplies : public QObject
{
    Q_OBJECT

private slots:
    void recognizers_data();
    void recognizers();
    void colourWaitsForItsSecondPiece();
};

void TestOverlayReplies::recognizers_data()
{
    addRecognizerColumns();

    const QString nothing = QStringLiteral("nothing");
    // Advance 17 equals the reply's length, so a match moves the read position one past its ">".
    QTest::newRow("input text colour") << QByteArray("parseCharColor") << QByteArray("<#Color255,0,128>") << 1 << 17
                                       << applied(OverlayField::InputColor, 255, 0, 128);
    QTest::newRow("colour of two parts") << QByteArray("parseCharColor") << QByteArray("<#Color255,0>") << 2 << 0
                                         << nothing;
    // "<#Col" is one of the prefixes the loop in colourWaitsForItsSecondPiece requires to be
    // Incomplete, and here that shows as code 3 with nothing consumed.
    QTest::newRow("colour split after the tag") << QByteArray("parseCharColor") << QByteArray("<#Col") << 3 << 0
                                                << nothing;
    QTest::newRow("colour waiting for >") << QByteArray("parseCharColor") << QByteArray("<#Color255,0,128") << 3 << 0
                                          << nothing;
    // Seven tag bytes plus fifteen digits make 22 bytes with no ">", and the advance of 22 drops
    // them all.
    QTest::newRow("colour window full without >")
        << QByteArray("parseCharColor") << QByteArray("<#Color") + QByteArray(15, '1') << 2 << 22 << nothing;
    // Advance 10 is the index of the "<" that opens the heartbeat, so that reply is left to be
    // read next.
    QTest::newRow("colour broken by the next reply")
        << QByteArray("parseCharColor") << QByteArray("<#Color1,2<HeartBeat>") << 2 << 10 << nothing;
    QTest::newRow("empty colour") << QByteArray("parseCharColor") << QByteArray("<#Color>xyz") << 2 << 8 << nothing;
    QTest::newRow("text position") << QByteArray("parseCharPos") << QByteArray("<#CharPos10,20>") << 1 << 15
                                   << applied(OverlayField::InputPosition, 10, 20);
    QTest::newRow("character size") << QByteArray("parseCharSize") << QByteArray("<#CharSize32,32>") << 1 << 16
                                    << applied(OverlayField::InputSize, 32, 32);
    // Advance 11 stops just past the empty size's ">", leaving "<HeartBeat>" in the ring.
    QTest::newRow("empty size, next reply kept")
        << QByteArray("parseCharSize") << QByteArray("<#CharSize><HeartBeat>") << 2 << 11 << nothing;

    QTest::newRow("caption background colour") << QByteArray("parseTitleBackColor")
                                               << QByteArray("<^TitleBackColor:10,20,30>") << 1 << 26
                                               << applied(OverlayField::TitleBackColor, 10, 20, 30);
    QTest::newRow("caption text colour") << QByteArray("parseTitleColor") << QByteArray("<^TitleColor: 1,2,3>") << 1
                                         << 20 << applied(OverlayField::TitleColor, 1, 2, 3);
    // A caption colour with only two parts is still consumed as a match, all 18 bytes, but sets
    // nothing to apply.
    QTest::newRow("caption colour of two parts") << QByteArray("parseTitleColor") << QByteArray("<^TitleColor: 1,2>")
                                                 << 1 << 18 << nothing;
    QTest::newRow("caption colour without value") << QByteArray("parseTitleColor") << QByteArray("<^TitleColor>x") << 1
                                                  << 13 << nothing;
    QTest::newRow("caption colour waiting") << QByteArray("parseTitleBackColor")
                                            << QByteArray("<^TitleBackColor:10,2") << 3 << 0 << nothing;
}

void TestOverlayReplies::recognizers()
{
    checkRecognizerRow(recognizerNamed, describe);
}

// The window recognizers read up to the first zero byte: whatever piece has
// arrived so far, the answer is "wait" until the ">" is there, also when
// the reply wraps around the end of the ring.
void TestOverlayReplies::colourWaitsForItsSecondPiece()
{
    const QByteArray reply("<#Color255,0,128>");
    for (int start : ReplyRingFixture::starts()) {
        for (int cut = 1; cut < reply.size(); ++cut) {
            OverlayReply out;
            // Cuts from 1 to size - 1 cover every proper prefix; the whole reply is checked after
            // the loop.
            QCOMPARE(int(parseCharColor(ReplyRingFixture(reply.left(cut), start).view(), out).code), int(Incomplete));
            QVERIFY(!out.apply);
        }
        OverlayReply out;
        QCOMPARE(int(parseCharColor(ReplyRingFixture(reply, start).view(), out).code), int(Matched));
        QCOMPARE(describe(out), applied(OverlayField::InputColor, 255, 0, 128));
    }
}

QTEST_GUILESS_MAIN(TestOverlayReplies)
#include "tst_overlayreplies.moc"
