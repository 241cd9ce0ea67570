#pragma once

#include <QString>
#include <QtEndian>

#include <cstring>
#include <string_view>

// Reading the fields of a reply where they lie, without building a text.
// Each function answers exactly what the text route answers for the same
// bytes (QString::fromUtf8, then split, trimmed, toInt, toFloat); a field
// that is not plain ASCII, or a number in a form other than the usual one,
// still takes that route, so the two can never disagree.

// ---- searching a few dozen bytes ----
// A reply is a few dozen bytes long: a library call per search costs more
// than the search itself. These look at eight bytes at a time and read only
// bytes inside [p, end).

namespace replybytes {

constexpr quint64 kOnes = 0x0101010101010101ull;
constexpr quint64 kHighs = 0x8080808080808080ull;

// Eight bytes, the first one in the lowest bits whatever the machine's order.
inline quint64 load(const char *p)
{
    return qFromLittleEndian<quint64>(p);
}

// The high bit of every zero byte of `word`. Only the lowest mark is exact
// (a borrow may mark a byte above a zero byte), which is all a search needs.
inline quint64 zeroMarks(quint64 word)
{
    return (word - kOnes) & ~word & kHighs;
}

inline quint64 repeated(char c)
{
    return kOnes * static_cast<unsigned char>(c);
}

// Index of the byte of the lowest mark.
inline int firstMarked(quint64 marks)
{
    return int(qCountTrailingZeroBits(marks) >> 3);
}

} // namespace replybytes

// The first byte in [p, end) equal to `c`; `end` when there is none.
inline const char *findByte(const char *p, const char *end, char c)
{
    using namespace replybytes;
    const quint64 pattern = repeated(c);
    for (; end - p >= 8; p += 8) {
        if (const quint64 marks = zeroMarks(load(p) ^ pattern))
            return p + firstMarked(marks);
    }
    for (; p < end; ++p) {
        if (*p == c)
            return p;
    }
    return end;
}

// The first byte in [p, end) that is `a`, `b` or zero; `end` when there is none.
inline const char *findByteOrZero(const char *p, const char *end, char a, char b)
{
    using namespace replybytes;
    const quint64 patternA = repeated(a);
    const quint64 patternB = repeated(b);
    for (; end - p >= 8; p += 8) {
        const quint64 word = load(p);
        if (const quint64 marks = zeroMarks(word ^ patternA) | zeroMarks(word ^ patternB) | zeroMarks(word))
            return p + firstMarked(marks);
    }
    for (; p < end; ++p) {
        if (*p == a || *p == b || *p == 0)
            return p;
    }
    return end;
}

// Whether every byte is below 0x80.
inline bool isAsciiField(std::string_view field)
{
    const char *p = field.data();
    const char *const end = p + field.size();
    for (; end - p >= 8; p += 8) {
        if (replybytes::load(p) & replybytes::kHighs)
            return false;
    }
    for (; p < end; ++p) {
        if (static_cast<unsigned char>(*p) >= 0x80)
            return false;
    }
    return true;
}

// The field without the white space at both ends (QString::trimmed, for ASCII).
std::string_view trimmedAsciiField(std::string_view field);

// QString::fromUtf8(field).toInt(): white space around the number allowed,
// 0 for anything that is not a decimal int.
int fieldToIntInGeneral(std::string_view field);
inline int fieldToInt(std::string_view field)
{
    // The usual field, a few ASCII digits with white space or a sign around
    // them, is read here; anything else goes the general way.
    const char *p = field.data();
    const char *end = p + field.size();
    auto space = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (p < end && space(*p))
        ++p;
    while (end > p && space(end[-1]))
        --end;
    bool negative = false;
    if (p < end && (*p == '+' || *p == '-')) {
        negative = *p == '-';
        ++p;
    }
    if (p == end || end - p > 9)
        return fieldToIntInGeneral(field);
    int value = 0;
    for (; p < end; ++p) {
        const unsigned digit = unsigned(static_cast<unsigned char>(*p)) - '0';
        if (digit > 9)
            return fieldToIntInGeneral(field);
        value = value * 10 + int(digit);
    }
    return negative ? -value : value;
}

// QString::fromUtf8(field).toFloat(): 0 for anything that is not a number.
float fieldToFloat(std::string_view field);

// QString::fromUtf8(field).trimmed().
QString trimmedFieldText(std::string_view field);

// Splits at every `separator`, empty parts kept (Qt::KeepEmptyParts): the
// first `capacity` parts go to `parts`; returns how many parts there are in
// all, which may be more than `capacity`.
inline int splitFields(std::string_view text, char separator, std::string_view *parts, int capacity)
{
    const char *begin = text.data();
    const char *const end = begin + text.size();
    for (int count = 0;; ++count) {
        const char *hit = findByte(begin, end, separator);
        if (count < capacity)
            parts[count] = std::string_view(begin, size_t(hit - begin));
        if (hit == end)
            return count + 1;
        begin = hit + 1;
    }
}
int splitFields(std::string_view text, std::string_view separator, std::string_view *parts, int capacity);

// Short words: a loop the compiler keeps inline beats a library call.
inline bool fieldStartsWith(std::string_view field, std::string_view word)
{
    if (field.size() < word.size())
        return false;
    for (size_t i = 0; i < word.size(); ++i) {
        if (field[i] != word[i])
            return false;
    }
    return true;
}

inline bool fieldContains(std::string_view field, std::string_view word)
{
    // Short fields, short words: the first byte found, then the rest compared.
    if (word.empty())
        return true;
    if (word.size() > field.size())
        return false;
    const char *p = field.data();
    const char *const last = p + (field.size() - word.size()) + 1;
    for (;; ++p) {
        p = findByte(p, last, word.front());
        if (p == last)
            return false;
        if (fieldStartsWith(std::string_view(p, word.size()), word))
            return true;
    }
}


// ---- the usual shape of a reply, read in one forward look ----
// Nearly every reply of a burst has one shape: numbers of a few digits, "In"
// or "Out", words of printable ASCII without blanks, and lies whole in one
// run of the ring. A recognizer reads such a reply with this reader, field by
// field, and decodes the values as it goes; every read answers false as soon
// as the bytes leave that shape, and the recognizer then takes its general
// way. The shapes accepted are only those for which both ways give the same
// values (no blanks to trim, no number that fieldToInt would read otherwise).
class PlainReader
{
public:
    // `run`: the unread bytes of the ring's first run; nothing at or past
    // `maxLength` belongs to the reply.
    PlainReader(std::string_view run, int maxLength)
        : m_begin(run.data())
        , m_p(run.data())
        , m_end(run.data() + (run.size() < size_t(maxLength) ? run.size() : size_t(maxLength)))
    {
    }

    bool tag(std::string_view word)
    {
        if (!fieldStartsWith(std::string_view(m_p, size_t(m_end - m_p)), word))
            return false;
        m_p += word.size();
        return true;
    }
    // A literal: its length is known here, so the compare needs no library call.
    template <size_t N>
    bool tag(const char (&word)[N])
    {
        constexpr size_t length = N - 1;
        if (size_t(m_end - m_p) < length || std::memcmp(m_p, word, length) != 0)
            return false;
        m_p += length;
        return true;
    }

    bool byte(char c)
    {
        if (m_p == m_end || *m_p != c)
            return false;
        ++m_p;
        return true;
    }

    // One to nine decimal digits.
    bool number(int *value)
    {
        const char *p = m_p;
        int v = 0;
        for (; p < m_end && unsigned(static_cast<unsigned char>(*p) - '0') <= 9; ++p) {
            if (p - m_p == 9)
                return false;
            v = v * 10 + (*p - '0');
        }
        if (p == m_p)
            return false;
        *value = v;
        m_p = p;
        return true;
    }

    // A field of one or more printable ASCII bytes other than a blank, "<",
    // ">" and `separator`, up to (not over) the next byte, which must be
    // `separator` or ">".
    bool field(char separator, std::string_view *value)
    {
        using namespace replybytes;
        const char *p = m_p;
        const quint64 separators = repeated(separator);
        constexpr quint64 kBlanks = kOnes * 0x21;
        constexpr quint64 kLessThans = kOnes * '<';
        constexpr quint64 kGreaterThans = kOnes * '>';
        // Eight bytes at a time: the lowest mark of each test is exact, which
        // is all the search needs.
        for (; m_end - p >= 8; p += 8) {
            const quint64 word = load(p);
            const quint64 stops = ((word - kBlanks) & ~word)                 // below "!"
                                  | ((word + kOnes) | word)                 // from 0x7f on
                                  | zeroMarks(word ^ kLessThans) | zeroMarks(word ^ kGreaterThans)
                                  | zeroMarks(word ^ separators);
            if (const quint64 marks = stops & kHighs) {
                p += firstMarked(marks);
                return endField(p, separator, value);
            }
        }
        for (; p < m_end; ++p) {
            const auto c = static_cast<unsigned char>(*p);
            if (c <= ' ' || c >= 0x7f || c == '<' || c == '>' || c == static_cast<unsigned char>(separator))
                break;
        }
        return endField(p, separator, value);
    }

    // The terminator: its position from the reply's start.
    bool terminator(char c, int *position)
    {
        if (m_p == m_end || *m_p != c)
            return false;
        *position = int(m_p - m_begin);
        ++m_p;
        return true;
    }

    const char *begin() const { return m_begin; }

private:
    bool endField(const char *p, char separator, std::string_view *value)
    {
        if (p == m_p || p == m_end || (*p != separator && *p != '>'))
            return false;
        *value = std::string_view(m_p, size_t(p - m_p));
        m_p = p;
        return true;
    }

    const char *m_begin;
    const char *m_p;
    const char *m_end;
};
