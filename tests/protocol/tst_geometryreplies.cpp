/*
 * Checks the recognizers for wall-geometry replies, such as the show array, refresh rate, physical
 * and logical rows and columns, cell map, margins and LCD or LED sizes. It also checks the row and
 * column clamp functions. recognizerNamed maps a row's name to a recognizer, and describe turns
 * the filled WallReply into text that prints only the fields of its kind. The shared checker runs
 * each row at every ring start, including wrapped ones. The clamp table fixes the accepted ranges
 * that several recognizer rows rely on: rows run 1 to 18 and columns 1 to 16.
 */
#include <QtTest>

#include "replies_geometry.h"
#include "replyringfixture.h"

namespace {

using WallRecognizer = RecognizeResult (*)(const RingView &, WallReply &);

// An unknown name yields nullptr, which the checker rejects before reading.
WallRecognizer recognizerNamed(const QByteArray &name)
{
    static const QHash<QByteArray, WallRecognizer> table{
        {"parseEchoArray", parseEchoArray}, {"parseFREQ", parseFREQ}, {"parseVIR", parseVIR},
        {"parseLOGICVIR", parseLOGICVIR},   {"parseMAP", parseMAP},   {"parseMARGIN", parseMARGIN},
        {"parseSIZE", parseSIZE},
    };
    return table.value(name, nullptr);
}

// Joins numbers with commas so that a list of LED sizes can be compared as one string.
QString joined(const QVector<int> &values)
{
    QStringList texts;
    for (int v : values)
        texts << QString::number(v);
    return texts.join(',');
}

// The values a matched wall reply hands on, per kind of reply.
QString describe(const WallReply &reply)
{
    // Unapplied replies collapse to "nothing", so refused walls and short replies compare the same
    // way.
    if (!reply.apply)
        return QStringLiteral("nothing");
    switch (reply.field) {
    case WallField::ShowArray:
        return QStringLiteral("array %1").arg(reply.list.join('|'));
    case WallField::RefreshRate:
        return QStringLiteral("rate wall %1: %2").arg(reply.wall).arg(reply.rate);
    case WallField::PhysicalSize:
        return QStringLiteral("physical wall %1: %2x%3 %4").arg(reply.wall).arg(reply.rows).arg(reply.columns).arg(reply.replyText);
    case WallField::LogicalSize:
        return QStringLiteral("logical wall %1: %2x%3").arg(reply.wall).arg(reply.rows).arg(reply.columns);
    case WallField::CellMap:
        return QStringLiteral("map wall %1: cell %2 output %3 %4").arg(reply.wall).arg(reply.cell).arg(reply.output).arg(reply.replyText);
    case WallField::Margin:
        return QStringLiteral("margin wall %1: h %2 v %3").arg(reply.wall).arg(reply.marginH).arg(reply.marginV);
    case WallField::ScreenSize:
        // An LCD size prints width, height and the raw reply text. Any other screen type prints
        // the LED list, its letter chosen by ledType, and the width and height that the per-module
        // sizes sum to.
        if (reply.screenType == SCREEN_LCD)
            return QStringLiteral("lcd wall %1: %2x%3 %4").arg(reply.wall).arg(reply.width).arg(reply.height).arg(reply.replyText);
        return QStringLiteral("led%1 wall %2: %3x%4 [%5]")
            .arg(reply.ledType == LED_CUSTOM ? "Y" : "X")
            .arg(reply.wall).arg(reply.width).arg(reply.height).arg(joined(reply.ledSizes));
    }
    return QString();
}

// Builds count copies of value separated by commas. For example, numbers(3, 10) gives "10,10,10",
// used for the LED list length limits.
QByteArray numbers(int count, int value)
{
    QByteArrayList list;
    for (int i = 0; i < count; ++i)
        list << QByteArray::number(value);
    return list.join(',');
}

} // namespace

class TestGeometryReplies : public QObject
{
    Q_OBJECT

private slots:
    void recognizers_data();
    void recognizers();
    void rowAndColumnClamps_data();
    void rowAndColumnClamps();
};

void TestGeometryReplies::recognizers_data()
{
    addRecognizerColumns();

    const QString nothing = QStringLiteral("nothing");
    // The empty part between the commas is dropped, not kept as an empty entry. The move of 16
    // leaves the 17th byte, ">", unread.
    QTest::newRow("show array, empty parts skipped") << QByteArray("parseEchoArray") << QByteArray("<EchoArray1,0,,2>")
                                                     << 1 << 16 << "array 1|0|2";
    // The refresh rate is the second part, and the first is the wall.
    QTest::newRow("refresh rate") << QByteArray("parseFREQ") << QByteArray("<FREQ1,60>") << 1 << 9 << "rate wall 1: 60";
    QTest::newRow("refresh rate of one part") << QByteArray("parseFREQ") << QByteArray("<FREQ1>") << 2 << 0 << nothing;

    // Rows 20 clamp to 18 and columns 0 clamp to 1, as in the clamp table. The raw reply text is
    // passed on unchanged.
    QTest::newRow("rows and columns clamped") << QByteArray("parseVIR") << QByteArray("<VIR1,20,0>") << 1 << 10
                                              << "physical wall 1: 18x1 <VIR1,20,0>";
    QTest::newRow("wall 0 read as 1") << QByteArray("parseVIR") << QByteArray("<VIR0,2,2>") << 1 << 9
                                      << "physical wall 1: 2x2 <VIR0,2,2>";
    // Spaces around each part are trimmed. -3 rows and 40 columns both clamp to the maximum, 18
    // and 16.
    QTest::newRow("parts trimmed, negatives to the top") << QByteArray("parseVIR") << QByteArray("<VIR 5 , -3 , 40 >")
                                                         << 1 << 17 << "physical wall 5: 18x16 <VIR 5 , -3 , 40 >";
    // Wall 0 becomes 1, but walls above 5 and negative walls are refused while the reply is still
    // consumed.
    QTest::newRow("wall 6 refused") << QByteArray("parseVIR") << QByteArray("<VIR6,2,2>") << 1 << 9 << nothing;
    QTest::newRow("negative wall refused") << QByteArray("parseVIR") << QByteArray("<VIR-1,2,2>") << 1 << 10 << nothing;
    // Too few parts still consume the reply (7 bytes, without the ">") but apply nothing.
    QTest::newRow("two parts consumed") << QByteArray("parseVIR") << QByteArray("<VIR1,2>") << 1 << 7 << nothing;
    // With no ">" yet the row expects code 3 and no move.
    QTest::newRow("rows waiting for >") << QByteArray("parseVIR") << QByteArray("<VIR1,2") << 3 << 0 << nothing;
    // Logical sizes use the same clamps: rows 0 become 1 and columns 17 become 16.
    QTest::newRow("logical rows and columns") << QByteArray("parseLOGICVIR") << QByteArray("<LOGICVIR2,0,17>") << 1
                                              << 15 << "logical wall 2: 1x16";
    QTest::newRow("logical, wall 0, negative columns") << QByteArray("parseLOGICVIR")
                                                       << QByteArray("<LOGICVIR0,19,-1>") << 1 << 16
                                                       << "logical wall 1: 18x16";
    QTest::newRow("logical, wall 9 refused") << QByteArray("parseLOGICVIR") << QByteArray("<LOGICVIR9,1,1>") << 1 << 14
                                             << nothing;

    QTest::newRow("cell map") << QByteArray("parseMAP") << QByteArray("<MAP1,3,12>") << 1 << 10
                              << "map wall 1: cell 3 output 12 <MAP1,3,12>";
    QTest::newRow("cell map of wall 0 refused") << QByteArray("parseMAP") << QByteArray("<MAP0,3,12>") << 1 << 10
                                                << nothing;
    QTest::newRow("cell map of wall 6 refused") << QByteArray("parseMAP") << QByteArray("<MAP6,3,12>") << 1 << 10
                                                << nothing;

    // Only the side named by the form letter is set. The other side is reported as -1.
    QTest::newRow("horizontal margin") << QByteArray("parseMARGIN") << QByteArray("<MARGINH1,20>") << 1 << 13
                                       << "margin wall 1: h 20 v -1";
    // "VER" and a lone "V" both select the vertical margin.
    QTest::newRow("vertical margin, VER") << QByteArray("parseMARGIN") << QByteArray("<MARGINVER2,15>") << 1 << 15
                                          << "margin wall 2: h -1 v 15";
    QTest::newRow("vertical margin, V") << QByteArray("parseMARGIN") << QByteArray("<MARGINV4,9>") << 1 << 12
                                        << "margin wall 4: h -1 v 9";
    // No form letter means horizontal.
    QTest::newRow("margin without form letter") << QByteArray("parseMARGIN") << QByteArray("<MARGIN3,7>") << 1 << 11
                                                << "margin wall 3: h 7 v -1";
    // After "VE" only "R" is accepted. Anything else gives code 2 with no move.
    QTest::newRow("VE not followed by R") << QByteArray("parseMARGIN") << QByteArray("<MARGINVEX1,2>") << 2 << 0
                                          << nothing;
    QTest::newRow("margin wall not a digit") << QByteArray("parseMARGIN") << QByteArray("<MARGINHx,5>") << 1 << 12
                                             << nothing;
    QTest::newRow("margin of wall 7 refused") << QByteArray("parseMARGIN") << QByteArray("<MARGINH7,5>") << 1 << 12
                                              << nothing;
    QTest::newRow("margin pixels not a number") << QByteArray("parseMARGIN") << QByteArray("<MARGINH1,ab>") << 1 << 13
                                                << nothing;
    // The move of 7 stops at the "<" of the next reply so that it is not lost.
    QTest::newRow("margin broken by the next reply") << QByteArray("parseMARGIN")
                                                     << QByteArray("<MARGIN<HeartBeat>") << 2 << 7 << nothing;
    // The bytes end right after the tag, so the recognizer cannot yet tell which form follows and
    // waits with no move.
    QTest::newRow("margin form letter not yet there") << QByteArray("parseMARGIN") << QByteArray("<MARGIN") << 3 << 0
                                                      << nothing;

    // LCD width 0 is raised to 800 and height 5000 is lowered to 4096.
    QTest::newRow("lcd size clamped") << QByteArray("parseSIZE") << QByteArray("<SIZE1,0,5000>") << 1 << 13
                                      << "lcd wall 1: 800x4096 <SIZE1,0,5000>";
    // A negative LCD height comes out as 600.
    QTest::newRow("lcd size trimmed") << QByteArray("parseSIZE") << QByteArray("<SIZE 2, 1920 , -5>") << 1 << 18
                                      << "lcd wall 2: 1920x600 <SIZE 2, 1920 , -5>";
    QTest::newRow("lcd size of two parts") << QByteArray("parseSIZE") << QByteArray("<SIZE1,0>") << 1 << 8 << nothing;
    QTest::newRow("lcd size of wall 8") << QByteArray("parseSIZE") << QByteArray("<SIZE8,10,10>") << 1 << 12 << nothing;
    // The listed widths 1920, 0 and 5000 come back as 1920, 1920 and 4096. The width is their sum,
    // 7936, and the height is 0.
    QTest::newRow("led widths") << QByteArray("parseSIZE") << QByteArray("<SIZE_X2,1920,0,5000>") << 1 << 20
                                << "ledX wall 2: 7936x0 [1920,1920,4096]";
    // The LED heights 540 and -1 come back as 540 and 1080. The height is their sum, 1620, and the
    // width is 0.
    QTest::newRow("led heights") << QByteArray("parseSIZE") << QByteArray("<SIZE_Y3,540,-1>") << 1 << 15
                                 << "ledY wall 3: 0x1620 [540,1080]";
    // "<SIZE_X1," (9 bytes), plus 16 three-digit values and 15 commas (63 bytes), gives a move of
    // 72 before the ">". The width is 16 × 100 = 1600.
    QTest::newRow("16 led widths") << QByteArray("parseSIZE") << QByteArray("<SIZE_X1,") + numbers(16, 100) + ">" << 1
                                   << 72 << "ledX wall 1: 1600x0 [" + joined(QVector<int>(16, 100)) + "]";
    // A 17th width is over the 16-column limit, so the reply is consumed (76 bytes) but not
    // applied.
    QTest::newRow("17 led widths refused") << QByteArray("parseSIZE")
                                           << QByteArray("<SIZE_X1,") + numbers(17, 100) + ">" << 1 << 76 << nothing;
    // Heights allow 18 entries, matching the row limit. The height is 18 × 10 = 180.
    QTest::newRow("18 led heights") << QByteArray("parseSIZE") << QByteArray("<SIZE_Y1,") + numbers(18, 10) + ">" << 1
                                    << 62 << "ledY wall 1: 0x180 [" + joined(QVector<int>(18, 10)) + "]";
    QTest::newRow("19 led heights refused") << QByteArray("parseSIZE")
                                            << QByteArray("<SIZE_Y1,") + numbers(19, 10) + ">" << 1 << 65 << nothing;
    // Only X and Y follow "SIZE_".
    QTest::newRow("led list of another letter") << QByteArray("parseSIZE") << QByteArray("<SIZE_Z1,5>") << 1 << 10
                                                << nothing;
    QTest::newRow("led list of wall 9") << QByteArray("parseSIZE") << QByteArray("<SIZE_X9,100>") << 1 << 12
                                        << nothing;
    QTest::newRow("led list without sizes") << QByteArray("parseSIZE") << QByteArray("<SIZE_X1>") << 1 << 8 << nothing;
}

void TestGeometryReplies::recognizers()
{
    checkRecognizerRow(recognizerNamed, describe);
}

// value is passed to both clamps. rows and columns are the expected results.
void TestGeometryReplies::rowAndColumnClamps_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("columns");

    // 0 becomes 1 for both, and anything above the top is held at the top.
    QTest::newRow("zero") << 0 << 1 << 1;
    QTest::newRow("one") << 1 << 1 << 1;
    QTest::newRow("16") << 16 << 16 << 16;
    QTest::newRow("17") << 17 << 17 << 16;
    QTest::newRow("18") << 18 << 18 << 16;
    QTest::newRow("19") << 19 << 18 << 16;
    // Negatives map to the top of the range, not the bottom.
    QTest::newRow("negative") << -1 << 18 << 16;
    // INT_MIN must also map to the top, so the clamp cannot go wrong at the extreme.
    QTest::newRow("most negative") << std::numeric_limits<int>::min() << 18 << 16;
}

void TestGeometryReplies::rowAndColumnClamps()
{
    QFETCH(int, value);
    QFETCH(int, rows);
    QFETCH(int, columns);
    QCOMPARE(clampWallRows(value), rows);
    QCOMPARE(clampWallColumns(value), columns);
}

QTEST_GUILESS_MAIN(TestGeometryReplies)
#include "tst_geometryreplies.moc"
