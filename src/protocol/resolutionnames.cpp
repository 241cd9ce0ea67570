#include "resolutionnames.h"

#include <QObject>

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

} // namespace

int resolutionCodeFromText(QString &text)
{
    for (const ResolutionRow &row : kResolutions) {
        const QString word = QString::fromLatin1(row.word);
        if (text.contains(word)) {
            text = row.display ? QString::fromLatin1(row.display) : word;
            return row.code;
        }
    }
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
