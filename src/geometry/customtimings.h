#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The 60 Hz video timings behind the custom resolution dialog: a constant
// table of standard timings, the size list through which a typed size finds
// its base timing, and the fit that stretches a base timing's blanking to a
// smaller active size. Display only: nothing here reaches the device.
namespace CustomTimings {

struct Row
{
    int width = 0;   // active pixels
    int height = 0;  // active lines
    int hFront = 0;
    int hSync = 0;
    int hBack = 0;
    int hTotal = 0;  // width + the three horizontal blanking values
    QString clock;   // "148.5MHz"
    int vFront = 0;
    int vSync = 0;
    int vBack = 0;
    int vTotal = 0;  // height + the three vertical blanking values
};

constexpr int kMaxWidth = 3840;
constexpr int kMaxHeight = 2160;

// "60Hz", shown in both refresh fields.
QString refreshText();

// The fifteen rows of the table, in table order.
const QList<Row> &table();

// The 14 sizes ("800*600" … "3840*2160") a typed size is fitted to, in the
// order they are tried. 1440 x 900 has a row but no entry here.
const QStringList &sizeList();

// A field's text as a base-10 integer; anything that is not one reads as 0.
int readNumber(const QString &text);

// The row whose active size is written exactly as the two texts (no spaces,
// no leading zeros), if any.
std::optional<Row> exactRow(const QString &width, const QString &height);

// The first size-list entry at least as wide and as high as the active size,
// its front porches and sync widths grown by (sum + gap) / sum and the back
// porches taking the rest, so that the totals, the clock and the refresh
// stay the base timing's. Nothing when no entry is large enough. A negative
// size is fitted as 0, which keeps every product within 32 bits.
std::optional<Row> fit(int width, int height);

} // namespace CustomTimings
