#pragma once

#include "commandbuffer.h"

#include <QString>

// Audio, EDID, firmware and FPGA commands.

int FormatAudioA(CommandBuffer &buffer, uint port);              // "$%1AudioA!"
int FormatAudioD(CommandBuffer &buffer, uint port);              // "$%1AudioD!"
int FormatAudioAOut(CommandBuffer &buffer, uint port);           // "$%1AudioAOut!"
int FormatAudioDOut(CommandBuffer &buffer, uint port);           // "$%1AudioDOut!"
int FormatAudioOnOff(CommandBuffer &buffer, uint port, bool on); // "$%1AudioOn!" / "$%1AudioOff!"
// "$%1AudioAlone!" / "$%1AudioFollow!": the text only; the device takes it
// raw, so it never goes through a command buffer or the monitor.
QString audioAloneFollowText(uint port, bool alone);
int FormatVolumeIn(CommandBuffer &buffer, int port, uint volume); // "<#VolumeIn%1,%2>"
int FormatGetQueryVolumeIn(CommandBuffer &buffer, int port);      // "<^VolumeIn%1>"
int FormatGetQueryAudioSel(CommandBuffer &buffer);                // "<^AudioSel>"
int FormatAudioSel(CommandBuffer &buffer, int selection);         // "<#AudioSel%1>"

int FormatEDIDTo(CommandBuffer &buffer, uint port, uint source); // "$%1EDIDTo%2."
int FormatEDIDSel(CommandBuffer &buffer, int first, int second); // "EDIDSel%1/%2."
int FormatUpdateEDID(CommandBuffer &buffer, uint port);          // "UpdateEDID%1."
int FormatUpdateEnd(CommandBuffer &buffer);                      // "UpdateEnd."
int FormatDownLoadCode(CommandBuffer &buffer);                   // "DownLoadCode."
int FormatDownLoadIn(CommandBuffer &buffer, uint card);          // "DownLoadIn%1."
int FormatDownLoadOut(CommandBuffer &buffer, uint card);         // "DownLoadOut%1."
int FormatDownLoadFPGAIn(CommandBuffer &buffer, uint card);      // "DownLoadFPGAIn%1."
int FormatDownLoadFPGAOut(CommandBuffer &buffer, uint card);     // "DownLoadFPGAOut%1."
int FormatEnd(CommandBuffer &buffer);                            // "End."
// "<#LoadFPGA%1,%2>": echo mode 0 close, 1 open, 3 EMI test.
int FormatLoadFPGA(CommandBuffer &buffer, uint port, uint mode);
int FormatGetQueryLoadFPGA(CommandBuffer &buffer, uint port);    // "<^LoadFPGA%1>"
