/*
 * Maps each reply's leading text to a recognizer and, for some rows, a handler that turns what the
 * recognizer found into signals on CReplyDecoder. Each row of kReplyDispatch holds the marker
 * text, a name string, the recognizer, the handler or null, and a flag that only the two echo rows
 * set. A recognizer fills PassOutputs, and its handler reads the fields it filled, such as the
 * protocol version or the matrix size, and emits them. Rows on replyNotYetDecoded can never claim
 * a reply. The three acknowledgement rows have a real recognizer but no handler, so a match there
 * emits nothing from this table.
 */
#include "replydispatch.h"

#include "creplydecoder.h"
#include "replylinkstatus.h"

// Ignores both the view and the outputs and writes nothing. It answers notThis for every input, so
// any row that uses it never matches.
RecognizeResult replyNotYetDecoded(const RingView &, PassOutputs &)
{
    // Every call takes this path; there is no input for which a row on this stub claims a reply.
    return RecognizeResult::notThis();
}

namespace {

// Runs once its row's recognizer has claimed a reply. The marker alone carries the news, so the
// outputs are not read.
void onHeartBeat(CReplyDecoder &decoder, const PassOutputs &)
{
    // Emitted with no payload; what follows from a heartbeat is up to whoever listens to the
    // decoder.
    emit decoder.si_receiveHeartBeat();
}

// Passes on protocolVersion as the recognizer of the same row filled it during this pass.
void onProtocolVersion(CReplyDecoder &decoder, const PassOutputs &out)
{
    // The value is emitted exactly as it stands in the outputs; no range or format check happens
    // here.
    emit decoder.si_protocolVersion(out.protocolVersion);
}

// The device rows carry no payload: which marker matched decides the device type that is emitted.
void onDeviceA(CReplyDecoder &decoder, const PassOutputs &)
{
    // A fixed constant, independent of anything in the reply bytes.
    emit decoder.si_deviceType(MATRIX_DEVICE_A);
}

// Same as onDeviceA, for the second device marker.
void onDeviceB(CReplyDecoder &decoder, const PassOutputs &)
{
    // The second fixed constant; the reply text adds nothing further.
    emit decoder.si_deviceType(MATRIX_DEVICE_B);
}

// Both matrix model rows emit the same signal with the size from the outputs. The second argument
// tells listeners which marker matched, true for this one.
void onMatrixModel(CReplyDecoder &decoder, const PassOutputs &out)
{
    // The size is whatever parseMatrixModel wrote into the outputs during this pass.
    emit decoder.si_matrixSize(out.matrixSize, true);
}

// Differs from onMatrixModel only in passing false as the second argument.
void onMatrixModelAlt(CReplyDecoder &decoder, const PassOutputs &out)
{
    // False marks the alternative marker, so a listener can tell the two model replies apart.
    emit decoder.si_matrixSize(out.matrixSize, false);
}

} // namespace

// Rows still on replyNotYetDecoded belong to reply families whose recognizers
// come with their own files; each takes its place here without moving a row.
const ReplyDispatchEntry kReplyDispatch[] = {
    {"<HeartBeat>", "parseHeartBeat", parseHeartBeat, onHeartBeat, false},
    {"<Protocol-Ver", "parseProtocolVersion", parseProtocolVersion, onProtocolVersion, false},
    {"<PIC_Snap", "parsePicSnap", replyNotYetDecoded, nullptr, false},
    {"<Device_A>", "parseDeviceA", parseDeviceA, onDeviceA, false},
    {"<Device_B>", "parseDeviceB", parseDeviceB, onDeviceB, false},
    {"<VolumeIn", "parseVolumeIn", replyNotYetDecoded, nullptr, false},
    {"<LoadFPGA", "parseLoadFPGA", replyNotYetDecoded, nullptr, false},
    {"<InputMsg", "parseInputMsg", replyNotYetDecoded, nullptr, false},
    {"<ColorSpace", "parseColorSpace", replyNotYetDecoded, nullptr, false},
    {"InputMode", "parseInputMode", replyNotYetDecoded, nullptr, false},
    {"<KEL-VOR", "parseMatrixModel", parseMatrixModel, onMatrixModel, false},
    {"<DUNE-SAV", "parseMatrixModelAlt", parseMatrixModelAlt, onMatrixModelAlt, false},
    {"<EchoArray", "parseEchoArray", replyNotYetDecoded, nullptr, true},
    {"<EchoSplit", "parseEchoSplit", replyNotYetDecoded, nullptr, true},
    {"V:", "parseVideoSwitchEcho", replyNotYetDecoded, nullptr, false},
    {"A:", "parseAudioSwitchEcho", replyNotYetDecoded, nullptr, false},
    {"<EDID Start/", "parseEdidFrame", replyNotYetDecoded, nullptr, false},
    {"<Set EDID failed!>", "parseSetEdidFailed", replyNotYetDecoded, nullptr, false},
    {"<Set EDID succeed!>", "parseSetEdidSucceed", replyNotYetDecoded, nullptr, false},
    {"<Update EDID Succeed!>", "parseUpdateEdidSucceed", replyNotYetDecoded, nullptr, false},
    {"<Port /", "parsePort", replyNotYetDecoded, nullptr, false},
    {"<Port/StartScanning>", "parseStartScanning", replyNotYetDecoded, nullptr, false},
    {"<LoopSplit", "parseLoopSplit", replyNotYetDecoded, nullptr, false},
    {"<Port/StopScanning>", "parseStopScanning", replyNotYetDecoded, nullptr, false},
    {"<Resolution/", "parseResolution", replyNotYetDecoded, nullptr, false},
    {"<Temp/", "parseTemp", replyNotYetDecoded, nullptr, false},
    {"<OPEN", "parseOPEN", replyNotYetDecoded, nullptr, false},
    {"<EchoOpen", "parseEchoOpen", replyNotYetDecoded, nullptr, false},
    {"<EchoClose", "parseEchoClose", replyNotYetDecoded, nullptr, false},
    {"<MAP", "parseMAP", replyNotYetDecoded, nullptr, false},
    {"<PIC_", "parsePicReply", replyNotYetDecoded, nullptr, false},
    {"<VIR", "parseVIR", replyNotYetDecoded, nullptr, false},
    {"<SIZE", "parseSIZE", replyNotYetDecoded, nullptr, false},
    {"<LOGICVIR", "parseLOGICVIR", replyNotYetDecoded, nullptr, false},
    {"<#Color", "parseCharColor", replyNotYetDecoded, nullptr, false},
    {"<#CharPos", "parseCharPos", replyNotYetDecoded, nullptr, false},
    {"<#CharSize", "parseCharSize", replyNotYetDecoded, nullptr, false},
    {"<$", "parseOutputResolutionEcho", replyNotYetDecoded, nullptr, false},
    {"<^HSResolution_is_", "parseHSResolution", replyNotYetDecoded, nullptr, false},
    {"<MARGIN", "parseMARGIN", replyNotYetDecoded, nullptr, false},
    {"<Set Resolution Succeed!>", "parseSetResolutionAck", parseSetResolutionAck, nullptr, false},
    {"<Set Succeed!>", "parseSetAck", parseSetAck, nullptr, false},
    {"<Set IP Network Succeed!>", "parseSetIpNetworkAck", parseSetIpNetworkAck, nullptr, false},
    {"<SPORT:", "parseSPORT", replyNotYetDecoded, nullptr, false},
    {"<SIPR:", "parseSIPR", replyNotYetDecoded, nullptr, false},
    {"<SIPR1:", "parseSIPR1", replyNotYetDecoded, nullptr, false},
    {"<SUBR:", "parseSUBR", replyNotYetDecoded, nullptr, false},
    {"<SUBR1:", "parseSUBR1", replyNotYetDecoded, nullptr, false},
    {"<GAR:", "parseGAR", replyNotYetDecoded, nullptr, false},
    {"<GAR1:", "parseGAR1", replyNotYetDecoded, nullptr, false},
    {"<SHAR:", "parseSHAR", replyNotYetDecoded, nullptr, false},
    {"<SHAR1:", "parseSHAR1", replyNotYetDecoded, nullptr, false},
    {"<FREQ", "parseFREQ", replyNotYetDecoded, nullptr, false},
    {"<HSPORT:", "parseHSPORT", replyNotYetDecoded, nullptr, false},
    {"<ViewIP", "parseViewIP", replyNotYetDecoded, nullptr, false},
    {"<HSUBR:", "parseHSUBR", replyNotYetDecoded, nullptr, false},
    {"<HGAR:", "parseHGAR", replyNotYetDecoded, nullptr, false},
    {"<HSHAR:", "parseHSHAR", replyNotYetDecoded, nullptr, false},
    {"<CardTyep:", "parseCardType", replyNotYetDecoded, nullptr, false},
    {"<PJStatus", "parsePJStatus", replyNotYetDecoded, nullptr, false},
    {"<LocalSIPR", "parseLocalSIPR", replyNotYetDecoded, nullptr, false},
    {"<LocalSUBR", "parseLocalSUBR", replyNotYetDecoded, nullptr, false},
    {"<LocalGAR", "parseLocalGAR", replyNotYetDecoded, nullptr, false},
    {"<LocalSHAR", "parseLocalSHAR", replyNotYetDecoded, nullptr, false},
    {"<RemoteSIPR", "parseRemoteSIPR", replyNotYetDecoded, nullptr, false},
    {"<RemoteSUBR", "parseRemoteSUBR", replyNotYetDecoded, nullptr, false},
    {"<RemoteGAR", "parseRemoteGAR", replyNotYetDecoded, nullptr, false},
    {"GroupIP", "parseGroupIP", replyNotYetDecoded, nullptr, false},
    {"GroupPort", "parseGroupPort", replyNotYetDecoded, nullptr, false},
    {"<^NetAuto>", "parseNetAuto", replyNotYetDecoded, nullptr, false},
    {"<^CREATOR>", "parseCreator", replyNotYetDecoded, nullptr, false},
    {"<^RTSP>", "parseRtsp", replyNotYetDecoded, nullptr, false},
    {"<^TitleOpen", "parseTitleOpen", replyNotYetDecoded, nullptr, false},
    {"<^TitleClose", "parseTitleClose", replyNotYetDecoded, nullptr, false},
    {"<^TitleBackOpen", "parseTitleBackOpen", replyNotYetDecoded, nullptr, false},
    {"<^TitleBackClose", "parseTitleBackClose", replyNotYetDecoded, nullptr, false},
    {"<^TitleBackColor", "parseTitleBackColor", replyNotYetDecoded, nullptr, false},
    {"<^TitleLeft", "parseTitleLeft", replyNotYetDecoded, nullptr, false},
    {"<^TitleSpeed", "parseTitleSpeed", replyNotYetDecoded, nullptr, false},
    {"<^TitleRight", "parseTitleRight", replyNotYetDecoded, nullptr, false},
    {"<^TitlePosH", "parseTitlePosH", replyNotYetDecoded, nullptr, false},
    {"<^TitlePosV", "parseTitlePosV", replyNotYetDecoded, nullptr, false},
    {"<SaveTitle", "parseSaveTitle", replyNotYetDecoded, nullptr, false},
    {"<SavePic", "parseSavePic", replyNotYetDecoded, nullptr, false},
    {"<^TitleWide", "parseTitleWide", replyNotYetDecoded, nullptr, false},
    {"<^TitleColor", "parseTitleColor", replyNotYetDecoded, nullptr, false},
};

// Derived from the array's size, so adding or removing a row needs no change here. The rows stand
// in a fixed order: the "<PIC_Snap" row comes before the "<PIC_" row, whose text begins it, and
// the two "<Port/…Scanning>" rows are kept apart from "<Port /".
const int kReplyDispatchCount = int(sizeof(kReplyDispatch) / sizeof(kReplyDispatch[0]));
