/*
 * Decodes wall geometry replies into a WallReply. Each parser matches its tag and value, through
 * the shared tag-and-value matcher or, for margins, its own terminator scan. Once matched, it
 * resets `out`, sets the field, splits the value and sets apply only when the parts are there. The
 * replies that name a wall (VIR, LOGICVIR, MAP, MARGIN, SIZE) apply only when isDeviceWallNumber
 * accepts it. A reply with the wrong number of parts is consumed with apply false, except by FREQ,
 * which reports NotThis. VIR, LOGICVIR, MAP and SIZE also keep the whole reply text for dialogs
 * that parse it themselves.
 */
#include "replies_geometry.h"

#include "replyfields.h"
#include "replyforms.h"

#include <cstring>

namespace {

// Tag and value up to ">"; the read position is left on the ">".
RecognizeResult matchValue(const RingView &view, const char *tag, int maxLength, QString *value)
{
    TagValueForm form;
    form.tag = tag;
    form.maxLength = maxLength;
    ReplyBytes bytes;
    const RecognizeResult result = matchTagValue(view, form, &bytes);
    if (result.code == Matched)
        *value = bytes.toString();
    return result;
}

QStringList trimmedParts(const QString &value)
{
    // Empty parts stay, so "1,,1080" still counts three parts, and its empty width falls back to
    // the default in decodeLcdSize.
    QStringList parts = value.split(QLatin1Char(','), Qt::KeepEmptyParts);
    for (QString &part : parts)
        part = part.trimmed();
    return parts;
}

// Tag and value up to ">", the value read in place.
RecognizeResult matchValue(const RingView &view, const char *tag, int maxLength, ReplyBytes *value)
{
    TagValueForm form;
    form.tag = tag;
    form.maxLength = maxLength;
    return matchTagValue(view, form, value);
}

// The whole reply as the dialogs that parse it themselves take it.
QString replyTextOf(const char *tag, std::string_view value)
{
    char text[kShortReplyMax + 16];
    const size_t tagLength = std::strlen(tag);
    // The stack buffer holds a short reply; a longer tag and value are joined on the heap into the
    // same text.
    if (tagLength + value.size() + 1 > sizeof text)
        return QString::fromUtf8(tag) + QString::fromUtf8(value.data(), int(value.size())) + QLatin1Char('>');
    std::memcpy(text, tag, tagLength);
    std::memcpy(text + tagLength, value.data(), value.size());
    text[tagLength + value.size()] = '>';
    return QString::fromUtf8(text, int(tagLength + value.size() + 1));
}

// "<VIR" and "<LOGICVIR": wall (0 read as 1), rows, columns.
RecognizeResult decodeRowsColumns(const RingView &view, const char *tag, WallField field, WallReply &out)
{
    ReplyBytes value;
    const RecognizeResult result = matchValue(view, tag, kShortReplyMax, &value);
    if (result.code != Matched)
        return result;
    out = WallReply();
    out.field = field;
    std::string_view parts[3];
    // A reply without exactly three parts stays consumed, with the field set and apply false, so
    // no earlier wall's numbers are reused.
    if (splitFields(value.view(), ',', parts, 3) != 3)
        return result;
    out.wall = fieldToInt(parts[0]);
    if (out.wall == 0)
        out.wall = 1;
    out.rows = clampWallRows(fieldToInt(parts[1]));
    out.columns = clampWallColumns(fieldToInt(parts[2]));
    out.replyText = replyTextOf(tag, value.view());
    // Checked after 0 became 1, so "<VIR0,2,3>" applies to wall 1 with 2 rows and 3 columns.
    out.apply = isDeviceWallNumber(out.wall);
    return result;
}

// The LED form of "<SIZE": "_X" or "_Y", the wall digit, then one size after
// each ",".
bool decodeLedSizes(const QString &value, WallReply &out)
{
    // Byte 1 picks the list after the leading '_'. "_X2,960,960" is wall 2 with two widths summed
    // into a width of 1920, while "_Y" lists heights summed into the height.
    const QChar list = value.size() > 1 ? value.at(1) : QChar();
    if (list != QLatin1Char('X') && list != QLatin1Char('Y'))
        return false;
    const bool heights = list == QLatin1Char('Y');
    out.screenType = SCREEN_LED;
    out.ledType = heights ? LED_CUSTOM : LED_UNIFORM;
    // Only the single byte after the letter is the wall; a non-digit there reads as 0.
    out.wall = value.mid(2, 1).toInt();
    const QStringList parts = value.split(QLatin1Char(','), Qt::KeepEmptyParts);
    const int count = parts.size() - 1;
    // The dialogs keep one width per column and one height per row.
    if (count < 1 || count > (heights ? kLedHeightsMax : kLedWidthsMax))
        return false;
    int sum = 0;
    for (int i = 1; i < parts.size(); ++i) {
        int size = parts.at(i).toInt();
        // An unreadable or non-positive size becomes 1080 for a height or 1920 for a width, and
        // the sum counts that default.
        if (size < 1)
            size = heights ? 1080 : 1920;
        else if (size > kScreenSizeMax)
            size = kScreenSizeMax;
        out.ledSizes.append(size);
        sum += size;
    }
    if (heights)
        out.height = sum;
    else
        out.width = sum;
    return true;
}

bool decodeLcdSize(const QString &value, WallReply &out)
{
    const QStringList parts = trimmedParts(value);
    if (parts.size() != 3)
        return false;
    out.screenType = SCREEN_LCD;
    out.wall = parts.at(0).toInt();
    const int width = parts.at(1).toInt();
    const int height = parts.at(2).toInt();
    // Non-positive or unreadable sizes default to 800 by 600; larger ones are capped at
    // kScreenSizeMax.
    out.width = width > 0 ? qMin(width, kScreenSizeMax) : 800;
    out.height = height > 0 ? qMin(height, kScreenSizeMax) : 600;
    return true;
}

} // namespace

int clampWallRows(int rows)
{
    if (rows == 0)
        return 1;
    if (rows < 0 || rows > kWallRowsMax)
        return kWallRowsMax;
    return rows;
}

int clampWallColumns(int columns)
{
    if (columns == 0)
        return 1;
    if (columns < 0 || columns > kWallColumnsMax)
        return kWallColumnsMax;
    return columns;
}

RecognizeResult parseEchoArray(const RingView &view, WallReply &out)
{
    QString value;
    const RecognizeResult result = matchValue(view, "<EchoArray", kEchoArrayReplyMax, &value);
    if (result.code == Matched) {
        out = WallReply();
        out.field = WallField::ShowArray;
        // Empty entries are dropped, so a trailing comma adds nothing; the list is applied
        // whatever its length.
        out.list = value.split(QLatin1Char(','), Qt::SkipEmptyParts);
        out.apply = true;
    }
    return result;
}

RecognizeResult parseFREQ(const RingView &view, WallReply &out)
{
    ReplyBytes value;
    const RecognizeResult result = matchValue(view, "<FREQ", kShortReplyMax, &value);
    if (result.code != Matched)
        return result;
    std::string_view parts[2];
    // Unlike the other parsers here, a wrong part count is refused as NotThis, and `out` is left
    // as it was.
    if (splitFields(value.view(), ',', parts, 2) != 2)
        return RecognizeResult::notThis();
    out = WallReply();
    out.field = WallField::RefreshRate;
    out.wall = fieldToInt(parts[0]);
    out.rate = fieldToInt(parts[1]);
    out.apply = true;
    return result;
}

RecognizeResult parseVIR(const RingView &view, WallReply &out)
{
    return decodeRowsColumns(view, "<VIR", WallField::PhysicalSize, out);
}

RecognizeResult parseLOGICVIR(const RingView &view, WallReply &out)
{
    return decodeRowsColumns(view, "<LOGICVIR", WallField::LogicalSize, out);
}

RecognizeResult parseMAP(const RingView &view, WallReply &out)
{
    ReplyBytes value;
    const RecognizeResult result = matchValue(view, "<MAP", kShortReplyMax, &value);
    if (result.code != Matched)
        return result;
    out = WallReply();
    out.field = WallField::CellMap;
    std::string_view parts[3];
    // Without three parts, the reply is consumed with apply false.
    if (splitFields(value.view(), ',', parts, 3) != 3)
        return result;
    out.wall = fieldToInt(parts[0]);
    out.cell = fieldToInt(parts[1]);
    out.output = fieldToInt(parts[2]);
    out.replyText = replyTextOf("<MAP", value.view());
    out.apply = isDeviceWallNumber(out.wall);
    return result;
}

RecognizeResult parseMARGIN(const RingView &view, WallReply &out)
{
    const RecognizeResult head = matchTag(view, "<MARGIN");
    if (head.code != Matched)
        return head;
    if (!view.has(7))
        return RecognizeResult::incomplete();
    bool vertical = false;
    int valueStart = 7;
    // Byte 7 follows the tag: 'H' is horizontal, 'V' or 'VER' is vertical, and any other byte
    // starts the value itself, read as horizontal. For example, "<MARGINVER2,40>" starts its value
    // at byte 10.
    const unsigned char form = view.at(7);
    if (form == 'V') {
        vertical = true;
        valueStart = 8;
        if (!view.has(8))
            return RecognizeResult::incomplete();
        if (view.at(8) == 'E') {
            if (!view.has(9))
                return RecognizeResult::incomplete();
            if (view.at(9) != 'R')
                return RecognizeResult::notThis();
            valueStart = 10;
        }
    } else if (form == 'H') {
        valueStart = 8;
    } else if (form == '<') {
        // A '<' right after the tag starts another reply, so the scan skips to it.
        return RecognizeResult::notThis(7);
    }
    int terminator = -1;
    // Position 7 starts the value or names its form; it never ends the reply.
    const RecognizeResult end = scanTerminator(view, qMax(valueStart, 8), kShortReplyMax, '>', &terminator);
    if (end.code != Matched)
        return end;

    out = WallReply();
    out.field = WallField::Margin;
    const QString value = QString::fromUtf8(view.bytes(valueStart, terminator));
    const QStringList parts = value.split(QLatin1Char(','), Qt::KeepEmptyParts);
    // The wall is the last character of the first part and must be a digit: "<MARGINH3,25>" sets
    // wall 3 and marginH 25. A non-numeric pixel count is stored as 0 and not applied.
    if (parts.size() == 2 && !parts.at(0).isEmpty() && parts.at(0).back().isDigit()) {
        bool isNumber = false;
        const int pixels = parts.at(1).toInt(&isNumber);
        out.wall = parts.at(0).back().digitValue();
        (vertical ? out.marginV : out.marginH) = pixels;
        out.apply = isNumber && isDeviceWallNumber(out.wall);
    }
    // Past the ">".
    return RecognizeResult::matched(terminator + 1);
}

RecognizeResult parseSIZE(const RingView &view, WallReply &out)
{
    QString value;
    const RecognizeResult result = matchValue(view, "<SIZE", kSizeReplyMax, &value);
    if (result.code != Matched)
        return result;
    out = WallReply();
    out.field = WallField::ScreenSize;
    // A leading '_' marks the LED lists; anything else is read as the LCD form, e.g.
    // "<SIZE1,640,480>" is wall 1 at 640 by 480.
    const bool decoded = value.startsWith(QLatin1Char('_')) ? decodeLedSizes(value, out) : decodeLcdSize(value, out);
    out.replyText = QStringLiteral("<SIZE") + value + QLatin1Char('>');
    // replyText is kept even when decoding failed; only apply tells whether the reply was usable.
    out.apply = decoded && isDeviceWallNumber(out.wall);
    return result;
}
