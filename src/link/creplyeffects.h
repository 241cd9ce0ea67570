#pragma once

#include <QObject>
#include <QString>

#include "sharedtypes.h"

class CReplyDecoder;

// The GUI-thread side of reply decoding. The analysis thread only decodes and
// emits; this object receives those signals in the GUI thread, in
// reply order, and carries out what each reply means: it updates the
// run-time state and the link flags and raises the signals that the main
// window and its dialogs connect to (the notifications of decoded replies).
//
// It must live in the GUI thread. One instance belongs to the analysis
// thread (CThreadAnalysisData::replyEffects); the main window connects its
// signals once.
class CReplyEffects : public QObject
{
    Q_OBJECT

public:
    explicit CReplyEffects(QObject *parent = nullptr);

    // Connects the decoder's signals queued, or, when the decoder hands its
    // passes over to this thread, directly to the hand-over: either way
    // effects never run inside a parse pass (CReplyDecoder::receiverConnection).
    void attach(CReplyDecoder *decoder);

public slots:
    // ---- link status replies ----
    // Every protocol-version reply: the device has a splice card. The first
    // one after a connect (connectPending) also starts the post-connect queries.
    void sl_protocolVersion(float version);
    void sl_deviceType(MATRIXTYPE type);
    // Stores the output count (size + 1); 288 also refreshes the plan device.
    void sl_matrixSize(int size, bool refreshTimer);

    // ---- notifications of decoded replies, one per signal below ----
    void notifyFullPreviewOrDeviceList(bool previewCardPresent);
    // Only when neither number is negative.
    void notifyOutInterfaceAudio(int nIn, int nOut);
    void notifyInAndOutResolution(int nPort, int nInOrOut, int nResolution, const QString &strResolution);
    void notifyDlgIPSettingPort(NetInfoType type, const QString &strPort);
    void notifyDlgIPSettingNetIP(NetInfoType type, const QString &strNetIP);
    void notifyDlgIPSettingNetSubnet(NetInfoType type, const QString &strNetSubnet);
    void notifyDlgIPSettingNetGateway(NetInfoType type, const QString &strNetGateway);
    void notifyDlgIPSettingNetHardwareMac(NetInfoType type, const QString &strNetHardwareMac);
    void notifyIpCardLocalIp(const QString &strIp);
    void notifyIpCardLocalSubnet(const QString &strSubnet);
    void notifyIpCardLocalGateway(const QString &strGateway);
    void notifyIpCardLocalHardwareMac(const QString &strHardwareMac);
    void notifyIpCardLongDistanceNetIP(const QString &strIp);
    void notifyIpCardLongDistanceNetSubnet(const QString &strSubnet);
    void notifyIpCardLongDistanceNetGateway(const QString &strGateway);
    void notifyIpCardLongDistanceNetGroupIP(const QString &strGroupIP);
    void notifyIpCardLongDistanceNetGroupPort(const QString &strGroupPort);
    void notifyIpCardLongDistanceAutoSearch();
    // Only 0 ("<^CREATOR>") and 1 ("<^RTSP>") are protocols.
    void notifyIpCardLongDistanceProtocol(int protocol);
    void notifyScreenGroupOutputNumber(int nScreenNum, int nIndex, int nOutputNumber);
    void notifyInputCaptionRGB(int nR, int nG, int nB);
    void notifyInputCaptionPosition(int nX, int nY);
    void notifyInputCaptionSize(int nWidth, int nHeight);
    void notifyPreviewResolution(const QString &text);

signals:
    // ---- main window (Widget) ----
    void si_sendCommandGetInfo();
    void si_updateDeviceType(MATRIXTYPE type);
    void si_updateMatrixPlanDev();
    void si_updateBtnRefreshTimer();
    void si_updataFullPreviewOrDeviceList(bool);
    void si_updateOutInterfaceAudio(int nIn, int nOut);
    void si_updateInAndOutResolution(int nPort, int nInOrOut, int nResolution, QString strResolution);
    void si_updateDlgIPSettingPort(NetInfoType type, QString strPort);
    void si_updateDlgIPSettingNetIP(NetInfoType type, QString strNetIP);
    void si_updateDlgIPSettingNetSubnet(NetInfoType type, QString strNetSubnet);
    void si_updateDlgIPSettingNetGateway(NetInfoType type, QString strNetGateway);
    void si_updateDlgIPSettingNetHardwareMac(NetInfoType type, QString strNetHardwareMac);
    void si_updateDlgIpCardSettingLocalIp(QString strIp);
    void si_updateDlgIpCardSettingLocalSubnet(QString strSubnet);
    void si_updateDlgIpCardSettingLocalGateway(QString strGateway);
    void si_updateDlgIpCardSettingLocalHardwareMac(QString strHardwareMac);
    void si_updateDlgIpCardSettingLongDistanceNetIP(QString strIp);
    void si_updateDlgIpCardSettingLongDistanceNetSubnet(QString strSubnet);
    void si_updateDlgIpCardSettingLongDistanceNetGateway(QString strGateway);
    void si_updateDlgIpCardSettingLongDistanceNetGroupIP(QString strGroupIP);
    void si_updateDlgIpCardSettingLongDistanceNetGroupPort(QString strGroupPort);
    void si_updateDlgIpCardSettingLongDistanceAutoSearch();
    void si_updateDlgIpCardSettingLongDistanceProtocol(int protocol);

    // ---- communication dialog (CDlgCommunicate::si_SendJointQuery) ----
    void si_SendJointQuery();

    // ---- dialogs reached through the main window ----
    // CDlgScreenGroupSetting::si_setOutputNumber
    void si_setOutputNumber(int nScreenNum, int nIndex, int nOutputNumber);
    // CDlgInputSignalSet::si_InitRGB / si_InitPosition / si_InitSize
    void si_InitRGB(int nR, int nG, int nB);
    void si_InitPosition(int nX, int nY);
    void si_InitSize(int nWidth, int nHeight);
    // Connect CDlgSplice::setPreviewResolution first, then
    // CDlgPreviewCardSetUp::setPreviewResolution: receivers run in that order.
    void si_setPreviewResolution(QString text);
};
