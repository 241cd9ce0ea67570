/*
 * Checks the recognizers for network replies, which carry ports, addresses, masks, gateways, group
 * settings, the protocol choice and hardware addresses for several cards. It also checks the MAC
 * parsing helpers directly. Each recognizer fills a NetworkReply, and describe flattens field,
 * type, text and protocol into one line. The expected lines are built with applied(), which runs
 * the same describe on a hand-filled reply so that the expected and actual formats cannot drift
 * apart. The rows are grouped by how a recognizer finds the end of its value: a fixed window, a
 * bounded scan, a fixed reply, or a MAC address.
 */
#include <QtTest>

#include "replies_network.h"
#include "replyringfixture.h"

namespace {

using NetworkRecognizer = RecognizeResult (*)(const RingView &, NetworkReply &);

// Unknown names yield nullptr, which the checker fails on.
NetworkRecognizer recognizerNamed(const QByteArray &name)
{
    static const QHash<QByteArray, NetworkRecognizer> table{
        {"parseSPORT", parseSPORT},           {"parseSIPR", parseSIPR},
        {"parseSIPR1", parseSIPR1},           {"parseSUBR", parseSUBR},
        {"parseSUBR1", parseSUBR1},           {"parseGAR", parseGAR},
        {"parseGAR1", parseGAR1},             {"parseHSPORT", parseHSPORT},
        {"parseViewIP", parseViewIP},         {"parseHSUBR", parseHSUBR},
        {"parseHGAR", parseHGAR},             {"parseHSHAR", parseHSHAR},
        {"parseLocalSIPR", parseLocalSIPR},   {"parseLocalSUBR", parseLocalSUBR},
        {"parseLocalGAR", parseLocalGAR},     {"parseRemoteSIPR", parseRemoteSIPR},
        {"parseRemoteSUBR", parseRemoteSUBR}, {"parseRemoteGAR", parseRemoteGAR},
        {"parseGroupIP", parseGroupIP},       {"parseGroupPort", parseGroupPort},
        {"parseNetAuto", parseNetAuto},       {"parseCreator", parseCreator},
        {"parseRtsp", parseRtsp},             {"parseSHAR", parseSHAR},
        {"parseSHAR1", parseSHAR1},           {"parseLocalSHAR", parseLocalSHAR},
    };
    return table.value(name, nullptr);
}

// What a matched reply hands on, as one comparable line.
QString describe(const NetworkReply &reply)
{
    if (!reply.apply)
        return QStringLiteral("nothing");
    // The enum values are printed as integers. A change in their order alters both the expected
    // and the actual line alike.
    return QStringLiteral("%1/%2/%3/%4").arg(int(reply.field)).arg(int(reply.type)).arg(reply.text).arg(reply.protocol);
}

// Builds the expected description of a matched reply. protocol defaults to -1, the value assumed
// for replies that carry no protocol.
QString applied(NetworkField field, NetInfoType type, const QString &text, int protocol = -1)
{
    NetworkReply reply;
    reply.apply = true;
    reply.field = field;
    reply.type = type;
    reply.text = text;
    reply.protocol = protocol;
    return describe(reply);
}

const QString kNothing = QStringLiteral("nothing");

} // namespace

class TestNetworkReplies : public QObject
{
    Q_OBJECT

private slots:
    void recognizers_data();
    void recognizers();
    void macAddressValues_data();
    void macAddressValues();
};

// One recognizer at the read position, the reply placed at the start of the
// ring and across its end: the answer, the read-position move and what the
// reply hands on.
void TestNetworkReplies::recognizers_data()
{
    addRecognizerColumns();

    // Shared by the address rows of the control card.
    const QString ip = QStringLiteral("192.168.1.100");
    // ---- window form ----
    QTest::newRow("port of the control card") << QByteArray("parseSPORT") << QByteArray("<SPORT:6666>") << 1 << 12
                                              << applied(NetworkField::Port, NET_CONTROL_CARD, "6666");
    // "<SPORT:66" is still shorter than its window, so the row expects code 3 and no move.
    QTest::newRow("port waits for its window") << QByteArray("parseSPORT") << QByteArray("<SPORT:66") << 3 << 0
                                               << kNothing;
    // A value ended early by ">" is taken as it is. The move of 10 consumes "<SPORT:80>" and
    // leaves the next reply.
    QTest::newRow("short port is taken as it stands")
        << QByteArray("parseSPORT") << QByteArray("<SPORT:80><HeartBeat>") << 1 << 10
        << applied(NetworkField::Port, NET_CONTROL_CARD, "80");
    // An empty value consumes "<SPORT:>" (8 bytes) but gives code 2 and nothing.
    QTest::newRow("empty port is dropped") << QByteArray("parseSPORT") << QByteArray("<SPORT:>abc") << 2 << 8
                                           << kNothing;
    // Window-form replies consume their ">": the move is 20 of 20 bytes.
    QTest::newRow("address") << QByteArray("parseSIPR") << QByteArray("<SIPR:192.168.1.100>") << 1 << 20
                             << applied(NetworkField::NetIP, NET_CONTROL_CARD, ip);
    QTest::newRow("address, reply behind it") << QByteArray("parseSIPR")
                                              << QByteArray("<SIPR:192.168.1.100><HeartBeat>") << 1 << 20
                                              << applied(NetworkField::NetIP, NET_CONTROL_CARD, ip);
    QTest::newRow("address of port 2") << QByteArray("parseSIPR1") << QByteArray("<SIPR1:10.0.0.2>") << 1 << 16
                                       << applied(NetworkField::NetIP, NET_MATRIX_PORT2, "10.0.0.2");
    QTest::newRow("mask") << QByteArray("parseSUBR") << QByteArray("<SUBR:255.255.255.0>") << 1 << 20
                          << applied(NetworkField::NetSubnet, NET_CONTROL_CARD, "255.255.255.0");
    QTest::newRow("mask of port 2") << QByteArray("parseSUBR1") << QByteArray("<SUBR1:255.255.0.0>") << 1 << 19
                                    << applied(NetworkField::NetSubnet, NET_MATRIX_PORT2, "255.255.0.0");
    QTest::newRow("gateway") << QByteArray("parseGAR") << QByteArray("<GAR:192.168.1.1>") << 1 << 17
                             << applied(NetworkField::NetGateway, NET_CONTROL_CARD, "192.168.1.1");
    QTest::newRow("gateway of port 2") << QByteArray("parseGAR1") << QByteArray("<GAR1:10.0.0.1>") << 1 << 15
                                       << applied(NetworkField::NetGateway, NET_MATRIX_PORT2, "10.0.0.1");
    QTest::newRow("preview card port") << QByteArray("parseHSPORT") << QByteArray("<HSPORT:6666>") << 1 << 13
                                       << applied(NetworkField::Port, NET_PREVIEW_CARD, "6666");
    QTest::newRow("preview card address") << QByteArray("parseViewIP") << QByteArray("<ViewIP192.168.1.191>") << 1
                                          << 21 << applied(NetworkField::NetIP, NET_PREVIEW_CARD, "192.168.1.191");
    QTest::newRow("preview card mask") << QByteArray("parseHSUBR") << QByteArray("<HSUBR:255.255.255.0>") << 1 << 21
                                       << applied(NetworkField::NetSubnet, NET_PREVIEW_CARD, "255.255.255.0");
    QTest::newRow("preview card gateway") << QByteArray("parseHGAR") << QByteArray("<HGAR:192.168.1.1>") << 1 << 18
                                          << applied(NetworkField::NetGateway, NET_PREVIEW_CARD, "192.168.1.1");
    QTest::newRow("preview card hardware address, as sent")
        << QByteArray("parseHSHAR") << QByteArray("<HSHAR:00-1A-2B-3C-4D-5E>") << 1 << 25
        << applied(NetworkField::HardwareMac, NET_PREVIEW_CARD, "00-1A-2B-3C-4D-5E");
    // Input-card addresses arrive with commas and are passed on with dots.
    QTest::newRow("input card address, commas to dots")
        << QByteArray("parseLocalSIPR") << QByteArray("<LocalSIPR192,168,0,2>") << 1 << 22
        << applied(NetworkField::LocalIp, NET_CONTROL_CARD, "192.168.0.2");
    QTest::newRow("input card mask") << QByteArray("parseLocalSUBR") << QByteArray("<LocalSUBR255,255,255,0>") << 1
                                     << 24 << applied(NetworkField::LocalSubnet, NET_CONTROL_CARD, "255.255.255.0");
    // A full window with no ">" gives way; so does a window that the next reply begins in.
    QTest::newRow("full window without >") << QByteArray("parseSIPR") << QByteArray("<SIPR:") + QByteArray(18, '1')
                                           << 2 << 24 << kNothing;
    // The move of 9 stops at the "<" of the next reply, inside the window.
    QTest::newRow("next reply inside the window") << QByteArray("parseSIPR") << QByteArray("<SIPR:1.1<HeartBeat>")
                                                  << 2 << 9 << kNothing;
    // A zero byte ends the value the same way a "<" does (move 9). The fixture fills free ring
    // space with zeros, so this also covers reading into unfilled space.
    QTest::newRow("zero byte received inside the window")
        << QByteArray("parseSIPR") << QByteArray("<SIPR:1.1\0.1.1>", 15) << 2 << 9 << kNothing;

    // ---- scan form ----
    QTest::newRow("input card gateway") << QByteArray("parseLocalGAR") << QByteArray("<LocalGAR192,168,0,1>") << 1
                                        << 21 << applied(NetworkField::LocalGateway, NET_CONTROL_CARD, "192.168.0.1");
    // In scan form a missing ">" within the scanned range consumes only the 9-byte tag, and the
    // digits after it are left to be read again.
    QTest::newRow("gateway without > in its range gives up")
        << QByteArray("parseLocalGAR") << QByteArray("<LocalGAR") + QByteArray(16, '1') << 2 << 9 << kNothing;
    QTest::newRow("remote address") << QByteArray("parseRemoteSIPR") << QByteArray("<RemoteSIPR10,0,0,9>") << 1 << 20
                                    << applied(NetworkField::RemoteIp, NET_CONTROL_CARD, "10.0.0.9");
    // Two numbers are too few for an address. The move of 15 takes "<RemoteSIPR1,1>" and keeps the
    // reply behind it.
    QTest::newRow("remote address too short, next reply kept")
        << QByteArray("parseRemoteSIPR") << QByteArray("<RemoteSIPR1,1><HeartBeat>") << 2 << 15 << kNothing;
    // Only the 11-byte tag is consumed.
    QTest::newRow("remote address without > gives up")
        << QByteArray("parseRemoteSIPR") << QByteArray("<RemoteSIPR") + QByteArray(16, '9') << 2 << 11 << kNothing;
    QTest::newRow("remote mask") << QByteArray("parseRemoteSUBR") << QByteArray("<RemoteSUBR255,255,255,0>") << 1
                                 << 25 << applied(NetworkField::RemoteSubnet, NET_CONTROL_CARD, "255.255.255.0");
    QTest::newRow("remote gateway") << QByteArray("parseRemoteGAR") << QByteArray("<RemoteGAR10,0,0,1>") << 1 << 19
                                    << applied(NetworkField::RemoteGateway, NET_CONTROL_CARD, "10.0.0.1");
    QTest::newRow("remote gateway incomplete") << QByteArray("parseRemoteGAR") << QByteArray("<RemoteGAR10,0") << 3
                                               << 0 << kNothing;
    // These replies begin at the tag with no "<". The move of 17 covers the whole text.
    QTest::newRow("group address") << QByteArray("parseGroupIP") << QByteArray("GroupIP239,1,1,1>") << 1 << 17
                                   << applied(NetworkField::GroupIp, NET_CONTROL_CARD, "239.1.1.1");
    QTest::newRow("group port, no < before the tag")
        << QByteArray("parseGroupPort") << QByteArray("GroupPort5000>") << 1 << 14
        << applied(NetworkField::GroupPort, NET_CONTROL_CARD, "5000");
    // A leading "<" is not accepted here, so the row expects code 2 with no move.
    QTest::newRow("group port behind a <") << QByteArray("parseGroupPort") << QByteArray("<GroupPort5000>") << 2 << 0
                                           << kNothing;

    // ---- fixed replies ----
    QTest::newRow("auto search") << QByteArray("parseNetAuto") << QByteArray("<^NetAuto>") << 1 << 10
                                 << applied(NetworkField::AutoSearch, NET_CONTROL_CARD, QString());
    // The fixed protocol replies differ only in the protocol value: 0 here and 1 for RTSP. No text
    // is passed on.
    QTest::newRow("creator protocol") << QByteArray("parseCreator") << QByteArray("<^CREATOR>") << 1 << 10
                                      << applied(NetworkField::Protocol, NET_CONTROL_CARD, QString(), 0);
    QTest::newRow("rtsp protocol") << QByteArray("parseRtsp") << QByteArray("<^RTSP>") << 1 << 7
                                   << applied(NetworkField::Protocol, NET_CONTROL_CARD, QString(), 1);

    // ---- hardware addresses ----
    const QString mac = QStringLiteral("00:11:22:33:44:55");
    // Decimal parts are turned into two-digit uppercase hexadecimal: 17, 34, 51, 68 and 85 become
    // 11, 22, 33, 44 and 55.
    QTest::newRow("mac in decimal") << QByteArray("parseSHAR") << QByteArray("<SHAR:0.17.34.51.68.85>") << 1 << 23
                                    << applied(NetworkField::HardwareMac, NET_CONTROL_CARD, mac);
    QTest::newRow("mac in hexadecimal") << QByteArray("parseSHAR") << QByteArray("<SHAR:00:11:22:33:44:55>") << 1
                                        << 24 << applied(NetworkField::HardwareMac, NET_CONTROL_CARD, mac);
    QTest::newRow("mac of port 2") << QByteArray("parseSHAR1") << QByteArray("<SHAR1:AA:BB:CC:DD:EE:FF>") << 1 << 25
                                   << applied(NetworkField::HardwareMac, NET_MATRIX_PORT2, "AA:BB:CC:DD:EE:FF");
    // A part above 255 still consumes the whole reply (25 bytes) but applies nothing.
    QTest::newRow("mac part above 255 is consumed, not applied")
        << QByteArray("parseSHAR") << QByteArray("<SHAR:256.17.34.51.68.85>") << 1 << 25 << kNothing;
    QTest::newRow("hex mac part above ff") << QByteArray("parseSHAR") << QByteArray("<SHAR:100:11:22:33:44:55>") << 1
                                           << 25 << kNothing;
    // Five numbers are one short. The move of 16 takes the reply through its ">" and leaves the
    // next one.
    QTest::newRow("mac of five numbers, next reply kept")
        << QByteArray("parseSHAR") << QByteArray("<SHAR:1.2.3.4.5><HeartBeat>") << 2 << 16 << kNothing;
    // "<SHAR:" plus 28 bytes is 34, the point where the MAC window is given up with code 2.
    QTest::newRow("34 bytes without >") << QByteArray("parseSHAR") << QByteArray("<SHAR:") + QByteArray(28, 'x') << 2
                                        << 34 << kNothing;
    // Still within the window and without ">", so the row waits with code 3.
    QTest::newRow("mac window still filling") << QByteArray("parseSHAR") << QByteArray("<SHAR:0.17.34.51.6") << 3
                                              << 0 << kNothing;
    // The decimal parts 1 to 6 become 01 to 06 with colons.
    QTest::newRow("input card mac") << QByteArray("parseLocalSHAR") << QByteArray("<LocalSHAR1,2,3,4,5,6>") << 1
                                    << 22 << applied(NetworkField::LocalHardwareMac, NET_CONTROL_CARD,
                                                     "01:02:03:04:05:06");
    QTest::newRow("input card mac, early > is value, next reply kept")
        << QByteArray("parseLocalSHAR") << QByteArray("<LocalSHAR1,2,3,4,5><HeartBeat>") << 2 << 20 << kNothing;
    // Without ">" only the 10-byte tag is consumed.
    QTest::newRow("input card mac without > gives up")
        << QByteArray("parseLocalSHAR") << QByteArray("<LocalSHAR") + QByteArray(25, '1') << 2 << 10 << kNothing;
}

void TestNetworkReplies::recognizers()
{
    checkRecognizerRow(recognizerNamed, describe);
}

void TestNetworkReplies::macAddressValues_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("text"); // empty: refused

    // separator is the character between decimal parts. text is the expected colon form, or empty
    // when the value must be refused.
    QTest::newRow("decimal") << "0.17.34.51.68.85" << "." << "00:11:22:33:44:55";
    // A colon-separated value is read as hexadecimal even though the separator given is ".".
    // Single digits are padded and letters are made uppercase.
    QTest::newRow("hexadecimal") << "0a:0B:ff:1:2:3" << "." << "0A:0B:FF:01:02:03";
    QTest::newRow("input card decimal") << "255,0,1,2,3,4" << "," << "FF:00:01:02:03:04";
    // Seven parts are refused as well as five. Exactly six are needed.
    QTest::newRow("seven parts") << "1.2.3.4.5.6.7" << "." << "";
    QTest::newRow("negative") << "-1.2.3.4.5.6" << "." << "";
    // Values that do not fit a byte, whether wide hexadecimal or huge decimal, are refused, and so
    // are parts that are not numbers or are empty.
    QTest::newRow("wide hexadecimal") << "fff:0:0:0:0:0" << "." << "";
    QTest::newRow("huge number") << "99999999999.0.0.0.0.0" << "." << "";
    QTest::newRow("not a number") << "1.2.x.4.5.6" << "." << "";
    QTest::newRow("empty part") << "1.2..4.5.6" << "." << "";
}

void TestNetworkReplies::macAddressValues()
{
    QFETCH(QString, value);
    QFETCH(QString, separator);
    QFETCH(QString, text);

    // Filled with 7 so that a refused value can be shown to leave every part unchanged.
    int mac[6] = {7, 7, 7, 7, 7, 7};
    const bool ok = macFromValue(value, separator.at(0), mac);
    // Success must match whether a text is expected. Only on success is the array formatted and
    // compared.
    QCOMPARE(ok, !text.isEmpty());
    if (ok) {
        QCOMPARE(macText(mac), text);
    } else {
        for (int part : mac)
            QCOMPARE(part, 7); // untouched
    }
}

QTEST_GUILESS_MAIN(TestNetworkReplies)
#include "tst_networkreplies.moc"
