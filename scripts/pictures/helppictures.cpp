// Draws the sixteen help pictures of the help navigator and writes the region
// table that the help artboard compiles in (src/help/helptopicdata.cpp).
// Every topic gets a region of its drawer's size; the regions that the
// console's help has always used are kept where they were, the others are
// laid out on a grid around them. Each region shows a sketch of the console
// with the topic's control marked and labelled in the picture's language.

#include <QDir>
#include <QFile>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QTextStream>
#include <QVector>

#include <algorithm>
#include <map>

namespace {

// One row of the help topic table. Each row either has a fixed top-left corner in a language's
// picture, or is placed by layout().
struct Topic
{
    // layout() and drawPicture() compare this with Picture::drawer, so drawer 8 gets a picture of
    // its own. regionSize() and the written table see it as 3.
    int drawer;         // 1..7; 3 and 8 are the two parts of video splicing (3-1, 3-2)
    // Also serves as the Chinese label: label() shows it with any -MR or -SR suffix removed.
    const char *key;    // the artboard's key, suffix included
    const char *english;
    // In layout(), a free topic whose group already has a region reuses that region. In
    // drawPicture(), it shares the group's number, legend line and callout.
    int group;          // topics of one group share one region (0: none)
    // Overview rows get the overview region size, draw the legend instead of a callout, and take
    // no number.
    bool overview;
    // A row counts as free in one language only when this point equals kFree.
    QPoint chinese;     // fixed position, or (-1,-1)
    QPoint english_;
};

// Only (-1,-1) means free. Any other point, negative ones included, is a fixed corner: the English
// Help overview sits at (-203, -498).
const QPoint kFree(-1, -1);

// In table order. Drawer 3's two parts have pictures of their own; part 2 is
// numbered 8 here and goes back into drawer 3 in the written table.
const Topic kTopics[] = {
    {1, "连接设备", "Connect", 0, true, {0, 781}, {0, 781}},
    {1, "通讯配置", "Connect Config", 1, false, {271, 0}, {271, 0}},
    {1, "连接", "Connect", 1, false, {271, 0}, {271, 0}},
    {1, "断开", "Disconnect", 0, false, {264, 89}, {269, 150}},
    {1, "打开工程", "Open", 0, false, kFree, kFree},
    {1, "导出工程", "Export", 2, false, kFree, kFree},
    {1, "保存", "Save", 2, false, kFree, kFree},
    {1, "退出", "Exit", 2, false, kFree, kFree},

    {2, "矩阵切换", "Swicth", 0, true, {0, 4455}, {0, 4455}},
    {2, "视频", "Video", 1, false, kFree, kFree},
    {2, "串口正", "Positive serial", 1, false, kFree, kFree},
    {2, "串口反", "Negative Serial", 1, false, kFree, kFree},
    {2, "红外正", "Positive Infrared", 1, false, kFree, kFree},
    {2, "红外反", "Negative Infraared", 1, false, kFree, kFree},
    {2, "串口红外", "Serial Infrared", 1, false, kFree, kFree},
    {2, "所有", "All", 0, false, kFree, kFree},
    {2, "预切", "Pre-switch", 0, false, kFree, kFree},
    {2, "矩阵轮巡", "Matrix poll", 0, false, kFree, kFree},
    {2, "预切设置", "Pre-Switch Setting", 0, false, kFree, kFree},
    {2, "全局分区", "Global group", 0, false, kFree, kFree},
    {2, "矩阵预案", "Matrix plan", 0, false, kFree, kFree},
    {2, "分区联动", "Group linkage", 0, false, kFree, kFree},
    {2, "矩阵右键功能列表", "Matrix right-click function list", 0, false, {281, 6813}, {281, 6813}},
    {2, "切换预切信号-MR", "Switch Preview Signal-MR", 0, false, {1611, 4586}, {1686, 4572}},
    {2, "取消预切-MR", "Cancel Preview Signal-MR", 0, false, kFree, kFree},
    {2, "无信号输入-MR", "No Input-MR", 0, false, kFree, kFree},
    {2, "图形测试模式-MR", "Test mode-MR", 0, false, kFree, kFree},
    {2, "复制EDID-MR", "Copy EDID-MR", 0, false, kFree, kFree},
    {2, "重命名-MR", "Rename-MR", 2, false, kFree, kFree},
    {2, "关闭端口-MR", "Close Port-MR", 2, false, kFree, kFree},
    {2, "属性-MR", "Attribute-MR", 0, false, kFree, kFree},
    {2, "信号调整-MR", "Signal Adjustment-MR", 0, false, kFree, kFree},
    {2, "字体设置-MR", "Font Settings-MR", 0, false, kFree, kFree},
    {2, "背景颜色设置-MR", "Background Color Setting-MR", 0, false, kFree, kFree},
    {2, "音频开-MR", "Turn on Audio-MR", 3, false, kFree, kFree},
    {2, "音频关-MR", "Turn off Audio-MR", 3, false, kFree, kFree},
    {2, "新建分区-MR", "New Partition-MR", 3, false, kFree, kFree},
    {2, "分区联动-MR", "Group linkage-MR", 3, false, kFree, kFree},
    {2, "恢复出厂设置-MR", "Restore Factory Setting-MR", 3, false, kFree, kFree},

    {3, "视频拼接说明1", "Video Stitching Instructions 1", 0, true, {0, 2994}, {0, 2994}},
    {8, "视频拼接说明2", "Video Stitching Instructions 2", 0, true, {0, 4308}, {0, 4308}},
    {3, "拼接", "Splicing", 0, false, kFree, kFree},
    {3, "视频轮巡(普通版本)", "Voide poll", 0, false, kFree, kFree},
    {3, "拼接预案轮巡", "Plan poll", 0, false, kFree, kFree},
    {3, "拼接字幕", "Splice Caption", 0, false, kFree, kFree},
    {3, "底图", "Base map", 0, false, kFree, kFree},
    {8, "拼接墙1-5", "Screen Wall 1-5", 0, false, {292, 10}, {265, 176}},
    {8, "拼接墙操作", "Video Wall Operation", 0, false, kFree, kFree},
    {8, "拼接预案", "Splice plan", 0, false, {301, 9082}, {255, 10669}},
    {8, "开窗", "New Window", 0, false, kFree, kFree},
    {8, "拼接墙虚拟屏缩放", "Video wall virtual screen scaling", 0, false, kFree, kFree},
    {8, "拼接墙虚拟屏行列", "Video wall virtual screen ranks", 0, false, kFree, kFree},
    {8, "开窗方式", "window opening", 0, false, kFree, kFree},
    {8, "开窗的窗口-应用", "Windowed Window - Application", 0, false, kFree, kFree},
    {8, "开窗的窗口-最大化", "Windowed window - maximized", 0, false, kFree, kFree},
    {8, "开窗的窗口-还原", "Windowed windows - restore", 0, false, kFree, kFree},
    {8, "开窗的窗口-缩放", "Windowed Window - Zoom", 0, false, kFree, kFree},
    {8, "开窗的窗口-关闭", "Windowed Window - Closed", 0, false, kFree, kFree},
    {8, "开窗的窗口-右键功能列表", "Window - right-click function list", 0, false, kFree, kFree},
    {8, "图层置顶-SR", "Put the Lyer to the Top-SR", 0, false, {2867, 4176}, {3395, 4912}},
    {8, "图层置底-SR", "Put the Lyer to the Bottom-SR", 0, false, kFree, kFree},
    {8, "图层上移-SR", "Put the Layer UP-SR", 0, false, kFree, kFree},
    {8, "图层下移-SR", "Put the Layer Down-SR", 0, false, kFree, kFree},
    {8, "锁定位置-SR", "Lock the Position-SR", 0, false, kFree, kFree},
    {8, "缩放到单个屏-SR", "Zoom to a single screen-SR", 0, false, kFree, kFree},
    {8, "缩放到所占屏-SR", "Zoom to the screens-SR", 0, false, kFree, kFree},
    {8, "最大化所占屏-SR", "Maximize aall screens-SR", 0, false, kFree, kFree},
    {8, "所有窗口缩放到单个屏-SR", "All windows zoom to a single screen-SR", 0, false, kFree, kFree},
    {8, "关闭-SR", "Close-SR", 1, false, kFree, kFree},
    {8, "关闭所有图层-SR", "Close all layers-SR", 1, false, kFree, kFree},
    {8, "窗口属性-SR", "Window Property-SR", 0, false, kFree, kFree},
    {8, "属性-SR", "Attribute-SR", 0, false, kFree, kFree},
    {8, "复制-SR", "Copy-SR", 2, false, kFree, kFree},
    {8, "粘贴-SR", "Paste-SR", 2, false, kFree, kFree},

    {4, "工具", "Tools", 0, true, {0, 1572}, {0, 1572}},
    {4, "中控", "Center Control", 0, false, {158, 1228}, {199, 1199}},
    {4, "指令监控", "Monitor", 0, false, kFree, kFree},

    {5, "系统设置", "Setting", 0, true, {0, 946}, {0, 946}},
    {5, "用户管理", "User management", 0, false, {263, 27}, {231, 0}},
    {5, "预览设置", "Preview Setup", 0, false, kFree, kFree},
    {5, "导出状态", "Export Status", 0, false, kFree, kFree},
    {5, "IP设置", "IP Settings", 1, false, kFree, kFree},
    {5, "切换用户", "Change user", 1, false, kFree, kFree},
    {5, "语言切换", "Language", 1, false, kFree, kFree},

    {6, "信号管理", "Signal source mngement", 0, true, {0, 4123}, {0, 4123}},
    {6, "重命名", "Rename", 1, false, kFree, kFree},
    {6, "属性", "Attribute", 1, false, kFree, kFree},
    {6, "信号调整", "Signal Adjustment", 0, false, kFree, kFree},
    {6, "颜色设置", "Colour Setting", 0, false, kFree, kFree},
    {6, "输入台标", "Station Mark", 0, false, kFree, kFree},
    {6, "信号裁剪", "Imge cropping", 0, false, kFree, kFree},
    {6, "无信号输入", "No Input", 0, false, kFree, kFree},
    {6, "图形测试模式", "Test mode", 0, false, kFree, kFree},
    {6, "EDID", "EDID", 0, false, kFree, kFree},
    {6, "隐藏所有无视频的输入", "Hide all no video input", 0, false, kFree, kFree},
    {6, "IP卡设置", "IP Card Settings", 0, false, kFree, kFree},
    {6, "HDMI设置", "HDMI input", 0, false, kFree, kFree},
    {6, "HDbase设置", "HDBaset setting", 0, false, kFree, kFree},
    {6, "恢复出厂设置", "Restore Factory Setting", 0, false, {2032, 10029}, {2444, 10142}},

    {7, "帮助", "Help", 0, true, {0, 0}, {-203, -498}},
    {7, "关于", "About", 0, false, {0, 0}, {0, 0}},
    {7, "帮助", "Help", 0, false, {0, 0}, {0, 0}},
};

// One output picture per language for a drawer. Its file names select where it is saved, and its
// titles head the overview banner.
struct Picture
{
    // Matched against Topic::drawer, so 8 selects the second video-splicing picture.
    int drawer;
    const char *chinese;
    const char *english;
    const char *titleCn;
    const char *titleEn;
};

// This order is the order in which drawHelpPictures() draws each language and in which the size
// lines appear in the written header.
const Picture kPictures[] = {
    {1, "1-ConnectTheDevice-CN.png", "1-ConnectTheDevice-EN.png", "连接设备", "Connect the device"},
    {2, "2-MatrixSwitching-CN.png", "2-MatrixSwitching-EN.png", "矩阵切换", "Matrix switching"},
    {3, "3-1-VideoStitching-CN-1.png", "3-1-VideoStitching-EN-1.png", "视频拼接说明1", "Video splicing, part 1"},
    {8, "3-2-VideoStitching-CN-2.png", "3-2-VideoStitching-EN-2.png", "视频拼接说明2", "Video splicing, part 2"},
    {4, "4-Tools-CN.png", "4-Tools-EN.png", "工具", "Tools"},
    {5, "5-SystemSettings-CN.png", "5-SystemSettings-EN.png", "系统设置", "System settings"},
    {6, "6-SignalManagement-CN.png", "6-SignalManagement-EN.png", "信号管理", "Signal management"},
    {7, "7-Help-CN.png", "7-Help-EN.png", "帮助", "Help"},
};

// Drawer 6 uses 1049 x 814 for every region, overview or not. Otherwise overviews and all of
// drawer 7 use 924 x 717, and the rest use 1390 x 1079. Callers pass 3 for drawer 8.
QSize regionSize(int drawer, bool overview)
{
    if (drawer == 6)
        return {1049, 814};
    if (overview || drawer == 7)
        return {924, 717};
    return {1390, 1079};
}

// Picks the language's text and drops a trailing -MR or -SR. For example, "Rename-MR" becomes
// "Rename".
QString label(const Topic &t, bool english)
{
    QString text = english ? QString::fromUtf8(t.english) : QString::fromUtf8(t.key);
    // Both suffixes are three characters long, so a fixed chop(3) removes either one. At most one
    // of them can match.
    for (const char *suffix : {"-MR", "-SR"})
        if (text.endsWith(QLatin1String(suffix)))
            text.chop(3);
    return text;
}

// Colours of the pictures; they are stored with this palette.
const QRgb kBackground = qRgb(226, 229, 234);
const QRgb kCard = qRgb(250, 250, 250);
const QRgb kTitle = qRgb(69, 69, 69);
const QRgb kPanel = qRgb(203, 203, 203);
// Fills the screen tiles of each console sketch.
const QRgb kScreen = qRgb(120, 200, 245);
// Used for the callout ring and the number badge.
const QRgb kAccent = qRgb(220, 30, 40);
// Used for the overview banner.
const QRgb kBanner = qRgb(38, 84, 150);

// The colour table for the Indexed8 conversion: 32 greys, the 7 base colours and 21 blends, 60
// entries in all. Every stored pixel becomes one of these.
QVector<QRgb> palette()
{
    QVector<QRgb> colours;
    // Evenly spaced greys from 0 to 255. For example, g = 16 gives 4080 / 31 = 131.
    for (int g = 0; g < 32; ++g)
        colours << qRgb(g * 255 / 31, g * 255 / 31, g * 255 / 31);
    for (QRgb base : {kBackground, kCard, kTitle, kPanel, kScreen, kAccent, kBanner})
        colours << base;
    // Blends of the accent, the banner and the screens with white and grey,
    // for the edges of text and rounded shapes.
    for (QRgb base : {kAccent, kBanner, kScreen}) {
        for (int step = 1; step < 8; ++step) {
            // t runs from 32 to 224 in steps of 32, moving the colour toward white. At step 4 (t =
            // 128), the accent's red of 220 becomes (220·128 + 255·128) / 256 = 237.
            const int t = step * 32;
            colours << qRgb((qRed(base) * (256 - t) + 255 * t) / 256, (qGreen(base) * (256 - t) + 255 * t) / 256,
                            (qBlue(base) * (256 - t) + 255 * t) / 256);
        }
    }
    return colours;
}

// Points into the static kTopics array, so the pointers stay valid. The numbers map and find()
// identify topics by these pointers.
struct Placed
{
    const Topic *topic;
    QRect region;
};

// Lays out one picture's regions: fixed ones where they are, the others on a
// grid of cells that keep clear of everything placed before.
QVector<Placed> layout(int drawer, bool english)
{
    // Fixed regions come first in the result, then free ones in table order.
    QVector<Placed> placed;
    // Maps a group number to the region of its first placed member, whether fixed or free.
    std::map<int, QRect> groups;
    // Gives the right edge of the fixed regions, used below to choose the column count.
    int maxRight = 0;
    for (const Topic &t : kTopics) {
        if (t.drawer != drawer)
            continue;
        const QPoint at = english ? t.english_ : t.chinese;
        if (at == kFree)
            continue;
        // Drawer 8 is sized as drawer 3, its chapter in the help.
        QRect r(at, regionSize(drawer == 8 ? 3 : drawer, t.overview));
        placed.append({&t, r});
        if (t.group)
            groups[t.group] = r;
        // QRect::right() is left + width − 1, so adding 1 gives the true edge.
        maxRight = std::max(maxRight, r.right() + 1);
    }
    // Drawer 7 returns with fixed regions only. All three of its rows have fixed corners.
    if (drawer == 7)
        return placed;
    // The grid cell is the size of a non-overview region of this drawer.
    const QSize cell = regionSize(drawer == 8 ? 3 : drawer, false);
    const int gap = 60;
    // Sets roughly as many columns as the fixed content is wide, at least 2. For drawer 2 in
    // Chinese, maxRight is 1611 + 1390 = 3001, so (3001 + 695) / 1450 = 2 columns.
    const int columns = std::max(2, (maxRight + cell.width() / 2) / (cell.width() + gap));
    // Shared across all free topics and never reset, so each search resumes after the last cell
    // used.
    int index = 0;
    for (const Topic &t : kTopics) {
        // Fixed rows were placed in the first pass, so only free rows are handled here.
        if (t.drawer != drawer || (english ? t.english_ : t.chinese) != kFree)
            continue;
        // A group that already holds a region, fixed or from an earlier cell, gives the same
        // region to this member.
        if (t.group && groups.count(t.group)) {
            placed.append({&t, groups[t.group]});
            continue;
        }
        // Tries cells in row-major order until one is clear. Cell i sits at ((i % columns)·(w +
        // 60) + 20, (i / columns)·(h + 60) + 20).
        for (;; ++index) {
            const QRect r(QPoint((index % columns) * (cell.width() + gap) + 20,
                                 (index / columns) * (cell.height() + gap) + 20),
                          cell);
            // Every earlier region is grown by the gap on all sides, so a new cell keeps at least
            // 60 px away from anything already placed.
            const bool clear = std::none_of(placed.begin(), placed.end(), [&](const Placed &p) {
                return p.region.adjusted(-gap, -gap, gap, gap).intersects(r);
            });
            if (clear) {
                placed.append({&t, r});
                if (t.group)
                    groups[t.group] = r;
                // Moves past the taken cell, because the break skips the loop's own increment.
                ++index;
                break;
            }
        }
    }
    return placed;
}

// Uses a pixel size, so text has the same size in image pixels on any screen.
QFont font(int pixels, bool bold = false)
{
    QFont f(QStringLiteral("WenQuanYi Micro Hei"));
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

// A sketch of the console's main window inside `r`.
void drawConsole(QPainter &p, const QRect &r, int seed)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(kCard));
    p.drawRoundedRect(r, 12, 12);
    // The title bar is drawn rounded, then its lower 24 px are painted again square, so only the
    // top corners stay rounded.
    const QRect title(r.left(), r.top(), r.width(), 48);
    p.setBrush(QColor(kTitle));
    p.drawRoundedRect(title, 12, 12);
    p.drawRect(title.adjusted(0, 24, 0, 0));
    p.setPen(QColor(233, 233, 233));
    p.setFont(font(22, true));
    p.drawText(title.adjusted(20, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Lumarion_4WP"));
    // Toolbar buttons.
    p.setPen(Qt::NoPen);
    // Eight toolbar buttons, 96 px wide at a 110 px pitch. They span 20 to 886 px from the
    // sketch's left edge.
    for (int i = 0; i < 8; ++i) {
        p.setBrush(QColor(kPanel));
        p.drawRoundedRect(QRect(r.left() + 20 + i * 110, r.top() + 64, 96, 44), 6, 6);
    }
    // The input tree on the left.
    const QRect tree(r.left() + 20, r.top() + 124, r.width() / 5, r.height() - 144);
    p.setBrush(QColor(kPanel));
    p.drawRect(tree);
    p.setBrush(QColor(kCard));
    // Each row is shortened by 0 to 59 px, depending on its y and the seed, so the rows look like
    // names of varying length.
    for (int y = tree.top() + 16; y + 24 < tree.bottom(); y += 40)
        p.drawRect(QRect(tree.left() + 14, y, tree.width() - 28 - (y * 7 + seed * 13) % 60, 22));
    // The wall: a grid of screens.
    const QRect wall(tree.right() + 24, tree.top(), r.right() - tree.right() - 44, tree.height());
    p.setBrush(QColor(kPanel));
    p.drawRect(wall);
    // The seed alternates the wall between 3 and 4 columns, so neighbouring sketches differ.
    const int cols = 3 + seed % 2;
    const int rows = 3;
    // Per-cell pitch inside a 10 px margin. Each screen is inset 4 px in its cell.
    const int w = (wall.width() - 20) / cols;
    const int h = (wall.height() - 20) / rows;
    p.setBrush(QColor(kScreen));
    for (int row = 0; row < rows; ++row)
        for (int col = 0; col < cols; ++col)
            p.drawRect(QRect(wall.left() + 10 + col * w + 4, wall.top() + 10 + row * h + 4, w - 8, h - 8));
}

// The marked control: a button at the region's middle, ringed in red, with
// the topic's number and name.
void drawCallout(QPainter &p, const QRect &region, int number, const QString &text)
{
    // The callout is centred on the region's centre, so a region shared by a group gets one mark
    // in the same place.
    const QPoint c = region.center();
    p.setFont(font(30, true));
    const int textWidth = p.fontMetrics().horizontalAdvance(text);
    // The extra 110 px makes room for the badge (14 + 44), the gap before the text and a right
    // margin. The box is 80 px high.
    const QRect box(c.x() - (textWidth + 110) / 2, c.y() - 40, textWidth + 110, 80);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(kCard));
    p.drawRoundedRect(box, 10, 10);
    p.setPen(QPen(QColor(kAccent), 6));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(box, 10, 10);
    // A 44 px circle, 14 px in from the box's left edge and centred vertically on the box.
    const QRect badge(box.left() + 14, c.y() - 22, 44, 44);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(kAccent));
    p.drawEllipse(badge);
    p.setPen(Qt::white);
    p.setFont(font(24, true));
    p.drawText(badge, Qt::AlignCenter, QString::number(number));
    p.setPen(QColor(kTitle));
    p.setFont(font(30, true));
    // Text starts 72 px in: past the badge's 58 px plus a 14 px gap.
    p.drawText(box.adjusted(72, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, text);
}

// The overview: the chapter's title and its numbered topics.
void drawOverview(QPainter &p, const QRect &region, const QString &title, const QStringList &legend)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(kCard));
    // The card is inset 6 px from the region.
    p.drawRoundedRect(region.adjusted(6, 6, -6, -6), 12, 12);
    const QRect banner(region.left() + 6, region.top() + 6, region.width() - 12, 90);
    p.setBrush(QColor(kBanner));
    p.drawRoundedRect(banner, 12, 12);
    // Squares the banner's lower 45 px, as the title bar is squared in drawConsole().
    p.drawRect(banner.adjusted(0, 45, 0, 0));
    p.setPen(Qt::white);
    p.setFont(font(40, true));
    p.drawText(banner.adjusted(30, 0, -20, 0), Qt::AlignVCenter | Qt::AlignLeft, title);
    p.setPen(QColor(kTitle));
    const int rowsPerColumn = 20;
    // Fits up to 20 rows below the banner, at most 52 px each. With 20 or more items in a 717 px
    // region, that is (717 − 130) / 20 = 29 px, and the font becomes 23 px.
    const int lineHeight = std::min(52, (region.height() - 130) / std::min<int>(rowsPerColumn, legend.size()));
    p.setFont(font(std::min(26, lineHeight - 6)));
    // More than 20 items switch to two columns. Item i goes to column i / 20, row i % 20.
    const int columnWidth = (region.width() - 60) / (legend.size() > rowsPerColumn ? 2 : 1);
    for (int i = 0; i < legend.size(); ++i) {
        const QRect line(region.left() + 30 + (i / rowsPerColumn) * columnWidth,
                         banner.bottom() + 20 + (i % rowsPerColumn) * lineHeight, columnWidth - 10, lineHeight);
        // Text too long for its line is cut with an ellipsis, not allowed to overflow into the
        // next column.
        p.drawText(line, Qt::AlignVCenter | Qt::AlignLeft,
                   p.fontMetrics().elidedText(legend.at(i), Qt::ElideRight, line.width()));
    }
}

// Lays out one picture, numbers its topics, draws sketches, overviews and callouts, and saves it
// as 8-bit indexed. It adds a size line to `table` and appends the placed regions to `all`.
void drawPicture(const Picture &pic, bool english, const QString &path, QTextStream &table,
                 QVector<Placed> &all)
{
    const QVector<Placed> placed = layout(pic.drawer, english);
    // The union of regions fixes the image size. Overview regions with a negative left edge are
    // left out.
    QRect bounds;
    for (const Placed &p : placed)
        if (!p.topic->overview || p.region.left() >= 0)
            bounds |= p.region;
    // Leaves a 20 px margin past the furthest region. A bounds right() of 3000 gives a width of
    // 3021.
    QSize size(bounds.right() + 1 + 20, bounds.bottom() + 1 + 20);
    // The help picture has a fixed size; its three regions overlap at the origin.
    if (pic.drawer == 7)
        size = QSize(1386, 1076);

    // Drawn in 32-bit colour and reduced to the palette only when saved.
    QImage image(size, QImage::Format_RGB32);
    image.fill(kBackground);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    // Numbers and the legend, in table order; a shared region is one line.
    QStringList legend;
    // Maps each non-overview topic to its number. groupNumbers remembers the number first given to
    // each group.
    std::map<const Topic *, int> numbers;
    std::map<int, int> groupNumbers;
    QString groupText;
    for (const Topic &t : kTopics) {
        if (t.drawer != pic.drawer || t.overview)
            continue;
        // A later member of a group takes the first member's number and is appended to that legend
        // line after " / ".
        if (t.group && groupNumbers.count(t.group)) {
            numbers[&t] = groupNumbers[t.group];
            legend[numbers[&t] - 1] += QStringLiteral(" / ") + label(t, english);
            continue;
        }
        legend << label(t, english);
        numbers[&t] = legend.size();
        if (t.group)
            groupNumbers[t.group] = legend.size();
    }
    // In English drawer 1, the first line becomes "1  Connect Config / Connect", since both rows
    // are in group 1.
    for (int i = 0; i < legend.size(); ++i)
        legend[i] = QStringLiteral("%1  %2").arg(i + 1).arg(legend[i]);

    // Sketches under every region, then the overviews, then the marks.
    // Overlapping regions show one sketch, as one screen shot would.
    QVector<QRect> sketches;
    // Non-overview regions that touch are merged, so each cluster gets one sketch. Drawer 7 is
    // sketched whole below.
    for (const Placed &pl : placed) {
        if (pl.topic->overview || pic.drawer == 7)
            continue;
        QRect r = pl.region;
        // Repeats the scan after every merge, because the grown rectangle can reach sketches it
        // missed before.
        for (bool merged = true; merged;) {
            merged = false;
            for (int i = 0; i < sketches.size(); ++i) {
                if (sketches[i].intersects(r)) {
                    // takeAt removes the absorbed sketch, so each area is kept only once.
                    r |= sketches.takeAt(i);
                    merged = true;
                    break;
                }
            }
        }
        sketches << r;
    }
    // A new seed for each sketch varies the tree rows and wall columns.
    int seed = 0;
    for (const QRect &r : sketches)
        drawConsole(p, r.adjusted(10, 10, -10, -10), seed++);
    // The help picture is one full-size sketch with two callouts, in the upper and lower halves.
    // They are labelled from the last two table rows.
    if (pic.drawer == 7) {
        drawConsole(p, QRect(QPoint(10, 10), size - QSize(20, 20)), 0);
        drawCallout(p, QRect(0, 0, size.width(), size.height() / 2), 1, label(kTopics[std::size(kTopics) - 2], english));
        drawCallout(p, QRect(0, size.height() / 2, size.width(), size.height() / 2), 2,
                    label(kTopics[std::size(kTopics) - 1], english));
    }
    // Overviews are drawn after the sketches, so they cover any sketch below them.
    for (const Placed &pl : placed)
        if (pl.topic->overview && pic.drawer != 7)
            drawOverview(p, pl.region, QString::fromUtf8(english ? pic.titleEn : pic.titleCn), legend);
    // Records which groups already have a callout. operator[] reads false for a group not yet
    // seen.
    std::map<int, bool> drawnGroups;
    if (pic.drawer != 7) {
        for (const Placed &pl : placed) {
            const Topic &t = *pl.topic;
            // Only the first placed member of a group draws. Its text joins the names of the other
            // non-overview members.
            if (t.overview || (t.group && drawnGroups[t.group]))
                continue;
            if (t.group)
                drawnGroups[t.group] = true;
            QString text = label(t, english);
            for (const Placed &other : placed)
                if (&other != &pl && t.group && other.topic->group == t.group && !other.topic->overview)
                    text += QStringLiteral(" / ") + label(*other.topic, english);
            drawCallout(p, pl.region, numbers[&t], text);
        }
    }
    p.end();

    // Maps every pixel to one palette entry. With dithering avoided, flat areas keep a single
    // index.
    const QImage stored = image.convertToFormat(QImage::Format_Indexed8, palette(),
                                                Qt::ThresholdDither | Qt::AvoidDither);
    // A failed write stops the program through qFatal.
    if (!stored.save(path))
        qFatal("cannot write %s", qPrintable(path));
    // Adds a header line such as "    // 1-ConnectTheDevice-CN.png: W x H".
    table << "    // " << QFileInfo(path).fileName() << ": " << size.width() << " x " << size.height() << "\n";
    // Collects the regions of every picture in one language, so find() can look up any topic
    // afterwards.
    all += placed;
}

} // namespace

// Draws all eight pictures in Chinese, then in English. It then writes the region table: the
// collected size lines, then one row per kTopics entry in table order with both languages'
// corners.
void drawHelpPictures(const QString &root)
{
    QVector<Placed> chinese;
    QVector<Placed> english;
    // Size lines are buffered because they belong in the header, which is written after every
    // picture is drawn.
    QString sizes;
    QTextStream sizeStream(&sizes);
    for (bool en : {false, true}) {
        const QString folder = root + (en ? "/resources/helptext/English/" : "/resources/helptext/Chinese/");
        // Creates the language folder and any missing parents before the first save.
        QDir().mkpath(folder);
        for (const Picture &pic : kPictures)
            drawPicture(pic, en, folder + (en ? pic.english : pic.chinese), sizeStream, en ? english : chinese);
    }

    // Returns the region placed for this exact row, matched by pointer. If a row got no region,
    // qFatal stops the program; the final return only satisfies the lambda's return type.
    auto find = [](const QVector<Placed> &placed, const Topic &t) {
        for (const Placed &p : placed)
            if (p.topic == &t)
                return p.region;
        qFatal("unplaced topic %s", t.key);
        return QRect();
    };

    // Truncate replaces the whole previous table.
    QFile file(root + "/src/help/helptopicdata.cpp");
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write the region table");
    QTextStream out(&file);
    // The keys include Chinese text, so the file is written as UTF-8.
    out.setCodec("UTF-8");
    out << "// The help pictures' regions, measured on the pictures under\n"
           "// resources/helptext. Written by scripts/pictures/draw --help-pictures,\n"
           "// which draws the pictures; change both together.\n"
           "//\n"
        << sizes
        << "\n#include \"helptopictable.h\"\n\n#include <QtGlobal>\n\n"
           "// Drawer, key, then x and y in the Chinese and in the English picture;\n"
           "// the sizes follow from the drawer.\n"
           "const HelpTopicRow kHelpTopicRows[] = {\n";
    for (const Topic &t : kTopics) {
        const QRect cn = find(chinese, t);
        const QRect en = find(english, t);
        // Drawer 8 is written back as 3. The key is wrapped in QT_TRANSLATE_NOOP with the
        // "ShowHelpArtboard" context. Only x and y are written; region sizes are left to follow
        // from the drawer.
        out << "    {" << (t.drawer == 8 ? 3 : t.drawer) << ", " << (t.overview ? "true" : "false")
            << ", QT_TRANSLATE_NOOP(\"ShowHelpArtboard\", \"" << QString::fromUtf8(t.key) << "\"), "
            << cn.x() << ", " << cn.y() << ", " << en.x() << ", " << en.y() << "},\n";
    }
    // The count is derived from the array, so it follows the number of rows written.
    out << "};\n\nconst int kHelpTopicRowCount = int(sizeof(kHelpTopicRows) / sizeof(kHelpTopicRows[0]));\n";
}
