#pragma once

#include <QRect>
#include <QSize>
#include <QString>
#include <QVector>

// One row of the compiled region table: the drawer (1 to 7), whether the row
// is a drawer's overview, the key (a source text of the artboard's
// translation context) and the region's origin in the Chinese and in the
// English picture. Sizes follow from the drawer (helpRegionSize).
struct HelpTopicRow
{
    int drawer;
    bool overview;
    const char *key;
    int chineseX;
    int chineseY;
    int englishX;
    int englishY;
};

extern const HelpTopicRow kHelpTopicRows[];
extern const int kHelpTopicRowCount;

// A region of a help picture, in picture pixels, and its name.
struct HelpTopicEntry
{
    QRect region{0, 0, -1, -1};
    QString name;
};

// A drawer: one chapter page of the help navigator with its picture's
// regions, the overview first (video splicing has two overviews, one per
// picture).
struct HelpDrawerRecord
{
    QString title;
    QVector<HelpTopicEntry> entries;
    // Source texts of the title and of each entry, translated again at every
    // look-up.
    const char *titleKey = nullptr;
    QVector<const char *> entryKeys;
};

// The regions of every drawer of one language's pictures. Names are stored
// translated when the table is filled; look-ups translate the keys again,
// so they follow the language loaded at the time of the call.
class HelpTopicTable
{
public:
    enum Language { Chinese, English };

    void fill(Language language);

    // bDrawer: strKey names a drawer, whose overview is returned. Otherwise
    // strKey is a topic of `currentDrawer`; the Help drawer's two topics give
    // the whole picture of `pictureSize`. Anything else gives notFound().
    HelpTopicEntry lookup(const QString &strKey, bool bDrawer, const QString &currentDrawer,
                          const QSize &pictureSize) const;

    // The empty region named tr("无法识别").
    static HelpTopicEntry notFound();
    static QString translate(const char *key);
    static QSize regionSize(int drawer, bool overview);

    QVector<HelpDrawerRecord> drawers;
};
