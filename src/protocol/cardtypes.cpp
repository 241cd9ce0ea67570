#include "cardtypes.h"

#include <QHash>

#include <cstring>


namespace {

struct CardTypeRow
{
    int code;
    const char *name;
};

// Names shown for the codes. From code 4 on they are also the words the port
// scan reports; the first four codes are never reported.
const CardTypeRow kCardTypeNames[] = {
    {0, "DEFAULT"},     {1, "AVI"},          {2, "S_VIDEO"},     {3, "YPBPR"},
    {4, "VGA"},         {5, "HDMI"},         {6, "DVI"},         {7, "SDI"},
    {8, "HDBaseT"},     {9, "YUV"},          {10, "YC"},         {11, "CV"},
    {12, "Fiber"},      {13, "Browse"},      {14, "DU-link"},    {15, "HDMI-4K"},
    {16, "IP"},         {17, "CVBS"},        {18, "CAT5"},       {19, "Fiber-4K"},
    {20, "CAT-4K"},     {21, "U_BOOT"},      {22, "Unknow"},     {23, "PJ-DVI"},
    {24, "PJ-HDMI"},    {25, "PJ-HD"},       {26, "PJ-Fiber"},   {27, "PJ-DVI2"},
    {28, "PJ-HD2"},     {29, "PJ-Fiber2"},   {30, "PJ-HDMI4K"},  {31, "PJ-HDMI2"},
    {32, "PJ-CAT"},     {33, "PJ-CAT2"},     {34, "PJ-CAT4K"},   {35, "PJ-Fiber4K"},
    {36, "PJ_UHD_HDMI"}, {37, "PJ_UHD_CAT"}, {38, "PJ_UHD_SDI"}, {39, "PJ_UHD_DP"},
    {40, "PJ_ECHO"},    {41, "PJ-HDMI1"},    {42, "PJ-DVI1"},    {43, "PJ-CAT1"},
    {44, "PJ-FIBER"},   {1001, "UHD_HDMI"},  {1002, "UHD_CAT"},  {1003, "UHD_SDI"},
    {1004, "UHD_DP"},   {1005, "ECHO"},
};

constexpr int kFirstScanWordCode = 4;

// The device's own marker of its splice-card words; a device word, so it is
// compared as sent whatever the console's language.
constexpr char kSpliceWordMark[] = "PJ-";

const int kCatCardTypes[] = {18, 20, 32, 33, 34, 37, 43, 1002};

const QHash<int, QString> &namesByCode()
{
    static const QHash<int, QString> names = [] {
        QHash<int, QString> map;
        for (const CardTypeRow &row : kCardTypeNames)
            map.insert(row.code, QString::fromLatin1(row.name));
        return map;
    }();
    return names;
}

// The scan words in an open-addressed table, looked up by the bytes as
// received: one hash and, as a rule, one compare per word.
class ScanWords
{
public:
    ScanWords()
    {
        for (const CardTypeRow &row : kCardTypeNames) {
            if (row.code < kFirstScanWordCode)
                continue;
            size_t slot = hash(row.name) & kMask;
            while (m_slots[slot].name)
                slot = (slot + 1) & kMask;
            m_slots[slot] = {row.name, std::strlen(row.name), row.code};
        }
    }

    int codeOf(std::string_view word) const
    {
        if (word.empty())
            return 0;
        for (size_t slot = hash(word) & kMask; m_slots[slot].name; slot = (slot + 1) & kMask) {
            const Slot &candidate = m_slots[slot];
            if (word.size() == candidate.length && sameBytes(word.data(), candidate.name, word.size()))
                return candidate.code;
        }
        return 0;
    }

private:
    static constexpr size_t kMask = 127;

    // Card words are a few bytes: a loop kept inline beats a library call.
    static bool sameBytes(const char *a, const char *b, size_t length)
    {
        for (size_t i = 0; i < length; ++i) {
            if (a[i] != b[i])
                return false;
        }
        return true;
    }

    // The length and four bytes of a non-empty word: no loop over the word,
    // and few enough collisions among the card words.
    static size_t hash(std::string_view word)
    {
        const auto at = [word](size_t i) { return size_t(static_cast<unsigned char>(word[i])); };
        const size_t last = word.size() - 1;
        size_t h = word.size();
        h = h * 131 + at(0);
        h = h * 131 + at(last / 2);
        h = h * 131 + at(last > 0 ? last - 1 : 0);
        h = h * 131 + at(last);
        return h ^ (h >> 7);
    }

    struct Slot
    {
        const char *name = nullptr; // null: a free slot
        size_t length = 0;
        int code = 0;
    };
    Slot m_slots[kMask + 1];
};

const ScanWords &scanWords()
{
    static const ScanWords words;
    return words;
}

} // namespace

QString getCardTypeName(unsigned code)
{
    if (code > 0x7fffffffu)
        return QStringLiteral("unknow");
    return namesByCode().value(int(code), QStringLiteral("unknow"));
}

int portTypeCode(std::string_view word)
{
    return scanWords().codeOf(word);
}

int portTypeCode(const QString &name)
{
    const QByteArray word = name.toUtf8();
    return portTypeCode(std::string_view(word.constData(), size_t(word.size())));
}

bool cardNameMarksSplice(std::string_view word)
{
    // A card word is a few bytes: a plain loop beats the library's search.
    for (size_t i = 0; i + 3 <= word.size(); ++i) {
        if (word[i] == kSpliceWordMark[0] && word[i + 1] == kSpliceWordMark[1] && word[i + 2] == kSpliceWordMark[2])
            return true;
    }
    return false;
}

bool cardNameMarksSplice(const QString &name)
{
    return name.contains(QLatin1String(kSpliceWordMark));
}

bool isSpliceCardType(int code)
{
    return code >= 23 && code <= 44;
}

bool isCatCardType(int code)
{
    for (int cat : kCatCardTypes) {
        if (cat == code)
            return true;
    }
    return false;
}

int directionFromText(const QString &text)
{
    if (text.contains(QLatin1String("In")))
        return PortIn;
    if (text.contains(QLatin1String("Out")))
        return PortOut;
    return PortNeither;
}

QString directionToText(int direction)
{
    switch (direction) {
    case PortIn:
        return QStringLiteral("In");
    case PortOut:
        return QStringLiteral("Out");
    default:
        return QString();
    }
}
