/*
 * Applies decoded port replies from the device to the program's global state. attach connects each
 * reply signal of a new CPortReplySignals to a slot here, using the decoder's connection type.
 * Simple replies are re-emitted as this object's signals or handed to CReplyEffects. A port scan
 * arrives as a start, then scanned ports, then a stop. The start clears host state and opens a
 * fresh registry in m_scan, each complete port reply adds an input or output record to it, and the
 * stop has the global registry adopt it, then reconciles the project's inputs and outputs with it
 * and emits reload signals where they differ.
 */
#include "cportreplyeffects.h"

#include "cardtypeicons.h"
#include "cardtypes.h"
#include "cbasehost.h"
#include "cdatainputitem.h"
#include "cdatamatrixoutput.h"
#include "cdatamatrixoutputmgr.h"
#include "cdlginputormessage.h"
#include "cportreplysignals.h"
#include "creplyeffects.h"
#include "cthreadanalysisdata.h"
#include "ctreewidgetsignalmgr.h"
#include "cusableportmgr.h"
#include "linkstate.h"
#include "mainwindowaccess.h"
#include "runtimestate.h"

#include <QIcon>
#include <QTreeWidgetItem>

// Atomic so it can be read from any thread; beginPortScan sets it and finishPortScan tests it to
// learn whether a start came before the stop.
std::atomic<bool> portScanInProgress{false};

namespace {

// Card types whose scanned kind the project adopts: the device tells VGA,
// YUV and CV apart only by what is plugged in, which the scan knows best.
bool isSwitchableAnalogType(int code)
{
    // Exactly three codes qualify; for any other card type, a port counts as unchanged only if its
    // scanned type equals the project's.
    return code == 9 || code == 11 || code == 4;
}

void setSpliceCardPresent()
{
    // Does nothing without runtime state; nothing in this class clears the flag once set.
    if (g_pRuntimeState)
        g_pRuntimeState->spliceCardPresent = true;
}

} // namespace

CPortReplyEffects::CPortReplyEffects(QObject *parent)
    : QObject(parent)
{
    // Registering the type lets PortReplyValues travel through queued connections when the decoder
    // asks for them.
    qRegisterMetaType<PortReplyValues>("PortReplyValues");
}

CPortReplyEffects::~CPortReplyEffects()
{
    // A scan still open at destruction gets releaseAll on its registry, as a dropped scan does in
    // beginPortScan.
    if (m_scan)
        m_scan->releaseAll();
}

void CPortReplyEffects::attach(CReplyDecoder *decoder, CReplyEffects *effects)
{
    m_replyEffects = effects;
    // The source is parented to this object, and each call makes a new one, so attaching twice
    // connects two sources to the same slots.
    auto *source = new CPortReplySignals(decoder, this);
    // Every connection below uses the type the decoder asks for.
    const Qt::ConnectionType type = decoder->receiverConnection();
    connect(source, &CPortReplySignals::si_volumeIn, this, &CPortReplyEffects::sl_volumeIn, type);
    connect(source, &CPortReplySignals::si_pjChannelModel, this, &CPortReplyEffects::sl_pjChannelModel, type);
    connect(source, &CPortReplySignals::si_inputName, this, &CPortReplyEffects::sl_inputName, type);
    connect(source, &CPortReplySignals::si_colorSpace, this, &CPortReplyEffects::sl_colorSpace, type);
    connect(source, &CPortReplySignals::si_inputMode, this, &CPortReplyEffects::sl_inputMode, type);
    connect(source, &CPortReplySignals::si_resolution, this, &CPortReplyEffects::sl_resolution, type);
    connect(source, &CPortReplySignals::si_temperature, this, &CPortReplyEffects::sl_temperature, type);
    connect(source, &CPortReplySignals::si_scanStarted, this, &CPortReplyEffects::sl_scanStarted, type);
    connect(source, &CPortReplySignals::si_scannedPort, this, &CPortReplyEffects::sl_scannedPort, type);
    connect(source, &CPortReplySignals::si_scanStopped, this, &CPortReplyEffects::sl_scanStopped, type);
    connect(source, &CPortReplySignals::si_wallShowState, this, &CPortReplyEffects::sl_wallShowState, type);
    connect(source, &CPortReplySignals::si_wallShowType, this, &CPortReplyEffects::sl_wallShowType, type);
    connect(source, &CPortReplySignals::si_previewHdmiModel, this, &CPortReplyEffects::sl_previewHdmiModel, type);
    connect(source, &CPortReplySignals::si_picSnap, this, &CPortReplyEffects::sl_picSnap, type);
    connect(source, &CPortReplySignals::si_baseMapReply, this, &CPortReplyEffects::sl_baseMapReply, type);
    connect(source, &CPortReplySignals::si_cardKind, this, &CPortReplyEffects::sl_cardKind, type);
    connect(source, &CPortReplySignals::si_previewResolution, this, &CPortReplyEffects::sl_previewResolution,
            type);
}

CDlgInputOrMessage *CPortReplyEffects::lastWarning() const
{
    // The warning box from the most recent stop that came without a start.
    return m_lastWarning.data();
}

void CPortReplyEffects::attach(CThreadAnalysisData *thread)
{
    // Takes the decoder and CReplyEffects from the analysis thread object.
    attach(thread->decoder(), thread->replyEffects());
}

// ---- port signal state ----

void CPortReplyEffects::sl_volumeIn(int port, int volume)
{
    // Pass-through: volume and projector channel replies only become this object's signals.
    emit si_updatePortVolumnVal(port, volume);
}

void CPortReplyEffects::sl_pjChannelModel(int port, int model)
{
    emit si_updatePjChannelModel(port, model);
}

void CPortReplyEffects::sl_inputName(int port, const QString &name)
{
    // A name answered while a scan runs also reaches the record that scan
    // made for the port, which is about to become the registry's.
    for (CUsablePortMgr *registry : {g_pUsablePortMgr, m_scan.get()}) {
        // Either registry can be absent: no global registry yet, or no scan open.
        if (!registry)
            continue;
        if (CDataInputItem *record = registry->findInput(port))
            record->m_strName = name;
    }
}

// Sets one mode on a scanned input through a member-function pointer, so colour space and input
// mode share this walk. The registry's record and the project tree's record both get the mode,
// then the project record takes the registry's entry for the port. It loops over a copy of the
// input list, so registry changes inside the loop cannot disturb it, and ports not in the list are
// ignored.
void CPortReplyEffects::setPortMode(int port, int mode, void (CDataInputItem::*setter)(int))
{
    if (!g_pUsablePortMgr)
        return;
    const QList<int> inputs = g_pUsablePortMgr->m_listInputPorts;
    for (int listed : inputs) {
        if (listed != port)
            continue;
        if (CDataInputItem *scanned = g_pUsablePortMgr->findInput(port))
            (scanned->*setter)(mode);
        if (!g_pTreeWidgetSignalMgr)
            continue;
        if (CDataInputItem *record = g_pTreeWidgetSignalMgr->findByPort(port)) {
            (record->*setter)(mode);
            // From now on the registry answers for the port with the project's record.
            g_pUsablePortMgr->insertInput(port, record);
        }
    }
}

void CPortReplyEffects::sl_colorSpace(int port, int mode)
{
    // The update signal goes out even when no record took the mode.
    setPortMode(port, mode, &CDataInputItem::setColorSpaceMode);
    emit si_updateColorSpace();
}

void CPortReplyEffects::sl_inputMode(int port, int mode)
{
    setPortMode(port, mode, &CDataInputItem::setInputModel);
    emit si_updateInputmodel();
}

void CPortReplyEffects::sl_resolution(int port, int direction, int code, const QString &text)
{
    if (m_replyEffects)
        m_replyEffects->notifyInAndOutResolution(port, direction, code, text);
}

void CPortReplyEffects::sl_temperature(int firstPort, int lastPort, int direction, float temperature)
{
    applyTemperature(firstPort, lastPort, direction, temperature);
}

void CPortReplyEffects::applyTemperature(int firstPort, int lastPort, int direction, float temperature)
{
    // Ranges are 1-based and inclusive: 3..5 updates ports 3, 4 and 5, while 0..5 or 5..3 is
    // ignored.
    if (firstPort < 1 || lastPort < firstPort)
        return;
    if (direction != PortIn && direction != PortOut)
        return;
    // A garbled range must not turn one reply into millions of warnings.
    lastPort = qMin(lastPort, kMaxPortNumber);
    // For each port the signal goes out first, then the tree (inputs) or the output manager
    // (outputs) stores the temperature.
    for (int port = firstPort; port <= lastPort; ++port) {
        emit si_scanTempSig(direction, temperature, port);
        if (direction == PortIn) {
            if (g_pTreeWidgetSignalMgr)
                g_pTreeWidgetSignalMgr->setTemperature(port, temperature);
        } else if (g_pDataMatrixOutputMgr) {
            g_pDataMatrixOutputMgr->setTemperature(port, temperature);
        }
    }
}

// ---- port scan ----

void CPortReplyEffects::sl_scanStarted()
{
    // Clears what the previous scan left on the host (reply entries, link peer type, preview-card
    // flag) before the new registry opens.
    CBaseHost *host = CBaseHost::instance();
    host->portEntries.clear();
    linkPeerType = 0;
    host->previewCardPresent = false;
    emit si_previewOutputsRestart();
    beginPortScan();
}

void CPortReplyEffects::beginPortScan()
{
    // A scan whose stop never came is dropped with everything it made.
    if (m_scan)
        m_scan->releaseAll();
    // applyScannedPort can only clear the two-layer flag and set the eight-layer one, so starting
    // from the global values means a scan moves them only in those directions.
    m_scan = std::make_unique<CUsablePortMgr>();
    if (g_pUsablePortMgr) {
        m_scan->m_bTwoLayerSplice = g_pUsablePortMgr->m_bTwoLayerSplice;
        m_scan->m_bEightLayerSplice = g_pUsablePortMgr->m_bEightLayerSplice;
    }
    portScanInProgress = true;
}

void CPortReplyEffects::sl_scannedPort(const PortReplyValues &values)
{
    CBaseHost *host = CBaseHost::instance();
    // Every reply's entry is kept, complete or not; sl_scanStopped searches them for a browse
    // entry.
    host->portEntries.append(values.entry);
    // A browse reply marks the preview card and makes applyScannedPort skip registering the next
    // output it meets.
    if (values.browse) {
        host->previewCardPresent = true;
        host->skipNextOutput = true;
    }
    // A reply without its five fields registers nothing: not even the port
    // of the reply before it.
    if (!values.complete)
        return;
    if (values.spliceWord)
        setSpliceCardPresent();
    applyScannedPort(values.port, values.direction, values.code, values.mcuVersion, values.fpgaVersion);
}

void CPortReplyEffects::applyScannedPort(int port, int direction, int code, const QString &mcuVersion,
                                         const QString &fpgaVersion)
{
    // Replies with a non-positive port, or arriving while no scan is open, are dropped.
    if (port <= 0 || !m_scan)
        return;
    CUsablePortMgr *registry = m_scan.get();

    // Each input gets a new record with port, card and versions only; its name and colour come
    // later from sl_inputName or reconcileInputs.
    if (direction == PortIn) {
        registry->m_listInputPorts.append(port);
        auto *record = new CDataInputItem;
        record->m_nPort = port;
        record->m_nCardType = code;
        record->m_strMCUVersion = mcuVersion;
        record->m_strFPGAVersion = fpgaVersion;
        registry->insertInput(port, record);
        return;
    }
    if (direction != PortOut)
        return;

    if (code == 13) {
        // An output of the preview card: it feeds the next preview cell.
        emit si_assignPreviewOutput(port);
        registry->m_bPreviewCardFound = true;
    } else {
        // The three ranges all join the splice list and differ in the layer flags they touch: code
        // 25 changes neither, code 30 clears two-layer, code 42 also sets eight-layer.
        const bool firstKind = code >= 23 && code <= 26;
        const bool laterKind = (code >= 27 && code <= 35) || code == 40;
        const bool oneKind = code >= 41 && code <= 44;
        if (firstKind || laterKind || oneKind) {
            setSpliceCardPresent();
            // A screen-group list offers each splice output once.
            if (!registry->m_listSpliceOutputPorts.contains(port))
                registry->m_listSpliceOutputPorts.append(port);
        }
        if (laterKind || oneKind)
            registry->m_bTwoLayerSplice = false;
        if (oneKind)
            registry->m_bEightLayerSplice = true;
    }

    CBaseHost *host = CBaseHost::instance();
    // exchange clears the flag as it reads it, so one browse reply skips exactly one output,
    // whichever comes next.
    if (host->skipNextOutput.exchange(false))
        return;
    registry->m_listOutputPorts.append(port);
    auto *data = new CDataMatrixOutput;
    data->m_nPortOut = port;
    data->m_nCardType = code;
    data->m_strMCUVersion = mcuVersion;
    data->m_strFPGAVersion = fpgaVersion;
    registry->releaseOutput(registry->insertOutput(port, data));
}

// Compares the project's input tree with the newly adopted registry and returns true when the tree
// needs reloading. With equal counts every tree record is checked. With different counts only
// records whose port was scanned are merged, and the result is true anyway. For example, a tree
// with ports 1 and 2 and a scan of 1, 2 and 3 merges 1 and 2 and returns true. A record with no
// scanned counterpart, or an unequal card type outside the switchable three, counts as a change.
bool CPortReplyEffects::reconcileInputs()
{
    // Both managers are dereferenced without checks; finishPortScan tests them before calling.
    const QList<int> scanned = g_pUsablePortMgr->m_listInputPorts;
    const QList<QTreeWidgetItem *> items = g_pTreeWidgetSignalMgr->itemList();
    const bool sameCount = scanned.size() == items.size();
    bool changed = false;
    for (QTreeWidgetItem *item : items) {
        CDataInputItem *record = g_pTreeWidgetSignalMgr->dataOfItem(item);
        if (!sameCount && (!record || !scanned.contains(record->m_nPort)))
            continue;
        CDataInputItem *fresh = record ? g_pUsablePortMgr->findInput(record->m_nPort) : nullptr;
        if (!record || !fresh) {
            changed = true;
            continue;
        }
        // The project's name and colour win; the device's card and versions win.
        fresh->m_strName = record->m_strName;
        fresh->m_color = record->m_color;
        // A switchable type is taken from the scan and its tree icon redrawn; without a tree item
        // for the port, the version copy below is skipped as well.
        if (isSwitchableAnalogType(fresh->m_nCardType)) {
            record->m_nCardType = fresh->m_nCardType;
            QTreeWidgetItem *portItem = g_pTreeWidgetSignalMgr->itemOfPort(record->m_nPort);
            if (!portItem)
                continue;
            portItem->setData(0, Qt::DecorationRole, inputCardIcon(fresh->m_nCardType, false));
        } else if (fresh->m_nCardType != record->m_nCardType) {
            changed = true;
            continue;
        }
        // Versions are copied only when the card type matched or was just adopted.
        record->m_strMCUVersion = fresh->m_strMCUVersion;
        record->m_strFPGAVersion = fresh->m_strFPGAVersion;
    }
    return !sameCount || changed;
}

// Same rules as reconcileInputs, for the output matrix cells. Display settings flow from the
// project record into the scanned one, and a switchable type is adopted before the comparison, so
// such a cell always counts as matching.
bool CPortReplyEffects::reconcileOutputs()
{
    const QList<int> scanned = g_pUsablePortMgr->m_listOutputPorts;
    const QList<CItemMatrix *> cells = g_pDataMatrixOutputMgr->itemList();
    const bool sameCount = scanned.size() == cells.size();
    bool changed = false;
    for (CItemMatrix *cell : cells) {
        CDataMatrixOutput *data = g_pDataMatrixOutputMgr->dataOfItem(cell);
        if (!sameCount && (!data || !scanned.contains(data->m_nPortOut)))
            continue;
        CDataMatrixOutput *fresh = data ? g_pUsablePortMgr->findOutput(data->m_nPortOut) : nullptr;
        if (!data || !fresh) {
            changed = true;
            continue;
        }
        fresh->takeDisplaySettings(*data);
        if (isSwitchableAnalogType(fresh->m_nCardType))
            data->m_nCardType = fresh->m_nCardType;
        if (data->m_nCardType == fresh->m_nCardType) {
            data->m_strMCUVersion = fresh->m_strMCUVersion;
            data->m_strFPGAVersion = fresh->m_strFPGAVersion;
        } else {
            changed = true;
        }
    }
    return !sameCount || changed;
}

void CPortReplyEffects::finishPortScan()
{
    // A stop with no start shows a warning and applies nothing from the scan.
    if (!portScanInProgress) {
        auto *box = new CDlgInputOrMessage(
            CDlgInputOrMessage::Notice, tr("Cannot received the head of scan port protocol:"),
            tr("Not Received '<Port/StartScanning>' Before Received '<Port/StopScanning>'，Command is not complete."),
            QString(), MainWindowAccess::window());
        // Not modal: the replies behind the stop go on being applied.
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->show();
        m_lastWarning = box;
        return;
    }
    if (!g_pUsablePortMgr)
        return;
    // adoptScan takes over the scan's contents before m_scan is reset; the reconciliation below
    // reads only the global registry.
    if (m_scan) {
        g_pUsablePortMgr->adoptScan(*m_scan);
        m_scan.reset();
    }

    if (g_pTreeWidgetSignalMgr && reconcileInputs()) {
        emit si_reloadTreeSignal();
        emit si_updateVideoPreview();
    }

    // linkPeerType was reset at scan start, so here it equals 2 only if sl_cardKind set it during
    // the scan; the browse check in sl_scanStopped runs later. The found flag is cleared for the
    // next scan.
    emit si_showVideoPreviewArea(linkPeerType == 2 ? g_pUsablePortMgr->m_bPreviewCardFound : false);
    g_pUsablePortMgr->m_bPreviewCardFound = false;

    if (g_pDataMatrixOutputMgr && reconcileOutputs())
        emit si_updateMainView();
}

void CPortReplyEffects::sl_scanStopped()
{
    finishPortScan();
    CBaseHost *host = CBaseHost::instance();
    // Preview-card presence was set by browse replies in sl_scannedPort.
    if (m_replyEffects)
        m_replyEffects->notifyFullPreviewOrDeviceList(host->previewCardPresent);
    emit si_restartVideoPlay();
    // One browse entry is enough to set the peer type; it takes effect after finishPortScan has
    // already run.
    for (const QString &entry : qAsConst(host->portEntries)) {
        if (entry.contains(QLatin1String("/Browse"))) {
            linkPeerType = 2;
            break;
        }
    }
}

// ---- wall show, preview, base map, card type ----

void CPortReplyEffects::sl_wallShowState(bool on)
{
    emit si_updateWallShowState(on);
}

void CPortReplyEffects::sl_wallShowType(int type)
{
    emit si_updateScreenWallType(type);
}

void CPortReplyEffects::sl_previewHdmiModel(int model)
{
    emit si_UpdatePreviewHDMIModel(model);
}

void CPortReplyEffects::sl_picSnap()
{
    emit si_BaseMapPicSnapFullScreen(0);
}

void CPortReplyEffects::sl_baseMapReply(const QString &reply)
{
    emit si_spliceParseBaseMapReply(reply);
}

void CPortReplyEffects::sl_cardKind(int kind)
{
    // Stays until the next reply of this kind or the next scan start, which resets it to 0.
    linkPeerType = kind;
}

void CPortReplyEffects::sl_previewResolution(const QString &text)
{
    // Handled only when CReplyEffects was given to attach.
    if (m_replyEffects)
        m_replyEffects->notifyPreviewResolution(text);
}
