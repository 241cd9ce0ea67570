/*
 * Single-command senders for routing, channel closing, plan save, recall and clear, resolution and
 * refresh rate. Each one hands its encoder and arguments to sendEncoded with false as the first
 * argument. Senders declared to return qint64 pass sendEncoded's result through, and the rest drop
 * it.
 */
#include "cbasehost.h"
#include "encoders_matrix.h"

// Single switch, channel, plan, resolution and refresh-rate senders.

void CBaseHost::SendSwitchV(uint input, uint output)
{
    sendEncoded(false, FormatSwitchV, input, output);
}

void CBaseHost::SendSwitchToAll(uint input)
{
    sendEncoded(false, FormatSwitchToAll, input);
}

void CBaseHost::SendCloseAllChannels()
{
    sendEncoded(false, FormatCloseAllChannels);
}

void CBaseHost::SendCloseChannel(uint output)
{
    sendEncoded(false, FormatCloseChannel, output);
}

void CBaseHost::SendSave(uint plan)
{
    sendEncoded(false, FormatSave, plan);
}

void CBaseHost::SendRecall(uint plan)
{
    sendEncoded(false, FormatRecall, plan);
}

void CBaseHost::SendClear(uint plan)
{
    sendEncoded(false, FormatClear, plan);
}

// The Number and PJ save and clear senders return sendEncoded's result, while their recall
// counterparts discard it. Plans are int here but uint in SendSave, SendRecall and SendClear.
qint64 CBaseHost::SendSaveNumber(int plan)
{
    return sendEncoded(false, FormatSaveNumber, plan);
}

void CBaseHost::SendRecallNumber(int plan)
{
    sendEncoded(false, FormatRecallNumber, plan);
}

qint64 CBaseHost::SendClearNumber(int plan)
{
    return sendEncoded(false, FormatClearNumber, plan);
}

qint64 CBaseHost::SendSavePJ(int wall, int plan)
{
    return sendEncoded(false, FormatSavePJ, wall, plan);
}

void CBaseHost::SendRecallPJ(int wall, int plan)
{
    sendEncoded(false, FormatRecallPJ, wall, plan);
}

qint64 CBaseHost::SendClearPJ(int wall, int plan)
{
    return sendEncoded(false, FormatClearPJ, wall, plan);
}

void CBaseHost::SendCheckPJ()
{
    sendEncoded(false, FormatCheckPJ);
}

void CBaseHost::SendPortResolution(uint output, uint index)
{
    sendEncoded(false, FormatPortResolution, output, index);
}

void CBaseHost::SendAllResolution(uint index)
{
    sendEncoded(false, FormatAllResolution, index);
}

// This is the only matrix sender that takes text: the resolution string is passed to the encoder
// as given, beside the input number.
qint64 CBaseHost::SendInResolution(uint input, const QString &resolution)
{
    return sendEncoded(false, FormatInResolution, input, resolution);
}

void CBaseHost::SendFREQ(uint wall, uint rate)
{
    sendEncoded(false, FormatFREQ, wall, rate);
}
