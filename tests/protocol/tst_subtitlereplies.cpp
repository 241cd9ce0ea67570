/*
 * Table-driven check of the subtitle reply recognizers. Each row names a recognizer, gives the
 * bytes, and gives two expected numbers and the expected effect as text. The shared fixture's
 * addRecognizerColumns declares the columns and checkRecognizerRow runs a row. This file supplies
 * the name-to-function lookup and describe, which prints a SubtitleReply in the same "field value"
 * or "nothing" form that applied builds for the rows.
 */
#include <QtTest>

#include "replies_subtitle.h"
#include "replyringfixture.h"

namespace {

using SubtitleRecognizer = RecognizeResult (*)(const RingView &, SubtitleReply &);

SubtitleRecognizer recognizerNamed(const QByteArray &name)
{
    // The table is static, so it is built once; its keys must match the recognizer names written
    // in the rows byte for byte.
    static const QHash<QByteArray, SubtitleRecognizer> table{
        {"parseTitleOpen", parseTitleOpen},   {"parseTitleClose", parseTitleClose},
        {"parseTitleBackOpen", parseTitleBackOpen}, {"parseTitleBackClose", parseTitleBackClose},
        {"parseTitleLeft", parseTitleLeft},   {"parseTitleRight", parseTitleRight},
        {"parseTitleSpeed", parseTitleSpeed}, {"parseTitlePosH", parseTitlePosH},
        {"parseTitlePosV", parseTitlePosV},   {"parseTitleWide", parseTitleWide},
        {"parseSaveTitle", parseSaveTitle},   {"parseSavePic", parseSavePic},
    };
    // An unknown name yields nullptr rather than a recognizer.
    return table.value(name, nullptr);
}

QString describe(const SubtitleReply &reply)
{
    // When apply is false, field and value are ignored, so every row without an effect compares
    // equal to "nothing".
    return reply.apply ? QStringLiteral("%1 %2").arg(int(reply.field)).arg(reply.value) : QStringLiteral("nothing");
}

QString applied(SubtitleField field, int value = 0)
{
    // The value defaults to 0 for the on/off replies, which carry no number.
    return QStringLiteral("%1 %2").arg(int(field)).arg(value);
}

} // namespace

class TestSubtitleReplies : public QObject
{
    Q_OBJECT

private slots:
    void recognizers_data();
    void recognizers();
};

void TestSubtitleReplies::recognizers_data()
{
    addRecognizerColumns();

    const QString nothing = QStringLiteral("nothing");
    // 13 is the byte length of the whole reply, trailing "01" included.
    QTest::newRow("title on") << QByteArray("parseTitleOpen") << QByteArray("<^TitleOpen01") << 1 << 13
                              << applied(SubtitleField::TitleOpen);
    // Cut one byte short, the row expects the code 3 and 0 for the count.
    QTest::newRow("title on, one byte short") << QByteArray("parseTitleOpen") << QByteArray("<^TitleOpen0") << 3 << 0
                                              << nothing;
    QTest::newRow("title off") << QByteArray("parseTitleClose") << QByteArray("<^TitleClose01") << 1 << 14
                               << applied(SubtitleField::TitleClose);
    // 17 covers the tag plus its "\r\n".
    QTest::newRow("background on") << QByteArray("parseTitleBackOpen") << QByteArray("<^TitleBackOpen\r\n") << 1 << 17
                                   << applied(SubtitleField::TitleBackOpen);
    // 18 covers both closing '>' bytes.
    QTest::newRow("background off") << QByteArray("parseTitleBackClose") << QByteArray("<^TitleBackClose>>") << 1
                                    << 18 << applied(SubtitleField::TitleBackClose);
    QTest::newRow("scroll left") << QByteArray("parseTitleLeft") << QByteArray("<^TitleLeft01") << 1 << 13
                                 << applied(SubtitleField::TitleLeft);
    QTest::newRow("scroll right") << QByteArray("parseTitleRight") << QByteArray("<^TitleRight01") << 1 << 14
                                  << applied(SubtitleField::TitleRight);
    // The tags share the prefix "<^TitleBack", yet the open recognizer must not take a close
    // reply; the row expects code 2 and 0.
    QTest::newRow("background close is not open") << QByteArray("parseTitleBackOpen")
                                                  << QByteArray("<^TitleBackClose01") << 2 << 0 << nothing;

    // 16 runs through the closing '>', and the value 7 is read after the two bytes ": ".
    QTest::newRow("speed") << QByteArray("parseTitleSpeed") << QByteArray("<^TitleSpeed: 7>") << 1 << 16
                           << applied(SubtitleField::TitleSpeed, 7);
    QTest::newRow("horizontal position") << QByteArray("parseTitlePosH") << QByteArray("<^TitlePosH: 120>") << 1 << 17
                                         << applied(SubtitleField::TitlePosH, 120);
    // Here the two bytes before the value are ":=", so 64 is still read.
    QTest::newRow("vertical position") << QByteArray("parseTitlePosV") << QByteArray("<^TitlePosV:=64>") << 1 << 16
                                       << applied(SubtitleField::TitlePosV, 64);
    // Only one byte, the colon, stands before 40.
    QTest::newRow("width after one byte") << QByteArray("parseTitleWide") << QByteArray("<^TitleWide:40>") << 1 << 15
                                          << applied(SubtitleField::TitleWide, 40);
    // A non-numeric value still applies the field, with value 0.
    QTest::newRow("speed not a number") << QByteArray("parseTitleSpeed") << QByteArray("<^TitleSpeed: x>") << 1 << 16
                                        << applied(SubtitleField::TitleSpeed, 0);
    // 14 reaches through the first '>', so the trailing "xyz" is not counted and nothing is
    // applied.
    QTest::newRow("> before the value") << QByteArray("parseTitleSpeed") << QByteArray("<^TitleSpeed:>xyz") << 1 << 14
                                        << nothing;
    QTest::newRow("> right after the tag") << QByteArray("parseTitleSpeed") << QByteArray("<^TitleSpeed>") << 1 << 13
                                           << nothing;
    // With no '>' yet, the row expects code 3 and 0 for the count, like the short "title on" row.
    QTest::newRow("speed waiting for >") << QByteArray("parseTitleSpeed") << QByteArray("<^TitleSpeed: 12") << 3 << 0
                                         << nothing;
    // 15 stops just before "<HeartBeat>", so a '<' ends the broken reply and leaves the next one
    // in place.
    QTest::newRow("speed broken by the next reply")
        << QByteArray("parseTitleSpeed") << QByteArray("<^TitleSpeed: 7<HeartBeat>") << 2 << 15 << nothing;

    // 13 is one byte short of the full reply: the closing '>' is left unconsumed.
    QTest::newRow("title saved, left on >") << QByteArray("parseSaveTitle") << QByteArray("<SaveTitle OK>") << 1 << 13
                                            << nothing;
    // As with SaveTitle, 9 leaves the final '>' of "<SavePic1>".
    QTest::newRow("picture saved") << QByteArray("parseSavePic") << QByteArray("<SavePic1>") << 1 << 9 << nothing;
    // With no end byte in 80 bytes, the row expects code 2 and all 80 bytes counted.
    QTest::newRow("save text without end") << QByteArray("parseSaveTitle") << QByteArray("<SaveTitle") + QByteArray(70, 'x')
                                           << 2 << 80 << nothing;
}

void TestSubtitleReplies::recognizers()
{
    checkRecognizerRow(recognizerNamed, describe);
}

QTEST_GUILESS_MAIN(TestSubtitleReplies)
#include "tst_subtitlereplies.moc"
