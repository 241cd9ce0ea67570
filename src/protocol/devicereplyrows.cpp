/*
 * Adapts the family recognizers to the dispatch table's common shape and supplies the table's
 * match actions. Each parse overload takes the whole pass outputs, picks its family's struct out
 * of PassOutputs::device and forwards the ring view to the recognizer of the same name, which
 * decodes into that struct. Each on…Reply action reads that same struct after a match and emits
 * the family's CReplyDecoder signal only when the recognizer left apply set. Many rows share one
 * struct, so the struct's field member, not the signal, tells the receiver which reply it was.
 */
#include "devicereplyrows.h"

#include "creplydecoder.h"
#include "replies_network.h"
#include "replies_subtitle.h"
#include "replies_overlay.h"
#include "replies_edid.h"
#include "replies_geometry.h"
#include "replies_echo.h"

// Each overload hands its family's struct of the pass outputs to the
// recognizer of the same name.

RecognizeResult parseSPORT(const RingView &view, PassOutputs &out)
{
    // The inner call resolves to the overload taking the family struct, not back to this one,
    // because its second argument is a NetworkReply rather than PassOutputs; none of these
    // wrappers ever calls itself.
    return parseSPORT(view, out.device.network);
}

RecognizeResult parseSIPR(const RingView &view, PassOutputs &out)
{
    // SIPR and SIPR1 both fill the same network struct, so a receiver can tell them apart only by
    // what the recognizer stored in it.
    return parseSIPR(view, out.device.network);
}

RecognizeResult parseSIPR1(const RingView &view, PassOutputs &out)
{
    return parseSIPR1(view, out.device.network);
}

RecognizeResult parseSUBR(const RingView &view, PassOutputs &out)
{
    return parseSUBR(view, out.device.network);
}

RecognizeResult parseSUBR1(const RingView &view, PassOutputs &out)
{
    return parseSUBR1(view, out.device.network);
}

RecognizeResult parseGAR(const RingView &view, PassOutputs &out)
{
    return parseGAR(view, out.device.network);
}

RecognizeResult parseGAR1(const RingView &view, PassOutputs &out)
{
    return parseGAR1(view, out.device.network);
}

RecognizeResult parseSHAR(const RingView &view, PassOutputs &out)
{
    return parseSHAR(view, out.device.network);
}

RecognizeResult parseSHAR1(const RingView &view, PassOutputs &out)
{
    return parseSHAR1(view, out.device.network);
}

RecognizeResult parseHSPORT(const RingView &view, PassOutputs &out)
{
    return parseHSPORT(view, out.device.network);
}

RecognizeResult parseViewIP(const RingView &view, PassOutputs &out)
{
    return parseViewIP(view, out.device.network);
}

RecognizeResult parseHSUBR(const RingView &view, PassOutputs &out)
{
    return parseHSUBR(view, out.device.network);
}

RecognizeResult parseHGAR(const RingView &view, PassOutputs &out)
{
    return parseHGAR(view, out.device.network);
}

RecognizeResult parseHSHAR(const RingView &view, PassOutputs &out)
{
    return parseHSHAR(view, out.device.network);
}

// The Local, Remote and Group rows below write the same NetworkReply as the dialog rows above;
// NetworkField separates the IP input card's local and long-distance settings from the dialog's
// fields.
RecognizeResult parseLocalSIPR(const RingView &view, PassOutputs &out)
{
    return parseLocalSIPR(view, out.device.network);
}

RecognizeResult parseLocalSUBR(const RingView &view, PassOutputs &out)
{
    return parseLocalSUBR(view, out.device.network);
}

RecognizeResult parseLocalGAR(const RingView &view, PassOutputs &out)
{
    return parseLocalGAR(view, out.device.network);
}

RecognizeResult parseLocalSHAR(const RingView &view, PassOutputs &out)
{
    return parseLocalSHAR(view, out.device.network);
}

RecognizeResult parseRemoteSIPR(const RingView &view, PassOutputs &out)
{
    return parseRemoteSIPR(view, out.device.network);
}

RecognizeResult parseRemoteSUBR(const RingView &view, PassOutputs &out)
{
    return parseRemoteSUBR(view, out.device.network);
}

RecognizeResult parseRemoteGAR(const RingView &view, PassOutputs &out)
{
    return parseRemoteGAR(view, out.device.network);
}

RecognizeResult parseGroupIP(const RingView &view, PassOutputs &out)
{
    return parseGroupIP(view, out.device.network);
}

RecognizeResult parseGroupPort(const RingView &view, PassOutputs &out)
{
    return parseGroupPort(view, out.device.network);
}

RecognizeResult parseNetAuto(const RingView &view, PassOutputs &out)
{
    return parseNetAuto(view, out.device.network);
}

RecognizeResult parseCreator(const RingView &view, PassOutputs &out)
{
    return parseCreator(view, out.device.network);
}

RecognizeResult parseRtsp(const RingView &view, PassOutputs &out)
{
    return parseRtsp(view, out.device.network);
}

RecognizeResult parseTitleOpen(const RingView &view, PassOutputs &out)
{
    // The subtitle rows from here on share one SubtitleReply, whose value member is used by only
    // some fields (see SubtitleField).
    return parseTitleOpen(view, out.device.subtitle);
}

RecognizeResult parseTitleClose(const RingView &view, PassOutputs &out)
{
    return parseTitleClose(view, out.device.subtitle);
}

RecognizeResult parseTitleBackOpen(const RingView &view, PassOutputs &out)
{
    return parseTitleBackOpen(view, out.device.subtitle);
}

RecognizeResult parseTitleBackClose(const RingView &view, PassOutputs &out)
{
    return parseTitleBackClose(view, out.device.subtitle);
}

RecognizeResult parseTitleLeft(const RingView &view, PassOutputs &out)
{
    return parseTitleLeft(view, out.device.subtitle);
}

RecognizeResult parseTitleSpeed(const RingView &view, PassOutputs &out)
{
    return parseTitleSpeed(view, out.device.subtitle);
}

RecognizeResult parseTitleRight(const RingView &view, PassOutputs &out)
{
    return parseTitleRight(view, out.device.subtitle);
}

RecognizeResult parseTitlePosH(const RingView &view, PassOutputs &out)
{
    return parseTitlePosH(view, out.device.subtitle);
}

RecognizeResult parseTitlePosV(const RingView &view, PassOutputs &out)
{
    return parseTitlePosV(view, out.device.subtitle);
}

RecognizeResult parseSaveTitle(const RingView &view, PassOutputs &out)
{
    return parseSaveTitle(view, out.device.subtitle);
}

RecognizeResult parseSavePic(const RingView &view, PassOutputs &out)
{
    return parseSavePic(view, out.device.subtitle);
}

RecognizeResult parseTitleWide(const RingView &view, PassOutputs &out)
{
    return parseTitleWide(view, out.device.subtitle);
}

// The two caption colour rows further down, TitleBackColor and TitleColor, also go to the overlay
// struct: its three values hold red, green and blue, while the subtitle struct has room for one
// value only.
RecognizeResult parseCharColor(const RingView &view, PassOutputs &out)
{
    return parseCharColor(view, out.device.overlay);
}

RecognizeResult parseCharPos(const RingView &view, PassOutputs &out)
{
    return parseCharPos(view, out.device.overlay);
}

RecognizeResult parseCharSize(const RingView &view, PassOutputs &out)
{
    return parseCharSize(view, out.device.overlay);
}

RecognizeResult parseTitleBackColor(const RingView &view, PassOutputs &out)
{
    return parseTitleBackColor(view, out.device.overlay);
}

RecognizeResult parseTitleColor(const RingView &view, PassOutputs &out)
{
    return parseTitleColor(view, out.device.overlay);
}

// The frame row and the Set and Update result rows all write EdidReply; a frame of up to
// kEdidFrameMax bytes travels whole in its frame member.
RecognizeResult parseEdidFrame(const RingView &view, PassOutputs &out)
{
    return parseEdidFrame(view, out.device.edid);
}

RecognizeResult parseSetEdidFailed(const RingView &view, PassOutputs &out)
{
    return parseSetEdidFailed(view, out.device.edid);
}

RecognizeResult parseSetEdidSucceed(const RingView &view, PassOutputs &out)
{
    return parseSetEdidSucceed(view, out.device.edid);
}

RecognizeResult parseUpdateEdidSucceed(const RingView &view, PassOutputs &out)
{
    return parseUpdateEdidSucceed(view, out.device.edid);
}

// This row fills the wall struct, not the echo one, so its reply goes out through si_wallReply.
RecognizeResult parseEchoArray(const RingView &view, PassOutputs &out)
{
    return parseEchoArray(view, out.device.wall);
}

// Per WallField, MAP, VIR and SIZE also keep the whole reply text in WallReply::replyText next to
// the parsed values.
RecognizeResult parseMAP(const RingView &view, PassOutputs &out)
{
    return parseMAP(view, out.device.wall);
}

RecognizeResult parseVIR(const RingView &view, PassOutputs &out)
{
    return parseVIR(view, out.device.wall);
}

RecognizeResult parseSIZE(const RingView &view, PassOutputs &out)
{
    return parseSIZE(view, out.device.wall);
}

RecognizeResult parseLOGICVIR(const RingView &view, PassOutputs &out)
{
    return parseLOGICVIR(view, out.device.wall);
}

RecognizeResult parseMARGIN(const RingView &view, PassOutputs &out)
{
    return parseMARGIN(view, out.device.wall);
}

RecognizeResult parseFREQ(const RingView &view, PassOutputs &out)
{
    return parseFREQ(view, out.device.wall);
}

// The switch echoes, OPEN and PJStatus all fill EchoReply; input and output belong only to the two
// switch fields.
RecognizeResult parseVideoSwitchEcho(const RingView &view, PassOutputs &out)
{
    return parseVideoSwitchEcho(view, out.device.echo);
}

RecognizeResult parseAudioSwitchEcho(const RingView &view, PassOutputs &out)
{
    return parseAudioSwitchEcho(view, out.device.echo);
}

RecognizeResult parseOPEN(const RingView &view, PassOutputs &out)
{
    return parseOPEN(view, out.device.echo);
}

RecognizeResult parsePJStatus(const RingView &view, PassOutputs &out)
{
    return parsePJStatus(view, out.device.echo);
}

// One signal per decoded reply that is to be applied; a consumed but
// malformed reply raises nothing.

void onNetworkReply(CReplyDecoder &decoder, const PassOutputs &out)
{
    // This runs either at the match or, once passes are handed over, in the context's thread on
    // the outputs copied at the match (CReplyDecoder::DeferredReply), so it reads only `out`; a
    // free function can emit because Qt signals are public members.
    if (out.device.network.apply)
        emit decoder.si_networkReply(out.device.network);
}

void onSubtitleReply(CReplyDecoder &decoder, const PassOutputs &out)
{
    // Only the subtitle struct is read, so values that earlier replies left in other families'
    // structs never travel with this signal.
    if (out.device.subtitle.apply)
        emit decoder.si_subtitleReply(out.device.subtitle);
}

void onOverlayReply(CReplyDecoder &decoder, const PassOutputs &out)
{
    // The struct is passed by reference; a queued receiver gets its own copy, which is why
    // registerDeviceReplyTypes registers these types.
    if (out.device.overlay.apply)
        emit decoder.si_overlayReply(out.device.overlay);
}

void onEdidReply(CReplyDecoder &decoder, const PassOutputs &out)
{
    // The whole QByteArray goes with the signal; a frame the recognizer left with apply false
    // raises nothing.
    if (out.device.edid.apply)
        emit decoder.si_edidReply(out.device.edid);
}

void onWallReply(CReplyDecoder &decoder, const PassOutputs &out)
{
    // One signal serves all seven wall fields, so a receiver tells them apart only by
    // WallReply::field.
    if (out.device.wall.apply)
        emit decoder.si_wallReply(out.device.wall);
}

void onEchoReply(CReplyDecoder &decoder, const PassOutputs &out)
{
    // An echo whose apply stayed false is consumed in silence.
    if (out.device.echo.apply)
        emit decoder.si_echoReply(out.device.echo);
}
