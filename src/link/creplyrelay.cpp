/*
 * Routes decoded reply structures to their GUI effects. Each of the six family slots first drops a
 * reply whose apply flag is false, then switches on its field to call a CReplyEffects notifier,
 * emit its own signal, forward an EDID frame, or write the wall tables on the CBaseHost singleton.
 * The wall-geometry replies share that state. Physical size fills rows and columns; screen size
 * fills width, height, screen type and the per-wall LED lists kept here. A later logical-size
 * reply combines all of them into the size of one logical cell.
 */
#include "creplyrelay.h"

#include "cbasehost.h"
#include "creplydecoder.h"
#include "creplyeffects.h"
#include "ctcpedidserver.h"
#include "replies_ports.h"

namespace {

std::vector<int> toStdVector(const QVector<int> &values)
{
    // Converts to the std::vector carried by si_updateRealChildScreenSize; an empty list gives an
    // empty vector.
    return std::vector<int>(values.cbegin(), values.cend());
}

} // namespace

CReplyRelay::CReplyRelay(CReplyEffects *notifications, QObject *parent)
    : QObject(parent)
    , m_notify(notifications)
{
    // The slots call through m_notify without a null test, so notifications must not be null; the
    // assertion catches this only in debug builds.
    Q_ASSERT(notifications);
    // Registered before attach, so the reply structures can travel through queued connections.
    registerDeviceReplyTypes();
}

void CReplyRelay::attach(CReplyDecoder *decoder)
{
    // One connection type for all six signals keeps replies of different families in the order the
    // decoder emits them.
    const Qt::ConnectionType type = decoder->receiverConnection();
    connect(decoder, &CReplyDecoder::si_networkReply, this, &CReplyRelay::sl_networkReply, type);
    connect(decoder, &CReplyDecoder::si_subtitleReply, this, &CReplyRelay::sl_subtitleReply, type);
    connect(decoder, &CReplyDecoder::si_overlayReply, this, &CReplyRelay::sl_overlayReply, type);
    connect(decoder, &CReplyDecoder::si_edidReply, this, &CReplyRelay::sl_edidReply, type);
    connect(decoder, &CReplyDecoder::si_wallReply, this, &CReplyRelay::sl_wallReply, type);
    connect(decoder, &CReplyDecoder::si_echoReply, this, &CReplyRelay::sl_echoReply, type);
}

void CReplyRelay::setEdidServer(CTcpEDIDServer *server)
{
    m_edidServer = server;
}

void CReplyRelay::setPreviewSwitch(const PreviewSwitch &previewSwitch)
{
    // An empty function object counts as not installed, because applyVideoSwitchEcho tests it
    // before calling.
    m_previewSwitch = previewSwitch;
}

QVector<int> CReplyRelay::ledWidths(int wall) const
{
    // Wall numbers start at 1, so wall 3 returns the list at index 2. A number that fails
    // isDeviceWallNumber returns an empty list instead of indexing the array.
    return isDeviceWallNumber(wall) ? m_ledWidths[wall - 1] : QVector<int>();
}

QVector<int> CReplyRelay::ledHeights(int wall) const
{
    return isDeviceWallNumber(wall) ? m_ledHeights[wall - 1] : QVector<int>();
}

void CReplyRelay::sl_networkReply(const NetworkReply &reply)
{
    if (!reply.apply)
        return;
    // Port through HardwareMac go to the IP-setting notifiers with the network type. The Local,
    // Remote (long-distance), group, auto-search and protocol fields go to the IP-card notifiers
    // without it.
    switch (reply.field) {
    case NetworkField::Port:
        m_notify->notifyDlgIPSettingPort(reply.type, reply.text);
        break;
    case NetworkField::NetIP:
        m_notify->notifyDlgIPSettingNetIP(reply.type, reply.text);
        break;
    case NetworkField::NetSubnet:
        m_notify->notifyDlgIPSettingNetSubnet(reply.type, reply.text);
        break;
    case NetworkField::NetGateway:
        m_notify->notifyDlgIPSettingNetGateway(reply.type, reply.text);
        break;
    case NetworkField::HardwareMac:
        m_notify->notifyDlgIPSettingNetHardwareMac(reply.type, reply.text);
        break;
    case NetworkField::LocalIp:
        m_notify->notifyIpCardLocalIp(reply.text);
        break;
    case NetworkField::LocalSubnet:
        m_notify->notifyIpCardLocalSubnet(reply.text);
        break;
    case NetworkField::LocalGateway:
        m_notify->notifyIpCardLocalGateway(reply.text);
        break;
    case NetworkField::LocalHardwareMac:
        m_notify->notifyIpCardLocalHardwareMac(reply.text);
        break;
    case NetworkField::RemoteIp:
        m_notify->notifyIpCardLongDistanceNetIP(reply.text);
        break;
    case NetworkField::RemoteSubnet:
        m_notify->notifyIpCardLongDistanceNetSubnet(reply.text);
        break;
    case NetworkField::RemoteGateway:
        m_notify->notifyIpCardLongDistanceNetGateway(reply.text);
        break;
    case NetworkField::GroupIp:
        m_notify->notifyIpCardLongDistanceNetGroupIP(reply.text);
        break;
    case NetworkField::GroupPort:
        m_notify->notifyIpCardLongDistanceNetGroupPort(reply.text);
        break;
    case NetworkField::AutoSearch:
        m_notify->notifyIpCardLongDistanceAutoSearch();
        break;
    case NetworkField::Protocol:
        // The numeric protocol is passed, not the text, and the notifier drops anything but 0 and
        // 1.
        m_notify->notifyIpCardLongDistanceProtocol(reply.protocol);
        break;
    }
}

void CReplyRelay::sl_subtitleReply(const SubtitleReply &reply)
{
    if (!reply.apply)
        return;
    // The six switch fields carry no value; speed, horizontal and vertical position, and width
    // pass reply.value on.
    switch (reply.field) {
    case SubtitleField::TitleOpen:
        emit si_updateTitileOpen();
        break;
    case SubtitleField::TitleClose:
        emit si_updateTitileClose();
        break;
    case SubtitleField::TitleBackOpen:
        emit si_updateTitileBackOpen();
        break;
    case SubtitleField::TitleBackClose:
        emit si_updateTitileBackClose();
        break;
    case SubtitleField::TitleLeft:
        emit si_updateTitileLeft();
        break;
    case SubtitleField::TitleRight:
        emit si_updateTitileRight();
        break;
    case SubtitleField::TitleSpeed:
        emit si_updateTitileSpeed(reply.value);
        break;
    case SubtitleField::TitlePosH:
        emit si_updateTitilePosH(reply.value);
        break;
    case SubtitleField::TitlePosV:
        emit si_updateTitilePosV(reply.value);
        break;
    case SubtitleField::TitleWide:
        emit si_updateTitileWide(reply.value);
        break;
    }
}

void CReplyRelay::sl_overlayReply(const OverlayReply &reply)
{
    if (!reply.apply)
        return;
    // Colour fields read v[0] to v[2] as red, green and blue; position and size read only v[0] and
    // v[1].
    const int *v = reply.values;
    switch (reply.field) {
    // Input-caption values go out through CReplyEffects, while the title colours are this object's
    // own signals.
    case OverlayField::InputColor:
        m_notify->notifyInputCaptionRGB(v[0], v[1], v[2]);
        break;
    case OverlayField::InputPosition:
        m_notify->notifyInputCaptionPosition(v[0], v[1]);
        break;
    case OverlayField::InputSize:
        m_notify->notifyInputCaptionSize(v[0], v[1]);
        break;
    case OverlayField::TitleBackColor:
        emit si_updateTitileBackColor(v[0], v[1], v[2]);
        break;
    case OverlayField::TitleColor:
        emit si_updateTitileColor(v[0], v[1], v[2]);
        break;
    }
}

void CReplyRelay::sl_edidReply(const EdidReply &reply)
{
    if (!reply.apply || !m_edidServer)
        return;
    // The decoded frame is written, bytes and full size, to the EDID server's client.
    m_edidServer->writeToClient(reply.frame.constData(), reply.frame.size());
}

void CReplyRelay::sl_wallReply(const WallReply &reply)
{
    if (!reply.apply)
        return;
    CBaseHost *host = CBaseHost::instance();
    switch (reply.field) {
    // These two fields are handled before the wall check, so a refresh rate passes on whatever
    // wall number the reply carries.
    case WallField::ShowArray:
        emit si_updateScreenWallArray(reply.list);
        return;
    case WallField::RefreshRate:
        emit si_updateWallRefrenshRate(reply.wall, reply.rate);
        return;
    default:
        break;
    }
    // Every other wall reply indexes the gateway's tables of walls 1 to 5.
    if (!isDeviceWallNumber(reply.wall))
        return;
    // The tables start at 0: wall 1 writes index 0 and wall 5 writes index 4.
    const int index = reply.wall - 1;
    switch (reply.field) {
    case WallField::PhysicalSize:
        // The dialog gets the raw text before the rows and columns are stored;
        // si_updateRealRowAndColumn goes out only after they are written.
        emit si_screenGroupParseReply(reply.replyText);
        host->wallRows[index] = reply.rows;
        host->wallColumns[index] = reply.columns;
        emit si_updateRealRowAndColumn(uint(reply.wall), uint(reply.rows), uint(reply.columns));
        // Only the reply for wall kDeviceWallCount triggers the splice dialog's table allocation,
        // so a round of replies without that wall never allocates.
        if (reply.wall == kDeviceWallCount)
            emit si_spliceAllocScreenSizeTables();
        break;
    case WallField::LogicalSize:
        // The logical cell size depends on the physical rows, columns, size and screen type
        // already stored by earlier replies.
        relayLogicRowsColumns(reply.wall, reply.rows, reply.columns);
        break;
    case WallField::CellMap:
        emit si_spliceParseBaseMapReply(reply.replyText);
        m_notify->notifyScreenGroupOutputNumber(reply.wall, reply.cell, reply.output);
        // Stored per wall, so each cell-map reply overwrites the wall's last mapped cell and
        // output.
        host->mappedCell[index] = reply.cell;
        host->mappedOutput[index] = reply.output;
        break;
    case WallField::Margin:
        // Unlike the other wall signals, the margin signal carries the 0-based index, not the wall
        // number.
        emit si_setScreenMarginPix(index, reply.marginH, reply.marginV);
        break;
    case WallField::ScreenSize:
        applyScreenSize(reply);
        break;
    default:
        break;
    }
}

void CReplyRelay::applyScreenSize(const WallReply &reply)
{
    CBaseHost *host = CBaseHost::instance();
    const int index = reply.wall - 1;
    // Both dialogs parse the raw text before any table is updated.
    emit si_screenGroupParseReply(reply.replyText);
    emit si_spliceParseBaseMapReply(reply.replyText);

    host->screenType[index] = reply.screenType;
    // An LCD reply sets both width and height and clears both LED lists. A custom LED reply sets
    // only the height and height list, and any other LED type only the width and width list. The
    // other dimension keeps its last stored value.
    if (reply.screenType == SCREEN_LCD) {
        host->wallWidth[index] = reply.width;
        host->wallHeight[index] = reply.height;
        m_ledWidths[index].clear();
        m_ledHeights[index].clear();
    } else if (reply.ledType == LED_CUSTOM) {
        host->wallHeight[index] = reply.height;
        m_ledHeights[index] = reply.ledSizes;
    } else {
        host->wallWidth[index] = reply.width;
        m_ledWidths[index] = reply.ledSizes;
    }
    // Read back from the tables, so after an LED reply the untouched dimension is the stored one.
    // For example, a custom reply of height 1080 on a wall last given width 3840 emits 3840 by
    // 1080.
    const uint width = uint(host->wallWidth[index]);
    const uint height = uint(host->wallHeight[index]);
    emit si_updateChildScreenSize(uint(reply.wall), width, height);
    emit si_updateRealChildScreenSize(uint(reply.wall), width, height, reply.screenType, reply.ledType,
                                      toStdVector(m_ledWidths[index]), toStdVector(m_ledHeights[index]));
}

void CReplyRelay::relayLogicRowsColumns(int wall, int rows, int columns)
{
    // Checked here as well because this public slot can be called with any wall, not only from
    // sl_wallReply.
    if (!isDeviceWallNumber(wall))
        return;
    CBaseHost *host = CBaseHost::instance();
    const int index = wall - 1;
    // The new grid is announced before it is stored, and the cell size follows once the tables
    // hold it.
    emit si_updateRowAndColumn(uint(wall), uint(rows), uint(columns));
    host->logicalRows[index] = rows;
    host->logicalColumns[index] = columns;
    // The physical size, screen type and physical grid come from the tables as they stand,
    // including any wall that has not reported them yet.
    const LogicalCellSize cell = logicalCellSize(host->wallWidth[index], host->wallHeight[index],
                                                 host->screenType[index], host->wallRows[index],
                                                 host->wallColumns[index], rows, columns);
    emit si_updateChildScreenSize(uint(wall), cell.width, cell.height);
}

void CReplyRelay::sl_echoReply(const EchoReply &reply)
{
    if (!reply.apply)
        return;
    switch (reply.field) {
    case EchoField::VideoSwitch:
        // A preview cell may take a video echo; audio echoes go straight to CReplyEffects, which
        // checks the numbers itself.
        applyVideoSwitchEcho(reply.input, reply.output);
        break;
    case EchoField::AudioSwitch:
        m_notify->notifyOutInterfaceAudio(reply.input, reply.output);
        break;
    case EchoField::SliceStatus:
        // The decoded list is passed on unchanged; the plan-save status also carries its wall
        // number.
        emit si_updateSliceStatus(reply.list);
        break;
    case EchoField::PlanJointSaveStatus:
        emit si_updatePlanJointDevSaveStatus(reply.wall, reply.list);
        break;
    }
}

void CReplyRelay::applyVideoSwitchEcho(int nIn, int nOut)
{
    // Negative numbers stop here, before the preview hook sees them.
    if (nIn < 0 || nOut < 0)
        return;
    // The hook is asked first, and true consumes the echo. Without a hook, or when it returns
    // false, the echo is emitted as si_updateOutInterface.
    if (m_previewSwitch && m_previewSwitch(nIn, nOut))
        return;
    emit si_updateOutInterface(nIn, nOut);
}
