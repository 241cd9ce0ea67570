#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>
#include <utility>

#include "commandbuffer.h"
#include "ctcpclient.h"
#include "encoders_window.h"

class QTcpSocket;
class CDlgScreenGroupSetting;
class CDlgSpliceSetResolution;

// The console's one command gateway. Every device command leaves through it:
// a sender formats the command with its encoder into a CommandBuffer and hands
// the bytes to writeCommand, which writes them to the socket of the current
// link. It also owns the image socket (control port + 1000) and holds the
// device-state fields shared by the reply handling and the views.
//
// One instance for the whole run, reached through CBaseHost::instance();
// everything here runs in the GUI thread.
class CBaseHost : public QObject
{
    Q_OBJECT

public:
    static CBaseHost *instance();

    // ---- link and raw writes ----

    // Makes `client` the link that carries every command; null detaches.
    void setLink(CTcpClient *client);

    // Writes exactly `length` bytes to the link's socket (no terminator) and
    // flushes when asked. -1 without a link, else what the socket returned.
    qint64 writeCommand(const char *bytes, int length, bool flush = false);

    // Writes the array unchanged, without flush and without monitor echo.
    // 0 without a link, -1 when the link's socket is closed.
    qint64 writeBytes(const QByteArray &bytes);

    // Latin-1 bytes of `text` through writeBytes; nothing for an empty text.
    // No echo. Returns the write result (0 when nothing was written).
    qint64 sendString(const QString &text);

    // The one wait of the console: returns after `ms` milliseconds, processing
    // the application's events in slices of at most 100 ms meanwhile, so
    // replies and timers are handled while a sender pauses. With `until`, it
    // returns as soon as that condition holds (checked every 10 ms) and tells
    // whether it did.
    static bool waitMs(int ms, const std::function<bool()> &until = nullptr);

    // Opens the image socket to the link's address at port + 1000 unless one
    // exists. The socket is connected in the background; nothing reads it.
    void openImageSocket();
    // Disconnects and deletes the image socket; the next reply opens a new one.
    void closeImageSocket();

    // Serial-mode hook: forwards to the link, which has no serial transport.
    void startComLink();
    // Called once per screen by the splice dialog; the device needs nothing.
    void applyScreenSetting(int screen, int value);

    // The reply handler: every received text that is not a device-database
    // transfer or a status export passes through here (GUI thread).
    // Defined in cbasehost_reply.cpp.
    void handleReply(const QString &text);

    // Shows a formatted command as sent traffic in the command monitor
    // (through si_setMonitorSendCommand); passwords are masked. Called by the
    // encoder helpers of commandbuffer.h.
    void echoToMonitor(const QString &text);

    // The sender pattern: a fresh zero-filled buffer, beginCommand, the
    // encoder with the arguments, then writeCommand with its length.
    // Returns the write result.
    template <typename Encoder, typename... Args>
    qint64 sendEncoded(bool flush, Encoder encoder, Args &&...args)
    {
        CommandBuffer buffer;
        beginCommand();
        const int length = encoder(buffer, std::forward<Args>(args)...);
        return writeCommand(buffer.data(), length, flush);
    }

    // ---- system and link commands ----
    void SendType();                      // "/*Type;"
    void SendGetQueryVersion();           // "/^Version;"
    void SendBellOff();                   // "/:BellOff;"
    void SendBellOn();                    // "/:BellOn;"
    void SendMessageOff();                // "/:MessageOff;"
    void SendMessageOn();                 // "/:MessageOn;"
    void SendLock();                      // "/%Lock;"
    void SendUnlock();                    // "/%Unlock;" + zero byte
    void SendScanPortResolution();        // "/:ScanPortResolution;"
    void SendScanPortType();              // "/:ScanPortType;", flushed
    void SendHeartBeat();                 // "/:HeartBeat;", flushed, no echo
    void SendGetQueryProtocalVersion();   // "/^Protocol;"
    qint64 SendText(const QString &text); // the caller's whole command
    void SendDemo();                      // "Demo."
    void SendAllHash();                   // "All#."
    void SendFanTemp(uint value);         // "FanTemp%1."

    // ---- command catalogue ----
    // Senders of the command catalogue are declared in this block; their
    // definitions live in cbasehost_*.cpp and their encoders in their own
    // files.

    // Device-database fetch (cbasehost_storage.cpp); the flags it shares with
    // the login and the main window are in DeviceSession.
    // Asks for the device's database version when a local copy exists,
    // otherwise for the whole file at once.
    void requestStorageDatabase();
    // The same after marking that the next version answer is awaited.
    void refreshStorageDatabase();
    // A version answer "<^SQ_Ver/...>" (from handleReply): asks for the file
    // when the local copy differs or a manual refresh runs.
    void checkStorageDatabaseVersion(const QString &text);
    // Saves the bytes between "<SQ_Start>" and "<SQ_End>" as the local copy
    // when they form a sound SQLite database; false (and the previous copy
    // kept) otherwise.
    bool saveStorageDatabase(const QByteArray &bytes);

    // Matrix switching. sendMode is the global switch mode (1 video,
    // 2 serial+, 3 serial-, 4 infrared+, 5 infrared-, 6 serial and infrared,
    // 7 all, 8 audio), set by the main window's mode buttons.
    int sendMode = 1;
    // Whether the input-port model has a record for a port; installed by the
    // owner of that model. Unset, no input is switched.
    std::function<bool(int port)> inputPortLookup;
    void switchMatrix(int input, const QList<int> &outputs);
    qint64 SendSwitchListR(int first, const QList<int> &list);
    qint64 SendSwitchListS(int first, const QList<int> &list);
    qint64 SendSwitchListQ(int first, const QList<int> &list);
    qint64 SendSwitchListF(int first, const QList<int> &list);
    qint64 SendSwitchListT(int first, const QList<int> &list);     // flushed
    qint64 SendSwitchListV(int input, const QList<int> &outputs);  // flushed, 15 outputs per command

    // Splice-wall windows: sent only while the device reports a splice card,
    // and logged to the window-command log while a link exists.
    void SendMAP(uint wall, uint screen, uint output);
    void SendSIZE(uint wall, uint width, uint height);
    void SendCLOSEALL(uint wall);
    void SendOPEN(uint wall, uint window, uint input, uint layer, int x, int y, uint width, uint height);
    void SendMOVE(uint wall, uint window, int x, int y);
    void SendRESIZE(uint wall, uint window, int x, int y, uint width, uint height);
    void SendLAYER(uint wall, uint window, uint layer);
    void SendCLOSE(uint wall, uint window);
    void SendDefaultLogged();
    qint64 SendGetQueryMAPAndPicSta();
    qint64 SendGetQuerySIZEAndVIR();
    qint64 SendGetQueryLOGICVIR();
    qint64 SendGetQueryRotate();
    qint64 SendGetQueryJOINT();
    qint64 SendGetQueryJOINTIndex(int number);
    qint64 SendGetQueryMARGIN();
    // "yyyy-MM-dd_<jointLogIndex>_Joint.log" in the application folder.
    void writeJointLog(const QByteArray &message);
    static int jointLogIndex;

    // Port status, temperature, reset and analysis.
    void SendReadInResolution(uint port);
    void SendReadOutResolution(uint port);
    void SendReadInType(uint port);
    void SendReadOutType(uint port);
    void SendTemperatureIn(uint port);
    void SendTemperatureOut(uint port);
    void SendAllTemperatureIn();
    void SendAllTemperatureOut();
    void SendDefault();
    void SendDefaultIn(uint port);
    void SendDefaultOut(uint port);
    void SendAllDefaultIn();
    void SendAllDefaultOut();
    void SendControlIn(uint port);
    void SendControlOut(uint port);
    void SendAllAnalyseIn();
    void SendAllAnalyseOut();
    void SendAnalyseIn(uint port);
    void SendAnalyseOut(uint port);
    void SendSignalTypeIn(uint port, int index);
    void SendSignalTypeOut(uint port, int index);
    void SendStatus(uint port);
    void SendStatusAll();
    void SendGetQueryCardType();  // flushed

    // Audio, EDID, firmware and FPGA.
    void SendAudioA(uint port);
    void SendAudioD(uint port);
    void SendAudioAOut(uint port);
    void SendAudioDOut(uint port);
    void SendAudioOnOff(uint port, bool on);
    void SendVolumeIn(int port, uint volume);
    void SendGetQueryVolumeIn(int port);
    void SendEDIDTo(uint port, uint source);
    void SendUpdateEDID(uint port);
    void SendUpdateEnd();
    void SendDownLoadCode();
    void SendDownLoadIn(uint card);
    void SendDownLoadOut(uint card);
    void SendDownLoadFPGAIn(uint card);
    void SendDownLoadFPGAOut(uint card);
    void SendEnd();
    void SendLoadFPGA(uint port, uint mode);
    void SendGetQueryLoadFPGA(uint port);
    void SendAudioAloneFollow(uint port, bool alone);  // raw, no echo

    // Picture adjustment, colour space and input mode.
    void SendVedioSetIn(uint v1, uint v2, uint v3, uint v4, uint v5, uint v6, uint v7, uint v8);
    void SendVedioGetIn(uint port);
    void SendVedioSetOut(uint v1, uint v2, uint v3, uint v4, uint v5, uint v6, uint v7, uint v8);
    void SendVedioGetOut(uint port);
    void SendSetVGAIn(uint port);
    void SendSetVGAOut(uint port);
    void SendBright(uint value);
    void SendContrast(uint value);
    void SendSaturation(uint value);
    void SendSharp(uint value);
    void SendRed(uint value);
    void SendGreen(uint value);
    void SendBlue(uint value);
    void SendAutoConfig();
    void SendHPosUp();
    void SendHPosDown();
    void SendVPosUp();
    void SendVPosDown();
    void SendPosReset();
    void SendHSizeUp();
    void SendHSizeDown();
    void SendVSizeUp();
    void SendVSizeDown();
    void SendColorSpace(int port, int code);
    void SendGetQueryColorSpace(int port);
    void SendInputMode(int port, int code);
    void SendGetQueryInputMode(int port);

    // Echo, preview split and background pictures.
    void SendGetQueryEchoState();
    void SendEchoUpdate();
    void SendGetQueryEchoSplit();
    void SendEchoSplit(int code);
    void SendGetQueryEchoArray();
    void SendGetQueryLoopSplit();
    void SendViewSplit(int code);  // flushed
    void SendViewAuto();  // flushed
    void SendGetQueryViewSplit();
    void SendGetQueryMaxChan();
    void SendGetQueryHSResolution();
    void SendPICSnap(uint input);
    void SendSavePic(int picture);
    void SendEchoOpenClose(bool open);
    qint64 SendEchoArray(const QList<int> &values);
    void SendLoopSplitAuto(int split);  // -1: automatic

    // Matrix channels, plans and resolutions.
    void SendSwitchV(uint input, uint output);
    void SendSwitchToAll(uint input);
    void SendCloseAllChannels();
    void SendCloseChannel(uint output);
    void SendSave(uint plan);
    void SendRecall(uint plan);
    void SendClear(uint plan);
    qint64 SendSaveNumber(int plan);
    void SendRecallNumber(int plan);
    qint64 SendClearNumber(int plan);
    qint64 SendSavePJ(int wall, int plan);
    void SendRecallPJ(int wall, int plan);
    qint64 SendClearPJ(int wall, int plan);
    void SendCheckPJ();
    void SendPortResolution(uint output, uint index);
    void SendAllResolution(uint index);
    qint64 SendInResolution(uint input, const QString &resolution);
    void SendFREQ(uint wall, uint rate);

    // Network settings of the control card and the preview card. The set
    // commands return the write result, so a setting the device never got
    // is not recorded as applied.
    void SendGetQueryNET();
    void SendGetQuerySPORT();
    void SendGetQuerySIPR();
    void SendGetQuerySUBR();
    void SendGetQueryGAR();
    void SendGetQuerySHAR();
    qint64 SendSPORT(uint port);
    qint64 SendSIPR(uint a, uint b, uint c, uint d);
    qint64 SendSUBR(uint a, uint b, uint c, uint d);
    qint64 SendGAR(uint a, uint b, uint c, uint d);
    qint64 SendSIPRColon(uint a, uint b, uint c, uint d);
    qint64 SendSUBRColon(uint a, uint b, uint c, uint d);
    qint64 SendGARColon(uint a, uint b, uint c, uint d);
    qint64 SendNETDEFAULT();
    void SendGetQueryViewIP();
    void SendGetQueryHSSPORT();
    void SendGetQueryHSSUBR();
    void SendGetQueryHSGAR();
    void SendGetQueryHSSHAR();
    qint64 SendHSSPORT(uint port);
    qint64 SendHSSIPR(uint a, uint b, uint c, uint d);
    qint64 SendHSSUBR(uint a, uint b, uint c, uint d);
    qint64 SendHSGAR(uint a, uint b, uint c, uint d);
    void SendHSSHAR(uint a, uint b, uint c, uint d, uint e, uint f);
    qint64 SendHSNETDEFAULT();
    int SendSHARViaBuffer(uint a, uint b, uint c, uint d, uint e, uint f);
    int SendSHARColonViaBuffer(uint a, uint b, uint c, uint d, uint e, uint f);

    // IP input card and camera control. The address sets return the write
    // result, so that a setting the device never got is not logged as set.
    void SendSetIP(int input);
    void SendSetIPOut(int output);
    void SendGetQueryLocalNet();
    qint64 SendLocalSIPR(uint a, uint b, uint c, uint d);
    qint64 SendLocalSUBR(uint a, uint b, uint c, uint d);
    qint64 SendLocalGAR(uint a, uint b, uint c, uint d);
    void SendLocalSHAR(uint a, uint b, uint c, uint d, uint e, uint f);
    void SendGetQueryRemoteNet();
    qint64 SendRemoteSIPR(uint a, uint b, uint c, uint d);
    void SendRemoteSUBR(uint a, uint b, uint c, uint d);
    void SendRemoteGAR(uint a, uint b, uint c, uint d);
    void SendGroupIP(uint a, uint b, uint c, uint d);
    void SendGroupPort(int port);
    void SendNetAuto();
    void SendCREATOR();
    void SendRTSP();
    void SendMULTICAST();
    void SendTurnLeft();
    void SendTurnRight();
    void SendTurnUp();
    void SendTurnDown();
    void SendTurnStop();
    void SendFocusNear();
    void SendFocusFar();

    // Input captions and wall titles.
    void SendColor(int red, int green, int blue);
    void SendCharPos(int x, int y);
    void SendCharSize(int width, int height);
    void SendCharOpenClose(bool open);
    qint64 SendCharInfo(int number, const QString &text);
    void SendGetQueryColor();
    void SendGetQueryCharPos();
    void SendGetQueryCharSize();
    void SendTitleOpen(int title);
    void SendTitleClose(int title);
    void SendTitleBackOpen(int title);
    void SendTitleBackClose(int title);
    void SendTitleBackColor(int title, int red, int green, int blue);
    void SendTitleLeft(int title);
    void SendTitleRight(int title);
    void SendTitleRightPair(int wall, int value);
    void SendTitleSpeed(int title, int speed);
    void SendTitleColor(int title, int red, int green, int blue);
    void SendTitlePosH(int title, int position);
    void SendTitlePosV(int title, int position);
    void SendTitleStatus(int title);
    void SendGetQueryTitle(int title);
    void SendSaveTitle(int title);
    void SendDownLoadTitle(int title);
    // ---- end of command catalogue ----

signals:
    // Text of every command just formatted (except heartbeat and wall size),
    // for the command monitor; the main window connects it.
    void si_setMonitorSendCommand(const QString &strText);

    // Echoes of window commands that the console did not send itself (the
    // reply handler), in scene units. The splice-wall view applies them
    // without sending anything back and redraws. Every emission names a wall
    // 1 to 5 and a window above 0; the view still ignores windows it does not
    // have. Connect directly: a layer echo is applied inside the emission,
    // while layerSendEnabled is clear.
    void si_windowMoveEcho(int wall, int window, int x, int y);
    void si_windowResizeEcho(int wall, int window, int x, int y, int width, int height);
    void si_windowCloseEcho(int wall, int window);
    void si_closeAllEcho(int wall);
    void si_windowLayerEcho(int wall, int window, int layer);

    // Preview card answers, for CDlgPreviewCardSetUp::setPreviewSplit and
    // CDlgPreviewCardSetUp::setMaxChannel.
    void si_previewSplit(int value);
    void si_previewMaxChannel(int count);

    // Central control's serial entries, for CDlgCenterControlSetting::
    // setPortIndex and setBaudIndex.
    void si_centerControlPort(int index);
    void si_centerControlBaud(int index);

    // One IP input card answer line, for CDlgIPCardSettings::parseCardReply.
    void si_ipCardReply(const QString &line);

public:
    // ---- device-state fields (public: read by many views) ----
    // Written by the main window's title setter; also read by the preview
    // decoders on their own threads.
    std::atomic<bool> connected{false};
    QByteArray storageBuffer;          // device-database transfer in progress
    bool storageReceiving = false;
    bool &closeAllPending = pendingWindowEchoes().closeAll;
    bool layerSendEnabled = true;
    bool &resizePending = pendingWindowEchoes().resize;
    bool &movePending = pendingWindowEchoes().move;
    int wallWidth[5] = {1920, 1920, 1920, 1920, 1920};
    int wallHeight[5] = {1080, 1080, 1080, 1080, 1080};
    int wallRows[5] = {1, 1, 1, 1, 1};
    int wallColumns[5] = {1, 1, 1, 1, 1};
    int logicalRows[5] = {1, 1, 1, 1, 1};
    int logicalColumns[5] = {1, 1, 1, 1, 1};
    int screenType[5] = {0, 0, 0, 0, 0};
    int mappedCell[5] = {0, 0, 0, 0, 0};
    int mappedOutput[5] = {0, 0, 0, 0, 0};
    CDlgScreenGroupSetting *screenGroupDialog = nullptr;
    CDlgSpliceSetResolution *spliceResolutionDialog = nullptr;
    std::atomic<bool> previewCardPresent{false}; // also read by the preview threads
    std::atomic<bool> deviceAlive{false};        // also read by the preview threads
    QStringList portEntries;
    QStringList cropReplies;
    QStringList osdReplies;
    QStringList titleReplies;
    int modelSizeCode = 0;
    bool audioFollow = false;
    std::atomic<bool> skipNextOutput{false};
    QTcpSocket *imageSocket = nullptr;
    // Not owned. Guarded: a client deleted while it is still the link (the
    // login's temporary client) detaches itself instead of leaving a
    // dangling pointer for the next sender.
    QPointer<CTcpClient> link;

private:
    CBaseHost();
    ~CBaseHost() override;

    // One line of a received text that may be the echo of a window command
    // (move, resize, close, layer): applied, or taken as the console's own.
    void handleWindowEcho(const QString &line);
};
