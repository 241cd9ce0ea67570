#pragma once

#include <QObject>
#include <QString>

#include "portreplyvalues.h"

class CReplyDecoder;

// What the port, port-scan, wall-show and preview replies carry, as signals.
// The match actions of the dispatch table emit them, one signal per decoded
// reply: from the reply-analysis thread, to receivers (CPortReplyEffects)
// connected queued, or, when the decoder hands its passes over to the GUI
// thread, from there. Either way every effect runs in the GUI thread, in
// reply order.
//
// One object serves one decoder: it registers itself for the decoder it is
// built for, and the match actions reach it with emitFor. A decoder without
// one decodes these replies and emits nothing.
class CPortReplySignals : public QObject
{
    Q_OBJECT

public:
    explicit CPortReplySignals(const CReplyDecoder *decoder, QObject *parent = nullptr);
    ~CPortReplySignals() override;

    // Runs `emitter` with the object registered for the decoder, if any, while
    // the object cannot be destroyed. Callable from any thread. A function
    // and its context rather than a std::function: a reply builds nothing.
    using Emitter = void (*)(CPortReplySignals &signalsObject, const void *context);
    static void emitFor(const CReplyDecoder *decoder, Emitter emitter, const void *context);
    template <typename Function>
    static void emitFor(const CReplyDecoder *decoder, const Function &emitter)
    {
        emitFor(decoder, [](CPortReplySignals &s, const void *f) { (*static_cast<const Function *>(f))(s); },
                &emitter);
    }

signals:
    // ---- port signal state ----
    void si_volumeIn(int port, int volume);
    void si_pjChannelModel(int port, int model);
    // The input's new name, "[port]" + the reported name.
    void si_inputName(int port, const QString &name);
    void si_colorSpace(int port, int mode);
    void si_inputMode(int port, int mode);
    // Direction 1 input, 2 output; code from resolutionCodeFromText, text in display form.
    void si_resolution(int port, int direction, int code, const QString &text);
    void si_temperature(int firstPort, int lastPort, int direction, float temperature);

    // ---- port scan ----
    void si_scanStarted();
    // One "<Port /" reply; `values.complete` false when it lacked fields.
    void si_scannedPort(const PortReplyValues &values);
    void si_scanStopped();

    // ---- wall show, preview, base map, card type ----
    void si_wallShowState(bool on);
    void si_wallShowType(int type);
    void si_previewHdmiModel(int model);
    void si_picSnap();
    // A whole base-map reply, "<PIC_" to ">".
    void si_baseMapReply(const QString &reply);
    // 0 not reported, 1 control card, 2 preview card.
    void si_cardKind(int kind);
    void si_previewResolution(const QString &text);

private:
    const CReplyDecoder *m_decoder;
};

Q_DECLARE_METATYPE(PortReplyValues)
