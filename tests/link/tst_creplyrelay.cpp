/*
 * Qt Test cases that feed hand-built reply structs into CReplyRelay's slots and check two results:
 * the signals of the relay and its CReplyEffects, as text gathered by one SignalRecorder, and the
 * per-wall tables of the CBaseHost instance. init() resets the gateway and builds a fresh effects,
 * relay and recorder for each test, and cleanup() tears them down and resets again, so each case
 * starts from the same tables. Most tests are data-driven: a _data() method lists replies with the
 * signals they must raise, and the test method sends one reply and compares what take() returns.
 */
#include <QtTest>

#include "cbasehost.h"
#include "creplyeffects.h"
#include "creplyrelay.h"
#include "gatewaytables.h"
#include "signalrecorder.h"

namespace {

// Builds a network reply marked to apply. A protocol of -1 is the default for every row except the
// protocol rows, which pass their own value.
NetworkReply network(NetworkField field, NetInfoType type, const QString &text, int protocol = -1)
{
    NetworkReply reply;
    reply.apply = true;
    reply.field = field;
    reply.type = type;
    reply.text = text;
    reply.protocol = protocol;
    return reply;
}

// Builds a wall reply marked to apply. The wall number is stored as given and is not range-checked
// here, so the out-of-range rows below reach the relay unchanged.
WallReply wall(WallField field, int wallNumber)
{
    WallReply reply;
    reply.apply = true;
    reply.field = field;
    reply.wall = wallNumber;
    return reply;
}

// Builds an LED screen-size reply whose sizes add up to one dimension. LED_CUSTOM lists are
// heights and set height; any other type sets width. For example, {1920, 1920, 4096} as
// LED_UNIFORM gives width 7936 and reply text "<SIZE_X2,...>" for wall 2, while the other
// dimension keeps the WallReply default.
WallReply ledSizes(int wallNumber, LED_TYPE type, const QVector<int> &sizes)
{
    WallReply reply = wall(WallField::ScreenSize, wallNumber);
    reply.screenType = SCREEN_LED;
    reply.ledType = type;
    reply.ledSizes = sizes;
    int sum = 0;
    for (int size : sizes)
        sum += size;
    (type == LED_CUSTOM ? reply.height : reply.width) = sum;
    reply.replyText = QStringLiteral("<SIZE_%1%2,...>").arg(type == LED_CUSTOM ? 'Y' : 'X').arg(wallNumber);
    return reply;
}

// The gateway's per-wall tables, as one comparable text.
QString gatewayTables()
{
    // Reads the shared singleton, so the result reflects whatever the relay wrote during the test.
    const CBaseHost *host = CBaseHost::instance();
    QStringList walls;
    for (int i = 0; i < kDeviceWallCount; ++i) {
        // One wall per entry, as rows x columns, width x height, logical rows x columns, screen
        // type and mapped cell:output. After a reset, each wall reads "1x1 1920x1080 L1x1 t0
        // m0:0".
        walls << QStringLiteral("%1x%2 %3x%4 L%5x%6 t%7 m%8:%9")
                     .arg(host->wallRows[i]).arg(host->wallColumns[i])
                     .arg(host->wallWidth[i]).arg(host->wallHeight[i])
                     .arg(host->logicalRows[i]).arg(host->logicalColumns[i])
                     .arg(host->screenType[i]).arg(host->mappedCell[i]).arg(host->mappedOutput[i]);
    }
    // The wall tests expect exactly five entries joined this way, so those comparisons only hold
    // while kDeviceWallCount is five.
    return walls.join(" | ");
}

} // namespace

class TestReplyRelay : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void networkRepliesReachTheirNotification_data();
    void networkRepliesReachTheirNotification();
    void captionRepliesRaiseTheirSignals_data();
    void captionRepliesRaiseTheirSignals();
    void wallRepliesWriteTheGatewayAndNotify_data();
    void wallRepliesWriteTheGatewayAndNotify();
    void replyTextReachesTheDialogBeforeTheTablesChange();
    void ledHeightsTravelWithTheWidthsOfTheirWall();
    void repliesNotToApplyChangeNothing_data();
    void repliesNotToApplyChangeNothing();
    void videoEchoGoesToThePreviewCellFirst();
    void echoRepliesRaiseTheirSignals_data();
    void echoRepliesRaiseTheirSignals();

private:
    // Created in init() and deleted in cleanup(); the relay is built on top of it.
    CReplyEffects *m_effects = nullptr;
    CReplyRelay *m_relay = nullptr;
    // Watches both the effects object and the relay, so the signals of both end up in one list in
    // the order they were emitted.
    SignalRecorder *m_recorder = nullptr;
};

void TestReplyRelay::init()
{
    // Runs before the objects are created, so nothing left over from an earlier test can be seen
    // by the new relay.
    resetGateway();
    m_effects = new CReplyEffects;
    m_relay = new CReplyRelay(m_effects);
    m_recorder = new SignalRecorder;
    m_recorder->watch(m_effects);
    m_recorder->watch(m_relay);
}

void TestReplyRelay::cleanup()
{
    // Deleted in the reverse order of creation. The gateway is reset again afterwards, so this
    // test's table writes cannot reach the next one.
    delete m_recorder;
    delete m_relay;
    delete m_effects;
    resetGateway();
}

void TestReplyRelay::networkRepliesReachTheirNotification_data()
{
    QTest::addColumn<NetworkReply>("reply");
    QTest::addColumn<QStringList>("raised");

    // The first argument of the dialog signals comes from the card type: the control card gives 0,
    // the preview card 1 and matrix port 2 gives 2.
    QTest::newRow("port") << network(NetworkField::Port, NET_CONTROL_CARD, "6666")
                          << QStringList{"si_updateDlgIPSettingPort(0, 6666)"};
    QTest::newRow("preview address") << network(NetworkField::NetIP, NET_PREVIEW_CARD, "192.168.1.191")
                                     << QStringList{"si_updateDlgIPSettingNetIP(1, 192.168.1.191)"};
    QTest::newRow("port 2 mask") << network(NetworkField::NetSubnet, NET_MATRIX_PORT2, "255.0.0.0")
                                 << QStringList{"si_updateDlgIPSettingNetSubnet(2, 255.0.0.0)"};
    QTest::newRow("gateway") << network(NetworkField::NetGateway, NET_CONTROL_CARD, "10.0.0.1")
                             << QStringList{"si_updateDlgIPSettingNetGateway(0, 10.0.0.1)"};
    QTest::newRow("hardware address") << network(NetworkField::HardwareMac, NET_CONTROL_CARD, "00:11:22:33:44:55")
                                      << QStringList{"si_updateDlgIPSettingNetHardwareMac(0, 00:11:22:33:44:55)"};
    // The local, remote and group fields raise card-setting signals that carry only the text, with
    // no card index, even though every row uses the control card type.
    QTest::newRow("local address") << network(NetworkField::LocalIp, NET_CONTROL_CARD, "192.168.0.2")
                                   << QStringList{"si_updateDlgIpCardSettingLocalIp(192.168.0.2)"};
    QTest::newRow("local mask") << network(NetworkField::LocalSubnet, NET_CONTROL_CARD, "255.255.255.0")
                                << QStringList{"si_updateDlgIpCardSettingLocalSubnet(255.255.255.0)"};
    QTest::newRow("local gateway") << network(NetworkField::LocalGateway, NET_CONTROL_CARD, "192.168.0.1")
                                   << QStringList{"si_updateDlgIpCardSettingLocalGateway(192.168.0.1)"};
    QTest::newRow("local hardware address") << network(NetworkField::LocalHardwareMac, NET_CONTROL_CARD, "01:02:03:04:05:06")
                                            << QStringList{"si_updateDlgIpCardSettingLocalHardwareMac(01:02:03:04:05:06)"};
    QTest::newRow("remote address") << network(NetworkField::RemoteIp, NET_CONTROL_CARD, "10.0.0.9")
                                    << QStringList{"si_updateDlgIpCardSettingLongDistanceNetIP(10.0.0.9)"};
    QTest::newRow("remote mask") << network(NetworkField::RemoteSubnet, NET_CONTROL_CARD, "255.0.0.0")
                                 << QStringList{"si_updateDlgIpCardSettingLongDistanceNetSubnet(255.0.0.0)"};
    QTest::newRow("remote gateway") << network(NetworkField::RemoteGateway, NET_CONTROL_CARD, "10.0.0.1")
                                    << QStringList{"si_updateDlgIpCardSettingLongDistanceNetGateway(10.0.0.1)"};
    QTest::newRow("group address") << network(NetworkField::GroupIp, NET_CONTROL_CARD, "239.1.1.1")
                                   << QStringList{"si_updateDlgIpCardSettingLongDistanceNetGroupIP(239.1.1.1)"};
    QTest::newRow("group port") << network(NetworkField::GroupPort, NET_CONTROL_CARD, "5000")
                                << QStringList{"si_updateDlgIpCardSettingLongDistanceNetGroupPort(5000)"};
    // Auto search carries no text and raises a signal with no arguments.
    QTest::newRow("auto search") << network(NetworkField::AutoSearch, NET_CONTROL_CARD, QString())
                                 << QStringList{"si_updateDlgIpCardSettingLongDistanceAutoSearch()"};
    QTest::newRow("rtsp") << network(NetworkField::Protocol, NET_CONTROL_CARD, QString(), 1)
                          << QStringList{"si_updateDlgIpCardSettingLongDistanceProtocol(1)"};
    // Only protocol 1 is listed as raising a signal; protocol 2 must raise nothing at all.
    QTest::newRow("protocol 2 is none") << network(NetworkField::Protocol, NET_CONTROL_CARD, QString(), 2)
                                        << QStringList{};
    // Same field as the "port" row, so the empty result can only come from apply being false.
    NetworkReply notApplied = network(NetworkField::Port, NET_CONTROL_CARD, "1");
    notApplied.apply = false;
    QTest::newRow("not to apply") << notApplied << QStringList{};
}

void TestReplyRelay::networkRepliesReachTheirNotification()
{
    QFETCH(NetworkReply, reply);
    QFETCH(QStringList, raised);
    m_relay->sl_networkReply(reply);
    // Compares both the names and the order of every recorded signal, so an extra signal fails the
    // row as well.
    QCOMPARE(m_recorder->take(), raised);
}

void TestReplyRelay::captionRepliesRaiseTheirSignals_data()
{
    // Subtitle and overlay fields come from two different enums, so both are stored as an int and
    // cast back in the test.
    QTest::addColumn<int>("family"); // 0 subtitle, 1 overlay
    QTest::addColumn<int>("field");
    QTest::addColumn<QStringList>("raised");

    const auto subtitle = [](SubtitleField field) { return int(field); };
    QTest::newRow("title on") << 0 << subtitle(SubtitleField::TitleOpen) << QStringList{"si_updateTitileOpen()"};
    QTest::newRow("title off") << 0 << subtitle(SubtitleField::TitleClose) << QStringList{"si_updateTitileClose()"};
    QTest::newRow("background on") << 0 << subtitle(SubtitleField::TitleBackOpen)
                                   << QStringList{"si_updateTitileBackOpen()"};
    QTest::newRow("background off") << 0 << subtitle(SubtitleField::TitleBackClose)
                                    << QStringList{"si_updateTitileBackClose()"};
    QTest::newRow("left") << 0 << subtitle(SubtitleField::TitleLeft) << QStringList{"si_updateTitileLeft()"};
    QTest::newRow("right") << 0 << subtitle(SubtitleField::TitleRight) << QStringList{"si_updateTitileRight()"};
    // Only speed, the two positions and width pass the reply value (7) on; the open, close, left
    // and right signals carry no arguments.
    QTest::newRow("speed") << 0 << subtitle(SubtitleField::TitleSpeed) << QStringList{"si_updateTitileSpeed(7)"};
    QTest::newRow("pos h") << 0 << subtitle(SubtitleField::TitlePosH) << QStringList{"si_updateTitilePosH(7)"};
    QTest::newRow("pos v") << 0 << subtitle(SubtitleField::TitlePosV) << QStringList{"si_updateTitilePosV(7)"};
    QTest::newRow("wide") << 0 << subtitle(SubtitleField::TitleWide) << QStringList{"si_updateTitileWide(7)"};

    const auto overlay = [](OverlayField field) { return int(field); };
    // Colour signals pass all three values (10, 20, 30), while position and size pass only the
    // first two.
    QTest::newRow("input colour") << 1 << overlay(OverlayField::InputColor) << QStringList{"si_InitRGB(10, 20, 30)"};
    QTest::newRow("input position") << 1 << overlay(OverlayField::InputPosition)
                                    << QStringList{"si_InitPosition(10, 20)"};
    QTest::newRow("input size") << 1 << overlay(OverlayField::InputSize) << QStringList{"si_InitSize(10, 20)"};
    QTest::newRow("caption background") << 1 << overlay(OverlayField::TitleBackColor)
                                        << QStringList{"si_updateTitileBackColor(10, 20, 30)"};
    QTest::newRow("caption text") << 1 << overlay(OverlayField::TitleColor)
                                  << QStringList{"si_updateTitileColor(10, 20, 30)"};
}

void TestReplyRelay::captionRepliesRaiseTheirSignals()
{
    QFETCH(int, family);
    QFETCH(int, field);
    QFETCH(QStringList, raised);
    if (family == 0) {
        SubtitleReply reply;
        reply.field = SubtitleField(field);
        reply.value = 7;
        // The reply is sent first with apply left at its default. The empty comparison that
        // follows shows that this default does not apply the reply.
        m_relay->sl_subtitleReply(reply); // not to apply: nothing
        QCOMPARE(m_recorder->take(), QStringList());
        reply.apply = true;
        m_relay->sl_subtitleReply(reply);
    } else {
        OverlayReply reply;
        reply.field = OverlayField(field);
        reply.values[0] = 10;
        reply.values[1] = 20;
        reply.values[2] = 30;
        // Same check for overlays: the unapplied reply must raise nothing before the applied copy
        // is sent.
        m_relay->sl_overlayReply(reply);
        QCOMPARE(m_recorder->take(), QStringList());
        reply.apply = true;
        m_relay->sl_overlayReply(reply);
    }
    QCOMPARE(m_recorder->take(), raised);
}

void TestReplyRelay::wallRepliesWriteTheGatewayAndNotify_data()
{
    QTest::addColumn<WallReply>("reply");
    QTest::addColumn<QStringList>("raised");
    // Column holds only wall 2's entry. The test puts it second in a five-wall list, so wall
    // number 2 is table index 1.
    QTest::addColumn<QString>("tables"); // of wall 2 only, the others stay as they were

    const QString untouched = QStringLiteral("1x1 1920x1080 L1x1 t0 m0:0");
    // Wall 0 is accepted here because a show-array reply writes no table; the list is relayed
    // joined as "[1|0|2]".
    WallReply array = wall(WallField::ShowArray, 0);
    array.list = QStringList{"1", "0", "2"};
    QTest::newRow("show array") << array << QStringList{"si_updateScreenWallArray([1|0|2])"} << untouched;
    // Wall 7 is outside the tables, yet the rate is still relayed with the wall number as reported
    // and nothing is stored.
    WallReply rate = wall(WallField::RefreshRate, 7);
    rate.rate = 60;
    QTest::newRow("refresh rate, wall as reported") << rate << QStringList{"si_updateWallRefrenshRate(7, 60)"}
                                                    << untouched;

    WallReply physical = wall(WallField::PhysicalSize, 2);
    physical.rows = 18;
    physical.columns = 3;
    // The reply text deliberately disagrees with rows (20 against 18). The parse signal gets the
    // text as it is, and the table and the row signal take 18x3 from the fields.
    physical.replyText = "<VIR2,20,3>";
    QTest::newRow("physical size") << physical
                                   << QStringList{"si_screenGroupParseReply(<VIR2,20,3>)",
                                                  "si_updateRealRowAndColumn(2, 18, 3)"}
                                   << "18x3 1920x1080 L1x1 t0 m0:0";

    WallReply logical = wall(WallField::LogicalSize, 2);
    logical.rows = 2;
    logical.columns = 4;
    // Cell size is the wall resolution divided by the logical grid: 1920 / 4 columns = 480 and
    // 1080 / 2 rows = 540.
    QTest::newRow("logical size: LCD cell of 1920x1080") << logical
                                                         << QStringList{"si_updateChildScreenSize(2, 480, 540)",
                                                                        "si_updateRowAndColumn(2, 2, 4)"}
                                                         << "1x1 1920x1080 L2x4 t0 m0:0";

    WallReply map = wall(WallField::CellMap, 2);
    map.cell = 3;
    map.output = 12;
    map.replyText = "<MAP2,3,12>";
    QTest::newRow("cell map") << map
                              << QStringList{"si_setOutputNumber(2, 3, 12)", "si_spliceParseBaseMapReply(<MAP2,3,12>)"}
                              << "1x1 1920x1080 L1x1 t0 m3:12";

    // The margin signal numbers walls from 0, so wall 2 is sent as 1; marginV 15 is the last
    // argument and no table changes.
    WallReply margin = wall(WallField::Margin, 2);
    margin.marginV = 15;
    QTest::newRow("margin, wall index from 0") << margin << QStringList{"si_setScreenMarginPix(1, -1, 15)"} << untouched;

    WallReply lcd = wall(WallField::ScreenSize, 2);
    lcd.width = 800;
    lcd.height = 4096;
    lcd.replyText = "<SIZE2,0,5000>";
    // An LCD size reaches both parse signals before the size signals, stores 800x4096 and leaves
    // screen type 0 with empty cabinet lists.
    QTest::newRow("lcd size") << lcd
                              << QStringList{"si_screenGroupParseReply(<SIZE2,0,5000>)",
                                             "si_spliceParseBaseMapReply(<SIZE2,0,5000>)",
                                             "si_updateChildScreenSize(2, 800, 4096)",
                                             "si_updateRealChildScreenSize(2, 800, 4096, 0, 0, [], [])"}
                              << "1x1 800x4096 L1x1 t0 m0:0";

    // The widths sum to 7936 and the wall becomes screen type 1; the real-size signal carries the
    // width list and an empty height list.
    QTest::newRow("led widths") << ledSizes(2, LED_UNIFORM, {1920, 1920, 4096})
                                << QStringList{"si_screenGroupParseReply(<SIZE_X2,...>)",
                                               "si_spliceParseBaseMapReply(<SIZE_X2,...>)",
                                               "si_updateChildScreenSize(2, 7936, 1080)",
                                               "si_updateRealChildScreenSize(2, 7936, 1080, 1, 0, [1920,1920,4096], [])"}
                                << "1x1 7936x1080 L1x1 t1 m0:0";
}

void TestReplyRelay::wallRepliesWriteTheGatewayAndNotify()
{
    QFETCH(WallReply, reply);
    QFETCH(QStringList, raised);
    QFETCH(QString, tables);

    const QString untouched = QStringLiteral("1x1 1920x1080 L1x1 t0 m0:0");
    m_relay->sl_wallReply(reply);
    QCOMPARE(m_recorder->take(), raised);
    // Builds the whole five-wall text, so any write to a wall other than 2 also fails the
    // comparison.
    const QStringList expected{untouched, tables, untouched, untouched, untouched};
    QCOMPARE(gatewayTables(), expected.join(" | "));
}

// The dialogs parse the reply text against the tables as they were, and a
// physical size of wall 5 makes the resolution dialog resize its tables
// after the rows and columns are stored.
void TestReplyRelay::replyTextReachesTheDialogBeforeTheTablesChange()
{
    QStringList order;
    // Direct connections run inside the emit, so each lambda records wall 5's table (index 4) at
    // the moment its signal fires.
    connect(m_relay, &CReplyRelay::si_screenGroupParseReply, [&](const QString &text) {
        order << QStringLiteral("%1 sees %2x%3").arg(text).arg(CBaseHost::instance()->wallRows[4]).arg(
                     CBaseHost::instance()->wallColumns[4]);
    });
    connect(m_relay, &CReplyRelay::si_updateRealRowAndColumn, [&] { order << "rows reported"; });
    connect(m_relay, &CReplyRelay::si_spliceAllocScreenSizeTables, [&] {
        order << QStringLiteral("alloc sees %1x%2").arg(CBaseHost::instance()->wallRows[4]).arg(
                     CBaseHost::instance()->wallColumns[4]);
    });
    WallReply physical = wall(WallField::PhysicalSize, 5);
    physical.rows = 4;
    physical.columns = 6;
    physical.replyText = "<VIR5,4,6>";
    m_relay->sl_wallReply(physical);
    // The parse signal still sees 1x1, and the allocation signal comes after the row signal and
    // already sees 4x6.
    QCOMPARE(order, (QStringList{"<VIR5,4,6> sees 1x1", "rows reported", "alloc sees 4x6"}));
}

// An LED wall reports its widths and its heights in two replies; the second
// carries the list of the first, for the same wall only, whenever it arrives.
void TestReplyRelay::ledHeightsTravelWithTheWidthsOfTheirWall()
{
    // The first reply for wall 1 gives widths {100, 200}, so width 300. Its signals are taken and
    // not checked, so only the second reply's signals are checked.
    m_relay->sl_wallReply(ledSizes(1, LED_UNIFORM, {100, 200}));
    m_recorder->take();
    m_relay->sl_wallReply(ledSizes(1, LED_CUSTOM, {50, 60, 70}));
    // The heights {50, 60, 70} sum to 180. The signal also carries the earlier width list and
    // width 300, with both LED flags at 1.
    QVERIFY(m_recorder->take().contains("si_updateRealChildScreenSize(1, 300, 180, 1, 1, [100,200], [50,60,70])"));

    // Wall 2 has had no widths, so its height-only reply carries an empty width list and the reset
    // width of 1920.
    m_relay->sl_wallReply(ledSizes(2, LED_CUSTOM, {10}));
    QVERIFY(m_recorder->take().contains("si_updateRealChildScreenSize(2, 1920, 10, 1, 1, [], [10])"));

    // An LCD size for wall 1 ends its cabinet lists.
    WallReply lcd = wall(WallField::ScreenSize, 1);
    lcd.width = 1920;
    lcd.height = 1080;
    m_relay->sl_wallReply(lcd);
    QVERIFY(m_recorder->take().contains("si_updateRealChildScreenSize(1, 1920, 1080, 0, 0, [], [])"));
    // After the LCD reply, wall 1 has no widths left, while wall 2's heights stay {10}; walls 0
    // and 6 are out of range and return empty lists.
    QVERIFY(m_relay->ledWidths(1).isEmpty());
    QCOMPARE(m_relay->ledHeights(2), QVector<int>{10});
    QVERIFY(m_relay->ledWidths(0).isEmpty());
    QVERIFY(m_relay->ledWidths(6).isEmpty());
}

void TestReplyRelay::repliesNotToApplyChangeNothing_data()
{
    QTest::addColumn<WallReply>("reply");

    // Walks each field from PhysicalSize to ScreenSize by casting the int back to the enum, so it
    // depends on those enumerators being consecutive.
    for (int field = int(WallField::PhysicalSize); field <= int(WallField::ScreenSize); ++field) {
        // Wall numbers just below and above the range, a negative one and a large one; none of
        // them may touch a table.
        for (int wallNumber : {0, 6, -1, 1000}) {
            WallReply reply = wall(WallField(field), wallNumber);
            reply.rows = reply.columns = 2;
            reply.width = reply.height = 100;
            QTest::addRow("field %d, wall %d", field, wallNumber) << reply;
        }
        // Wall 1 is in range, so this row checks that apply = false alone stops each field.
        WallReply notApplied = wall(WallField(field), 1);
        notApplied.apply = false;
        QTest::addRow("field %d not to apply", field) << notApplied;
    }
}

// Whatever reaches the relay, a wall outside 1 to 5 never indexes a table.
void TestReplyRelay::repliesNotToApplyChangeNothing()
{
    QFETCH(WallReply, reply);
    // The whole table text is taken before the reply, so any change to any wall is caught.
    const QString before = gatewayTables();
    m_relay->sl_wallReply(reply);
    if (!isDeviceWallNumber(reply.wall))
        m_relay->relayLogicRowsColumns(reply.wall, 2, 2);
    QCOMPARE(gatewayTables(), before);
    QCOMPARE(m_recorder->take(), QStringList());
}

void TestReplyRelay::videoEchoGoesToThePreviewCellFirst()
{
    // A preview panel with one cell, fed by output 12.
    QMap<int, int> shownOnCell;
    // Stands in for a preview panel: it claims only output 12, records the input shown there and
    // returns true.
    m_relay->setPreviewSwitch([&](int nIn, int nOut) {
        if (nOut != 12)
            return false;
        shownOnCell[nOut] = nIn;
        return true;
    });
    EchoReply echo;
    echo.apply = true;
    echo.field = EchoField::VideoSwitch;
    echo.input = 3;
    echo.output = 12;
    m_relay->sl_echoReply(echo);
    // The preview callback handled output 12, so the relay raises no signal of its own.
    QCOMPARE(shownOnCell.value(12), 3);
    QCOMPARE(m_recorder->take(), QStringList());

    echo.output = 13;
    m_relay->sl_echoReply(echo);
    // The callback returns false for output 13, so the switch falls through to the ordinary output
    // signal.
    QCOMPARE(m_recorder->take(), QStringList{"si_updateOutInterface(3, 13)"});

    echo.input = -1;
    // A negative input raises nothing, even on the output that raised a signal just before.
    m_relay->sl_echoReply(echo);
    QCOMPARE(m_recorder->take(), QStringList());
}

void TestReplyRelay::echoRepliesRaiseTheirSignals_data()
{
    QTest::addColumn<EchoReply>("reply");
    QTest::addColumn<QStringList>("raised");

    EchoReply video;
    video.apply = true;
    video.field = EchoField::VideoSwitch;
    video.input = 3;
    video.output = 12;
    // Without a preview callback, output 12 raises the ordinary signal, unlike the preview test.
    QTest::newRow("video, no preview panel") << video << QStringList{"si_updateOutInterface(3, 12)"};
    EchoReply audio = video;
    audio.field = EchoField::AudioSwitch;
    audio.input = 1;
    audio.output = 2;
    QTest::newRow("audio") << audio << QStringList{"si_updateOutInterfaceAudio(1, 2)"};
    audio.input = -1;
    // A negative input suppresses the audio signal just as it does for video.
    QTest::newRow("audio, negative input") << audio << QStringList{};
    EchoReply slice;
    slice.apply = true;
    slice.field = EchoField::SliceStatus;
    slice.list = QStringList{"1", "2", "3", "4", "0", "0", "960", "540"};
    // The window-state list is relayed joined as it is, with no check on its length or values.
    QTest::newRow("window state") << slice << QStringList{"si_updateSliceStatus([1|2|3|4|0|0|960|540])"};
    EchoReply saved;
    saved.apply = true;
    saved.field = EchoField::PlanJointSaveStatus;
    saved.wall = 2;
    saved.list = QStringList{"5", "6", "7"};
    QTest::newRow("plan saved") << saved << QStringList{"si_updatePlanJointDevSaveStatus(2, [5|6|7])"};
    // Copy of the plan-saved row with apply cleared, so nothing else differs.
    saved.apply = false;
    QTest::newRow("not to apply") << saved << QStringList{};
}

void TestReplyRelay::echoRepliesRaiseTheirSignals()
{
    QFETCH(EchoReply, reply);
    QFETCH(QStringList, raised);
    m_relay->sl_echoReply(reply);
    QCOMPARE(m_recorder->take(), raised);
}

// Runs the tests under a core application without a GUI. The .moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestReplyRelay)
#include "tst_creplyrelay.moc"
