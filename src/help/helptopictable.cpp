/*
 * Builds one language's help regions from the compiled rows and resolves the navigator's names
 * against them. fill() makes one record per title in kDrawerTitles, then places every row in
 * record row.drawer - 1; its region is that language's origin with a size from regionSize().
 * lookup() translates the keys again at each call and compares them with the given strings:
 * kDrawerKeys picks the drawer and its range of topic indexes, and the Help drawer returns the
 * whole picture. fill() has to run before lookup().
 */
#include "helptopictable.h"

#include <QCoreApplication>
#include <QDebug>

namespace {

// This must match the context given to QT_TRANSLATE_NOOP, or translate() finds none of the
// extracted texts.
const char *const kContext = "ShowHelpArtboard";

// Title i becomes drawers[i], so rows with drawer n land in the record of title n - 1.
const char *const kDrawerTitles[] = {
    QT_TRANSLATE_NOOP("ShowHelpArtboard", "连接设备"), QT_TRANSLATE_NOOP("ShowHelpArtboard", "矩阵切换"),
    QT_TRANSLATE_NOOP("ShowHelpArtboard", "视频拼接"), QT_TRANSLATE_NOOP("ShowHelpArtboard", "工具"),
    QT_TRANSLATE_NOOP("ShowHelpArtboard", "系统设置"), QT_TRANSLATE_NOOP("ShowHelpArtboard", "信号管理"),
    QT_TRANSLATE_NOOP("ShowHelpArtboard", "帮助"),
};

// The drawer names the navigator passes, with the drawer they select, the
// overview entry they show and the entries that are their topics.
struct DrawerKey
{
    const char *key;
    int drawer;
    int overview;
    int firstTopic;
    int lastTopic; // -1: to the end of the drawer
};

// The drawer and entry indexes here are 0-based. Video splicing has two keys on one record: 说明1
// shows entry 0 and searches topics 2 to 6, and 说明2 shows entry 1 and searches from 7 to the end.
const DrawerKey kDrawerKeys[] = {
    {QT_TRANSLATE_NOOP("ShowHelpArtboard", "连接设备"), 0, 0, 1, -1},
    {QT_TRANSLATE_NOOP("ShowHelpArtboard", "矩阵切换"), 1, 0, 1, -1},
    {QT_TRANSLATE_NOOP("ShowHelpArtboard", "视频拼接说明1"), 2, 0, 2, 6},
    {QT_TRANSLATE_NOOP("ShowHelpArtboard", "视频拼接说明2"), 2, 1, 7, -1},
    {QT_TRANSLATE_NOOP("ShowHelpArtboard", "工具"), 3, 0, 1, -1},
    {QT_TRANSLATE_NOOP("ShowHelpArtboard", "系统设置"), 4, 0, 1, -1},
    {QT_TRANSLATE_NOOP("ShowHelpArtboard", "信号管理"), 5, 0, 1, -1},
    {QT_TRANSLATE_NOOP("ShowHelpArtboard", "帮助"), 6, 0, 1, -1},
};
// The 0-based index of 帮助 in kDrawerKeys, compared with the matched group's drawer.
constexpr int kHelpDrawer = 6;

const char *const kAboutKey = QT_TRANSLATE_NOOP("ShowHelpArtboard", "关于");
const char *const kHelpKey = QT_TRANSLATE_NOOP("ShowHelpArtboard", "帮助");
const char *const kNotFoundKey = QT_TRANSLATE_NOOP("ShowHelpArtboard", "无法识别");

} // namespace

QString HelpTopicTable::translate(const char *key)
{
    return QCoreApplication::translate(kContext, key);
}

// The drawer here is the row's 1-based number. Drawer 6 (信号管理) uses 1049 x 814 for its overview
// and topics. Other overviews and drawer 7 use 924 x 717, and the rest use 1390 x 1079; a drawer 2
// topic at (20, 20) becomes QRect(20, 20, 1390, 1079).
QSize HelpTopicTable::regionSize(int drawer, bool overview)
{
    if (drawer == 6)
        return {1049, 814};
    if (overview || drawer == 7)
        return {924, 717};
    return {1390, 1079};
}

// showTopic detects a failed look-up by this name, not by the region.
HelpTopicEntry HelpTopicTable::notFound()
{
    return {QRect(0, 0, -1, -1), translate(kNotFoundKey)};
}

// Clearing first means that a second call rebuilds the table instead of appending duplicates.
void HelpTopicTable::fill(Language language)
{
    drawers.clear();
    for (const char *title : kDrawerTitles) {
        HelpDrawerRecord record;
        record.titleKey = title;
        record.title = translate(title);
        drawers.append(record);
    }
    for (int i = 0; i < kHelpTopicRowCount; ++i) {
        const HelpTopicRow &row = kHelpTopicRows[i];
        const QPoint origin = language == English ? QPoint(row.englishX, row.englishY)
                                                  : QPoint(row.chineseX, row.chineseY);
        HelpDrawerRecord &record = drawers[row.drawer - 1];
        // The overviews are unnamed, but for the two parts of video splicing.
        const bool named = !row.overview || row.drawer == 3;
        record.entries.append({QRect(origin, regionSize(row.drawer, row.overview)),
                               named ? translate(row.key) : QString()});
        // This stays parallel to entries, so index i gives entry i's source text.
        record.entryKeys.append(row.key);
    }
}

HelpTopicEntry HelpTopicTable::lookup(const QString &strKey, bool bDrawer, const QString &currentDrawer,
                                      const QSize &pictureSize) const
{
    if (bDrawer) {
        for (const DrawerKey &d : kDrawerKeys) {
            if (strKey == translate(d.key))
                return drawers.value(d.drawer).entries.value(d.overview, notFound());
        }
        return notFound();
    }

    qDebug().noquote() << strKey;
    const DrawerKey *group = nullptr;
    for (const DrawerKey &d : kDrawerKeys) {
        if (currentDrawer == translate(d.key)) {
            group = &d;
            break;
        }
    }
    if (!group)
        return notFound();
    if (group->drawer == kHelpDrawer) {
        // The Help topics show the whole picture, whatever its size.
        for (const char *key : {kAboutKey, kHelpKey}) {
            if (strKey == translate(key))
                return {QRect(QPoint(0, 0), pictureSize), translate(key)};
        }
        return notFound();
    }
    const HelpDrawerRecord &record = drawers.at(group->drawer);
    // For 视频拼接说明1, last is 6, so only entries 2 to 6 are searched. A value of -1 means the last
    // entry of the record.
    const int last = group->lastTopic < 0 ? record.entries.size() - 1 : group->lastTopic;
    for (int i = group->firstTopic; i <= last && i < record.entries.size(); ++i) {
        // The first entry in table order whose translated key equals strKey wins.
        if (strKey == translate(record.entryKeys.at(i)))
            return record.entries.at(i);
    }
    return notFound();
}
