/*
 * Reads reply fields straight from their bytes, handling the common ASCII cases by hand and
 * sending every other case through QString. Trimming and integer reading accept only ASCII fields.
 * Float reading has a fast exact path for short decimals and then a std::from_chars path.
 * Splitting by a multi-byte separator mirrors the single-byte version in the header: it stores up
 * to `capacity` parts but counts them all.
 */
#include "replyfields.h"

#include <charconv>
#include <cstring>
#include <limits>

namespace {

// The ASCII characters QChar::isSpace counts as white space.
bool isAsciiSpace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

QString textOf(std::string_view field)
{
    return QString::fromUtf8(field.data(), int(field.size()));
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

// Example: "  42\r\n" becomes "42", and a field made only of white space becomes empty.
std::string_view trimmedAsciiField(std::string_view field)
{
    size_t begin = 0;
    size_t end = field.size();
    while (begin < end && isAsciiSpace(field[begin]))
        ++begin;
    while (end > begin && isAsciiSpace(field[end - 1]))
        --end;
    return field.substr(begin, end - begin);
}

int fieldToIntInGeneral(std::string_view field)
{
    // Any byte of 0x80 or above sends the field to Qt, since UTF-8 white space and digits can lie
    // outside ASCII.
    if (!isAsciiField(field))
        return textOf(field).toInt();
    std::string_view number = trimmedAsciiField(field);
    bool negative = false;
    if (!number.empty() && (number.front() == '+' || number.front() == '-')) {
        negative = number.front() == '-';
        number.remove_prefix(1);
    }
    // A lone sign or an empty field reads as 0.
    if (number.empty())
        return 0;
    long long value = 0;
    for (const char c : number) {
        if (!isDigit(c))
            return 0;
        value = value * 10 + (c - '0');
        // The bound is INT_MAX + 1 rather than INT_MAX so that "-2147483648" survives the loop.
        // Stopping on each digit also keeps `value` far from overflowing a long long.
        if (value > static_cast<long long>(std::numeric_limits<int>::max()) + 1)
            return 0;
    }
    if (negative)
        value = -value;
    // Positive 2147483648 passes the loop bound but is rejected here, giving 0.
    if (value > std::numeric_limits<int>::max() || value < std::numeric_limits<int>::min())
        return 0;
    return int(value);
}

float fieldToFloat(std::string_view field)
{
    // The usual form, "41.5" or "-3": digits with at most one point inside,
    // few enough never to leave a float's range. Every other form (exponent,
    // "inf", a leading "+" or ".") is left to Qt.
    std::string_view number = isAsciiField(field) ? trimmedAsciiField(field) : std::string_view();
    // Only a leading "-" counts here; a leading "+" makes the field unusual, so it goes to Qt.
    const size_t sign = !number.empty() && number.front() == '-' ? 1 : 0;
    bool usual = number.size() > sign && number.size() <= 24 && isDigit(number[sign])
                 && isDigit(number.back());
    int points = 0;
    for (size_t i = sign; usual && i < number.size(); ++i) {
        if (number[i] == '.')
            usual = ++points == 1;
        else
            usual = isDigit(number[i]);
    }
    if (!usual)
        return textOf(field).toFloat();
    // Up to 15 digits: the digits as an integer and a power of ten are both
    // exact doubles, so one division rounds the value correctly, as a full
    // conversion does.
    if (number.size() - sign <= 16) {
        static const double kPowersOfTen[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7,
                                              1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
        quint64 digits = 0;
        int count = 0;
        int decimals = 0;
        for (size_t i = sign; i < number.size(); ++i) {
            if (number[i] == '.') {
                // At most 16 characters with a digit first means at most 14 decimals, which stays
                // inside kPowersOfTen.
                decimals = int(number.size() - i - 1);
                continue;
            }
            digits = digits * 10 + quint64(number[i] - '0');
            ++count;
        }
        if (count <= 15) {
            // Example: "41.5" gives digits 415 and decimals 1, so 415 / 1e1 = 41.5. Sixteen digits
            // with no point make count 16, and those fall through to from_chars.
            const double value = double(digits) / kPowersOfTen[decimals];
            return float(sign ? -value : value);
        }
    }
    double value = 0.0;
    // This path serves usual numbers of 17 to 24 characters and 16-digit integers. Any failure, or
    // an unread tail, hands the field to Qt.
    const auto parsed = std::from_chars(number.data(), number.data() + number.size(), value);
    if (parsed.ec != std::errc() || parsed.ptr != number.data() + number.size())
        return textOf(field).toFloat();
    // Qt converts through a double as well.
    return float(value);
}

QString trimmedFieldText(std::string_view field)
{
    if (isAsciiField(field)) {
        const std::string_view trimmed = trimmedAsciiField(field);
        // Latin-1 and UTF-8 decode ASCII bytes alike, so this gives the same text as fromUtf8.
        return QString::fromLatin1(trimmed.data(), int(trimmed.size()));
    }
    return textOf(field).trimmed();
}

int splitFields(std::string_view text, std::string_view separator, std::string_view *parts, int capacity)
{
    // The single-byte version searches with findByte and needs no compare.
    if (separator.size() == 1)
        return splitFields(text, separator.front(), parts, capacity);
    int count = 0;
    for (;;) {
        size_t at = std::string_view::npos;
        for (const char *from = text.data(), *end = text.data() + text.size();;) {
            const auto *hit = static_cast<const char *>(std::memchr(from, separator.front(), size_t(end - from)));
            // A candidate with fewer bytes left than the separator means no later candidate can
            // fit either, so the search stops.
            if (!hit || size_t(end - hit) < separator.size())
                break;
            if (std::memcmp(hit, separator.data(), separator.size()) == 0) {
                at = size_t(hit - text.data());
                break;
            }
            from = hit + 1;
        }
        const std::string_view part = text.substr(0, at);
        // Parts past `capacity` are still counted. Example: "a::b::" split at "::" returns 3, for
        // "a", "b" and a final empty part.
        if (count < capacity)
            parts[count] = part;
        ++count;
        if (at == std::string_view::npos)
            return count;
        // The next search starts after the whole separator, so overlapping matches such as ":::"
        // at "::" yield an empty part and then ":".
        text.remove_prefix(at + separator.size());
    }
}
