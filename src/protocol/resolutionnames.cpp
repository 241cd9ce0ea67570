#include "resolutionnames.h"

#include <QObject>

#include <algorithm>
#include <iterator>
#include <cstring>
#include <vector>

namespace {

struct ResolutionRow
{
    const char *word;    // as the device sends it
    const char *display; // what the console shows; null: the word itself
    int code;
};

// Lookup order matters where one word could hide another; 3840x2160 at 60 Hz
// is 31 and 4096x2160 at 60 Hz is 30, tried in this order.
const ResolutionRow kResolutions[] = {
    {"0800x0600x60Hz", "800x600x60Hz", 3},
    {"1024x0768x60Hz", "1024x768x60Hz", 4},
    {"1280x0720x50Hz", "1280x720x50Hz", 5},
    {"1280x0720x60Hz", "1280x720x60Hz", 6},
    {"1280x0768x60Hz", "1280x768x60Hz", 7},
    {"1280x0800x60Hz", "1280x800x60Hz", 8},
    {"1280x0960x60Hz", "1280x960x60Hz", 9},
    {"1280x1024x60Hz", nullptr, 10},
    {"1360x0768x60Hz", "1360x768x60Hz", 11},
    {"1366x0768x60Hz", "1366x768x60Hz", 12},
    {"1440x0900x60Hz", "1440x900x60Hz", 13},
    {"1600x0900x60Hz", "1600x900x60Hz", 14},
    {"1600x1200x60Hz", nullptr, 15},
    {"1920x0540x50Hz", "1920x540x50Hz", 16},
    {"1920x0540x60Hz", "1920x540x60Hz", 17},
    {"1920x1080x25Hz", nullptr, 18},
    {"1920x1080x30Hz", nullptr, 19},
    {"1920x1080x50Hz", nullptr, 20},
    {"1920x1080x60Hz", nullptr, 21},
    {"1920x1200x60Hz", nullptr, 22},
    {"2560x1080x25Hz", nullptr, 24},
    {"2560x1080x30Hz", nullptr, 25},
    {"3840x2160x25Hz", nullptr, 26},
    {"3840x2160x30Hz", nullptr, 27},
    {"4096x2160x25Hz", nullptr, 28},
    {"4096x2160x30Hz", nullptr, 29},
    {"3840x2160x60Hz", nullptr, 31},
    {"4096x2160x60Hz", nullptr, 30},
};

constexpr int kRowCount = int(sizeof(kResolutions) / sizeof(kResolutions[0]));
// Every word has the shape "WWWWxHHHHxRRHz": 14 bytes, "Hz" at 12.
constexpr int kWordLength = 14;
constexpr int kHzAt = 12;

// The words in an open-addressed table: one hash and, as a rule, one compare.
// A slot holds its word's bytes as two overlapping words, so the compare
// needs no further look-up.
class WordTable
{
public:
    WordTable()
    {
        for (int row = 0; row < kRowCount; ++row) {
            size_t slot = hash(kResolutions[row].word) & kMask;
            while (m_slots[slot].row >= 0)
                slot = (slot + 1) & kMask;
            m_slots[slot] = {head(kResolutions[row].word), tail(kResolutions[row].word), row};
        }
    }

    // `candidate` holds at least kWordLength bytes.
    int rowOf(std::string_view candidate) const
    {
        const quint64 first = head(candidate.data());
        const quint64 last = tail(candidate.data());
        for (size_t slot = hash(candidate.data()) & kMask; m_slots[slot].row >= 0; slot = (slot + 1) & kMask) {
            if (m_slots[slot].head == first && m_slots[slot].tail == last)
                return m_slots[slot].row;
        }
        return -1;
    }

private:
    static constexpr size_t kMask = 63;

    struct Slot
    {
        quint64 head = 0; // bytes 0 to 7 of the word
        quint64 tail = 0; // bytes 6 to 13
        int row = -1;
    };

    static quint64 head(const char *word)
    {
        quint64 bytes;
        std::memcpy(&bytes, word, 8);
        return bytes;
    }
    static quint64 tail(const char *word)
    {
        quint64 bytes;
        std::memcpy(&bytes, word + kWordLength - 8, 8);
        return bytes;
    }

    // Width, height and rate digits as two words, mixed.
    static size_t hash(const char *word)
    {
        quint64 size;
        quint32 rate;
        std::memcpy(&size, word, 8);
        std::memcpy(&rate, word + 8, 4);
        const quint64 h = (size ^ (quint64(rate) << 17)) * 0x9E3779B97F4A7C15ull;
        return size_t(h >> 40);
    }

    Slot m_slots[kMask + 1];
};

int rowOfWord(std::string_view candidate)
{
    static const WordTable table;
    return table.rowOf(candidate);
}

// Display texts built once; the decoding thread and the GUI thread share them.
const QString &displayOfRow(int row)
{
    static const std::vector<QString> texts = [] {
        std::vector<QString> all;
        for (const ResolutionRow &r : kResolutions)
            all.push_back(QString::fromLatin1(r.display ? r.display : r.word));
        return all;
    }();
    return texts[size_t(row)];
}

// The row whose word comes first in the table among the words in `text`;
// -1 when the text holds none. Every word ends in "Hz", so only the
// stretches ending in an "Hz" are looked up.
int firstRowIn(std::string_view text)
{
    // The usual text is one word and nothing else.
    if (text.size() == size_t(kWordLength) && text[kHzAt] == 'H' && text[kHzAt + 1] == 'z')
        return rowOfWord(text);
    int best = -1;
    for (size_t hz = text.find("Hz", kHzAt); hz != std::string_view::npos; hz = text.find("Hz", hz + 1)) {
        const int row = rowOfWord(text.substr(hz - kHzAt, kWordLength));
        if (row >= 0 && (best < 0 || row < best))
            best = row;
    }
    return best;
}

} // namespace

int resolutionCodeFromWord(std::string_view text, const QString **display)
{
    const int row = firstRowIn(text);
    if (row < 0)
        return ResolutionUnknownText;
    *display = &displayOfRow(row);
    return kResolutions[row].code;
}

int resolutionCodeFromWord(std::string_view text, QString *display)
{
    const QString *shared = nullptr;
    const int code = resolutionCodeFromWord(text, &shared);
    if (shared)
        *display = *shared;
    return code;
}

int resolutionCodeFromText(QString &text)
{
    const QByteArray bytes = text.toUtf8();
    if (const int code = resolutionCodeFromWord(std::string_view(bytes.constData(), size_t(bytes.size())), &text))
        return code;
    if (text.contains(QObject::tr("noinput"))) {
        text = QStringLiteral("noinput");
        return ResolutionNoInput;
    }
    const QString unknow = QObject::tr("unknow");
    if (text.contains(unknow)) {
        text = unknow;
        return ResolutionUnknow;
    }
    return ResolutionUnknownText;
}
