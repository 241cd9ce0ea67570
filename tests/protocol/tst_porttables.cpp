/*
 * Table-driven checks of the lookup tables used to read replies: card-type codes to names and scan
 * words back to codes, direction text to 1 for input and 2 for output, and resolution text to a
 * code. scanWordCode and everyScanWordIsFound together require every named code to round-trip
 * through its name, and require near misses of a name to be refused. The resolution rows also fix
 * the text that resolutionCodeFromText leaves in its argument.
 */
#include <QtTest>

#include "cardtypes.h"
#include "resolutionnames.h"

// The card-type, port-direction and resolution tables the replies are read with.
class tst_PortTables : public QObject
{
    Q_OBJECT

private slots:
    void cardTypeName_data();
    void cardTypeName();
    void scanWordCode_data();
    void scanWordCode();
    void everyScanWordIsFound();
    void cardTypeSets();
    void direction_data();
    void direction();
    void resolutionCode_data();
    void resolutionCode();
};

void tst_PortTables::cardTypeName_data()
{
    QTest::addColumn<uint>("code");
    QTest::addColumn<QString>("name");

    QTest::newRow("0") << 0u << "DEFAULT";
    QTest::newRow("13 preview card") << 13u << "Browse";
    QTest::newRow("14") << 14u << "DU-link";
    // Code 22 is spelled with a capital U, while codes without a row give the lower-case word. The
    // sweep below skips only the lower-case one, so code 22 is counted among the 46.
    QTest::newRow("22 capital U") << 22u << "Unknow";
    QTest::newRow("24 first splice") << 24u << "PJ-HDMI";
    QTest::newRow("36 underscore") << 36u << "PJ_UHD_HDMI";
    QTest::newRow("44 last splice") << 44u << "PJ-FIBER";
    // Codes 45 to 1000 and those past 1005 have no row. The sweep visits them and skips each of
    // them.
    QTest::newRow("45 no row") << 45u << "unknow";
    QTest::newRow("1000 no row") << 1000u << "unknow";
    QTest::newRow("1001") << 1001u << "UHD_HDMI";
    QTest::newRow("1005") << 1005u << "ECHO";
    QTest::newRow("1006 no row") << 1006u << "unknow";
    QTest::newRow("largest code") << 0xffffffffu << "unknow";
}

void tst_PortTables::cardTypeName()
{
    QFETCH(uint, code);
    QFETCH(QString, name);
    QCOMPARE(getCardTypeName(code), name);
}

void tst_PortTables::scanWordCode_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("marksSplice");

    QTest::newRow("VGA") << "VGA" << 4 << false;
    QTest::newRow("HDMI") << "HDMI" << 5 << false;
    QTest::newRow("lower case is not a word") << "hdmi" << 0 << false;
    QTest::newRow("Browse") << "Browse" << 13 << false;
    QTest::newRow("Unknow") << "Unknow" << 22 << false;
    QTest::newRow("PJ-DVI") << "PJ-DVI" << 23 << true;
    QTest::newRow("PJ-Fiber4K") << "PJ-Fiber4K" << 35 << true;
    // The splice flag follows the dash and not the code. PJ_UHD_DP is 39, inside the splice range
    // 23 to 44 checked below, yet it is not marked. PJ-NEW has no code at all and is marked.
    QTest::newRow("PJ_UHD_DP has no dash") << "PJ_UHD_DP" << 39 << false;
    QTest::newRow("PJ_ECHO") << "PJ_ECHO" << 40 << false;
    QTest::newRow("PJ-FIBER") << "PJ-FIBER" << 44 << true;
    QTest::newRow("ECHO") << "ECHO" << 1005 << false;
    QTest::newRow("UHD_CAT") << "UHD_CAT" << 1002 << false;
    // DEFAULT is code 0's name but not a scan word, so it gives 0 like any miss. The round trip
    // below skips code 0 for that reason.
    QTest::newRow("DEFAULT is never reported") << "DEFAULT" << 0 << false;
    QTest::newRow("unknown PJ word") << "PJ-NEW" << 0 << true;
    QTest::newRow("empty") << "" << 0 << false;
}

void tst_PortTables::scanWordCode()
{
    QFETCH(QString, word);
    QFETCH(int, code);
    QFETCH(bool, marksSplice);
    QCOMPARE(portTypeCode(word), code);
    QCOMPARE(cardNameMarksSplice(word), marksSplice);
    // Every word the scan knows is also the name shown for its code.
    if (code != 0)
        QCOMPARE(getCardTypeName(uint(code)), word);
}

// The look-up table of the scan words finds each of them, and no word
// differing from one in a byte or in its length.
void tst_PortTables::everyScanWordIsFound()
{
    int found = 0;
    // The sweep starts at 4 and runs past 1005, the last named code, so every named code from 4
    // upwards is checked.
    for (int code = 4; code <= 1010; ++code) {
        const QString name = getCardTypeName(uint(code));
        if (name == QLatin1String("unknow"))
            continue;
        QCOMPARE(portTypeCode(name), code);
        QCOMPARE(portTypeCode(name + QLatin1Char('x')), 0);
        // Dropping the last byte may by chance give another known word, so the check only rules
        // out the same code rather than requiring 0.
        QCOMPARE(portTypeCode(name.chopped(1)) == code, false);
        QString changed = name;
        // The middle byte is replaced, for example index 2 of HDMI, so the look-up must compare
        // inside the word and not only at its ends.
        changed[changed.size() / 2] = QLatin1Char('#');
        QCOMPARE(portTypeCode(changed), 0);
        ++found;
    }
    // 46 is the count of named codes from 4 to 1010; adding or removing a table row changes it.
    QCOMPARE(found, 46);
}

void tst_PortTables::cardTypeSets()
{
    const QList<int> cat{18, 20, 32, 33, 34, 37, 43, 1002};
    for (int code = -1; code <= 1010; ++code) {
        // Starting at -1 covers negative and zero codes as well; splice is exactly the closed
        // range 23 to 44.
        QCOMPARE(isSpliceCardType(code), code >= 23 && code <= 44);
        QCOMPARE(isCatCardType(code), cat.contains(code));
    }
}

void tst_PortTables::direction_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("direction");

    QTest::newRow("In") << "In" << 1;
    QTest::newRow("Input") << "Input" << 1;
    QTest::newRow("Out") << "Out" << 2;
    QTest::newRow("Output") << "Output" << 2;
    // When both words occur, input wins: OutIn gives 1 and not 2.
    QTest::newRow("both: input first") << "OutIn" << 1;
    QTest::newRow("small letters") << "in" << 0;
    QTest::newRow("empty") << "" << 0;
}

void tst_PortTables::direction()
{
    QFETCH(QString, text);
    QFETCH(int, direction);
    QCOMPARE(directionFromText(text), direction);
    // Only the round trip is pinned, not the exact text directionToText returns.
    if (direction != 0)
        QCOMPARE(directionFromText(directionToText(direction)), direction);
}

void tst_PortTables::resolutionCode_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("shown");

    QTest::newRow("padded 800x600") << "0800x0600x60Hz" << 3 << "800x600x60Hz";
    // The padded height is what gives a code: 1280x0720 gives 6, while the unpadded form on the
    // next row gives 0.
    QTest::newRow("padded 720p60") << "1280x0720x60Hz" << 6 << "1280x720x60Hz";
    QTest::newRow("720p60 not padded") << "1280x720x60Hz" << 0 << "1280x720x60Hz";
    QTest::newRow("1280x1024 kept") << "1280x1024x60Hz" << 10 << "1280x1024x60Hz";
    QTest::newRow("1080p60") << "1920x1080x60Hz" << 21 << "1920x1080x60Hz";
    QTest::newRow("1920x1200") << "1920x1200x60Hz" << 22 << "1920x1200x60Hz";
    QTest::newRow("2560x1080x25") << "2560x1080x25Hz" << 24 << "2560x1080x25Hz";
    QTest::newRow("4096 at 30") << "4096x2160x30Hz" << 29 << "4096x2160x30Hz";
    // The resolution is found inside surrounding text, and the argument is cut down to it.
    QTest::newRow("3840 at 60 among text") << "Out:3840x2160x60Hz now" << 31 << "3840x2160x60Hz";
    QTest::newRow("4096 at 60") << "4096x2160x60Hz" << 30 << "4096x2160x60Hz";
    QTest::newRow("noinput") << "noinput" << 1 << "noinput";
    QTest::newRow("unknow") << "unknow" << 2 << "unknow";
    QTest::newRow("anything else") << "640x480" << 0 << "640x480";
}

void tst_PortTables::resolutionCode()
{
    QFETCH(QString, text);
    QFETCH(int, code);
    QFETCH(QString, shown);
    QCOMPARE(resolutionCodeFromText(text), code);
    // Comparing text against shown requires resolutionCodeFromText to rewrite its argument in
    // place. It removes the padding zeros and the surrounding text, and it leaves unknown forms
    // unchanged.
    QCOMPARE(text, shown);
}

QTEST_GUILESS_MAIN(tst_PortTables)
#include "tst_porttables.moc"
