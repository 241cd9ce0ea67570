#include "cbasehost.h"
#include "encoders_switch.h"

#include "ctcpclient.h"

#include "runtimestate.h"

#include <QDebug>

// Matrix switching: the switch-list senders and the dispatcher by send mode.
//
// The device digests long lists slowly, so a video list of 16 or more outputs
// goes out in commands of 15, and the large models (288 and 144 outputs) get
// an 80 ms pause after every full command. The other lists go out whole
// while they fit the command buffer; a longer one (a three-digit input to
// all 288 outputs is over 1024 bytes) is paced the same way rather than cut.

namespace {

using ListEncoder = int (*)(CommandBuffer &, int, const QList<int> &);

constexpr int kChunkSize = 15;
constexpr int kChunkPauseMs = 80;
constexpr int kLargeModelPauseMs = 50;
constexpr int kAudioToControlPauseMs = 100;

int outputCountPlusOne()
{
    return g_pRuntimeState ? g_pRuntimeState->outputCountPlusOne.load() : 289;
}

bool isLargeModel()
{
    const int count = outputCountPlusOne();
    return count == 289 || count == 145;
}

qint64 sendInChunks(CBaseHost *host, ListEncoder encoder, int first, const QList<int> &list, bool flush)
{
    qint64 result = 0;
    for (int start = 0; start < list.size(); start += kChunkSize) {
        const QList<int> chunk = list.mid(start, kChunkSize);
        result = host->sendEncoded(flush, encoder, first, chunk);
        if (chunk.size() == kChunkSize && isLargeModel())
            CBaseHost::waitMs(kChunkPauseMs);
    }
    return result;
}

// R, S, Q, F and T: whole while the command fits, paced chunks otherwise.
qint64 sendList(CBaseHost *host, ListEncoder encoder, char letter, int first, const QList<int> &list, bool flush)
{
    if (list.isEmpty())
        return 0; // no command has an empty list
    if (switchListText(first, letter, list).size() <= CommandBuffer::Capacity)
        return host->sendEncoded(flush, encoder, first, list);
    return sendInChunks(host, encoder, first, list, flush);
}

} // namespace

qint64 CBaseHost::SendSwitchListR(int first, const QList<int> &list)
{
    return sendList(this, FormatSwitchListR, 'R', first, list, false);
}

qint64 CBaseHost::SendSwitchListS(int first, const QList<int> &list)
{
    return sendList(this, FormatSwitchListS, 'S', first, list, false);
}

qint64 CBaseHost::SendSwitchListQ(int first, const QList<int> &list)
{
    return sendList(this, FormatSwitchListQ, 'Q', first, list, false);
}

qint64 CBaseHost::SendSwitchListF(int first, const QList<int> &list)
{
    return sendList(this, FormatSwitchListF, 'F', first, list, false);
}

qint64 CBaseHost::SendSwitchListT(int first, const QList<int> &list)
{
    return sendList(this, FormatSwitchListT, 'T', first, list, true);
}

qint64 CBaseHost::SendSwitchListV(int input, const QList<int> &outputs)
{
    if (outputs.isEmpty())
        return 0;
    if (outputs.size() <= kChunkSize)
        return sendEncoded(true, FormatSwitchListV, input, outputs);
    return sendInChunks(this, FormatSwitchListV, input, outputs, true);
}

void CBaseHost::switchMatrix(int input, const QList<int> &outputs)
{
    if (outputs.isEmpty())
        return;
    // Audio travels as a raw text beside the video list ("5A1,2,3.").
    const QByteArray audioText = switchListText(input, 'A', outputs).toUtf8();

    // Only inputs the console knows are switched.
    if (!inputPortLookup || !inputPortLookup(input))
        return;

    const bool model288 = outputCountPlusOne() == 289;
    const bool audioLinkUp = connected && link;

    switch (sendMode) {
    case 1: // video
        if (model288)
            waitMs(kLargeModelPauseMs);
        SendSwitchListV(input, outputs);
        break;
    case 2: // serial, forward
        if (model288)
            waitMs(kLargeModelPauseMs);
        SendSwitchListR(input, outputs);
        break;
    case 3: // serial, reverse: one command per output, output first
        if (model288)
            waitMs(kLargeModelPauseMs);
        for (int output : outputs)
            SendSwitchListS(output, QList<int>{input});
        break;
    case 4: // infrared, forward
        if (model288)
            waitMs(kLargeModelPauseMs);
        SendSwitchListQ(input, outputs);
        break;
    case 5: // infrared, reverse
        if (model288)
            waitMs(kLargeModelPauseMs);
        for (int output : outputs)
            SendSwitchListF(output, QList<int>{input});
        break;
    case 6: // serial and infrared
        if (model288)
            waitMs(kLargeModelPauseMs);
        SendSwitchListT(input, outputs);
        break;
    case 7: // everything: video, audio, then the control channels
        SendSwitchListV(input, outputs);
        if (audioLinkUp)
            writeBytes(audioText);
        if (isLargeModel())
            waitMs(kAudioToControlPauseMs);
        SendSwitchListT(input, outputs);
        break;
    case 8: // audio
        if (model288)
            waitMs(kLargeModelPauseMs);
        if (audioFollow) {
            SendSwitchListV(input, outputs);
            qDebug() << "Change video input source";
        } else {
            if (audioLinkUp)
                writeBytes(audioText);
            qDebug() << "Change audio input source";
        }
        break;
    default:
        break;
    }
}
