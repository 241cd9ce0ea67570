#include "replies_ports.h"

#include "cardtypes.h"
#include "resolutionnames.h"

#include <QStringList>

namespace {

// Tag, then a value up to the first ">" after the position right behind the tag.
RecognizeResult cutValue(const RingView &view, const char *tag, int maxLength, QByteArray *value)
{
    TagValueForm form;
    form.tag = tag;
    form.maxLength = maxLength;
    return matchTagValue(view, form, value);
}

// Replies whose value may be empty: the position right behind the tag is
// looked at for ">" too ("<ColorSpace>" is a whole, empty reply).
RecognizeResult cutPossiblyEmptyValue(const RingView &view, const char *tag, QByteArray *value)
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
    QByteArray value;
    const RecognizeResult result = cutValue(view, tag, kShortReplyMax, &value);
    if (result.code != Matched)
        return result;
    const QStringList parts = valueText(value).split(QLatin1Char(','), Qt::SkipEmptyParts);
    if (parts.size() != 2)
        return RecognizeResult::notThis();
    out.reset();
    out.port = parts.at(0).toInt();
    out.value = parts.at(1).toInt();
    out.complete = true;
    return result;
}

// "port,mode" replies that are consumed whatever they hold.
RecognizeResult parsePortAndMode(const RingView &view, const char *tag, PortReplyValues &out)
{
    QByteArray value;
    const RecognizeResult result = cutPossiblyEmptyValue(view, tag, &value);
    if (result.code != Matched)
        return result;
    out.reset();
    const QStringList parts = valueText(value).split(QLatin1Char(','), Qt::KeepEmptyParts);
    if (parts.size() == 2) {
        out.port = parts.at(0).toInt();
        out.value = parts.at(1).toInt();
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
    QByteArray value;
    const RecognizeResult result = cutValue(view, "<InputMsg", kInputMsgReplyMax, &value);
    if (result.code != Matched)
        return result;
    out.reset();
    const QStringList parts = valueText(value).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (parts.size() == 3) {
        out.port = parts.at(0).toInt();
        out.text = QStringLiteral("[%1]").arg(out.port) + parts.at(2);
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

RecognizeResult parseResolution(const RingView &view, PortReplyValues &out)
{
    QByteArray value;
    const RecognizeResult result = cutValue(view, "<Resolution/", kShortReplyMax, &value);
    if (result.code != Matched)
        return result;
    out.reset();
    const QStringList parts = valueText(value).split(QLatin1Char('/'), Qt::KeepEmptyParts);
    if (parts.size() == 3) {
        out.port = parts.at(0).trimmed().toInt();
        out.direction = parts.at(1).contains(QLatin1String("In")) ? PortIn : PortOut;
        out.text = parts.at(2).trimmed().remove(QLatin1Char('!'));
        out.code = resolutionCodeFromText(out.text);
        out.complete = true;
    }
    return result;
}

RecognizeResult parseTemp(const RingView &view, PortReplyValues &out)
{
    QByteArray value;
    const RecognizeResult result = cutValue(view, "<Temp/", kShortReplyMax, &value);
    if (result.code != Matched)
        return result;
    out.reset();
    const QStringList parts = valueText(value).split(QLatin1Char('/'), Qt::KeepEmptyParts);
    if (parts.size() != 3)
        return result;
    QString range = parts.at(0).trimmed();
    range.remove(QLatin1Char('[')).remove(QLatin1Char(']'));
    const QStringList ports = range.split(QLatin1Char(','), Qt::KeepEmptyParts);
    if (ports.size() != 2)
        return result;
    out.port = ports.at(0).trimmed().toInt();
    out.lastPort = ports.at(1).trimmed().toInt();
    out.direction = parts.at(1).trimmed().contains(QLatin1String("In")) ? PortIn : PortOut;
    out.temperature = parts.at(2).trimmed().toFloat();
    out.complete = true;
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

RecognizeResult parsePort(const RingView &view, PortReplyValues &out)
{
    static const char tag[] = "<Port /";
    QByteArray value;
    const RecognizeResult result = cutValue(view, tag, kPortScanReplyMax, &value);
    if (result.code != Matched)
        return result;
    out.reset();
    const QString body = valueText(value);
    out.entry = QLatin1String(tag) + body + QLatin1Char('>');
    out.browse = body.contains(QLatin1String("/Browse"));
    const QStringList parts = body.split(QLatin1Char('/'), Qt::KeepEmptyParts);
    if (parts.size() == 5) {
        const QString word = parts.at(2).trimmed();
        out.port = parts.at(0).trimmed().toInt();
        out.direction = parts.at(1).trimmed().contains(QLatin1String("In")) ? PortIn : PortOut;
        out.code = portTypeCode(word);
        out.spliceWord = cardNameMarksSplice(word);
        out.mcuVersion = parts.at(3).trimmed();
        out.fpgaVersion = parts.at(4).trimmed();
        out.complete = true;
    }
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
    QByteArray value;
    const RecognizeResult result = cutValue(view, tag, kShortReplyMax, &value);
    if (result.code == Matched) {
        out.reset();
        out.value = valueText(value).toInt();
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
    QByteArray value;
    const RecognizeResult result = cutValue(view, "<PIC_Snap", kShortReplyMax, &value);
    if (result.code == Matched) {
        out.reset();
        out.complete = true;
    }
    return result;
}

RecognizeResult parsePicReply(const RingView &view, PortReplyValues &out)
{
    QByteArray value;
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
