/*
 * Holds the single ordered table that maps each reply tag to its recognizer and to the match
 * action that turns the decoded PassOutputs into a CReplyDecoder signal. The parse pass tries rows
 * in table order. A row with a null action only consumes its reply. replyFamilyOf and
 * copyReplyFamily work together: the first maps a row's action to the part of PassOutputs it
 * reads, and the second copies just that part. This lets a decoder keep each reply's values
 * without copying the texts that other replies of the same pass left behind.
 */
#include "replydispatch.h"

#include "creplydecoder.h"
#include "portreplyactions.h"
#include "devicereplyrows.h"
#include "replylinkstatus.h"

#include <cstring>

// Both arguments are ignored and nothing is written, so a row using this recognizer is always
// skipped.
RecognizeResult replyNotYetDecoded(const RingView &, PassOutputs &)
{
    return RecognizeResult::notThis();
}

namespace {

// These match actions are file-local, so each one is known to replyFamilyOf only through the
// pointers listed in kFamilies below.
void onHeartBeat(CReplyDecoder &decoder, const PassOutputs &)
{
    // The heartbeat carries no value, so this action reads nothing from the outputs.
    emit decoder.si_receiveHeartBeat();
}

void onProtocolVersion(CReplyDecoder &decoder, const PassOutputs &out)
{
    emit decoder.si_protocolVersion(out.protocolVersion);
}

void onDeviceA(CReplyDecoder &decoder, const PassOutputs &)
{
    // The two device replies carry no field: the matched row alone decides which constant is
    // emitted.
    emit decoder.si_deviceType(MATRIX_DEVICE_A);
}

void onDeviceB(CReplyDecoder &decoder, const PassOutputs &)
{
    emit decoder.si_deviceType(MATRIX_DEVICE_B);
}

void onMatrixModel(CReplyDecoder &decoder, const PassOutputs &out)
{
    // Both model rows emit the same signal; only the second argument tells whether the "<KEL-VOR"
    // row (true) or the "<DUNE-SAV" row (false) matched.
    emit decoder.si_matrixSize(out.matrixSize, true);
}

void onMatrixModelAlt(CReplyDecoder &decoder, const PassOutputs &out)
{
    emit decoder.si_matrixSize(out.matrixSize, false);
}

} // namespace

// Rows still on replyNotYetDecoded belong to reply families whose recognizers
// come with their own files; each takes its place here without moving a row.
const ReplyDispatchEntry kReplyDispatch[] = {
    {"<HeartBeat>", "parseHeartBeat", parseHeartBeat, onHeartBeat, false},
    {"<Protocol-Ver", "parseProtocolVersion", parseProtocolVersion, onProtocolVersion, false},
    {"<PIC_Snap", "parsePicSnap", parsePicSnap, onPicSnap, false},
    {"<Device_A>", "parseDeviceA", parseDeviceA, onDeviceA, false},
    {"<Device_B>", "parseDeviceB", parseDeviceB, onDeviceB, false},
    {"<VolumeIn", "parseVolumeIn", parseVolumeIn, onVolumeIn, false},
    {"<LoadFPGA", "parseLoadFPGA", parseLoadFPGA, onLoadFPGA, false},
    {"<InputMsg", "parseInputMsg", parseInputMsg, onInputMsg, false},
    {"<ColorSpace", "parseColorSpace", parseColorSpace, onColorSpace, false},
    {"InputMode", "parseInputMode", parseInputMode, onInputMode, false},
    {"<KEL-VOR", "parseMatrixModel", parseMatrixModel, onMatrixModel, false},
    {"<DUNE-SAV", "parseMatrixModelAlt", parseMatrixModelAlt, onMatrixModelAlt, false},
    {"<EchoArray", "parseEchoArray", parseEchoArray, onWallReply, true},
    {"<EchoSplit", "parseEchoSplit", parseEchoSplit, onEchoSplit, true},
    {"V:", "parseVideoSwitchEcho", parseVideoSwitchEcho, onEchoReply, false},
    {"A:", "parseAudioSwitchEcho", parseAudioSwitchEcho, onEchoReply, false},
    {"<EDID Start/", "parseEdidFrame", parseEdidFrame, onEdidReply, false},
    {"<Set EDID failed!>", "parseSetEdidFailed", parseSetEdidFailed, nullptr, false},
    {"<Set EDID succeed!>", "parseSetEdidSucceed", parseSetEdidSucceed, nullptr, false},
    {"<Update EDID Succeed!>", "parseUpdateEdidSucceed", parseUpdateEdidSucceed, nullptr, false},
    {"<Port /", "parsePort", parsePort, onPort, false},
    {"<Port/StartScanning>", "parseStartScanning", parseStartScanning, onStartScanning, false},
    {"<LoopSplit", "parseLoopSplit", parseLoopSplit, onLoopSplit, false},
    {"<Port/StopScanning>", "parseStopScanning", parseStopScanning, onStopScanning, false},
    {"<Resolution/", "parseResolution", parseResolution, onResolution, false},
    {"<Temp/", "parseTemp", parseTemp, onTemp, false},
    {"<OPEN", "parseOPEN", parseOPEN, onEchoReply, false},
    {"<EchoOpen", "parseEchoOpen", parseEchoOpen, onEchoOpen, false},
    {"<EchoClose", "parseEchoClose", parseEchoClose, onEchoClose, false},
    {"<MAP", "parseMAP", parseMAP, onWallReply, false},
    {"<PIC_", "parsePicReply", parsePicReply, onPicReply, false},
    {"<VIR", "parseVIR", parseVIR, onWallReply, false},
    {"<SIZE", "parseSIZE", parseSIZE, onWallReply, false},
    {"<LOGICVIR", "parseLOGICVIR", parseLOGICVIR, onWallReply, false},
    {"<#Color", "parseCharColor", parseCharColor, onOverlayReply, false},
    {"<#CharPos", "parseCharPos", parseCharPos, onOverlayReply, false},
    {"<#CharSize", "parseCharSize", parseCharSize, onOverlayReply, false},
    {"<$", "parseOutputResolutionEcho", parseOutputResolutionEcho, onOutputResolutionEcho, false},
    {"<^HSResolution_is_", "parseHSResolution", parseHSResolution, onHSResolution, false},
    {"<MARGIN", "parseMARGIN", parseMARGIN, onWallReply, false},
    {"<Set Resolution Succeed!>", "parseSetResolutionAck", parseSetResolutionAck, nullptr, false},
    {"<Set Succeed!>", "parseSetAck", parseSetAck, nullptr, false},
    {"<Set IP Network Succeed!>", "parseSetIpNetworkAck", parseSetIpNetworkAck, nullptr, false},
    {"<SPORT:", "parseSPORT", parseSPORT, onNetworkReply, false},
    {"<SIPR:", "parseSIPR", parseSIPR, onNetworkReply, false},
    {"<SIPR1:", "parseSIPR1", parseSIPR1, onNetworkReply, false},
    {"<SUBR:", "parseSUBR", parseSUBR, onNetworkReply, false},
    {"<SUBR1:", "parseSUBR1", parseSUBR1, onNetworkReply, false},
    {"<GAR:", "parseGAR", parseGAR, onNetworkReply, false},
    {"<GAR1:", "parseGAR1", parseGAR1, onNetworkReply, false},
    {"<SHAR:", "parseSHAR", parseSHAR, onNetworkReply, false},
    {"<SHAR1:", "parseSHAR1", parseSHAR1, onNetworkReply, false},
    {"<FREQ", "parseFREQ", parseFREQ, onWallReply, false},
    {"<HSPORT:", "parseHSPORT", parseHSPORT, onNetworkReply, false},
    {"<ViewIP", "parseViewIP", parseViewIP, onNetworkReply, false},
    {"<HSUBR:", "parseHSUBR", parseHSUBR, onNetworkReply, false},
    {"<HGAR:", "parseHGAR", parseHGAR, onNetworkReply, false},
    {"<HSHAR:", "parseHSHAR", parseHSHAR, onNetworkReply, false},
    {"<CardTyep:", "parseCardType", parseCardType, onCardType, false},
    {"<PJStatus", "parsePJStatus", parsePJStatus, onEchoReply, false},
    {"<LocalSIPR", "parseLocalSIPR", parseLocalSIPR, onNetworkReply, false},
    {"<LocalSUBR", "parseLocalSUBR", parseLocalSUBR, onNetworkReply, false},
    {"<LocalGAR", "parseLocalGAR", parseLocalGAR, onNetworkReply, false},
    {"<LocalSHAR", "parseLocalSHAR", parseLocalSHAR, onNetworkReply, false},
    {"<RemoteSIPR", "parseRemoteSIPR", parseRemoteSIPR, onNetworkReply, false},
    {"<RemoteSUBR", "parseRemoteSUBR", parseRemoteSUBR, onNetworkReply, false},
    {"<RemoteGAR", "parseRemoteGAR", parseRemoteGAR, onNetworkReply, false},
    {"GroupIP", "parseGroupIP", parseGroupIP, onNetworkReply, false},
    {"GroupPort", "parseGroupPort", parseGroupPort, onNetworkReply, false},
    {"<^NetAuto>", "parseNetAuto", parseNetAuto, onNetworkReply, false},
    {"<^CREATOR>", "parseCreator", parseCreator, onNetworkReply, false},
    {"<^RTSP>", "parseRtsp", parseRtsp, onNetworkReply, false},
    {"<^TitleOpen", "parseTitleOpen", parseTitleOpen, onSubtitleReply, false},
    {"<^TitleClose", "parseTitleClose", parseTitleClose, onSubtitleReply, false},
    {"<^TitleBackOpen", "parseTitleBackOpen", parseTitleBackOpen, onSubtitleReply, false},
    {"<^TitleBackClose", "parseTitleBackClose", parseTitleBackClose, onSubtitleReply, false},
    {"<^TitleBackColor", "parseTitleBackColor", parseTitleBackColor, onOverlayReply, false},
    {"<^TitleLeft", "parseTitleLeft", parseTitleLeft, onSubtitleReply, false},
    {"<^TitleSpeed", "parseTitleSpeed", parseTitleSpeed, onSubtitleReply, false},
    {"<^TitleRight", "parseTitleRight", parseTitleRight, onSubtitleReply, false},
    {"<^TitlePosH", "parseTitlePosH", parseTitlePosH, onSubtitleReply, false},
    {"<^TitlePosV", "parseTitlePosV", parseTitlePosV, onSubtitleReply, false},
    {"<SaveTitle", "parseSaveTitle", parseSaveTitle, nullptr, false},
    {"<SavePic", "parseSavePic", parseSavePic, nullptr, false},
    {"<^TitleWide", "parseTitleWide", parseTitleWide, onSubtitleReply, false},
    {"<^TitleColor", "parseTitleColor", parseTitleColor, onOverlayReply, false},
};

// Derived from the array's size, so adding or removing a row never needs this count edited.
const int kReplyDispatchCount = int(sizeof(kReplyDispatch) / sizeof(kReplyDispatch[0]));

// Action pointers are compared by address, so an action defined in another file is recognised here
// only if it is listed below.
ReplyFamily replyFamilyOf(ReplyMatchAction action)
{
    struct ActionFamily
    {
        ReplyMatchAction action;
        ReplyFamily family;
    };
    // Every action that reads PassOutputs must appear here. An action left out falls to Whole,
    // which copies everything: the values are still right, but the full copy is what families
    // exist to avoid.
    static const ActionFamily kFamilies[] = {
        {onHeartBeat, ReplyFamily::Link},
        {onProtocolVersion, ReplyFamily::Link},
        {onDeviceA, ReplyFamily::Link},
        {onDeviceB, ReplyFamily::Link},
        {onMatrixModel, ReplyFamily::Link},
        {onMatrixModelAlt, ReplyFamily::Link},
        {onVolumeIn, ReplyFamily::Ports},
        {onLoadFPGA, ReplyFamily::Ports},
        {onInputMsg, ReplyFamily::Ports},
        {onColorSpace, ReplyFamily::Ports},
        {onInputMode, ReplyFamily::Ports},
        {onResolution, ReplyFamily::Ports},
        {onTemp, ReplyFamily::Ports},
        {onOutputResolutionEcho, ReplyFamily::Ports},
        {onPort, ReplyFamily::Ports},
        {onStartScanning, ReplyFamily::Ports},
        {onStopScanning, ReplyFamily::Ports},
        {onEchoOpen, ReplyFamily::Ports},
        {onEchoClose, ReplyFamily::Ports},
        {onEchoSplit, ReplyFamily::Ports},
        {onLoopSplit, ReplyFamily::Ports},
        {onPicSnap, ReplyFamily::Ports},
        {onPicReply, ReplyFamily::Ports},
        {onCardType, ReplyFamily::Ports},
        {onHSResolution, ReplyFamily::Ports},
        {onNetworkReply, ReplyFamily::Network},
        {onSubtitleReply, ReplyFamily::Subtitle},
        {onOverlayReply, ReplyFamily::Overlay},
        {onEdidReply, ReplyFamily::Edid},
        {onWallReply, ReplyFamily::Wall},
        {onEchoReply, ReplyFamily::Echo},
    };
    // A linear search: there are few enough actions that a lookup structure would not pay off.
    for (const ActionFamily &entry : kFamilies) {
        if (entry.action == action)
            return entry.family;
    }
    // This is also the answer for a null action, since no entry holds a null pointer.
    return ReplyFamily::Whole;
}

void copyReplyFamily(const PassOutputs &from, PassOutputs &to, ReplyFamily family)
{
    // There is no default case, so a family added to the enum without a case here copies nothing
    // at all.
    switch (family) {
    case ReplyFamily::Whole:
        to = from;
        return;
    // onHeartBeat and the two device actions read nothing; these two fields cover the other Link
    // actions.
    case ReplyFamily::Link:
        to.protocolVersion = from.protocolVersion;
        to.matrixSize = from.matrixSize;
        return;
    case ReplyFamily::Ports:
        to.ports = from.ports;
        // resolutionText carries the shared display text that parseResolution may leave, so it
        // must travel with the port values.
        to.resolutionText = from.resolutionText;
        // The reply's bytes only, not the whole buffer.
        to.portScanText.entryLength = from.portScanText.entryLength;
        // Only entryLength bytes are copied, and the bytes of `to.portScanText.entry` past them
        // keep whatever they held. This needs entryLength to be non-negative and no larger than
        // the entry buffer.
        std::memcpy(to.portScanText.entry, from.portScanText.entry, size_t(from.portScanText.entryLength));
        // The version fields are offsets and lengths rather than texts, so plain assignment copies
        // them fully.
        to.portScanText.mcuFrom = from.portScanText.mcuFrom;
        to.portScanText.mcuLength = from.portScanText.mcuLength;
        to.portScanText.fpgaFrom = from.portScanText.fpgaFrom;
        to.portScanText.fpgaLength = from.portScanText.fpgaLength;
        to.portScanText.hasVersions = from.portScanText.hasVersions;
        return;
    // The device-side families each own one sub-struct of `device`, so a single assignment copies
    // everything their actions read.
    case ReplyFamily::Network:
        to.device.network = from.device.network;
        return;
    case ReplyFamily::Subtitle:
        to.device.subtitle = from.device.subtitle;
        return;
    case ReplyFamily::Overlay:
        to.device.overlay = from.device.overlay;
        return;
    case ReplyFamily::Edid:
        to.device.edid = from.device.edid;
        return;
    case ReplyFamily::Wall:
        to.device.wall = from.device.wall;
        return;
    case ReplyFamily::Echo:
        to.device.echo = from.device.echo;
        return;
    }
}
