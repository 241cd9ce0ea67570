#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <vector>

#include "ctcpedidserver.h"
#include "devicereplyvalues.h"
#include "sharedtypes.h"

class CReplyDecoder;
class CReplyEffects;

// The GUI-thread side of the network-setting, hardware-address, subtitle,
// overlay, EDID, wall-geometry and switch-echo replies. The analysis thread
// only decodes them; this object receives the decoded values in the GUI
// thread, in reply order, and carries out what each reply means: it
// writes the gateway's per-wall tables, relays EDID frames to the relay
// server's client, updates a preview cell, and raises the signals that the
// main window and its dialogs connect to. The notifications that
// CReplyEffects already declares (network fields, input overlay, screen-group
// output number, audio echo) are raised there.
//
// The dialogs that parse some replies themselves are reached through signals
// carrying the whole reply text; whoever builds them connects:
//   si_screenGroupParseReply        -> CDlgScreenGroupSetting::parseReply
//   si_spliceParseBaseMapReply      -> CDlgSpliceSetResolution::parseBaseMapReply
//   si_spliceAllocScreenSizeTables  -> CDlgSpliceSetResolution::allocScreenSizeTables
//   si_setScreenMarginPix           -> CDlgScreenGroupSetting::si_setScreenMarginPix
//   si_updateTitile...              -> CDlgSpliceCaptionSetting::si_updateTitile...
// and the main window its si_update... slots.
class CReplyRelay : public QObject
{
    Q_OBJECT

public:
    // `notifications` raises the notifications it declares; it must outlive this object.
    explicit CReplyRelay(CReplyEffects *notifications, QObject *parent = nullptr);

    // Connects the decoder's signals of these reply families as
    // CReplyDecoder::receiverConnection says: effects never run inside a
    // parse pass, whichever thread runs it.
    void attach(CReplyDecoder *decoder);

    // The server whose client receives EDID frames; null (or a destroyed
    // server) drops them.
    void setEdidServer(CTcpEDIDServer *server);

    // Shows a switched input on the preview cell fed by an output: true when
    // a cell took it. The preview panel installs it; without one every video
    // echo goes to si_updateOutInterface.
    using PreviewSwitch = std::function<bool(int nIn, int nOut)>;
    void setPreviewSwitch(const PreviewSwitch &previewSwitch);

    // The LED cabinet widths and heights last reported for a wall (1 to 5).
    QVector<int> ledWidths(int wall) const;
    QVector<int> ledHeights(int wall) const;

public slots:
    void sl_networkReply(const NetworkReply &reply);
    void sl_subtitleReply(const SubtitleReply &reply);
    void sl_overlayReply(const OverlayReply &reply);
    void sl_edidReply(const EdidReply &reply);
    void sl_wallReply(const WallReply &reply);
    void sl_echoReply(const EchoReply &reply);

    // A video switch echo: the preview cell fed by the output shows the
    // input, or, without such a cell, si_updateOutInterface. Nothing for a
    // negative number.
    void applyVideoSwitchEcho(int nIn, int nOut);
    // After a logical-size reply (rows 1 to 18, columns 1 to 16): stores the
    // wall's logical rows and columns and reports the size of one logical cell.
    void relayLogicRowsColumns(int wall, int rows, int columns);

signals:
    // ---- main window (Widget) ----
    void si_updateScreenWallArray(QStringList array);
    void si_updateWallRefrenshRate(int wallIndex, int refrenshRate);
    void si_updateRowAndColumn(uint nSceneNum, uint nRow, uint nColumn);
    void si_updateRealRowAndColumn(uint nSceneNum, uint nRow, uint nColumn);
    void si_updateChildScreenSize(uint nSceneNum, uint nWidth, uint nHeight);
    void si_updateRealChildScreenSize(uint nSceneNum, uint nWidth, uint nHeight, SCREEN_TYPE screenType,
                                      LED_TYPE ledType, std::vector<int> vec_led_x, std::vector<int> vec_led_y);
    void si_updateOutInterface(int nIn, int nOut);
    void si_updateSliceStatus(QStringList sliceData);
    void si_updatePlanJointDevSaveStatus(int nSwallNum, QStringList lstPort);

    // ---- screen-group dialog (CDlgScreenGroupSetting) ----
    void si_screenGroupParseReply(QString reply);
    void si_setScreenMarginPix(int nScreenNum, int marginH, int marginV);

    // ---- splice resolution dialog (CDlgSpliceSetResolution) ----
    void si_spliceParseBaseMapReply(QString reply);
    void si_spliceAllocScreenSizeTables();

    // ---- wall subtitle and caption dialog (CDlgSpliceCaptionSetting) ----
    void si_updateTitileOpen();
    void si_updateTitileClose();
    void si_updateTitileBackOpen();
    void si_updateTitileBackClose();
    void si_updateTitileLeft();
    void si_updateTitileRight();
    void si_updateTitileSpeed(int speed);
    void si_updateTitilePosH(int posh);
    void si_updateTitilePosV(int posv);
    void si_updateTitileWide(int wide);
    void si_updateTitileBackColor(int red, int green, int blue);
    void si_updateTitileColor(int red, int green, int blue);

private:
    void applyScreenSize(const WallReply &reply);

    CReplyEffects *m_notify;
    QPointer<CTcpEDIDServer> m_edidServer;
    PreviewSwitch m_previewSwitch;
    // Kept per wall, so that a height list goes out with the widths of the same wall.
    QVector<int> m_ledWidths[kDeviceWallCount];
    QVector<int> m_ledHeights[kDeviceWallCount];
};
