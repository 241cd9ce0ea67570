/*
 * Audio, EDID, firmware-download and FPGA senders of the gateway. Every sender but one passes its
 * arguments unchanged to its encoder through sendEncoded, which formats into a fresh CommandBuffer
 * and writes the encoder's length to the link socket without flushing. None of them returns the
 * write result, so a caller cannot tell whether the command left. SendAudioAloneFollow alone skips
 * the buffer and writes its text straight to the socket.
 */
#include "cbasehost.h"
#include "encoders_audio.h"

// Audio, EDID, firmware and FPGA senders.

void CBaseHost::SendAudioA(uint port)
{
    sendEncoded(false, FormatAudioA, port);
}

void CBaseHost::SendAudioD(uint port)
{
    sendEncoded(false, FormatAudioD, port);
}

void CBaseHost::SendAudioAOut(uint port)
{
    sendEncoded(false, FormatAudioAOut, port);
}

void CBaseHost::SendAudioDOut(uint port)
{
    sendEncoded(false, FormatAudioDOut, port);
}

void CBaseHost::SendAudioOnOff(uint port, bool on)
{
    sendEncoded(false, FormatAudioOnOff, port, on);
}

void CBaseHost::SendVolumeIn(int port, uint volume)
{
    sendEncoded(false, FormatVolumeIn, port, volume);
}

void CBaseHost::SendGetQueryVolumeIn(int port)
{
    sendEncoded(false, FormatGetQueryVolumeIn, port);
}

void CBaseHost::SendEDIDTo(uint port, uint source)
{
    sendEncoded(false, FormatEDIDTo, port, source);
}

void CBaseHost::SendUpdateEDID(uint port)
{
    sendEncoded(false, FormatUpdateEDID, port);
}

void CBaseHost::SendUpdateEnd()
{
    sendEncoded(false, FormatUpdateEnd);
}

void CBaseHost::SendDownLoadCode()
{
    sendEncoded(false, FormatDownLoadCode);
}

void CBaseHost::SendDownLoadIn(uint card)
{
    sendEncoded(false, FormatDownLoadIn, card);
}

void CBaseHost::SendDownLoadOut(uint card)
{
    sendEncoded(false, FormatDownLoadOut, card);
}

void CBaseHost::SendDownLoadFPGAIn(uint card)
{
    sendEncoded(false, FormatDownLoadFPGAIn, card);
}

void CBaseHost::SendDownLoadFPGAOut(uint card)
{
    sendEncoded(false, FormatDownLoadFPGAOut, card);
}

void CBaseHost::SendEnd()
{
    sendEncoded(false, FormatEnd);
}

void CBaseHost::SendLoadFPGA(uint port, uint mode)
{
    sendEncoded(false, FormatLoadFPGA, port, mode);
}

void CBaseHost::SendGetQueryLoadFPGA(uint port)
{
    sendEncoded(false, FormatGetQueryLoadFPGA, port);
}

// Unlike sendString this encodes as UTF-8, not Latin-1. writeBytes yields 0 with no link and -1
// with a closed socket, and the result is dropped either way.
void CBaseHost::SendAudioAloneFollow(uint port, bool alone)
{
    // The device takes this one as raw bytes: no formatting buffer, no
    // monitor echo, no flush.
    writeBytes(audioAloneFollowText(port, alone).toUtf8());
}
