/*
 * Builds the timing table and the size list once, on first use, and fits a typed size against
 * them. fit walks the size list until it finds the first entry at least as large as the typed
 * size, then looks up that entry's row through exactRow. The width and height gaps are spread over
 * the porches and the sync widths, so every total stays the base row's. readNumber turns the
 * dialog's field text into the numbers that fit takes.
 */
#include "customtimings.h"

#include "videotimings.h"

namespace CustomTimings {

namespace {

// A row in the console's timing-text form: clock (MHz), horizontal front
// porch, sync, back porch, active, total, then the same five vertically.
Row rowFromTimingText(const char *text)
{
    const QStringList f = QString::fromLatin1(text).split(QLatin1Char('#'));
    Row row;
    // Any other number of '#' fields gives a default Row: all zeros and an empty clock.
    if (f.size() != 11)
        return row;
    row.clock = f[0] + QStringLiteral("MHz");
    row.hFront = f[1].toInt();
    row.hSync = f[2].toInt();
    row.hBack = f[3].toInt();
    row.width = f[4].toInt();
    row.hTotal = f[5].toInt();
    row.vFront = f[6].toInt();
    row.vSync = f[7].toInt();
    row.vBack = f[8].toInt();
    row.height = f[9].toInt();
    row.vTotal = f[10].toInt();
    return row;
}

Row row(int w, int h, int hf, int hs, int hb, int ht, const char *clock, int vf, int vs, int vb, int vt)
{
    // The arguments follow Row's field order, as aggregate initialisation requires.
    return Row{w, h, hf, hs, hb, ht, QString::fromLatin1(clock), vf, vs, vb, vt};
}

} // namespace

QString refreshText()
{
    return QStringLiteral("60Hz");
}

const QList<Row> &table()
{
    // VESA DMT timings; 3840 x 2160 is the CTA-861 timing the port dialogs'
    // preset uses too.
    static const QList<Row> rows = {
        row(800, 600, 40, 128, 88, 1056, "40MHz", 1, 4, 23, 628),
        row(1024, 768, 24, 136, 160, 1344, "65MHz", 3, 6, 29, 806),
        row(1280, 720, 110, 40, 220, 1650, "74.25MHz", 5, 5, 20, 750),
        row(1280, 768, 64, 128, 192, 1664, "79.5MHz", 3, 7, 20, 798),
        row(1280, 800, 72, 128, 200, 1680, "83.5MHz", 3, 6, 22, 831),
        row(1280, 960, 96, 112, 312, 1800, "108MHz", 1, 3, 36, 1000),
        row(1280, 1024, 48, 112, 248, 1688, "108MHz", 1, 3, 38, 1066),
        row(1360, 768, 64, 112, 256, 1792, "85.5MHz", 3, 6, 18, 795),
        row(1366, 768, 70, 143, 213, 1792, "85.5MHz", 3, 3, 24, 798),
        row(1440, 900, 80, 152, 232, 1904, "106.5MHz", 3, 6, 25, 934),
        row(1600, 900, 24, 80, 96, 1800, "108MHz", 1, 3, 96, 1000),
        row(1600, 1200, 64, 192, 304, 2160, "162MHz", 1, 3, 46, 1250),
        row(1920, 1080, 88, 44, 148, 2200, "148.5MHz", 4, 5, 36, 1125),
        row(1920, 1200, 48, 32, 80, 2080, "154MHz", 3, 6, 26, 1235),
        rowFromTimingText(kTiming3840x2160At60),
    };
    return rows;
}

const QStringList &sizeList()
{
    static const QStringList sizes = {
        QStringLiteral("800*600"),   QStringLiteral("1024*768"),  QStringLiteral("1280*720"),
        QStringLiteral("1280*768"),  QStringLiteral("1280*800"),  QStringLiteral("1280*960"),
        QStringLiteral("1280*1024"), QStringLiteral("1360*768"),  QStringLiteral("1366*768"),
        QStringLiteral("1600*900"),  QStringLiteral("1600*1200"), QStringLiteral("1920*1080"),
        QStringLiteral("1920*1200"), QStringLiteral("3840*2160"),
    };
    return sizes;
}

int readNumber(const QString &text)
{
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    // "12abc" and "" both read as 0, so a bad field looks the same as a typed 0.
    return ok ? value : 0;
}

std::optional<Row> exactRow(const QString &width, const QString &height)
{
    for (const Row &r : table()) {
        // Compared as text, so "0800" does not match 800.
        if (width == QString::number(r.width) && height == QString::number(r.height))
            return r;
    }
    return std::nullopt;
}

std::optional<Row> fit(int width, int height)
{
    const int w = qMax(width, 0);
    const int h = qMax(height, 0);
    for (const QString &entry : sizeList()) {
        const int star = entry.indexOf(QLatin1Char('*'));
        const int pw = entry.left(star).toInt();
        const int ph = entry.mid(star + 1).toInt();
        // A smaller entry is skipped even if it is the closer fit on the other side.
        if (pw < w || ph < h)
            continue;
        std::optional<Row> base = exactRow(QString::number(pw), QString::number(ph));
        // The search stops here instead of trying the next entry when the chosen size has no row.
        if (!base)
            return std::nullopt;
        Row r = *base;
        const int sumH = r.hFront + r.hSync + r.hBack;
        const int d = pw - w;
        // Integer division truncates. For 1900 x 1080 on the 1920 x 1080 base (88, 44, 148, total
        // 2200), the sum is 280 and the gap 20: the front porch becomes 88 + 1760/280 = 94 and the
        // sync 44 + 880/280 = 47.
        r.hFront = base->hFront + (base->hFront * d) / sumH;
        r.hSync = base->hSync + (d * base->hSync) / sumH;
        // The back porch takes the rest, so the total stays the same: 2200 - 1900 - 94 - 47 = 159.
        r.hBack = r.hTotal - w - r.hFront - r.hSync;
        const int sumV = r.vFront + r.vSync + r.vBack;
        const int e = ph - h;
        r.vFront = base->vFront + (base->vFront * e) / sumV;
        r.vSync = base->vSync + (e * base->vSync) / sumV;
        // For 1000 lines on the same base (4, 5, 36, total 1125), the gap is 80: 4 + 320/45 = 11,
        // 5 + 400/45 = 13, and the back porch gets 1125 - 1000 - 11 - 13 = 101.
        r.vBack = r.vTotal - h - r.vFront - r.vSync;
        r.width = w;
        r.height = h;
        return r;
    }
    return std::nullopt;
}

} // namespace CustomTimings
