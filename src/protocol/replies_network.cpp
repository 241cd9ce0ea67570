/*
 * Decodes network setting replies into a NetworkReply from two tables of row constants and a set
 * of fixed texts. WindowReply rows go through matchWindow and take the value from the end of the
 * tag to the terminator, and ScanReply rows go through matchScan. Fixed texts carry only a field
 * and a protocol number. Every match resets `out`, sets apply, and turns commas into dots for the
 * rows that ask for it; each public parser only picks its row.
 */
#include "replies_network.h"

#include "replyforms.h"

#include <cstring>

namespace {

// A key-and-value reply within a window. The device pads short values, so a
// ">" counts from `searchFrom` on; a shorter reply is taken as it stands
// rather than left to hold up the decoder.
struct WindowReply
{
    const char *tag;
    int examineAt;
    int width;
    int searchFrom;
    NetworkField field;
    NetInfoType type;
    // Set for replies that write an address with commas; setReply turns them into dots before
    // storing.
    bool commasToDots;
};

// Tag, then the value up to a ">" at acceptFrom..acceptTo.
struct ScanReply
{
    const char *tag;
    int acceptFrom;
    int acceptTo;
    NetworkField field;
    bool commasToDots;
};

// The four numbers of each row form the window handed to matchWindow; only the two Local rows
// convert commas.
const WindowReply kSPORT{"<SPORT:", 9, 14, 7, NetworkField::Port, NET_CONTROL_CARD, false};
const WindowReply kSIPR{"<SIPR:", 14, 24, 12, NetworkField::NetIP, NET_CONTROL_CARD, false};
const WindowReply kSIPR1{"<SIPR1:", 15, 24, 13, NetworkField::NetIP, NET_MATRIX_PORT2, false};
const WindowReply kSUBR{"<SUBR:", 14, 24, 12, NetworkField::NetSubnet, NET_CONTROL_CARD, false};
const WindowReply kSUBR1{"<SUBR1:", 15, 24, 13, NetworkField::NetSubnet, NET_MATRIX_PORT2, false};
const WindowReply kGAR{"<GAR:", 13, 24, 11, NetworkField::NetGateway, NET_CONTROL_CARD, false};
const WindowReply kGAR1{"<GAR1:", 14, 24, 12, NetworkField::NetGateway, NET_MATRIX_PORT2, false};
const WindowReply kHSPORT{"<HSPORT:", 9, 14, 7, NetworkField::Port, NET_PREVIEW_CARD, false};
const WindowReply kViewIP{"<ViewIP", 8, 24, 15, NetworkField::NetIP, NET_PREVIEW_CARD, false};
const WindowReply kHSUBR{"<HSUBR:", 14, 24, 15, NetworkField::NetSubnet, NET_PREVIEW_CARD, false};
const WindowReply kHGAR{"<HGAR:", 13, 24, 12, NetworkField::NetGateway, NET_PREVIEW_CARD, false};
// Stored as the reply spells it: unlike "<SHAR:", the preview card's address does not pass through
// macText.
const WindowReply kHSHAR{"<HSHAR:", 19, 34, 18, NetworkField::HardwareMac, NET_PREVIEW_CARD, false};
// The ten-byte tag plus the shortest value "0,0,0,0" puts '>' at 17 at the earliest.
// "255,255,255,255" puts it at 25, the last byte of the 26-byte window.
const WindowReply kLocalSIPR{"<LocalSIPR", 17, 26, 17, NetworkField::LocalIp, NET_CONTROL_CARD, true};
const WindowReply kLocalSUBR{"<LocalSUBR", 17, 26, 17, NetworkField::LocalSubnet, NET_CONTROL_CARD, true};

// acceptFrom and acceptTo are the tag length plus 7 and plus 15, the shortest and longest address.
// "<LocalGAR" is nine bytes, so '>' falls at 16 to 24, and the Remote rows follow the same sum.
const ScanReply kLocalGAR{"<LocalGAR", 16, 24, NetworkField::LocalGateway, true};
const ScanReply kRemoteSIPR{"<RemoteSIPR", 18, 26, NetworkField::RemoteIp, true};
const ScanReply kRemoteSUBR{"<RemoteSUBR", 18, 26, NetworkField::RemoteSubnet, true};
const ScanReply kRemoteGAR{"<RemoteGAR", 17, 25, NetworkField::RemoteGateway, true};
const ScanReply kGroupIP{"GroupIP", 14, 21, NetworkField::GroupIp, true};
// GroupIP and GroupPort are matched by tags without a leading '<', and GroupPort is the only scan
// row that keeps its commas.
const ScanReply kGroupPort{"GroupPort", 9, 15, NetworkField::GroupPort, false};

void setReply(NetworkReply &out, NetworkField field, NetInfoType type, QString text, bool commasToDots)
{
    // text is a copy, so the replacement never reaches the caller's string.
    if (commasToDots)
        text.replace(QLatin1Char(','), QLatin1Char('.'));
    out = NetworkReply();
    out.apply = true;
    out.field = field;
    out.type = type;
    out.text = text;
}

RecognizeResult decodeWindowText(const RingView &view, const WindowReply &reply, NetworkReply &out)
{
    const int tagLength = int(std::strlen(reply.tag));
    // The value has at least one character.
    const ReplyWindowForm form{reply.tag, reply.examineAt, reply.width, reply.searchFrom,
                               qMax(reply.searchFrom, tagLength + 1)};
    QByteArray window;
    int terminator = -1;
    const RecognizeResult result = matchWindow(view, form, &window, &terminator);
    if (result.code == Matched) {
        // The value runs from the end of the tag to the terminator: "<SPORT:5000>" has a
        // seven-byte tag and '>' at 11, so the value is "5000".
        setReply(out, reply.field, reply.type, QString::fromLatin1(window.mid(tagLength, terminator - tagLength)),
                 reply.commasToDots);
    }
    return result;
}

RecognizeResult decodeScan(const RingView &view, const ScanReply &reply, NetworkReply &out)
{
    QByteArray value;
    const RecognizeResult result = matchScan(view, {reply.tag, reply.acceptFrom, reply.acceptTo}, &value);
    // ScanReply carries no card type, so every scan reply is stored as NET_CONTROL_CARD.
    if (result.code == Matched)
        setReply(out, reply.field, NET_CONTROL_CARD, QString::fromUtf8(value), reply.commasToDots);
    return result;
}

RecognizeResult decodeFixed(const RingView &view, const char *text, NetworkField field, int protocol,
                            NetworkReply &out)
{
    const RecognizeResult result = matchFixed(view, text);
    if (result.code == Matched) {
        out = NetworkReply();
        out.apply = true;
        out.field = field;
        // A fixed text has no value, so the field and the protocol number the caller passes are
        // all it carries: 0 for "<^CREATOR>", 1 for "<^RTSP>", and -1 with AutoSearch for
        // "<^NetAuto>".
        out.protocol = protocol;
    }
    return result;
}

} // namespace

RecognizeResult parseSPORT(const RingView &view, NetworkReply &out) { return decodeWindowText(view, kSPORT, out); }
RecognizeResult parseSIPR(const RingView &view, NetworkReply &out) { return decodeWindowText(view, kSIPR, out); }
RecognizeResult parseSIPR1(const RingView &view, NetworkReply &out) { return decodeWindowText(view, kSIPR1, out); }
RecognizeResult parseSUBR(const RingView &view, NetworkReply &out) { return decodeWindowText(view, kSUBR, out); }
RecognizeResult parseSUBR1(const RingView &view, NetworkReply &out) { return decodeWindowText(view, kSUBR1, out); }
RecognizeResult parseGAR(const RingView &view, NetworkReply &out) { return decodeWindowText(view, kGAR, out); }
RecognizeResult parseGAR1(const RingView &view, NetworkReply &out) { return decodeWindowText(view, kGAR1, out); }
RecognizeResult parseHSPORT(const RingView &view, NetworkReply &out) { return decodeWindowText(view, kHSPORT, out); }
RecognizeResult parseViewIP(const RingView &view, NetworkReply &out) { return decodeWindowText(view, kViewIP, out); }
RecognizeResult parseHSUBR(const RingView &view, NetworkReply &out) { return decodeWindowText(view, kHSUBR, out); }
RecognizeResult parseHGAR(const RingView &view, NetworkReply &out) { return decodeWindowText(view, kHGAR, out); }
RecognizeResult parseHSHAR(const RingView &view, NetworkReply &out) { return decodeWindowText(view, kHSHAR, out); }
RecognizeResult parseLocalSIPR(const RingView &view, NetworkReply &out) { return decodeWindowText(view, kLocalSIPR, out); }
RecognizeResult parseLocalSUBR(const RingView &view, NetworkReply &out) { return decodeWindowText(view, kLocalSUBR, out); }

RecognizeResult parseLocalGAR(const RingView &view, NetworkReply &out) { return decodeScan(view, kLocalGAR, out); }
RecognizeResult parseRemoteSIPR(const RingView &view, NetworkReply &out) { return decodeScan(view, kRemoteSIPR, out); }
RecognizeResult parseRemoteSUBR(const RingView &view, NetworkReply &out) { return decodeScan(view, kRemoteSUBR, out); }
RecognizeResult parseRemoteGAR(const RingView &view, NetworkReply &out) { return decodeScan(view, kRemoteGAR, out); }
RecognizeResult parseGroupIP(const RingView &view, NetworkReply &out) { return decodeScan(view, kGroupIP, out); }
RecognizeResult parseGroupPort(const RingView &view, NetworkReply &out) { return decodeScan(view, kGroupPort, out); }

RecognizeResult parseNetAuto(const RingView &view, NetworkReply &out)
{
    return decodeFixed(view, "<^NetAuto>", NetworkField::AutoSearch, -1, out);
}

RecognizeResult parseCreator(const RingView &view, NetworkReply &out)
{
    return decodeFixed(view, "<^CREATOR>", NetworkField::Protocol, 0, out);
}

RecognizeResult parseRtsp(const RingView &view, NetworkReply &out)
{
    return decodeFixed(view, "<^RTSP>", NetworkField::Protocol, 1, out);
}
