/*
 * Builds the help navigator's nested tool boxes from one static table and sets their texts again
 * on a language change. Each TopicList names a box, the box and page index it hangs from, and its
 * page titles. The constructor creates every box and page in table order, placing a child box
 * inside its parent's page, which it finds by object name. It then applies each box's current
 * index. retranslateTopics() walks the same table and sets the texts by index, so it relies on the
 * tree the constructor built.
 */
#include "helptopictoolbox.h"

#include <QCoreApplication>
#include <QLayout>
#include <QVBoxLayout>

#include <vector>

namespace {

// One tool box of the tree: its parent tool box and the entry that holds it,
// the entry current after construction, and its entries' source texts.
struct TopicList
{
    // The object name given to this list's tool box; child lists refer to it through parent.
    const char *name;
    const char *parent;
    // The index of the parent page that holds this box; for example, ToolBox_MatrixRightClick uses
    // 13, the page of 矩阵右键功能列表.
    int parentEntry;
    // The index made current in the second pass of the constructor; it must be below
    // entries.size().
    int current;
    std::vector<const char *> entries;
};

// Marks each text for extraction in the navigator's context, the same context translate() uses
// below.
#define TOPIC(text) QT_TRANSLATE_NOOP("CDataHelpDocumentNavigation", text)

const char *const kRoot = "ToolBox_OverviewWizard";

// Parents come before their children.
const std::vector<TopicList> &topicLists()
{
    // Built once on the first call. A child must come after its parent because the constructor
    // looks up the parent box with findChild while it walks the table.
    static const std::vector<TopicList> lists = {
        {kRoot, nullptr, -1, 4,
         {TOPIC("连接设备"), TOPIC("矩阵切换"), TOPIC("视频拼接"), TOPIC("工具"), TOPIC("系统设置"),
          TOPIC("信号管理"), TOPIC("帮助")}},
        {"ToolBox_ConnectTheDevice", kRoot, 0, 6,
         {TOPIC("通讯配置"), TOPIC("连接"), TOPIC("断开"), TOPIC("打开工程"), TOPIC("导出工程"), TOPIC("保存"),
          TOPIC("退出")}},
        {"ToolBox_MatrixSwitching", kRoot, 1, 13,
         {TOPIC("视频"), TOPIC("串口正"), TOPIC("串口反"), TOPIC("红外正"), TOPIC("红外反"), TOPIC("串口红外"),
          TOPIC("所有"), TOPIC("预切"), TOPIC("矩阵轮巡"), TOPIC("预切设置"), TOPIC("全局分区"), TOPIC("矩阵预案"),
          TOPIC("分区联动"), TOPIC("矩阵右键功能列表")}},
        {"ToolBox_MatrixRightClick", "ToolBox_MatrixSwitching", 13, 0,
         {TOPIC("切换预切信号"), TOPIC("取消预切"), TOPIC("无信号输入"), TOPIC("图形测试模式"), TOPIC("复制EDID"),
          TOPIC("重命名"), TOPIC("关闭端口"), TOPIC("属性"), TOPIC("信号调整"), TOPIC("字体设置"),
          TOPIC("背景颜色设置"), TOPIC("音频开"), TOPIC("音频关"), TOPIC("新建分区"), TOPIC("分区联动"),
          TOPIC("恢复出厂设置")}},
        {"ToolBox_VideoMosaic", kRoot, 2, 1, {TOPIC("视频拼接说明1"), TOPIC("视频拼接说明2")}},
        {"ToolBox_VideoMosaic_1", "ToolBox_VideoMosaic", 0, 4,
         {TOPIC("拼接"), TOPIC("视频轮巡(普通版本)"), TOPIC("拼接预案轮巡"), TOPIC("拼接字幕"), TOPIC("底图")}},
        {"ToolBox_VideoMosaic_2", "ToolBox_VideoMosaic", 1, 1,
         {TOPIC("拼接墙1-5"), TOPIC("拼接墙操作"), TOPIC("拼接预案")}},
        {"ToolBox_VideoWallOperation", "ToolBox_VideoMosaic_2", 1, 0,
         {TOPIC("开窗"), TOPIC("拼接墙虚拟屏缩放"), TOPIC("拼接墙虚拟屏行列")}},
        {"ToolBox_OpenWindows", "ToolBox_VideoWallOperation", 0, 5,
         {TOPIC("开窗方式"), TOPIC("开窗的窗口-应用"), TOPIC("开窗的窗口-最大化"), TOPIC("开窗的窗口-还原"),
          TOPIC("开窗的窗口-缩放"), TOPIC("开窗的窗口-关闭"), TOPIC("开窗的窗口-右键功能列表")}},
        {"ToolBox_RightClickOnWindow", "ToolBox_OpenWindows", 6, 14,
         {TOPIC("图层置顶"), TOPIC("图层置底"), TOPIC("图层上移"), TOPIC("图层下移"), TOPIC("锁定位置"),
          TOPIC("缩放到单个屏"), TOPIC("缩放到所占屏"), TOPIC("最大化所占屏"), TOPIC("所有窗口缩放到单个屏"),
          TOPIC("关闭"), TOPIC("关闭所有图层"), TOPIC("窗口属性"), TOPIC("属性"), TOPIC("复制"), TOPIC("粘贴")}},
        {"ToolBox_Tool", kRoot, 3, 1, {TOPIC("中控"), TOPIC("指令监控")}},
        {"ToolBox_SystemSettings", kRoot, 4, 3,
         {TOPIC("用户管理"), TOPIC("预览设置"), TOPIC("导出状态"), TOPIC("IP设置"), TOPIC("切换用户"),
          TOPIC("语言切换")}},
        {"ToolBox_SignalManagement", kRoot, 5, 13,
         {TOPIC("重命名"), TOPIC("属性"), TOPIC("信号调整"), TOPIC("颜色设置"), TOPIC("输入台标"), TOPIC("信号裁剪"),
          TOPIC("无信号输入"), TOPIC("图形测试模式"), TOPIC("EDID"), TOPIC("隐藏所有无视频的输入"),
          TOPIC("IP卡设置"), TOPIC("HDMI设置"), TOPIC("HDbase设置"), TOPIC("恢复出厂设置")}},
        {"ToolBox_Help", kRoot, 6, 1, {TOPIC("关于"), TOPIC("帮助")}},
    };
    return lists;
}

#undef TOPIC

QString translate(const char *text)
{
    // This context must equal TOPIC's, or the texts stay untranslated.
    return QCoreApplication::translate("CDataHelpDocumentNavigation", text);
}

} // namespace

HelpTopicToolBox::HelpTopicToolBox(QWidget *parent)
    : QToolBox(parent)
{
    // Child lists name kRoot as their parent, and the constructor maps that name to this box.
    setObjectName(QLatin1String(kRoot));
    // Pages first, everywhere; the current entries once every box is full.
    for (const TopicList &list : topicLists()) {
        QToolBox *box = this;
        if (list.parent) {
            auto *parentBox = list.parent == QLatin1String(kRoot)
                                  ? static_cast<QToolBox *>(this)
                                  : findChild<QToolBox *>(QLatin1String(list.parent));
            // This is the page the parent list added earlier; the new layout's left margin of 8
            // indents the child box under that entry.
            QWidget *page = parentBox->widget(list.parentEntry);
            auto *layout = new QVBoxLayout(page);
            layout->setContentsMargins(8, 0, 0, 0);
            layout->setSpacing(0);
            box = new QToolBox(page);
            box->setObjectName(QLatin1String(list.name));
            layout->addWidget(box);
        }
        box->layout()->setSpacing(0);
        for (int i = 0; i < int(list.entries.size()); ++i) {
            auto *page = new QWidget(box);
            // This gives names such as ToolBox_Tool_page0, one per entry index.
            page->setObjectName(QStringLiteral("%1_page%2").arg(QLatin1String(list.name)).arg(i));
            box->addItem(page, translate(list.entries[i]));
        }
    }
    // The current indexes are set only once every box and page exists.
    for (const TopicList &list : topicLists()) {
        QToolBox *box = list.parent ? findChild<QToolBox *>(QLatin1String(list.name)) : this;
        box->setCurrentIndex(list.current);
    }
}

void HelpTopicToolBox::retranslateTopics()
{
    for (const TopicList &list : topicLists()) {
        QToolBox *box = list.parent ? findChild<QToolBox *>(QLatin1String(list.name)) : this;
        // Entry i keeps the position it was added at, so the texts are set by index from the same
        // table.
        for (int i = 0; i < int(list.entries.size()); ++i)
            box->setItemText(i, translate(list.entries[i]));
    }
}
