/*
 * Turns decoded replies into their effects in the GUI thread. attach wires three decoder signals
 * to the link-status slots, which write the shared run-time state and use connectPending to start
 * the post-connect queries once. The reply relay calls the notify methods directly. Each one
 * forwards its arguments as one signal, a few only after a range check. The protocol-version slot
 * and connectPending together decide when device info and the joint query are first requested.
 */
#include "creplyeffects.h"

#include "creplydecoder.h"
#include "linkstate.h"
#include "runtimestate.h"

CReplyEffects::CReplyEffects(QObject *parent)
    : QObject(parent)
{
    // Done in the constructor, so the types carried by the decoder's signals are registered before
    // attach can connect them queued.
    registerSharedMetaTypes();
}

void CReplyEffects::attach(CReplyDecoder *decoder)
{
    // All three signals use the same connection type, so they reach these slots in the order the
    // decoder emits them.
    const Qt::ConnectionType type = decoder->receiverConnection();
    connect(decoder, &CReplyDecoder::si_protocolVersion, this, &CReplyEffects::sl_protocolVersion, type);
    connect(decoder, &CReplyDecoder::si_deviceType, this, &CReplyEffects::sl_deviceType, type);
    connect(decoder, &CReplyDecoder::si_matrixSize, this, &CReplyEffects::sl_matrixSize, type);
}

void CReplyEffects::sl_protocolVersion(float version)
{
    Q_UNUSED(version); // only the reply's arrival matters
    // Setting this flag is what lets CBaseHost's window commands go out at all; until the first
    // version reply, they return without sending.
    if (g_pRuntimeState)
        g_pRuntimeState->spliceCardPresent = true;
    // exchange: two answers queued behind one connect start the queries once.
    if (connectPending.exchange(false)) {
        // Device info is requested before the joint query, and receivers connected directly handle
        // them in that order.
        emit si_sendCommandGetInfo();
        emit si_SendJointQuery();
    }
}

void CReplyEffects::sl_deviceType(MATRIXTYPE type)
{
    emit si_updateDeviceType(type);
}

void CReplyEffects::sl_matrixSize(int size, bool refreshTimer)
{
    // The test uses the raw size, before the plus one: a reply of 288 refreshes the plan device
    // and stores 289, and a reply of 36 stores 37.
    if (size == 288)
        emit si_updateMatrixPlanDev();
    if (g_pRuntimeState)
        g_pRuntimeState->outputCountPlusOne = size + 1;
    // Decided by the decoder; false leaves the refresh-button timer alone.
    if (refreshTimer)
        emit si_updateBtnRefreshTimer();
}

void CReplyEffects::notifyFullPreviewOrDeviceList(bool previewCardPresent)
{
    emit si_updataFullPreviewOrDeviceList(previewCardPresent);
}

void CReplyEffects::notifyOutInterfaceAudio(int nIn, int nOut)
{
    // The relay passes audio echoes here unchecked, so this is the only guard on that path; 0 is
    // passed on.
    if (nIn < 0 || nOut < 0)
        return;
    emit si_updateOutInterfaceAudio(nIn, nOut);
}

// These forwarders touch no state; each emits its signal at once, so receivers connected directly
// run before the call returns.
void CReplyEffects::notifyInAndOutResolution(int nPort, int nInOrOut, int nResolution, const QString &strResolution)
{
    emit si_updateInAndOutResolution(nPort, nInOrOut, nResolution, strResolution);
}

void CReplyEffects::notifyDlgIPSettingPort(NetInfoType type, const QString &strPort)
{
    emit si_updateDlgIPSettingPort(type, strPort);
}

void CReplyEffects::notifyDlgIPSettingNetIP(NetInfoType type, const QString &strNetIP)
{
    emit si_updateDlgIPSettingNetIP(type, strNetIP);
}

void CReplyEffects::notifyDlgIPSettingNetSubnet(NetInfoType type, const QString &strNetSubnet)
{
    emit si_updateDlgIPSettingNetSubnet(type, strNetSubnet);
}

void CReplyEffects::notifyDlgIPSettingNetGateway(NetInfoType type, const QString &strNetGateway)
{
    emit si_updateDlgIPSettingNetGateway(type, strNetGateway);
}

void CReplyEffects::notifyDlgIPSettingNetHardwareMac(NetInfoType type, const QString &strNetHardwareMac)
{
    emit si_updateDlgIPSettingNetHardwareMac(type, strNetHardwareMac);
}

void CReplyEffects::notifyIpCardLocalIp(const QString &strIp)
{
    emit si_updateDlgIpCardSettingLocalIp(strIp);
}

void CReplyEffects::notifyIpCardLocalSubnet(const QString &strSubnet)
{
    emit si_updateDlgIpCardSettingLocalSubnet(strSubnet);
}

void CReplyEffects::notifyIpCardLocalGateway(const QString &strGateway)
{
    emit si_updateDlgIpCardSettingLocalGateway(strGateway);
}

void CReplyEffects::notifyIpCardLocalHardwareMac(const QString &strHardwareMac)
{
    emit si_updateDlgIpCardSettingLocalHardwareMac(strHardwareMac);
}

void CReplyEffects::notifyIpCardLongDistanceNetIP(const QString &strIp)
{
    emit si_updateDlgIpCardSettingLongDistanceNetIP(strIp);
}

void CReplyEffects::notifyIpCardLongDistanceNetSubnet(const QString &strSubnet)
{
    emit si_updateDlgIpCardSettingLongDistanceNetSubnet(strSubnet);
}

void CReplyEffects::notifyIpCardLongDistanceNetGateway(const QString &strGateway)
{
    emit si_updateDlgIpCardSettingLongDistanceNetGateway(strGateway);
}

void CReplyEffects::notifyIpCardLongDistanceNetGroupIP(const QString &strGroupIP)
{
    emit si_updateDlgIpCardSettingLongDistanceNetGroupIP(strGroupIP);
}

void CReplyEffects::notifyIpCardLongDistanceNetGroupPort(const QString &strGroupPort)
{
    emit si_updateDlgIpCardSettingLongDistanceNetGroupPort(strGroupPort);
}

void CReplyEffects::notifyIpCardLongDistanceAutoSearch()
{
    emit si_updateDlgIpCardSettingLongDistanceAutoSearch();
}

void CReplyEffects::notifyIpCardLongDistanceProtocol(int protocol)
{
    // Any other value is dropped, so the dialog's receiver only ever sees 0 or 1.
    if (protocol != 0 && protocol != 1)
        return;
    emit si_updateDlgIpCardSettingLongDistanceProtocol(protocol);
}

void CReplyEffects::notifyScreenGroupOutputNumber(int nScreenNum, int nIndex, int nOutputNumber)
{
    emit si_setOutputNumber(nScreenNum, nIndex, nOutputNumber);
}

void CReplyEffects::notifyInputCaptionRGB(int nR, int nG, int nB)
{
    emit si_InitRGB(nR, nG, nB);
}

void CReplyEffects::notifyInputCaptionPosition(int nX, int nY)
{
    // Position and size are separate overlay fields, so the input dialog gets them as two signals,
    // each from its own reply.
    emit si_InitPosition(nX, nY);
}

void CReplyEffects::notifyInputCaptionSize(int nWidth, int nHeight)
{
    emit si_InitSize(nWidth, nHeight);
}

// Receivers of this signal run in the order they were connected.
void CReplyEffects::notifyPreviewResolution(const QString &text)
{
    emit si_setPreviewResolution(text);
}

// Own moc object: the decoder links without the rest of the library (fuzzer, benchmark).
#include "moc_creplyeffects.cpp"
