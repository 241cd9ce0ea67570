/*
 * Adapts the port-reply parsers to the dispatch table's row signature and supplies each row's
 * match action. Each parse wrapper forwards to the same-named parser that takes out.ports; the
 * resolution and port-scan wrappers also pass their extra text outputs. Each on-handler reads the
 * PassOutputs its parser filled and emits one CPortReplySignals signal for the decoder. Every
 * handler except onPort goes through emitComplete, which drops a reply whose complete flag is
 * false. A row's parse and action must therefore see the same PassOutputs object.
 */
#include "portreplyactions.h"

#include "cportreplysignals.h"

namespace {

// Hands a completely decoded reply to the decoder's signal object.
template <typename Emit>
void emitComplete(const CReplyDecoder &decoder, const PortReplyValues &values, Emit emitter)
{
    // A reply consumed without all its fields is swallowed here, so the receiver never sees
    // partial values.
    if (!values.complete)
        return;
    // emitFor supplies the decoder's signal object, and emitter fires the row's own signal with
    // the decoded values.
    CPortReplySignals::emitFor(&decoder, [&](CPortReplySignals &s) { emitter(s, values);
    });
}

} // namespace

RecognizeResult parseVolumeIn(const RingView &view, PassOutputs &out)
{
    // This call resolves to the overload whose second parameter is PortReplyValues&. If that
    // overload's parameter changed to PassOutputs&, the call would pick this wrapper and recurse
    // without end.
    return parseVolumeIn(view, out.ports);
}

RecognizeResult parseLoadFPGA(const RingView &view, PassOutputs &out)
{
    return parseLoadFPGA(view, out.ports);
}

RecognizeResult parseInputMsg(const RingView &view, PassOutputs &out)
{
    return parseInputMsg(view, out.ports);
}

RecognizeResult parseColorSpace(const RingView &view, PassOutputs &out)
{
    return parseColorSpace(view, out.ports);
}

RecognizeResult parseInputMode(const RingView &view, PassOutputs &out)
{
    return parseInputMode(view, out.ports);
}

RecognizeResult parseResolution(const RingView &view, PassOutputs &out)
{
    // Also gets a pointer to out.resolutionText, so the parser can hand back the resolution text
    // apart from ports.text.
    return parseResolution(view, out.ports, &out.resolutionText);
}

RecognizeResult parseTemp(const RingView &view, PassOutputs &out)
{
    return parseTemp(view, out.ports);
}

RecognizeResult parseOutputResolutionEcho(const RingView &view, PassOutputs &out)
{
    return parseOutputResolutionEcho(view, out.ports);
}

RecognizeResult parsePort(const RingView &view, PassOutputs &out)
{
    // out.portScanText receives the scan text that onPort later feeds to fillPortScanTexts.
    return parsePort(view, out.ports, out.portScanText);
}

RecognizeResult parseStartScanning(const RingView &view, PassOutputs &out)
{
    return parseStartScanning(view, out.ports);
}

RecognizeResult parseStopScanning(const RingView &view, PassOutputs &out)
{
    return parseStopScanning(view, out.ports);
}

RecognizeResult parseEchoOpen(const RingView &view, PassOutputs &out)
{
    return parseEchoOpen(view, out.ports);
}

RecognizeResult parseEchoClose(const RingView &view, PassOutputs &out)
{
    return parseEchoClose(view, out.ports);
}

RecognizeResult parseEchoSplit(const RingView &view, PassOutputs &out)
{
    return parseEchoSplit(view, out.ports);
}

RecognizeResult parseLoopSplit(const RingView &view, PassOutputs &out)
{
    return parseLoopSplit(view, out.ports);
}

RecognizeResult parsePicSnap(const RingView &view, PassOutputs &out)
{
    return parsePicSnap(view, out.ports);
}

RecognizeResult parsePicReply(const RingView &view, PassOutputs &out)
{
    return parsePicReply(view, out.ports);
}

RecognizeResult parseCardType(const RingView &view, PassOutputs &out)
{
    return parseCardType(view, out.ports);
}

RecognizeResult parseHSResolution(const RingView &view, PassOutputs &out)
{
    return parseHSResolution(view, out.ports);
}

void onVolumeIn(CReplyDecoder &decoder, const PassOutputs &out)
{
    emitComplete(decoder, out.ports, [](CPortReplySignals &s, const PortReplyValues &v) {
        emit s.si_volumeIn(v.port, v.value);
    });
}

void onLoadFPGA(CReplyDecoder &decoder, const PassOutputs &out)
{
    emitComplete(decoder, out.ports, [](CPortReplySignals &s, const PortReplyValues &v) {
        emit s.si_pjChannelModel(v.port, v.value);
    });
}

void onInputMsg(CReplyDecoder &decoder, const PassOutputs &out)
{
    emitComplete(decoder, out.ports, [](CPortReplySignals &s, const PortReplyValues &v) {
        emit s.si_inputName(v.port, v.text);
    });
}

void onColorSpace(CReplyDecoder &decoder, const PassOutputs &out)
{
    emitComplete(decoder, out.ports, [](CPortReplySignals &s, const PortReplyValues &v) {
        emit s.si_colorSpace(v.port, v.value);
    });
}

void onInputMode(CReplyDecoder &decoder, const PassOutputs &out)
{
    emitComplete(decoder, out.ports, [](CPortReplySignals &s, const PortReplyValues &v) {
        emit s.si_inputMode(v.port, v.value);
    });
}

void onResolution(CReplyDecoder &decoder, const PassOutputs &out)
{
    // A non-null resolutionText wins; otherwise ports.text is used. The reference stays valid
    // because both live in out for the whole call.
    const QString &text = out.resolutionText ? *out.resolutionText : out.ports.text;
    emitComplete(decoder, out.ports, [&text](CPortReplySignals &s, const PortReplyValues &v) {
        emit s.si_resolution(v.port, v.direction, v.code, text);
    });
}

void onTemp(CReplyDecoder &decoder, const PassOutputs &out)
{
    emitComplete(decoder, out.ports, [](CPortReplySignals &s, const PortReplyValues &v) {
        // Passes both port and lastPort with the direction, so one signal can carry a reply that
        // names two ports.
        emit s.si_temperature(v.port, v.lastPort, v.direction, v.temperature);
    });
}

void onOutputResolutionEcho(CReplyDecoder &decoder, const PassOutputs &out)
{
    emitComplete(decoder, out.ports, [](CPortReplySignals &s, const PortReplyValues &v) {
        // Emits the same si_resolution as onResolution but always takes v.text, never
        // resolutionText.
        emit s.si_resolution(v.port, v.direction, v.code, v.text);
    });
}

// Every port-scan reply is kept as received, even one without all its
// fields, so it goes on whole; the receiver registers only a complete one.
void onPort(CReplyDecoder &decoder, const PassOutputs &out)
{
    // Skips emitComplete. The ports values are copied so fillPortScanTexts can add the scan texts
    // without writing to the const PassOutputs.
    CPortReplySignals::emitFor(&decoder, [&](CPortReplySignals &s) {
        PortReplyValues values = out.ports;
        fillPortScanTexts(out.portScanText, values);
        emit s.si_scannedPort(values);
    });
}

void onStartScanning(CReplyDecoder &decoder, const PassOutputs &out)
{
    emitComplete(decoder, out.ports, [](CPortReplySignals &s, const PortReplyValues &) {
        // The values are not used, but the complete flag still gates this signal.
        emit s.si_scanStarted();
    });
}

void onStopScanning(CReplyDecoder &decoder, const PassOutputs &out)
{
    emitComplete(decoder, out.ports, [](CPortReplySignals &s, const PortReplyValues &) {
        emit s.si_scanStopped();
    });
}

void onEchoOpen(CReplyDecoder &decoder, const PassOutputs &out)
{
    emitComplete(decoder, out.ports, [](CPortReplySignals &s, const PortReplyValues &) {
        // Open and close echoes share si_wallShowState and differ only in the flag: true here,
        // false in onEchoClose.
        emit s.si_wallShowState(true);
    });
}

void onEchoClose(CReplyDecoder &decoder, const PassOutputs &out)
{
    emitComplete(decoder, out.ports, [](CPortReplySignals &s, const PortReplyValues &) {
        emit s.si_wallShowState(false);
    });
}

void onEchoSplit(CReplyDecoder &decoder, const PassOutputs &out)
{
    emitComplete(decoder, out.ports, [](CPortReplySignals &s, const PortReplyValues &v) {
        // The split type travels as v.value alone; no port is sent.
        emit s.si_wallShowType(v.value);
    });
}

void onLoopSplit(CReplyDecoder &decoder, const PassOutputs &out)
{
    emitComplete(decoder, out.ports, [](CPortReplySignals &s, const PortReplyValues &v) {
        emit s.si_previewHdmiModel(v.value);
    });
}

void onPicSnap(CReplyDecoder &decoder, const PassOutputs &out)
{
    emitComplete(decoder, out.ports, [](CPortReplySignals &s, const PortReplyValues &) {
        emit s.si_picSnap();
    });
}

void onPicReply(CReplyDecoder &decoder, const PassOutputs &out)
{
    emitComplete(decoder, out.ports, [](CPortReplySignals &s, const PortReplyValues &v) {
        // The reply text goes on whole, with no port.
        emit s.si_baseMapReply(v.text);
    });
}

void onCardType(CReplyDecoder &decoder, const PassOutputs &out)
{
    emitComplete(decoder, out.ports, [](CPortReplySignals &s, const PortReplyValues &v) {
        emit s.si_cardKind(v.value);
    });
}

void onHSResolution(CReplyDecoder &decoder, const PassOutputs &out)
{
    emitComplete(decoder, out.ports, [](CPortReplySignals &s, const PortReplyValues &v) {
        // The preview resolution goes out as text, unlike si_resolution, which also carries port,
        // direction and code.
        emit s.si_previewResolution(v.text);
    });
}
