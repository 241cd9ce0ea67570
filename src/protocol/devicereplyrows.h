/*
 * Every parse function here has one signature, taking a ring view and the whole PassOutputs and
 * returning a RecognizeResult, so all of them fit one row shape. Each family group ends with the
 * one action that emits for whichever of its rows matched. The order of rows the parser tries
 * lives in kReplyDispatch, not here.
 */
#pragma once

#include "replyrecognizer.h"

// A forward declaration is enough, since the actions take the decoder only by reference;
// devicereplyrows.cpp includes the full class to emit its signals.
class CReplyDecoder;

// The network-setting, hardware-address, subtitle, overlay, EDID,
// wall-geometry and switch-echo recognizers in the shape of the dispatch
// table: each overload decodes into its family's struct of the pass outputs
// (PassOutputs::device). The match actions emit the family's decoder signal
// when the reply is to be applied; CReplyRelay carries it out.

// ---- network settings and hardware addresses ----
RecognizeResult parseSPORT(const RingView &view, PassOutputs &out);
// Every name here is overloaded: this PassOutputs form is the table's entry, and the form taking
// the family struct does the decoding.
RecognizeResult parseSIPR(const RingView &view, PassOutputs &out);
RecognizeResult parseSIPR1(const RingView &view, PassOutputs &out);
RecognizeResult parseSUBR(const RingView &view, PassOutputs &out);
RecognizeResult parseSUBR1(const RingView &view, PassOutputs &out);
RecognizeResult parseGAR(const RingView &view, PassOutputs &out);
RecognizeResult parseGAR1(const RingView &view, PassOutputs &out);
RecognizeResult parseSHAR(const RingView &view, PassOutputs &out);
RecognizeResult parseSHAR1(const RingView &view, PassOutputs &out);
RecognizeResult parseHSPORT(const RingView &view, PassOutputs &out);
RecognizeResult parseViewIP(const RingView &view, PassOutputs &out);
RecognizeResult parseHSUBR(const RingView &view, PassOutputs &out);
RecognizeResult parseHGAR(const RingView &view, PassOutputs &out);
RecognizeResult parseHSHAR(const RingView &view, PassOutputs &out);
// The Local and Remote rows fill the same NetworkReply as the dialog rows above.
RecognizeResult parseLocalSIPR(const RingView &view, PassOutputs &out);
RecognizeResult parseLocalSUBR(const RingView &view, PassOutputs &out);
RecognizeResult parseLocalGAR(const RingView &view, PassOutputs &out);
RecognizeResult parseLocalSHAR(const RingView &view, PassOutputs &out);
RecognizeResult parseRemoteSIPR(const RingView &view, PassOutputs &out);
RecognizeResult parseRemoteSUBR(const RingView &view, PassOutputs &out);
RecognizeResult parseRemoteGAR(const RingView &view, PassOutputs &out);
RecognizeResult parseGroupIP(const RingView &view, PassOutputs &out);
RecognizeResult parseGroupPort(const RingView &view, PassOutputs &out);
RecognizeResult parseNetAuto(const RingView &view, PassOutputs &out);
RecognizeResult parseCreator(const RingView &view, PassOutputs &out);
RecognizeResult parseRtsp(const RingView &view, PassOutputs &out);
// The network family's only action; it emits for whichever network row matched, so the signal
// alone does not say which.
void onNetworkReply(CReplyDecoder &decoder, const PassOutputs &out);

// ---- wall subtitle ----
RecognizeResult parseTitleOpen(const RingView &view, PassOutputs &out);
RecognizeResult parseTitleClose(const RingView &view, PassOutputs &out);
RecognizeResult parseTitleBackOpen(const RingView &view, PassOutputs &out);
RecognizeResult parseTitleBackClose(const RingView &view, PassOutputs &out);
RecognizeResult parseTitleLeft(const RingView &view, PassOutputs &out);
RecognizeResult parseTitleSpeed(const RingView &view, PassOutputs &out);
RecognizeResult parseTitleRight(const RingView &view, PassOutputs &out);
RecognizeResult parseTitlePosH(const RingView &view, PassOutputs &out);
RecognizeResult parseTitlePosV(const RingView &view, PassOutputs &out);
RecognizeResult parseSaveTitle(const RingView &view, PassOutputs &out);
RecognizeResult parseSavePic(const RingView &view, PassOutputs &out);
RecognizeResult parseTitleWide(const RingView &view, PassOutputs &out);
// The subtitle family's only action; the matched reply is told by SubtitleReply::field.
void onSubtitleReply(CReplyDecoder &decoder, const PassOutputs &out);

// ---- input overlay and caption colours ----
RecognizeResult parseCharColor(const RingView &view, PassOutputs &out);
RecognizeResult parseCharPos(const RingView &view, PassOutputs &out);
RecognizeResult parseCharSize(const RingView &view, PassOutputs &out);
// These two caption colour rows sit with the overlay family, not the subtitle one, because their
// three values need OverlayReply.
RecognizeResult parseTitleBackColor(const RingView &view, PassOutputs &out);
RecognizeResult parseTitleColor(const RingView &view, PassOutputs &out);
void onOverlayReply(CReplyDecoder &decoder, const PassOutputs &out);

// ---- EDID ----
RecognizeResult parseEdidFrame(const RingView &view, PassOutputs &out);
RecognizeResult parseSetEdidFailed(const RingView &view, PassOutputs &out);
RecognizeResult parseSetEdidSucceed(const RingView &view, PassOutputs &out);
RecognizeResult parseUpdateEdidSucceed(const RingView &view, PassOutputs &out);
void onEdidReply(CReplyDecoder &decoder, const PassOutputs &out);

// ---- wall geometry ----
RecognizeResult parseEchoArray(const RingView &view, PassOutputs &out);
RecognizeResult parseMAP(const RingView &view, PassOutputs &out);
RecognizeResult parseVIR(const RingView &view, PassOutputs &out);
RecognizeResult parseSIZE(const RingView &view, PassOutputs &out);
RecognizeResult parseLOGICVIR(const RingView &view, PassOutputs &out);
RecognizeResult parseMARGIN(const RingView &view, PassOutputs &out);
RecognizeResult parseFREQ(const RingView &view, PassOutputs &out);
void onWallReply(CReplyDecoder &decoder, const PassOutputs &out);

// ---- switch and status echoes ----
RecognizeResult parseVideoSwitchEcho(const RingView &view, PassOutputs &out);
RecognizeResult parseAudioSwitchEcho(const RingView &view, PassOutputs &out);
RecognizeResult parseOPEN(const RingView &view, PassOutputs &out);
RecognizeResult parsePJStatus(const RingView &view, PassOutputs &out);
void onEchoReply(CReplyDecoder &decoder, const PassOutputs &out);
