#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <atomic>
#include <memory>

#include "portreplyvalues.h"

class CDataInputItem;
class CDataMatrixOutput;
class CDlgInputOrMessage;
class CReplyDecoder;
class CReplyEffects;
class CThreadAnalysisData;
class CUsablePortMgr;

// Set when the device starts answering a port scan ("<Port/StartScanning>");
// the main window clears it before it requests a scan. A stop reply without
// it only warns.
extern std::atomic<bool> portScanInProgress;

// The GUI-thread side of the port, port-scan, wall-show and preview replies.
// The analysis thread decodes them and emits CPortReplySignals; this object
// receives those signals in the GUI thread, in reply order, and carries out what each
// reply means: it rebuilds the usable-port registry during a port scan,
// reconciles the scan with the project's inputs and outputs, stores the
// device's reports in the input and output records, and raises the signals
// the main window and its dialogs connect to.
//
// It must live in the GUI thread. Whoever owns the analysis thread creates one
// and attaches it; the main window connects its signals once:
// - each si_ signal named like a Widget signal to the Widget signal or slot of
//   that name;
// - si_spliceParseBaseMapReply to CDlgSpliceSetResolution::parseBaseMapReply
//   of the gateway's spliceResolutionDialog;
// - si_assignPreviewOutput to CVideoPreviewWidget::assignPreviewOutput and
//   si_previewOutputsRestart to CVideoPreviewWidget::sl_resetPreviewOutputs;
// - si_scanTempSig to CWarnScan::instance()'s scanTempSig.
class CPortReplyEffects : public QObject
{
    Q_OBJECT

public:
    explicit CPortReplyEffects(QObject *parent = nullptr);
    ~CPortReplyEffects() override;

    // Gives the decoder its CPortReplySignals (a child of this object) and
    // connects it as CReplyDecoder::receiverConnection says (effects never
    // run inside a parse pass). `effects` carries the notifications that
    // these replies share with others (resolution, preview list, preview
    // resolution); without it this object emits nothing for them.
    void attach(CReplyDecoder *decoder, CReplyEffects *effects);
    void attach(CThreadAnalysisData *thread);

    // ---- the port scan, step by step ----
    // The usable-port registry keeps answering with the last whole scan
    // while a new one is answered: the new scan fills a registry of its own,
    // which replaces the live one's contents when the scan ends.
    //
    // Starts a fresh scan registry (its layer flags taken from the live
    // registry; an unfinished one is discarded) and marks the scan as
    // running.
    void beginPortScan();
    // Registers one scanned port in the scan registry (nothing for ports
    // below 1 or without a started scan).
    void applyScannedPort(int port, int direction, int code, const QString &mcuVersion,
                          const QString &fpgaVersion);
    // Hands the scan registry to the live one, reconciles the scanned ports
    // with the project's inputs and outputs and has the views refreshed;
    // warns when no scan was started.
    void finishPortScan();
    // The registry the running scan fills; null between scans.
    CUsablePortMgr *scanRegistry() const { return m_scan.get(); }

    // One temperature report for the ports first to last, in ascending order.
    void applyTemperature(int firstPort, int lastPort, int direction, float temperature);

    // The warning box finishPortScan showed last, while it is open.
    CDlgInputOrMessage *lastWarning() const;

    // Highest port number a device has; reports beyond it are cut there.
    static constexpr int kMaxPortNumber = 288;

public slots:
    // ---- decoded replies (from CPortReplySignals) ----
    void sl_volumeIn(int port, int volume);
    void sl_pjChannelModel(int port, int model);
    void sl_inputName(int port, const QString &name);
    void sl_colorSpace(int port, int mode);
    void sl_inputMode(int port, int mode);
    void sl_resolution(int port, int direction, int code, const QString &text);
    void sl_temperature(int firstPort, int lastPort, int direction, float temperature);
    void sl_scanStarted();
    void sl_scannedPort(const PortReplyValues &values);
    void sl_scanStopped();
    void sl_wallShowState(bool on);
    void sl_wallShowType(int type);
    void sl_previewHdmiModel(int model);
    void sl_picSnap();
    void sl_baseMapReply(const QString &reply);
    void sl_cardKind(int kind);
    void sl_previewResolution(const QString &text);

signals:
    // ---- main window (Widget) ----
    void si_updateWallShowState(bool on);
    void si_updateScreenWallType(int type);
    void si_UpdatePreviewHDMIModel(int model);
    void si_BaseMapPicSnapFullScreen(int index);
    void si_updatePortVolumnVal(int nPort, int nVolumeVal);
    void si_updatePjChannelModel(int nPort, int model);
    void si_updateColorSpace();
    void si_updateInputmodel();
    void si_restartVideoPlay();
    void si_reloadTreeSignal();
    void si_updateVideoPreview();
    void si_showVideoPreviewArea(bool show);
    void si_updateMainView();

    // ---- hand-offs to objects the main window owns ----
    void si_spliceParseBaseMapReply(QString reply);
    void si_assignPreviewOutput(int outputPort);
    // A port scan begins: its preview outputs feed the cells from cell 0 again.
    void si_previewOutputsRestart();
    void si_scanTempSig(int iPortType, float iTempRature, int iPort);

private:
    void setPortMode(int port, int mode, void (CDataInputItem::*setter)(int));
    bool reconcileInputs();
    bool reconcileOutputs();

    std::unique_ptr<CUsablePortMgr> m_scan;
    QPointer<CReplyEffects> m_replyEffects;
    QPointer<CDlgInputOrMessage> m_lastWarning;
};
