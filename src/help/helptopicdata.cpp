// The help pictures' regions, measured on the pictures under
// resources/helptext. Written by scripts/pictures/draw --help-pictures,
// which draws the pictures; change both together.
//
    // 1-ConnectTheDevice-CN.png: 2880 x 3397
    // 2-MatrixSwitching-CN.png: 3021 x 14787
    // 3-1-VideoStitching-CN-1.png: 2880 x 3731
    // 3-2-VideoStitching-CN-2.png: 4330 x 13648
    // 4-Tools-CN.png: 1568 x 2327
    // 5-SystemSettings-CN.png: 2880 x 4536
    // 6-SignalManagement-CN.png: 3307 x 10863
    // 7-Help-CN.png: 1386 x 1076
    // 1-ConnectTheDevice-EN.png: 2880 x 3397
    // 2-MatrixSwitching-EN.png: 3096 x 14787
    // 3-1-VideoStitching-EN-1.png: 2880 x 3731
    // 3-2-VideoStitching-EN-2.png: 4805 x 13648
    // 4-Tools-EN.png: 1609 x 2309
    // 5-SystemSettings-EN.png: 2880 x 3397
    // 6-SignalManagement-EN.png: 3513 x 10976
    // 7-Help-EN.png: 1386 x 1076

#include "helptopictable.h"

#include <QtGlobal>

// Drawer, key, then x and y in the Chinese and in the English picture;
// the sizes follow from the drawer.
const HelpTopicRow kHelpTopicRows[] = {
    {1, true, QT_TRANSLATE_NOOP("ShowHelpArtboard", "连接设备"), 0, 781, 0, 781},
    {1, false, QT_TRANSLATE_NOOP("ShowHelpArtboard", "通讯配置"), 271, 0, 271, 0},
    {1, false, QT_TRANSLATE_NOOP("ShowHelpArtboard", "连接"), 271, 0, 271, 0},
    {1, false, QT_TRANSLATE_NOOP("ShowHelpArtboard", "断开"), 264, 89, 269, 150},
    {1, false, QT_TRANSLATE_NOOP("ShowHelpArtboard", "打开工程"), 20, 2298, 20, 2298},
    {1, false, QT_TRANSLATE_NOOP("ShowHelpArtboard", "导出工程"), 1470, 2298, 1470, 2298},
    {1, false, QT_TRANSLATE_NOOP("ShowHelpArtboard", "保存"), 1470, 2298, 1470, 2298},
    {1, false, QT_TRANSLATE_NOOP("ShowHelpArtboard", "退出"), 1470, 2298, 1470, 2298},
    {2, true, QT_TRANSLATE_NOOP("ShowHelpArtboard", "矩阵切换"), 0, 4455, 0, 4455},
    {2, false, QT_TRANSLATE_NOOP("ShowHelpArtboard", "视频"), 20, 20, 20, 20},
    {2, false, QT_TRANSLATE_NOOP("ShowHelpArtboard", "串口正"), 20, 20, 20, 20},
    {2, false, QT_TRANSLATE_NOOP("ShowHelpArtboard", "串口反"), 20, 20, 20, 20},
    {2, false, QT_TRANSLATE_NOOP("ShowHelpArtboard", "红外正"), 20, 20, 20, 20},
    {2, false, QT_TRANSLATE_NOOP("ShowHelpArtboard", "红外反"), 20, 20, 20, 20},
    {2, false, QT_TRANSLATE_NOOP("ShowHelpArtboard", "串口红外"), 20, 20, 20, 20},
    {2, false, QT_TRANSLATE_NOOP("ShowHelpArtboard", "所有"), 1470, 20, 1470, 20},
    {2, false, QT_TRANSLATE_NOOP("ShowHelpArtboard", "预切"), 20, 1159, 20, 1159},
    {2, false, QT_TRANSLATE_NOOP("ShowHelpArtboard", "矩阵轮巡"), 1470, 1159, 1470, 1159},
    {2, false, QT_TRANSLATE_NOOP("ShowHelpArtboard", "预切设置"), 20, 2298, 20, 2298},
    {2, false, QT_TRANSLATE_NOOP("ShowHelpArtboard", "全局分区"), 1470, 2298, 1470, 2298},
    {2, false, QT_TRANSLATE_NOOP("ShowHelpArtboard", "矩阵预案"), 1470, 3437, 20, 7993},
    {2, false, QT_TRANSLATE_NOOP("ShowHelpArtboard", "分区联动"), 20, 7993, 1470, 7993},
    {2, false, QT_TRANSLATE_NOOP("ShowHelpArtboard", "矩阵右键功能列表"), 281, 6813, 281, 6813},
    {2, false, QT_TRANSLATE_NOOP("ShowHelpArtboard", "切换预切信号-MR"), 1611, 4586, 1686, 4572},
    {2, false, QT_TRANSLATE_NOOP("ShowHelpArtboard", "取消预切-MR"), 1470, 7993, 20, 9132},
    {2, false, QT_TRANSLATE_NOOP("ShowHelpArtboard", "无信号输入-MR"), 20, 9132, 1470, 9132},
    {2, false, QT_TRANSLATE_NOOP("ShowHelpArtboard", "图形测试模式-MR"), 1470, 9132, 20, 10271},
    {2, false, QT_TRANSLATE_NOOP("ShowHelpArtboard", "复制EDID-MR"), 20, 10271, 1470, 10271},
    {2, false, QT_TRANSLATE_NOOP("ShowHelpArtboard", "重命名-MR"), 1470, 10271, 20, 11410},
    {2, false, QT_TRANSLATE_NOOP("ShowHelpArtboard", "关闭端口-MR"), 1470, 10271, 20, 11410},
    {2, false, QT_TRANSLATE_NOOP("ShowHelpArtboard", "属性-MR"), 20, 11410, 1470, 11410},
    {2, false, QT_TRANSLATE_NOOP("ShowHelpArtboard", "信号调整-MR"), 1470, 11410, 20, 12549},
    {2, false, QT_TRANSLATE_NOOP("ShowHelpArtboard", "字体设置-MR"), 20, 12549, 1470, 12549},
    {2, false, QT_TRANSLATE_NOOP("ShowHelpArtboard", "背景颜色设置-MR"), 1470, 12549, 20, 13688},
    {2, false, QT_TRANSLATE_NOOP("ShowHelpArtboard", "音频开-MR"), 20, 13688, 1470, 13688},
    {2, false, QT_TRANSLATE_NOOP("ShowHelpArtboard", "音频关-MR"), 20, 13688, 1470, 13688},
    {2, false, QT_TRANSLATE_NOOP("ShowHelpArtboard", "新建分区-MR"), 20, 13688, 1470, 13688},
    {2, false, QT_TRANSLATE_NOOP("ShowHelpArtboard", "分区联动-MR"), 20, 13688, 1470, 13688},
    {2, false, QT_TRANSLATE_NOOP("ShowHelpArtboard", "恢复出厂设置-MR"), 20, 13688, 1470, 13688},
    {3, true, QT_TRANSLATE_NOOP("ShowHelpArtboard", "视频拼接说明1"), 0, 2994, 0, 2994},
    {3, true, QT_TRANSLATE_NOOP("ShowHelpArtboard", "视频拼接说明2"), 0, 4308, 0, 4308},
    {3, false, QT_TRANSLATE_NOOP("ShowHelpArtboard", "拼接"), 20, 20, 20, 20},
    {3, false, QT_TRANSLATE_NOOP("ShowHelpArtboard", "视频轮巡(普通版本)"), 1470, 20, 1470, 20},
    {3, false, QT_TRANSLATE_NOOP("ShowHelpArtboard", "拼接预案轮巡"), 20, 1159, 20, 1159},
    {3, false, QT_TRANSLATE_NOOP("ShowHelpArtboard", "拼接字幕"), 1470, 1159, 1470, 1159},
    {3, false, QT_TRANSLATE_NOOP("ShowHelpArtboard", "底图"), 1470, 2298, 1470, 2298},
    {3, false, QT_TRANSLATE_NOOP("ShowHelpArtboard", "拼接墙1-5"), 292, 10, 265, 176},
    {3, false, QT_TRANSLATE_NOOP("ShowHelpArtboard", "拼接墙操作"), 2920, 20, 2920, 20},
    {3, false, QT_TRANSLATE_NOOP("ShowHelpArtboard", "拼接预案"), 301, 9082, 255, 10669},
    {3, false, QT_TRANSLATE_NOOP("ShowHelpArtboard", "开窗"), 20, 1159, 2920, 1159},
    {3, false, QT_TRANSLATE_NOOP("ShowHelpArtboard", "拼接墙虚拟屏缩放"), 1470, 1159, 20, 2298},
    {3, false, QT_TRANSLATE_NOOP("ShowHelpArtboard", "拼接墙虚拟屏行列"), 2920, 1159, 1470, 2298},
    {3, false, QT_TRANSLATE_NOOP("ShowHelpArtboard", "开窗方式"), 20, 2298, 2920, 2298},
    {3, false, QT_TRANSLATE_NOOP("ShowHelpArtboard", "开窗的窗口-应用"), 1470, 2298, 1470, 3437},
    {3, false, QT_TRANSLATE_NOOP("ShowHelpArtboard", "开窗的窗口-最大化"), 2920, 2298, 2920, 3437},
    {3, false, QT_TRANSLATE_NOOP("ShowHelpArtboard", "开窗的窗口-还原"), 20, 5715, 1470, 4576},
    {3, false, QT_TRANSLATE_NOOP("ShowHelpArtboard", "开窗的窗口-缩放"), 1470, 5715, 20, 5715},
    {3, false, QT_TRANSLATE_NOOP("ShowHelpArtboard", "开窗的窗口-关闭"), 2920, 5715, 1470, 5715},
    {3, false, QT_TRANSLATE_NOOP("ShowHelpArtboard", "开窗的窗口-右键功能列表"), 20, 6854, 20, 6854},
    {3, false, QT_TRANSLATE_NOOP("ShowHelpArtboard", "图层置顶-SR"), 2867, 4176, 3395, 4912},
    {3, false, QT_TRANSLATE_NOOP("ShowHelpArtboard", "图层置底-SR"), 1470, 6854, 1470, 6854},
    {3, false, QT_TRANSLATE_NOOP("ShowHelpArtboard", "图层上移-SR"), 2920, 6854, 2920, 6854},
    {3, false, QT_TRANSLATE_NOOP("ShowHelpArtboard", "图层下移-SR"), 2920, 7993, 20, 7993},
    {3, false, QT_TRANSLATE_NOOP("ShowHelpArtboard", "锁定位置-SR"), 2920, 9132, 1470, 7993},
    {3, false, QT_TRANSLATE_NOOP("ShowHelpArtboard", "缩放到单个屏-SR"), 20, 10271, 2920, 7993},
    {3, false, QT_TRANSLATE_NOOP("ShowHelpArtboard", "缩放到所占屏-SR"), 1470, 10271, 20, 9132},
    {3, false, QT_TRANSLATE_NOOP("ShowHelpArtboard", "最大化所占屏-SR"), 2920, 10271, 1470, 9132},
    {3, false, QT_TRANSLATE_NOOP("ShowHelpArtboard", "所有窗口缩放到单个屏-SR"), 20, 11410, 2920, 9132},
    {3, false, QT_TRANSLATE_NOOP("ShowHelpArtboard", "关闭-SR"), 1470, 11410, 2920, 10271},
    {3, false, QT_TRANSLATE_NOOP("ShowHelpArtboard", "关闭所有图层-SR"), 1470, 11410, 2920, 10271},
    {3, false, QT_TRANSLATE_NOOP("ShowHelpArtboard", "窗口属性-SR"), 2920, 11410, 2920, 11410},
    {3, false, QT_TRANSLATE_NOOP("ShowHelpArtboard", "属性-SR"), 20, 12549, 20, 12549},
    {3, false, QT_TRANSLATE_NOOP("ShowHelpArtboard", "复制-SR"), 1470, 12549, 1470, 12549},
    {3, false, QT_TRANSLATE_NOOP("ShowHelpArtboard", "粘贴-SR"), 1470, 12549, 1470, 12549},
    {4, true, QT_TRANSLATE_NOOP("ShowHelpArtboard", "工具"), 0, 1572, 0, 1572},
    {4, false, QT_TRANSLATE_NOOP("ShowHelpArtboard", "中控"), 158, 1228, 199, 1199},
    {4, false, QT_TRANSLATE_NOOP("ShowHelpArtboard", "指令监控"), 20, 20, 20, 20},
    {5, true, QT_TRANSLATE_NOOP("ShowHelpArtboard", "系统设置"), 0, 946, 0, 946},
    {5, false, QT_TRANSLATE_NOOP("ShowHelpArtboard", "用户管理"), 263, 27, 231, 0},
    {5, false, QT_TRANSLATE_NOOP("ShowHelpArtboard", "预览设置"), 20, 2298, 1470, 1159},
    {5, false, QT_TRANSLATE_NOOP("ShowHelpArtboard", "导出状态"), 1470, 2298, 20, 2298},
    {5, false, QT_TRANSLATE_NOOP("ShowHelpArtboard", "IP设置"), 20, 3437, 1470, 2298},
    {5, false, QT_TRANSLATE_NOOP("ShowHelpArtboard", "切换用户"), 20, 3437, 1470, 2298},
    {5, false, QT_TRANSLATE_NOOP("ShowHelpArtboard", "语言切换"), 20, 3437, 1470, 2298},
    {6, true, QT_TRANSLATE_NOOP("ShowHelpArtboard", "信号管理"), 0, 4123, 0, 4123},
    {6, false, QT_TRANSLATE_NOOP("ShowHelpArtboard", "重命名"), 20, 20, 20, 20},
    {6, false, QT_TRANSLATE_NOOP("ShowHelpArtboard", "属性"), 20, 20, 20, 20},
    {6, false, QT_TRANSLATE_NOOP("ShowHelpArtboard", "信号调整"), 1129, 20, 1129, 20},
    {6, false, QT_TRANSLATE_NOOP("ShowHelpArtboard", "颜色设置"), 2238, 20, 2238, 20},
    {6, false, QT_TRANSLATE_NOOP("ShowHelpArtboard", "输入台标"), 20, 894, 20, 894},
    {6, false, QT_TRANSLATE_NOOP("ShowHelpArtboard", "信号裁剪"), 1129, 894, 1129, 894},
    {6, false, QT_TRANSLATE_NOOP("ShowHelpArtboard", "无信号输入"), 2238, 894, 2238, 894},
    {6, false, QT_TRANSLATE_NOOP("ShowHelpArtboard", "图形测试模式"), 20, 1768, 20, 1768},
    {6, false, QT_TRANSLATE_NOOP("ShowHelpArtboard", "EDID"), 1129, 1768, 1129, 1768},
    {6, false, QT_TRANSLATE_NOOP("ShowHelpArtboard", "隐藏所有无视频的输入"), 2238, 1768, 2238, 1768},
    {6, false, QT_TRANSLATE_NOOP("ShowHelpArtboard", "IP卡设置"), 20, 2642, 20, 2642},
    {6, false, QT_TRANSLATE_NOOP("ShowHelpArtboard", "HDMI设置"), 1129, 2642, 1129, 2642},
    {6, false, QT_TRANSLATE_NOOP("ShowHelpArtboard", "HDbase设置"), 2238, 2642, 2238, 2642},
    {6, false, QT_TRANSLATE_NOOP("ShowHelpArtboard", "恢复出厂设置"), 2032, 10029, 2444, 10142},
    {7, true, QT_TRANSLATE_NOOP("ShowHelpArtboard", "帮助"), 0, 0, -203, -498},
    {7, false, QT_TRANSLATE_NOOP("ShowHelpArtboard", "关于"), 0, 0, 0, 0},
    {7, false, QT_TRANSLATE_NOOP("ShowHelpArtboard", "帮助"), 0, 0, 0, 0},
};

// The header declares kHelpTopicRows without a bound, so other files cannot take its sizeof; they
// use this count, which is computed here where the bound is known, and fill() walks rows 0 to
// count-1. Row order matters: fill() appends each row to its drawer in table order, so an entry's
// index is its rank among its drawer's rows, and the overview, firstTopic and lastTopic indexes in
// helptopictable.cpp depend on it. For drawer 3, 视频拼接说明1 is entry 0, 视频拼接说明2 is entry 1, 拼接 to 底图
// are entries 2 to 6, and 拼接墙1-5 starts at entry 7.
const int kHelpTopicRowCount = int(sizeof(kHelpTopicRows) / sizeof(kHelpTopicRows[0]));
