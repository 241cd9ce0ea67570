#pragma once

#include <QByteArray>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVector>

#include "sharedtypes.h"

// Values decoded from the network-setting, hardware-address, subtitle,
// overlay, EDID, wall-geometry and switch-echo replies. One struct per reply
// family; a recognizer that consumes a reply rewrites the whole struct, and
// `apply` tells whether the reply parsed completely. A consumed but malformed
// reply leaves `apply` false, and then nothing of it is applied: no value of
// an earlier reply ever travels on with a later one.

// Highest wall number; the gateway's per-wall tables hold walls 1 to kDeviceWallCount.
constexpr int kDeviceWallCount = 5;

inline bool isDeviceWallNumber(int wall)
{
    return wall >= 1 && wall <= kDeviceWallCount;
}

// ---- network settings and hardware addresses ----

enum class NetworkField {
    Port,          // Widget::si_updateDlgIPSettingPort(type, text)
    NetIP,         // Widget::si_updateDlgIPSettingNetIP(type, text)
    NetSubnet,     // Widget::si_updateDlgIPSettingNetSubnet(type, text)
    NetGateway,    // Widget::si_updateDlgIPSettingNetGateway(type, text)
    HardwareMac,   // Widget::si_updateDlgIPSettingNetHardwareMac(type, text)
    LocalIp,       // the IP input card's local settings
    LocalSubnet,
    LocalGateway,
    LocalHardwareMac,
    RemoteIp,      // the IP input card's long-distance settings
    RemoteSubnet,
    RemoteGateway,
    GroupIp,
    GroupPort,
    AutoSearch,    // no value
    Protocol,      // `protocol`: 0 CREATOR, 1 RTSP
};

struct NetworkReply
{
    bool apply = false;
    NetworkField field = NetworkField::Port;
    NetInfoType type = NET_CONTROL_CARD; // for the fields of the IP-setting dialog
    QString text;
    int protocol = -1;
};

// ---- wall subtitle (scrolling title) ----

enum class SubtitleField {
    TitleOpen,
    TitleClose,
    TitleBackOpen,
    TitleBackClose,
    TitleLeft,
    TitleRight,
    TitleSpeed,   // `value`
    TitlePosH,    // `value`
    TitlePosV,    // `value`
    TitleWide,    // `value`
};

struct SubtitleReply
{
    bool apply = false;
    SubtitleField field = SubtitleField::TitleOpen;
    int value = 0;
};

// ---- input overlay text and caption colours ----

enum class OverlayField {
    InputColor,     // red, green, blue
    InputPosition,  // x, y
    InputSize,      // width, height
    TitleBackColor, // red, green, blue
    TitleColor,     // red, green, blue
};

struct OverlayReply
{
    bool apply = false;
    OverlayField field = OverlayField::InputColor;
    int values[3] = {0, 0, 0};
};

// ---- EDID frame ----

// Longest EDID frame relayed, "<EDID Start/" to "/EDID End>" inclusive.
constexpr int kEdidFrameMax = 540;

struct EdidReply
{
    bool apply = false;
    QByteArray frame; // the whole frame, byte for byte
};

// ---- wall geometry ----

// Physical and logical rows and columns of a wall.
constexpr int kWallRowsMax = 18;
constexpr int kWallColumnsMax = 16;
// LED cabinet lists: widths per column, heights per row.
constexpr int kLedWidthsMax = kWallColumnsMax;
constexpr int kLedHeightsMax = kWallRowsMax;
// Largest cell or cabinet size in pixels.
constexpr int kScreenSizeMax = 4096;

enum class WallField {
    ShowArray,     // `list`
    RefreshRate,   // `wall` (as reported), `rate`
    PhysicalSize,  // "<VIR": `wall`, `rows`, `columns` (clamped), `replyText`
    LogicalSize,   // "<LOGICVIR": `wall`, `rows`, `columns` (clamped)
    CellMap,       // "<MAP": `wall`, `cell`, `output`, `replyText`
    Margin,        // "<MARGIN": `wall`, `marginH`, `marginV` (-1: not given)
    ScreenSize,    // "<SIZE": `wall`, `screenType`, LCD `width`/`height` or LED `ledType`/`ledSizes`, `replyText`
};

struct WallReply
{
    bool apply = false;
    WallField field = WallField::ShowArray;
    int wall = 0;
    int rows = 0;
    int columns = 0;
    int rate = 0;
    int cell = 0;
    int output = 0;
    int marginH = -1;
    int marginV = -1;
    SCREEN_TYPE screenType = SCREEN_LCD;
    LED_TYPE ledType = LED_UNIFORM; // 0: a width list ("_X"), 1: a height list ("_Y")
    int width = 0;                  // LCD cell width, or the sum of the LED widths
    int height = 0;                 // LCD cell height, or the sum of the LED heights
    QVector<int> ledSizes;          // the LED widths or heights, in order
    QStringList list;
    QString replyText;              // the whole reply, for the dialogs that parse it themselves
};

// ---- switch and status echoes ----

enum class EchoField {
    VideoSwitch,         // `input`, `output`
    AudioSwitch,         // `input`, `output`
    SliceStatus,         // `list`: the eight fields of "<OPEN"
    PlanJointSaveStatus, // `wall`, `list`
};

struct EchoReply
{
    bool apply = false;
    EchoField field = EchoField::VideoSwitch;
    int input = 0;
    int output = 0;
    int wall = 0;
    QStringList list;
};

// Every value struct above, as the parse pass carries them.
struct DeviceReplyValues
{
    NetworkReply network;
    SubtitleReply subtitle;
    OverlayReply overlay;
    EdidReply edid;
    WallReply wall;
    EchoReply echo;
};

Q_DECLARE_METATYPE(NetworkReply)
Q_DECLARE_METATYPE(SubtitleReply)
Q_DECLARE_METATYPE(OverlayReply)
Q_DECLARE_METATYPE(EdidReply)
Q_DECLARE_METATYPE(WallReply)
Q_DECLARE_METATYPE(EchoReply)

// Registers the structs above for queued connections.
void registerDeviceReplyTypes();
