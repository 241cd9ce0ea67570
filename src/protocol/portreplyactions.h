/*
 * Declares paired parse and on functions, one pair for each reply kind, in the signatures of the
 * dispatch table's recognizer and action columns. A parse function reads a RingView into
 * PassOutputs and reports a RecognizeResult. Its on function later reads that same PassOutputs to
 * emit a signal.
 */
#pragma once

#include "replies_ports.h"
#include "replyrecognizer.h"

// The on functions take the decoder only by reference, so a declaration is enough here.
class CReplyDecoder;

// The port, port-scan, wall-show and preview recognizers as rows of the
// dispatch table: each reads into the pass's PassOutputs::ports, and its match
// action hands the decoded values to the decoder's CPortReplySignals. A reply
// consumed without all its fields (ports.complete false) emits nothing.

RecognizeResult parseVolumeIn(const RingView &view, PassOutputs &out);
// These overload the parsers from replies_ports.h and differ only in the second parameter. A
// PassOutputs argument selects these wrappers; a PortReplyValues argument selects the parsers.
RecognizeResult parseLoadFPGA(const RingView &view, PassOutputs &out);
RecognizeResult parseInputMsg(const RingView &view, PassOutputs &out);
RecognizeResult parseColorSpace(const RingView &view, PassOutputs &out);
RecognizeResult parseInputMode(const RingView &view, PassOutputs &out);
// parseResolution is the only parser that also fills PassOutputs::resolutionText.
RecognizeResult parseResolution(const RingView &view, PassOutputs &out);
RecognizeResult parseTemp(const RingView &view, PassOutputs &out);
RecognizeResult parseOutputResolutionEcho(const RingView &view, PassOutputs &out);
// parsePort also fills PassOutputs::portScanText, which onPort needs.
RecognizeResult parsePort(const RingView &view, PassOutputs &out);
RecognizeResult parseStartScanning(const RingView &view, PassOutputs &out);
RecognizeResult parseStopScanning(const RingView &view, PassOutputs &out);
RecognizeResult parseEchoOpen(const RingView &view, PassOutputs &out);
RecognizeResult parseEchoClose(const RingView &view, PassOutputs &out);
RecognizeResult parseEchoSplit(const RingView &view, PassOutputs &out);
RecognizeResult parseLoopSplit(const RingView &view, PassOutputs &out);
RecognizeResult parsePicSnap(const RingView &view, PassOutputs &out);
RecognizeResult parsePicReply(const RingView &view, PassOutputs &out);
RecognizeResult parseCardType(const RingView &view, PassOutputs &out);
RecognizeResult parseHSResolution(const RingView &view, PassOutputs &out);

// Each on function reads only the fields its own parser writes, so a table row must pair the two
// names that match. Pairing onResolution with another parser, for example, would read a
// resolutionText that parser never set.
void onVolumeIn(CReplyDecoder &decoder, const PassOutputs &out);
void onLoadFPGA(CReplyDecoder &decoder, const PassOutputs &out);
void onInputMsg(CReplyDecoder &decoder, const PassOutputs &out);
void onColorSpace(CReplyDecoder &decoder, const PassOutputs &out);
void onInputMode(CReplyDecoder &decoder, const PassOutputs &out);
void onResolution(CReplyDecoder &decoder, const PassOutputs &out);
void onTemp(CReplyDecoder &decoder, const PassOutputs &out);
void onOutputResolutionEcho(CReplyDecoder &decoder, const PassOutputs &out);
// The one action that emits even when ports.complete is false.
void onPort(CReplyDecoder &decoder, const PassOutputs &out);
void onStartScanning(CReplyDecoder &decoder, const PassOutputs &out);
void onStopScanning(CReplyDecoder &decoder, const PassOutputs &out);
void onEchoOpen(CReplyDecoder &decoder, const PassOutputs &out);
void onEchoClose(CReplyDecoder &decoder, const PassOutputs &out);
void onEchoSplit(CReplyDecoder &decoder, const PassOutputs &out);
void onLoopSplit(CReplyDecoder &decoder, const PassOutputs &out);
void onPicSnap(CReplyDecoder &decoder, const PassOutputs &out);
void onPicReply(CReplyDecoder &decoder, const PassOutputs &out);
void onCardType(CReplyDecoder &decoder, const PassOutputs &out);
void onHSResolution(CReplyDecoder &decoder, const PassOutputs &out);
