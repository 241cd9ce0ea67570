#pragma once

#include <QString>

#include <string_view>

// Reading the fields of a reply where they lie, without building a text.
// Each function answers exactly what the text route answers for the same
// bytes (QString::fromUtf8, then split, trimmed, toInt, toFloat); a field
// that is not plain ASCII, or a number in a form other than the usual one,
// still takes that route, so the two can never disagree.

// Whether every byte is below 0x80.
bool isAsciiField(std::string_view field);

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
int splitFields(std::string_view text, char separator, std::string_view *parts, int capacity);
int splitFields(std::string_view text, std::string_view separator, std::string_view *parts, int capacity);

inline bool fieldContains(std::string_view field, std::string_view word)
{
    // Short fields, short words: a plain loop.
    if (word.size() > field.size())
        return false;
    const size_t last = field.size() - word.size();
    for (size_t i = 0; i <= last; ++i) {
        size_t k = 0;
        while (k < word.size() && field[i + k] == word[k])
            ++k;
        if (k == word.size())
            return true;
    }
    return false;
}
