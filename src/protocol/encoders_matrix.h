#pragma once

#include "commandbuffer.h"

#include <QString>

// Single matrix switches, channel closing, matrix and splice plans, and the
// resolution and refresh-rate commands.

// Resolution word for a resolution code: 1 "noinput", 2 "unknow",
// 3 "800x600x60Hz" … 31 "3840x2160x60Hz"; 0, 23 and every code of 32 or
// more give "default". The words are device keywords, never translated.
QString getResolutionText(uint index);

int FormatSwitchV(CommandBuffer &buffer, uint input, uint output); // "%1V%2."
int FormatSwitchToAll(CommandBuffer &buffer, uint input);          // "%1All."
int FormatCloseAllChannels(CommandBuffer &buffer);                 // "All$."
int FormatCloseChannel(CommandBuffer &buffer, uint output);        // "%1$."
int FormatSave(CommandBuffer &buffer, uint plan);                  // "Save%1."
int FormatRecall(CommandBuffer &buffer, uint plan);                // "Recall%1."
int FormatClear(CommandBuffer &buffer, uint plan);                 // "Clear%1."
int FormatSaveNumber(CommandBuffer &buffer, int plan);             // "Save%1."
int FormatRecallNumber(CommandBuffer &buffer, int plan);           // "Recall%1."
int FormatClearNumber(CommandBuffer &buffer, int plan);            // "Clear%1."
int FormatSavePJ(CommandBuffer &buffer, int wall, int plan);       // "SavePJ%1,%2."
int FormatRecallPJ(CommandBuffer &buffer, int wall, int plan);     // "RecallPJ%1,%2."
int FormatClearPJ(CommandBuffer &buffer, int wall, int plan);      // "ClearPJ%1,%2."
int FormatCheckPJ(CommandBuffer &buffer);                          // "CheckPJ."
int FormatPortResolution(CommandBuffer &buffer, uint output, uint index); // "$%1->%2!"
int FormatAllResolution(CommandBuffer &buffer, uint index);        // "$All->%1!"
// "$In%1->%2!" with the caller's resolution text as it stands (characters
// outside Latin-1 become "?"); a text too long for the buffer is refused.
int FormatInResolution(CommandBuffer &buffer, uint input, const QString &resolution);
int FormatFREQ(CommandBuffer &buffer, uint wall, uint rate);       // "<#FREQ%1,%2>"
