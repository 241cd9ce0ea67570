/*
 * Checks the port, scan, wall-show, card-type and preview-resolution recognizers. Each one reads a
 * reply from a ring of received bytes, returns a code and an advance, and fills a PortReplyValues.
 * Rows name a recognizer, looked up through recognizers(), and compare its result and the describe
 * text of what it wrote, both at the ring's start and across its end. Further tests cover every
 * prefix of a reply and replies broken by a missing ">" or by the next reply. They also cover
 * malformed replies decoded into values a good reply already filled, the logicalCellSize
 * arithmetic, and replies that must decode alike at every start the fixture offers.
 */
#include <QtTest>

#include "replies_ports.h"
#include "replyringfixture.h"

namespace {

using PortRecognizer = RecognizeResult (*)(const RingView &, PortReplyValues &);

// Names in the data rows are looked up here; the table is built on first call, and an unknown name
// gives nullptr.
const QHash<QString, PortRecognizer> &recognizers()
{
    static const QHash<QString, PortRecognizer> table = {
        {"parseVolumeIn", parseVolumeIn},
        {"parseLoadFPGA", parseLoadFPGA},
        {"parseInputMsg", parseInputMsg},
        {"parseColorSpace", parseColorSpace},
        {"parseInputMode", parseInputMode},
        {"parseResolution", parseResolution},
        {"parseTemp", parseTemp},
        {"parseOutputResolutionEcho", parseOutputResolutionEcho},
        {"parsePort", parsePort},
        {"parseStartScanning", parseStartScanning},
        {"parseStopScanning", parseStopScanning},
        {"parseEchoOpen", parseEchoOpen},
        {"parseEchoClose", parseEchoClose},
        {"parseEchoSplit", parseEchoSplit},
        {"parseLoopSplit", parseLoopSplit},
        {"parsePicSnap", parsePicSnap},
        {"parsePicReply", parsePicReply},
        {"parseCardType", parseCardType},
        {"parseHSResolution", parseHSResolution},
    };
    return table;
}

// The decoded values that differ from a fresh PortReplyValues, in a fixed
// order, so one text states what a recognizer wrote.
QString describe(const PortReplyValues &v)
{
    // Zero and empty values are left out, so a value written as zero reads the same as one never
    // written; the recognize test relies on this when it expects an empty text after a non-match.
    QStringList out;
    if (v.complete)
        out << "complete";
    if (v.port)
        out << QStringLiteral("port=%1").arg(v.port);
    if (v.lastPort)
        out << QStringLiteral("last=%1").arg(v.lastPort);
    if (v.direction)
        out << QStringLiteral("dir=%1").arg(v.direction);
    if (v.value)
        out << QStringLiteral("value=%1").arg(v.value);
    if (v.code)
        out << QStringLiteral("code=%1").arg(v.code);
    if (v.temperature != 0.0f)
        out << QStringLiteral("temp=%1").arg(double(v.temperature));
    if (!v.text.isEmpty())
        out << QStringLiteral("text=%1").arg(v.text);
    if (!v.mcuVersion.isEmpty())
        out << QStringLiteral("mcu=%1").arg(v.mcuVersion);
    if (!v.fpgaVersion.isEmpty())
        out << QStringLiteral("fpga=%1").arg(v.fpgaVersion);
    if (!v.entry.isEmpty())
        out << QStringLiteral("entry=%1").arg(v.entry);
    if (v.browse)
        out << "browse";
    if (v.spliceWord)
        out << "splice";
    return out.join(' ');
}

// Starting positions: the start of the ring, and five bytes before its end
// so that every reply straddles the end.
const int kStarts[] = {0, kReplyRingSize - 5};

} // namespace

class tst_PortReplies : public QObject
{
    Q_OBJECT

private slots:
    void recognize_data();
    void recognize();
    void incompleteUntilLastByte_data();
    void incompleteUntilLastByte();
    void brokenReplyGivesWayToNext_data();
    void brokenReplyGivesWayToNext();
    void malformedReplyLeavesNothingToApply();
    void logicalCellSize_data();
    void logicalCellSize();
    void usualShapeDecodesAsTheGeneralWay_data();
    void usualShapeDecodesAsTheGeneralWay();
};

void tst_PortReplies::recognize_data()
{
    QTest::addColumn<QString>("recognizer");
    QTest::addColumn<QByteArray>("received");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("advance");
    QTest::addColumn<QString>("decoded");

    // Tag-and-value replies leave the read position on their ">" (advance = its position).
    QTest::newRow("volume") << "parseVolumeIn" << QByteArray("<VolumeIn3,45>") << 1 << 13 << "complete port=3 value=45";
    // Code 2 with advance 0: nothing is consumed and nothing written.
    QTest::newRow("volume one part") << "parseVolumeIn" << QByteArray("<VolumeIn3>") << 2 << 0 << "";
    // Advance 13 is the last ">": the one right after the tag does not end the reply, and no port
    // is listed, so any port written here was zero.
    QTest::newRow("volume value starts with >")
        << "parseVolumeIn" << QByteArray("<VolumeIn>3,4>") << 1 << 13 << "complete value=4";
    QTest::newRow("other tag") << "parseVolumeIn" << QByteArray("<VolumeOut3,45>") << 2 << 0 << "";
    QTest::newRow("fpga load") << "parseLoadFPGA" << QByteArray("<LoadFPGA2,1>") << 1 << 12 << "complete port=2 value=1";
    QTest::newRow("fpga load one part") << "parseLoadFPGA" << QByteArray("<LoadFPGA2>") << 2 << 0 << "";
    // The decoded text is prefixed with the port in brackets, "[5]Cam"; the next row, with only
    // two parts, matches yet writes nothing.
    QTest::newRow("input name") << "parseInputMsg" << QByteArray("<InputMsg5/x/Cam>") << 1 << 16 << "complete port=5 text=[5]Cam";
    QTest::newRow("input name two parts") << "parseInputMsg" << QByteArray("<InputMsg5/Cam>") << 1 << 14 << "";
    // The name's bytes decode as UTF-8, and the advance counts bytes: 14 bytes of tag, port and
    // slashes plus six bytes of name put the ">" at index 20.
    QTest::newRow("input name utf8")
        << "parseInputMsg" << QByteArray("<InputMsg12/0/\xE6\x91\x84\xE5\x83\x8F>") << 1 << 20
        << QString::fromUtf8("complete port=12 text=[12]\xE6\x91\x84\xE5\x83\x8F");
    QTest::newRow("colour space") << "parseColorSpace" << QByteArray("<ColorSpace2,1>") << 1 << 14 << "complete port=2 value=1";
    // An empty or one-part colour space is consumed as a match but writes nothing.
    QTest::newRow("colour space empty") << "parseColorSpace" << QByteArray("<ColorSpace>") << 1 << 11 << "";
    QTest::newRow("colour space one part") << "parseColorSpace" << QByteArray("<ColorSpace2>") << 1 << 12 << "";
    QTest::newRow("input mode without <") << "parseInputMode" << QByteArray("InputMode2,1>") << 1 << 12 << "complete port=2 value=1";
    // The code column is whatever number the recognizer assigns to the resolution word, printed
    // raw by describe; the trailing "!" does not reach the text.
    QTest::newRow("resolution out")
        << "parseResolution" << QByteArray("<Resolution/2/Out/1920x1080x60Hz!>") << 1 << 33
        << "complete port=2 dir=2 code=21 text=1920x1080x60Hz";
    // Blanks around the port are skipped and the leading zero of "0720" is dropped from the text.
    QTest::newRow("resolution padded input")
        << "parseResolution" << QByteArray("<Resolution/ 4 /HDMI-In/1280x0720x60Hz>") << 1 << 38
        << "complete port=4 dir=1 code=6 text=1280x720x60Hz";
    QTest::newRow("resolution no input")
        << "parseResolution" << QByteArray("<Resolution/7/In/noinput>") << 1 << 24 << "complete port=7 dir=1 code=1 text=noinput";
    QTest::newRow("resolution two parts") << "parseResolution" << QByteArray("<Resolution/2/Out>") << 1 << 17 << "";
    QTest::newRow("resolution four parts") << "parseResolution" << QByteArray("<Resolution/2/Out/x/y>") << 1 << 21 << "";
    // The length 37 is given because the char-pointer constructor would stop at the zero byte; the
    // decoded values ignore the bytes after the zero, yet advance 36 still points at the final
    // ">".
    QTest::newRow("resolution cut at a zero byte")
        << "parseResolution" << QByteArray("<Resolution/2/Out/1920x1080x60Hz!\0/x>", 37) << 1 << 36
        << "complete port=2 dir=2 code=21 text=1920x1080x60Hz";
    // A bracketed range fills port and last; in these rows In gives dir=1 and Out gives dir=2.
    QTest::newRow("temperature range")
        << "parseTemp" << QByteArray("<Temp/[1,4]/In/41.5>") << 1 << 19 << "complete port=1 last=4 dir=1 temp=41.5";
    QTest::newRow("temperature output")
        << "parseTemp" << QByteArray("<Temp/[ 9 , 9 ]/Out/ 38 >") << 1 << 24 << "complete port=9 last=9 dir=2 temp=38";
    QTest::newRow("temperature no range") << "parseTemp" << QByteArray("<Temp/4/In/41.5>") << 1 << 15 << "";
    QTest::newRow("temperature two parts") << "parseTemp" << QByteArray("<Temp/[1,4]/In>") << 1 << 14 << "";
    // An empty temperature still matches; temp stays 0 and so is not listed.
    QTest::newRow("temperature empty value") << "parseTemp" << QByteArray("<Temp/[1,4]/In/>") << 1 << 15
                                             << "complete port=1 last=4 dir=1";
    QTest::newRow("output resolution echo")
        << "parseOutputResolutionEcho" << QByteArray("<$3->1920x1080x60Hz!>") << 1 << 20
        << "complete port=3 dir=2 code=21 text=1920x1080x60Hz";
    // Advance 22 against 20 for the one-digit row: in both the advance is the index of the ">",
    // wherever the port's width puts it.
    QTest::newRow("output resolution echo, three-digit port")
        << "parseOutputResolutionEcho" << QByteArray("<$100->3840x2160x60Hz!>") << 1 << 22
        << "complete port=100 dir=2 code=31 text=3840x2160x60Hz";
    QTest::newRow("output resolution echo without Hz!")
        << "parseOutputResolutionEcho" << QByteArray("<$3->1920x1080x60>") << 2 << 0 << "";
    QTest::newRow("output resolution echo without arrow")
        << "parseOutputResolutionEcho" << QByteArray("<$3=1920x1080x60Hz!>") << 2 << 0 << "";

    // entry keeps the whole reply text, while code is the number assigned to the card word.
    QTest::newRow("scanned input")
        << "parsePort" << QByteArray("<Port /3/In/HDMI/V1.0/V2.0>") << 1 << 26
        << "complete port=3 dir=1 code=5 mcu=V1.0 fpga=V2.0 entry=<Port /3/In/HDMI/V1.0/V2.0>";
    // A card word starting "PJ-" sets splice; the row two further down shows this also holds for a
    // PJ word that gets no code.
    QTest::newRow("scanned splice output")
        << "parsePort" << QByteArray("<Port /7/Out/PJ-HDMI/V1/V2>") << 1 << 26
        << "complete port=7 dir=2 code=24 mcu=V1 fpga=V2 entry=<Port /7/Out/PJ-HDMI/V1/V2> splice";
    QTest::newRow("scanned preview output")
        << "parsePort" << QByteArray("<Port /9/Out/Browse/V1/V2>") << 1 << 25
        << "complete port=9 dir=2 code=13 mcu=V1 fpga=V2 entry=<Port /9/Out/Browse/V1/V2> browse";
    QTest::newRow("scanned unknown word")
        << "parsePort" << QByteArray("<Port /6/In/hdmi/V1/V2>") << 1 << 22
        << "complete port=6 dir=1 mcu=V1 fpga=V2 entry=<Port /6/In/hdmi/V1/V2>";
    QTest::newRow("scanned PJ word not in the table")
        << "parsePort" << QByteArray("<Port /8/Out/PJ-NEW/V1/V2>") << 1 << 25
        << "complete port=8 dir=2 mcu=V1 fpga=V2 entry=<Port /8/Out/PJ-NEW/V1/V2> splice";
    // With a sixth part the reply is still consumed, but only entry is written and complete stays
    // unset.
    QTest::newRow("scanned entry with a sixth part")
        << "parsePort" << QByteArray("<Port /3/In/HDMI/V1/V2/x>") << 1 << 24 << "entry=<Port /3/In/HDMI/V1/V2/x>";
    // The preview word in a version part also sets browse.
    QTest::newRow("scanned entry naming the preview card in a version")
        << "parsePort" << QByteArray("<Port /3/In/HDMI/Browse1/V2>") << 1 << 27
        << "complete port=3 dir=1 code=5 mcu=Browse1 fpga=V2 entry=<Port /3/In/HDMI/Browse1/V2> browse";
    QTest::newRow("scanned entry without a card word")
        << "parsePort" << QByteArray("<Port /3/In//V1/V2>") << 1 << 18
        << "complete port=3 dir=1 mcu=V1 fpga=V2 entry=<Port /3/In//V1/V2>";
    // The ">" right after the tag does not end this reply either: advance 23 is the last ">", and
    // no port is decoded.
    QTest::newRow("scanned entry, terminator right after the tag")
        << "parsePort" << QByteArray("<Port />3/In/HDMI/V1/V2>") << 1 << 23
        << "complete dir=1 code=5 mcu=V1 fpga=V2 entry=<Port />3/In/HDMI/V1/V2>";
    // With versions missing, only entry and browse are written.
    QTest::newRow("scanned entry missing versions")
        << "parsePort" << QByteArray("<Port /5/Out/Browse>") << 1 << 19 << "entry=<Port /5/Out/Browse> browse";
    QTest::newRow("scan start") << "parseStartScanning" << QByteArray("<Port/StartScanning>") << 1 << 20 << "complete";
    QTest::newRow("scan stop") << "parseStopScanning" << QByteArray("<Port/StopScanning>") << 1 << 19 << "complete";
    // parsePort does not take the scan-start reply that parseStartScanning matches two rows up.
    QTest::newRow("scan start is not a port") << "parsePort" << QByteArray("<Port/StartScanning>") << 2 << 0 << "";

    // "<EchoOpen1" matches with no ">" at all, its advance of 10 being its length.
    QTest::newRow("wall show on") << "parseEchoOpen" << QByteArray("<EchoOpen1") << 1 << 10 << "complete";
    QTest::newRow("wall show off") << "parseEchoClose" << QByteArray("<EchoClose>") << 1 << 11 << "complete";
    QTest::newRow("wall show type") << "parseEchoSplit" << QByteArray("<EchoSplit3>") << 1 << 11 << "complete value=3";
    // A type that is not a number still matches, leaving value at 0.
    QTest::newRow("wall show type not a number") << "parseEchoSplit" << QByteArray("<EchoSplitx>") << 1 << 11 << "complete";
    QTest::newRow("preview hdmi model") << "parseLoopSplit" << QByteArray("<LoopSplit2>") << 1 << 11 << "complete value=2";
    QTest::newRow("snapshot") << "parsePicSnap" << QByteArray("<PIC_Snap,1,2>") << 1 << 13 << "complete";
    // The base-map reply is kept whole in text.
    QTest::newRow("base map") << "parsePicReply" << QByteArray("<PIC_OPEN1,2,3>") << 1 << 14 << "complete text=<PIC_OPEN1,2,3>";

    // Window replies move the read position past their ">".
    QTest::newRow("card type preview") << "parseCardType" << QByteArray("<CardTyep:Preview>") << 1 << 18 << "complete value=2";
    QTest::newRow("card type control") << "parseCardType" << QByteArray("<CardTyep:Control>") << 1 << 18 << "complete value=1";
    // An unlisted card word matches without setting value.
    QTest::newRow("card type other") << "parseCardType" << QByteArray("<CardTyep:Matrix1>") << 1 << 18 << "complete";
    QTest::newRow("card type without >") << "parseCardType" << QByteArray("<CardTyep:ABCDEFGHIJKLM") << 2 << 19 << "";
    // A ">" at index 13 gives no match, while the seven-letter words above, closed at index 17, do
    // match.
    QTest::newRow("card type > at 13") << "parseCardType" << QByteArray("<CardTyep:XYZ>\r\n") << 2 << 14 << "";
    // Advance 12 is the index of the heartbeat's "<", so that reply is kept.
    QTest::newRow("card type, next reply inside")
        << "parseCardType" << QByteArray("<CardTyep:Pr<HeartBeat>") << 2 << 12 << "";
    // text is the size after "_is_", without the ">".
    QTest::newRow("preview resolution")
        << "parseHSResolution" << QByteArray("<^HSResolution_is_1280*720>") << 1 << 27 << "complete text=1280*720";
    QTest::newRow("preview resolution, longest")
        << "parseHSResolution" << QByteArray("<^HSResolution_is_1920*1080_1>") << 1 << 30 << "complete text=1920*1080_1";
    // Too short a size is dropped whole: advance 22 is one past its ">".
    QTest::newRow("preview resolution too short")
        << "parseHSResolution" << QByteArray("<^HSResolution_is_1*2>") << 2 << 22 << "";
    QTest::newRow("preview resolution without >")
        << "parseHSResolution" << QByteArray("<^HSResolution_is_4294967297123") << 2 << 30 << "";
    // Advance 18 leaves the heartbeat that begins right after the tag.
    QTest::newRow("preview resolution, next reply inside")
        << "parseHSResolution" << QByteArray("<^HSResolution_is_<HeartBeat>") << 2 << 18 << "";
}

void tst_PortReplies::recognize()
{
    QFETCH(QString, recognizer);
    QFETCH(QByteArray, received);
    QFETCH(int, code);
    QFETCH(int, advance);
    QFETCH(QString, decoded);

    // A misspelt name in a data row yields nullptr and fails the check below before any call.
    const PortRecognizer recognize = recognizers().value(recognizer);
    QVERIFY(recognize);
    // Each row runs at both starts, so every reply is checked once in place and once wrapping the
    // ring's end.
    for (int start : kStarts) {
        const ReplyRingFixture ring(received, start);
        PortReplyValues out;
        const RecognizeResult result = recognize(ring.view(), out);
        QCOMPARE(int(result.code), code);
        QCOMPARE(result.advance, advance);
        if (code == Matched)
            QCOMPARE(describe(out), decoded);
        else
            QCOMPARE(describe(out), QString()); // nothing written when not matched
    }
}

void tst_PortReplies::incompleteUntilLastByte_data()
{
    QTest::addColumn<QString>("recognizer");
    QTest::addColumn<QByteArray>("reply");

    QTest::newRow("volume") << "parseVolumeIn" << QByteArray("<VolumeIn3,45>");
    QTest::newRow("colour space empty") << "parseColorSpace" << QByteArray("<ColorSpace>");
    QTest::newRow("output resolution echo") << "parseOutputResolutionEcho" << QByteArray("<$3->1920x1080x60Hz!>");
    QTest::newRow("port") << "parsePort" << QByteArray("<Port /3/In/HDMI/V1.0/V2.0>");
    QTest::newRow("scan start") << "parseStartScanning" << QByteArray("<Port/StartScanning>");
    QTest::newRow("wall show on") << "parseEchoOpen" << QByteArray("<EchoOpen1");
    QTest::newRow("card type") << "parseCardType" << QByteArray("<CardTyep:Preview>");
    QTest::newRow("preview resolution") << "parseHSResolution" << QByteArray("<^HSResolution_is_1280*720>");
}

// Every prefix of a reply is "incomplete": the pass waits, and reads the
// reply whole once its last byte has arrived, wherever the ring wraps.
void tst_PortReplies::incompleteUntilLastByte()
{
    QFETCH(QString, recognizer);
    QFETCH(QByteArray, reply);
    const PortRecognizer recognize = recognizers().value(recognizer);
    for (int start : kStarts) {
        // Lengths from 1 to size - 1 cover every proper prefix; the full reply is checked after
        // the loop.
        for (int length = 1; length < reply.size(); ++length) {
            const ReplyRingFixture ring(reply.left(length), start);
            PortReplyValues out;
            // complete must stay false while the recognizer waits.
            QCOMPARE(int(recognize(ring.view(), out).code), int(Incomplete));
            QVERIFY(!out.complete);
        }
        const ReplyRingFixture ring(reply, start);
        PortReplyValues out;
        QCOMPARE(int(recognize(ring.view(), out).code), int(Matched));
    }
}

void tst_PortReplies::brokenReplyGivesWayToNext_data()
{
    QTest::addColumn<QString>("recognizer");
    QTest::addColumn<QByteArray>("received");
    QTest::addColumn<int>("nextReply");

    // Each nextReply is the head's length plus the filler: "<VolumeIn3," is 11 bytes, so 11 + 200
    // = 211; the base-map row has 400 filler bytes after 9, giving 409.
    const QByteArray filler(200, 'x');
    QTest::newRow("volume never closed") << "parseVolumeIn" << (QByteArray("<VolumeIn3,") + filler + "<HeartBeat>") << 211;
    QTest::newRow("port never closed") << "parsePort" << (QByteArray("<Port /3/In") + filler + "<HeartBeat>") << 211;
    QTest::newRow("base map never closed") << "parsePicReply" << (QByteArray("<PIC_OPEN") + filler + filler + "<HeartBeat>") << 409;
    // The "<" of the temperature reply sits at index 15, inside the resolution's direction part.
    QTest::newRow("reply inside a value") << "parseResolution" << QByteArray("<Resolution/2/O<Temp/[1,1]/In/40>") << 15;
    QTest::newRow("echo never closed") << "parseOutputResolutionEcho" << (QByteArray("<$3->") + filler + "<HeartBeat>") << 205;
}

// A reply whose ">" never comes within its longest length, or that another
// reply interrupts, is dropped up to (not past) the next "<".
void tst_PortReplies::brokenReplyGivesWayToNext()
{
    QFETCH(QString, recognizer);
    QFETCH(QByteArray, received);
    QFETCH(int, nextReply);
    const PortRecognizer recognize = recognizers().value(recognizer);
    for (int start : kStarts) {
        const ReplyRingFixture ring(received, start);
        PortReplyValues out;
        const RecognizeResult result = recognize(ring.view(), out);
        QCOMPARE(int(result.code), int(NotThis));
        QCOMPARE(result.advance, nextReply);
        // Guards the row's number: the advance must land exactly on a "<", not past it.
        QCOMPARE(received.at(nextReply), '<');
        QVERIFY(!out.complete);
    }
}

// The values of a good reply never survive into a malformed one that is
// consumed after it: the match action would apply them again.
void tst_PortReplies::malformedReplyLeavesNothingToApply()
{
    // The same out is passed to every call, so a value left from a good reply would show in the
    // checks after the malformed one.
    PortReplyValues out;
    QCOMPARE(int(parseResolution(ReplyRingFixture("<Resolution/2/Out/1920x1080x60Hz!>", 0).view(), out).code), int(Matched));
    QVERIFY(out.complete);
    QCOMPARE(int(parseResolution(ReplyRingFixture("<Resolution/3/In>", 0).view(), out).code), int(Matched));
    QVERIFY(!out.complete);
    QCOMPARE(out.port, 0);
    QVERIFY(out.text.isEmpty());

    QCOMPARE(int(parsePort(ReplyRingFixture("<Port /3/In/HDMI/V1.0/V2.0>", 0).view(), out).code), int(Matched));
    // Four parts are still consumed as a match, with port back at 0 and only entry holding the
    // text.
    QCOMPARE(int(parsePort(ReplyRingFixture("<Port /4/In/HDMI>", 0).view(), out).code), int(Matched));
    QVERIFY(!out.complete);
    QCOMPARE(out.port, 0);
    QCOMPARE(out.entry, QStringLiteral("<Port /4/In/HDMI>"));
}

void tst_PortReplies::logicalCellSize_data()
{
    QTest::addColumn<QList<int>>("wall"); // width, height, screen type, rows, columns
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");

    QTest::newRow("lcd 2x3 as 2x3") << QList<int>{1920, 1080, 0, 2, 3} << 2 << 3 << 1920 << 1080;
    // A zero width still expects 1920, the same as the first row.
    QTest::newRow("width not known yet") << QList<int>{0, 1080, 0, 2, 3} << 2 << 3 << 1920 << 1080;
    // The numbers agree with the wall's pixels over the requested cells: 2 screens of 1920 across
    // over 4 columns give 960, 2 of 1080 down over 4 rows give 540.
    QTest::newRow("lcd 2x2 as 4x4") << QList<int>{1920, 1080, 0, 2, 2} << 4 << 4 << 960 << 540;
    // For the LED screen type the given size is the whole wall: 3840 / 4 columns = 960 and 2160 /
    // 2 rows = 1080.
    QTest::newRow("led: the wall size is the whole") << QList<int>{3840, 2160, 1, 2, 2} << 2 << 4 << 960 << 1080;
}

void tst_PortReplies::logicalCellSize()
{
    QFETCH(QList<int>, wall);
    QFETCH(int, rows);
    QFETCH(int, columns);
    QFETCH(int, width);
    QFETCH(int, height);
    // Arguments follow the column comment: width, height, screen type, wall rows, wall columns,
    // then the requested rows and columns.
    const LogicalCellSize size = ::logicalCellSize(wall[0], wall[1], wall[2], wall[3], wall[4], rows, columns);
    QCOMPARE(int(size.width), width);
    QCOMPARE(int(size.height), height);
}

// Replies at the edges of the shape the recognizers read in one look. At the
// ring's start a reply in that shape is read in one look; placed across the
// ring's end it goes the general way. Both must give the same answer and the
// same values, and the decoding pass's form of the resolution recognizer the
// same text.
void tst_PortReplies::usualShapeDecodesAsTheGeneralWay_data()
{
    QTest::addColumn<QString>("recognizer");
    QTest::addColumn<QByteArray>("received");

    // The heads let the bound rows place their ">" exactly: portHead is 20 bytes and
    // resolutionHead 17.
    const QByteArray portHead("<Port /3/In/HDMI/V1/");
    const QByteArray resolutionHead("<Resolution/2/In/");
    QTest::newRow("resolution, leading zeros and two !") << "parseResolution" << QByteArray("<Resolution/0012/In/1920x1080x60Hz!!>");
    QTest::newRow("resolution, ! inside the word") << "parseResolution" << QByteArray("<Resolution/2/Out/19!20x1080x60Hz!>");
    QTest::newRow("resolution, ten-digit port") << "parseResolution" << QByteArray("<Resolution/4294967297/In/1920x1080x60Hz!>");
    QTest::newRow("resolution, blank after the direction") << "parseResolution" << QByteArray("<Resolution/2/Out /1920x1080x60Hz!>");
    QTest::newRow("resolution, blank inside the word") << "parseResolution" << QByteArray("<Resolution/2/In/1920x1080x60Hz !>");
    QTest::newRow("resolution, tab before the word") << "parseResolution" << QByteArray("<Resolution/2/In/\t1920x1080x60Hz!>");
    QTest::newRow("resolution, lower-case direction") << "parseResolution" << QByteArray("<Resolution/2/in/1920x1080x60Hz!>");
    QTest::newRow("resolution, direction with a suffix") << "parseResolution" << QByteArray("<Resolution/2/Inx/1920x1080x60Hz!>");
    QTest::newRow("resolution, word of ! only") << "parseResolution" << QByteArray("<Resolution/2/In/!!>");
    QTest::newRow("resolution, word not in the table") << "parseResolution" << QByteArray("<Resolution/2/In/1921x1080x60Hz!>");
    QTest::newRow("resolution, no input") << "parseResolution" << QByteArray("<Resolution/2/In/noinput>");
    QTest::newRow("resolution, unknown") << "parseResolution" << QByteArray("<Resolution/2/In/unknow>");
    QTest::newRow("resolution, byte beyond ASCII") << "parseResolution" << QByteArray("<Resolution/2/In/1920x1080x60Hz\xc2\xa0!>");
    // The 17-byte head plus kShortReplyMax - 18 digits puts the ">" at index kShortReplyMax - 1;
    // the next row adds one digit, moving it to kShortReplyMax.
    QTest::newRow("resolution, terminator on the bound's last byte")
        << "parseResolution" << resolutionHead + QByteArray(kShortReplyMax - 1 - resolutionHead.size(), '1') + '>';
    QTest::newRow("resolution, terminator past the bound")
        << "parseResolution" << resolutionHead + QByteArray(kShortReplyMax - resolutionHead.size(), '1') + '>';
    QTest::newRow("temperature, padded port, negative") << "parseTemp" << QByteArray("<Temp/[001,4]/Out/-3>");
    QTest::newRow("temperature, exponent") << "parseTemp" << QByteArray("<Temp/[1,4]/In/4e1>");
    QTest::newRow("temperature, blank after the range") << "parseTemp" << QByteArray("<Temp/[1,4] /In/41.5>");
    QTest::newRow("temperature, fourth part") << "parseTemp" << QByteArray("<Temp/[1,4]/In/41.5/x>");
    QTest::newRow("temperature, three ports") << "parseTemp" << QByteArray("<Temp/[1,4,5]/In/41.5>");
    QTest::newRow("scan, padded port, blank after the card") << "parsePort" << QByteArray("<Port /03/In/HDMI /V1/V2>");
    QTest::newRow("scan, tab inside the card") << "parsePort" << QByteArray("<Port /3/In/HD\tMI/V1/V2>");
    QTest::newRow("scan, version beyond ASCII") << "parsePort" << QByteArray("<Port /3/In/HDMI/V1\xc3\xa9/V2>");
    QTest::newRow("scan, preview card named in a version") << "parsePort" << QByteArray("<Port /3/Out/PJ-DVI/Browse/V2>");
    QTest::newRow("scan, empty sixth part") << "parsePort" << QByteArray("<Port /3/In/HDMI/V1/V2/>");
    QTest::newRow("scan, ten-digit port") << "parsePort" << QByteArray("<Port /4294967297/In/HDMI/V1/V2>");
    // The 20-byte head plus kPortScanReplyMax - 21 bytes puts the ">" at index kPortScanReplyMax -
    // 1; the next row moves it one byte further.
    QTest::newRow("scan, terminator on the bound's last byte")
        << "parsePort" << portHead + QByteArray(kPortScanReplyMax - 1 - portHead.size(), 'x') + '>';
    QTest::newRow("scan, terminator past the bound")
        << "parsePort" << portHead + QByteArray(kPortScanReplyMax - portHead.size(), 'x') + '>';
}

void tst_PortReplies::usualShapeDecodesAsTheGeneralWay()
{
    QFETCH(QString, recognizer);
    QFETCH(QByteArray, received);

    const PortRecognizer recognize = recognizers().value(recognizer);
    QVERIFY(recognize);
    QStringList answers;
    // Each start's code, advance and decoded values are folded into one string, so a difference
    // between starts in any of them fails the final comparison.
    for (int start : ReplyRingFixture::starts()) {
        const ReplyRingFixture ring(received, start);
        PortReplyValues out;
        const RecognizeResult result = recognize(ring.view(), out);
        answers << QStringLiteral("%1 %2 %3").arg(int(result.code)).arg(result.advance).arg(describe(out));
        // The three-argument form may return a pointer to display text instead of writing text;
        // when it does, text must be empty and the pointed-to string is copied into it before the
        // values are compared.
        if (recognizer == QLatin1String("parseResolution")) {
            PortReplyValues passOut;
            const QString *display = nullptr;
            const RecognizeResult passResult = parseResolution(ring.view(), passOut, &display);
            QCOMPARE(int(passResult.code), int(result.code));
            if (display) {
                QVERIFY(passOut.text.isEmpty());
                passOut.text = *display;
            }
            QCOMPARE(describe(passOut), describe(out));
        }
    }
    // One answer was recorded per start, so the loop below compares every start with the first.
    QCOMPARE(answers.size(), ReplyRingFixture::starts().size());
    for (const QString &answer : answers)
        QCOMPARE(answer, answers.first());
}

QTEST_GUILESS_MAIN(tst_PortReplies)
#include "tst_portreplies.moc"
