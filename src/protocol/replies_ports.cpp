#include "replies_ports.h"

#include "cardtypes.h"
#include "replyfields.h"
#include "resolutionnames.h"

#include <QStringList>

#include <cstring>

namespace {

// Tag, then a value up to the first ">" after the position right behind the tag.
RecognizeResult cutValue(const RingView &view, const char *tag, int maxLength, ReplyBytes *value)
{
    TagValueForm form;
    form.tag = tag;
    form.maxLength = maxLength;
    return matchTagValue(view, form, value);
}

// Replies whose value may be empty: the position right behind the tag is
// looked at for ">" too ("<ColorSpace>" is a whole, empty reply).
RecognizeResult cutPossiblyEmptyValue(const RingView &view, const char *tag, ReplyBytes *value)
{
    const RecognizeResult head = matchTag(view, tag);
    if (head.code != Matched)
        return head;
    const int tagLength = int(qstrlen(tag));
    if (!view.has(tagLength))
        return RecognizeResult::incomplete();
    if (view.at(tagLength) == '>') {
        value->clear();
        return RecognizeResult::matched(tagLength);
    }
    return cutValue(view, tag, kShortReplyMax, value);
}

QString valueText(const QByteArray &value)
{
    return QString::fromUtf8(value);
}

QString valueText(std::string_view value)
{
    return QString::fromUtf8(value.data(), int(value.size()));
}

// The parts of a split that are not empty (Qt::SkipEmptyParts): the first
// `capacity` go to `parts`; returns how many there are in all.
int nonEmptyFields(std::string_view text, char separator, std::string_view *parts, int capacity)
{
    std::string_view all[8];
    const int count = splitFields(text, separator, all, 8);
    if (count > 8) {
        // More parts than any reply has: counted, and kept only if they fit.
        int kept = 0;
        for (std::string_view rest = text;;) {
            const size_t at = rest.find(separator);
            const std::string_view part = rest.substr(0, at);
            if (!part.empty()) {
                if (kept < capacity)
                    parts[kept] = part;
                ++kept;
            }
            if (at == std::string_view::npos)
                return kept;
            rest.remove_prefix(at + 1);
        }
    }
    int kept = 0;
    for (int i = 0; i < count; ++i) {
        if (all[i].empty())
            continue;
        if (kept < capacity)
            parts[kept] = all[i];
        ++kept;
    }
    return kept;
}

int directionOf(std::string_view field)
{
    return fieldContains(field, "In") ? PortIn : PortOut;
}

// The direction field in its usual shape: "In" or "Out", nothing else.
inline bool readDirection(PlainReader &reader, int *direction)
{
    if (reader.tag("In")) {
        *direction = PortIn;
        return true;
    }
    if (reader.tag("Out")) {
        *direction = PortOut;
        return true;
    }
    return false;
}

// An ASCII resolution word, already trimmed and without "!". With
// `display`, a table word's display text is left there, not copied into
// `out.text`.
void resolutionOfWord(std::string_view word, PortReplyValues &out, const QString **display = nullptr)
{
    if (display) {
        *display = nullptr;
        out.code = resolutionCodeFromWord(word, display);
    } else {
        out.code = resolutionCodeFromWord(word, &out.text);
    }
    if (out.code != ResolutionUnknownText)
        return;
    out.text = QString::fromLatin1(word.data(), int(word.size()));
    out.code = resolutionCodeFromText(out.text);
}

// The resolution field: trimmed, every "!" dropped, then looked up. A table
// word takes its display text built once; any other text is built and given
// to the general look-up ("noinput", "unknow", a text kept as it is).
void resolutionOf(std::string_view field, PortReplyValues &out)
{
    if (isAsciiField(field)) {
        const std::string_view trimmed = trimmedAsciiField(field);
        char text[kShortReplyMax];
        int length = 0;
        for (const char c : trimmed) {
            if (c != '!')
                text[length++] = c;
        }
        resolutionOfWord(std::string_view(text, size_t(length)), out);
        return;
    }
    out.text = trimmedFieldText(field).remove(QLatin1Char('!'));
    out.code = resolutionCodeFromText(out.text);
}

// A broken window reply gives way to the next reply: the read position moves
// to the next "<" before `end`, or to `end` when there is none.
RecognizeResult dropBrokenWindow(const RingView &view, int end)
{
    const int next = view.find('<', 1, end);
    return RecognizeResult::notThis(next >= 0 ? next : end);
}

// "port,value" replies that answer "not this reply" unless both parts are there.
RecognizeResult parsePortAndValueStrict(const RingView &view, const char *tag, PortReplyValues &out)
{
    ReplyBytes value;
    const RecognizeResult result = cutValue(view, tag, kShortReplyMax, &value);
    if (result.code != Matched)
        return result;
    std::string_view parts[2];
    if (nonEmptyFields(value.view(), ',', parts, 2) != 2)
        return RecognizeResult::notThis();
    out.reset();
    out.port = fieldToInt(parts[0]);
    out.value = fieldToInt(parts[1]);
    out.complete = true;
    return result;
}

// "port,mode" replies that are consumed whatever they hold.
RecognizeResult parsePortAndMode(const RingView &view, const char *tag, PortReplyValues &out)
{
    ReplyBytes value;
    const RecognizeResult result = cutPossiblyEmptyValue(view, tag, &value);
    if (result.code != Matched)
        return result;
    out.reset();
    std::string_view parts[2];
    if (splitFields(value.view(), ',', parts, 2) == 2) {
        out.port = fieldToInt(parts[0]);
        out.value = fieldToInt(parts[1]);
        out.complete = true;
    }
    return result;
}

// Card kind of the card-type reply: the preview card wins over the control card.
int cardKindOf(const QByteArray &window)
{
    if (window.indexOf("Preview", 9) >= 0)
        return 2;
    if (window.indexOf("Control", 9) >= 0)
        return 1;
    return 0;
}

} // namespace

RecognizeResult parseVolumeIn(const RingView &view, PortReplyValues &out)
{
    return parsePortAndValueStrict(view, "<VolumeIn", out);
}

RecognizeResult parseLoadFPGA(const RingView &view, PortReplyValues &out)
{
    return parsePortAndValueStrict(view, "<LoadFPGA", out);
}

RecognizeResult parseInputMsg(const RingView &view, PortReplyValues &out)
{
    ReplyBytes value;
    const RecognizeResult result = cutValue(view, "<InputMsg", kInputMsgReplyMax, &value);
    if (result.code != Matched)
        return result;
    out.reset();
    std::string_view parts[3];
    if (nonEmptyFields(value.view(), '/', parts, 3) == 3) {
        out.port = fieldToInt(parts[0]);
        out.text = QStringLiteral("[%1]").arg(out.port) + valueText(parts[2]);
        out.complete = true;
    }
    return result;
}

RecognizeResult parseColorSpace(const RingView &view, PortReplyValues &out)
{
    return parsePortAndMode(view, "<ColorSpace", out);
}

RecognizeResult parseInputMode(const RingView &view, PortReplyValues &out)
{
    return parsePortAndMode(view, "InputMode", out);
}

namespace {

void fillResolution(const std::string_view *parts, int count, PortReplyValues &out)
{
    out.reset();
    if (count == 3) {
        out.port = fieldToInt(parts[0]);
        out.direction = directionOf(parts[1]);
        resolutionOf(parts[2], out);
        out.complete = true;
    }
}

// "<Resolution/" port "/" In|Out "/" word ">" in its usual shape: true with
// the values decoded and the terminator's position in `terminator`.
bool readPlainResolution(const RingView &view, PortReplyValues &out, int *terminator, const QString **display)
{
    PlainReader reader(view.firstRun(), kShortReplyMax);
    int port = 0;
    int direction = 0;
    std::string_view field;
    if (!reader.tag("<Resolution/") || !reader.number(&port) || !reader.byte('/') || !readDirection(reader, &direction)
        || !reader.byte('/') || !reader.field('/', &field) || !reader.terminator('>', terminator))
        return false;
    // The device ends the word with "!": dropped where it stands; one
    // anywhere else costs a copy.
    std::string_view word = field;
    while (!word.empty() && word.back() == '!')
        word.remove_suffix(1);
    char copy[kShortReplyMax];
    if (findByte(word.data(), word.data() + word.size(), '!') != word.data() + word.size()) {
        int length = 0;
        for (const char c : word) {
            copy[length] = c;
            length += c != '!';
        }
        word = std::string_view(copy, size_t(length));
    }
    out.reset();
    out.port = port;
    out.direction = direction;
    resolutionOfWord(word, out, display);
    out.complete = true;
    return true;
}

} // namespace

RecognizeResult parseResolution(const RingView &view, PortReplyValues &out, const QString **display)
{
    static const char tag[] = "<Resolution/";
    int plainEnd = 0;
    if (readPlainResolution(view, out, &plainEnd, display))
        return RecognizeResult::matched(plainEnd);
    if (display)
        *display = nullptr;
    std::string_view parts[3];
    int terminator = 0;
    if (cutUsualFields(view, {tag, "/", '>', kShortReplyMax}, parts, 3, &terminator)) {
        fillResolution(parts, 3, out);
        return RecognizeResult::matched(terminator);
    }
    ReplyBytes value;
    const RecognizeResult result = cutValue(view, tag, kShortReplyMax, &value);
    if (result.code != Matched)
        return result;
    fillResolution(parts, splitFields(value.view(), '/', parts, 3), out);
    return result;
}

RecognizeResult parseResolution(const RingView &view, PortReplyValues &out)
{
    return parseResolution(view, out, nullptr);
}

namespace {

void fillTemp(const std::string_view *parts, int count, PortReplyValues &out)
{
    out.reset();
    if (count != 3)
        return;
    // "[first,last]": the brackets go wherever they stand.
    char range[kShortReplyMax];
    int rangeLength = 0;
    for (const char c : parts[0]) {
        if (c != '[' && c != ']')
            range[rangeLength++] = c;
    }
    std::string_view ports[2];
    if (splitFields(std::string_view(range, size_t(rangeLength)), ',', ports, 2) != 2)
        return;
    out.port = fieldToInt(ports[0]);
    out.lastPort = fieldToInt(ports[1]);
    out.direction = directionOf(parts[1]);
    out.temperature = fieldToFloat(parts[2]);
    out.complete = true;
}

// "<Temp/[" first "," last "]/" In|Out "/" number ">" in its usual shape.
bool readPlainTemp(const RingView &view, PortReplyValues &out, int *terminator)
{
    PlainReader reader(view.firstRun(), kShortReplyMax);
    int first = 0;
    int last = 0;
    int direction = 0;
    std::string_view number;
    if (!reader.tag("<Temp/[") || !reader.number(&first) || !reader.byte(',') || !reader.number(&last)
        || !reader.tag("]/") || !readDirection(reader, &direction) || !reader.byte('/') || !reader.field('/', &number)
        || !reader.terminator('>', terminator))
        return false;
    out.reset();
    out.port = first;
    out.lastPort = last;
    out.direction = direction;
    out.temperature = fieldToFloat(number);
    out.complete = true;
    return true;
}

} // namespace

RecognizeResult parseTemp(const RingView &view, PortReplyValues &out)
{
    static const char tag[] = "<Temp/";
    int plainEnd = 0;
    if (readPlainTemp(view, out, &plainEnd))
        return RecognizeResult::matched(plainEnd);
    std::string_view parts[3];
    int terminator = 0;
    if (cutUsualFields(view, {tag, "/", '>', kShortReplyMax}, parts, 3, &terminator)) {
        fillTemp(parts, 3, out);
        return RecognizeResult::matched(terminator);
    }
    ReplyBytes value;
    const RecognizeResult result = cutValue(view, tag, kShortReplyMax, &value);
    if (result.code != Matched)
        return result;
    fillTemp(parts, splitFields(value.view(), '/', parts, 3), out);
    return result;
}

RecognizeResult parseOutputResolutionEcho(const RingView &view, PortReplyValues &out)
{
    // "<$12->1920x1080x60Hz!>": the arrow's ">" belongs to the value. The
    // reply ends at the first ">" that is not the head of an arrow, so the
    // echo of a three-digit output port ("<$100->...") is read as well.
    static const char tag[] = "<$";
    const RecognizeResult head = matchTag(view, tag);
    if (head.code != Matched)
        return head;
    const int valueStart = 2;
    int end = -1;
    for (int pos = valueStart; pos < kShortReplyMax; ++pos) {
        if (!view.has(pos))
            return RecognizeResult::incomplete();
        const unsigned char c = view.at(pos);
        if (c == '<')
            return RecognizeResult::notThis(pos);
        if (c == '>' && pos > valueStart && view.at(pos - 1) != '-') {
            end = pos;
            break;
        }
    }
    if (end < 0) {
        const int next = view.find('<', kShortReplyMax, view.available());
        return RecognizeResult::notThis(next >= 0 ? next : view.available());
    }

    QString text = valueText(view.bytes(valueStart, end));
    if (!text.contains(QLatin1String("->")) || !text.endsWith(QLatin1String("Hz!")))
        return RecognizeResult::notThis();
    text.remove(QLatin1Char('!'));
    const QStringList parts = text.trimmed().split(QLatin1String("->"), Qt::SkipEmptyParts);
    if (parts.size() != 2)
        return RecognizeResult::notThis();
    out.reset();
    out.port = parts.at(0).toInt();
    out.direction = PortOut;
    out.text = parts.at(1).trimmed();
    out.code = resolutionCodeFromText(out.text);
    out.complete = true;
    return RecognizeResult::matched(end);
}

namespace {

// The port-scan values from the reply's value (`body`, up to any zero byte)
// split at "/" into `count` parts (the first five in `parts`).
void fillPort(std::string_view body, const std::string_view *parts, int count, bool browse,
              PortReplyValues &out, PortScanText &text)
{
    static const char tag[] = "<Port /";
    constexpr int kTagLength = int(sizeof tag) - 1;
    out.reset();
    // The reply as received: the tag, the value up to any zero byte, the ">".
    std::memcpy(text.entry, tag, kTagLength);
    std::memcpy(text.entry + kTagLength, body.data(), body.size());
    text.entryLength = kTagLength + int(body.size()) + 1;
    text.entry[text.entryLength - 1] = '>';
    text.hasVersions = false;
    out.browse = browse;
    if (count == 5) {
        out.port = fieldToInt(parts[0]);
        out.direction = directionOf(parts[1]);
        if (isAsciiField(parts[2])) {
            const std::string_view word = trimmedAsciiField(parts[2]);
            out.code = portTypeCode(word);
            out.spliceWord = cardNameMarksSplice(word);
        } else {
            const QString word = trimmedFieldText(parts[2]);
            out.code = portTypeCode(word);
            out.spliceWord = cardNameMarksSplice(word);
        }
        text.hasVersions = true;
        text.mcuFrom = kTagLength + int(parts[3].data() - body.data());
        text.mcuLength = int(parts[3].size());
        text.fpgaFrom = kTagLength + int(parts[4].data() - body.data());
        text.fpgaLength = int(parts[4].size());
        out.complete = true;
    }
}

// "<Port /" port "/" In|Out "/" card "/" mcu "/" fpga ">" in its usual shape.
bool readPlainPort(const RingView &view, PortReplyValues &out, PortScanText &text, int *terminator)
{
    PlainReader reader(view.firstRun(), kPortScanReplyMax);
    int port = 0;
    int direction = 0;
    std::string_view card;
    std::string_view mcu;
    std::string_view fpga;
    if (!reader.tag("<Port /") || !reader.number(&port) || !reader.byte('/') || !readDirection(reader, &direction)
        || !reader.byte('/') || !reader.field('/', &card) || !reader.byte('/') || !reader.field('/', &mcu)
        || !reader.byte('/') || !reader.field('/', &fpga) || !reader.terminator('>', terminator))
        return false;
    out.reset();
    // The reply as received, ">" included: it has no zero byte to cut at.
    const int length = *terminator + 1;
    std::memcpy(text.entry, reader.begin(), size_t(length));
    text.entryLength = length;
    text.hasVersions = true;
    text.mcuFrom = int(mcu.data() - reader.begin());
    text.mcuLength = int(mcu.size());
    text.fpgaFrom = int(fpga.data() - reader.begin());
    text.fpgaLength = int(fpga.size());
    out.browse = fieldStartsWith(card, "Browse") || fieldStartsWith(mcu, "Browse") || fieldStartsWith(fpga, "Browse");
    out.port = port;
    out.direction = direction;
    out.code = portTypeCode(card);
    out.spliceWord = cardNameMarksSplice(card);
    out.complete = true;
    return true;
}

} // namespace

RecognizeResult parsePort(const RingView &view, PortReplyValues &out, PortScanText &text)
{
    static const char tag[] = "<Port /";
    int plainEnd = 0;
    if (readPlainPort(view, out, text, &plainEnd))
        return RecognizeResult::matched(plainEnd);
    std::string_view parts[5];
    int terminator = 0;
    if (cutUsualFields(view, {tag, "/", '>', kPortScanReplyMax}, parts, 5, &terminator)) {
        const std::string_view body(parts[0].data(), size_t(parts[4].data() + parts[4].size() - parts[0].data()));
        // Every "/" of the value is a separator: "/Browse" starts one of the later fields.
        bool browse = false;
        for (int i = 1; i < 5; ++i)
            browse = browse || fieldStartsWith(parts[i], "Browse");
        fillPort(body, parts, 5, browse, out, text);
        return RecognizeResult::matched(terminator);
    }
    ReplyBytes value;
    const RecognizeResult result = cutValue(view, tag, kPortScanReplyMax, &value);
    if (result.code != Matched)
        return result;
    const std::string_view body = value.view();
    fillPort(body, parts, splitFields(body, '/', parts, 5), fieldContains(body, "/Browse"), out, text);
    return result;
}

void fillPortScanTexts(const PortScanText &text, PortReplyValues &out)
{
    out.entry = valueText(std::string_view(text.entry, size_t(text.entryLength)));
    if (!text.hasVersions)
        return;
    out.mcuVersion = trimmedFieldText(std::string_view(text.entry + text.mcuFrom, size_t(text.mcuLength)));
    out.fpgaVersion = trimmedFieldText(std::string_view(text.entry + text.fpgaFrom, size_t(text.fpgaLength)));
}

RecognizeResult parsePort(const RingView &view, PortReplyValues &out)
{
    PortScanText text;
    const RecognizeResult result = parsePort(view, out, text);
    if (result.code == Matched)
        fillPortScanTexts(text, out);
    return result;
}

RecognizeResult parseStartScanning(const RingView &view, PortReplyValues &out)
{
    const RecognizeResult result = matchFixed(view, "<Port/StartScanning>");
    if (result.code == Matched) {
        out.reset();
        out.complete = true;
    }
    return result;
}

RecognizeResult parseStopScanning(const RingView &view, PortReplyValues &out)
{
    const RecognizeResult result = matchFixed(view, "<Port/StopScanning>");
    if (result.code == Matched) {
        out.reset();
        out.complete = true;
    }
    return result;
}

RecognizeResult parseEchoOpen(const RingView &view, PortReplyValues &out)
{
    const RecognizeResult result = matchFixedTail(view, "<EchoOpen", 1);
    if (result.code == Matched) {
        out.reset();
        out.complete = true;
    }
    return result;
}

RecognizeResult parseEchoClose(const RingView &view, PortReplyValues &out)
{
    const RecognizeResult result = matchFixedTail(view, "<EchoClose", 1);
    if (result.code == Matched) {
        out.reset();
        out.complete = true;
    }
    return result;
}

namespace {

RecognizeResult parseNumberReply(const RingView &view, const char *tag, PortReplyValues &out)
{
    ReplyBytes value;
    const RecognizeResult result = cutValue(view, tag, kShortReplyMax, &value);
    if (result.code == Matched) {
        out.reset();
        out.value = fieldToInt(value.view());
        out.complete = true;
    }
    return result;
}

} // namespace

RecognizeResult parseEchoSplit(const RingView &view, PortReplyValues &out)
{
    return parseNumberReply(view, "<EchoSplit", out);
}

RecognizeResult parseLoopSplit(const RingView &view, PortReplyValues &out)
{
    return parseNumberReply(view, "<LoopSplit", out);
}

RecognizeResult parsePicSnap(const RingView &view, PortReplyValues &out)
{
    ReplyBytes value;
    const RecognizeResult result = cutValue(view, "<PIC_Snap", kShortReplyMax, &value);
    if (result.code == Matched) {
        out.reset();
        out.complete = true;
    }
    return result;
}

RecognizeResult parsePicReply(const RingView &view, PortReplyValues &out)
{
    ReplyBytes value;
    const RecognizeResult result = cutValue(view, "<PIC_", kBaseMapReplyMax, &value);
    if (result.code == Matched) {
        out.reset();
        // The dialog takes the whole reply, tag and ">" included.
        out.text = valueText(view.bytes(0, result.advance)) + QLatin1Char('>');
        out.complete = true;
    }
    return result;
}

RecognizeResult parseCardType(const RingView &view, PortReplyValues &out)
{
    static const char tag[] = "<CardTyep:";
    constexpr int kWidth = 19;
    constexpr int kFirstLook = 14;   // the window is looked at once this position has arrived
    constexpr int kFirstEnd = 14;    // shortest reply: "<CardTyep:" and four characters
    const RecognizeResult head = matchTag(view, tag);
    if (head.code != Matched)
        return head;
    if (!view.has(kFirstLook))
        return RecognizeResult::incomplete();

    const QByteArray window = view.window(kWidth);
    const int end = window.indexOf('>', kFirstEnd - 1);
    const int nextReply = window.indexOf('<', 1);
    if (nextReply >= 0 && (end < 0 || nextReply < end))
        return RecognizeResult::notThis(nextReply); // a reply starts inside this one
    if (end >= kFirstEnd) {
        out.reset();
        out.value = cardKindOf(window);
        out.complete = true;
        return RecognizeResult::matched(end + 1);
    }
    // A ">" right at position 13 leaves no room for a card word; a full
    // window without ">", or a zero byte among the received ones, is broken.
    if (end >= 0)
        return dropBrokenWindow(view, end + 1);
    if (window.size() == kWidth || window.size() < view.available())
        return dropBrokenWindow(view, qMin(kWidth, view.available()));
    return RecognizeResult::incomplete();
}

RecognizeResult parseHSResolution(const RingView &view, PortReplyValues &out)
{
    static const char tag[] = "<^HSResolution_is_";
    constexpr int kTagLength = 18;
    constexpr int kWidth = 30;
    constexpr int kFirstLook = 19;
    constexpr int kFirstEnd = 25;    // the value has 7 to 11 characters ("1280*720")
    const RecognizeResult head = matchTag(view, tag);
    if (head.code != Matched)
        return head;
    if (!view.has(kFirstLook))
        return RecognizeResult::incomplete();

    const QByteArray window = view.window(kWidth);
    const int end = window.indexOf('>', kFirstLook);
    const int nextReply = window.indexOf('<', 1);
    if (nextReply >= 0 && (end < 0 || nextReply < end))
        return RecognizeResult::notThis(nextReply);
    if (end >= kFirstEnd) {
        out.reset();
        out.text = QString::fromUtf8(window.mid(kTagLength, end - kTagLength));
        out.complete = true;
        return RecognizeResult::matched(end + 1);
    }
    // A value shorter than 7 characters, a full window without ">" or a
    // zero byte among the received bytes: not a preview resolution.
    if (end >= 0)
        return dropBrokenWindow(view, end + 1);
    if (window.size() == kWidth || window.size() < view.available())
        return dropBrokenWindow(view, qMin(kWidth, view.available()));
    return RecognizeResult::incomplete();
}

LogicalCellSize logicalCellSize(int wallWidth, int wallHeight, int screenType, int wallRows,
                                int wallColumns, int logicalRows, int logicalColumns)
{
    long long width = wallWidth < 1 ? 1920 : wallWidth;
    long long height = wallHeight < 1 ? 1080 : wallHeight;
    if (screenType == 0) {
        width *= wallColumns;
        height *= wallRows;
    }
    LogicalCellSize size;
    if (logicalColumns > 0)
        size.width = unsigned(width / logicalColumns);
    if (logicalRows > 0)
        size.height = unsigned(height / logicalRows);
    return size;
}
