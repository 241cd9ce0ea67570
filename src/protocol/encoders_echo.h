#pragma once

#include "commandbuffer.h"

#include <QList>

// Echo (the input previews the device returns), preview split, loop split
// and background picture commands.

int FormatGetQueryEchoState(CommandBuffer &buffer);     // "<^EchoState>"
int FormatEchoUpdate(CommandBuffer &buffer);            // "<#EchoUpdate>"
int FormatEchoOpen(CommandBuffer &buffer);              // "<#EchoOpen>"
int FormatEchoClose(CommandBuffer &buffer);             // "<#EchoClose>"
int FormatGetQueryEchoSplit(CommandBuffer &buffer);     // "<^EchoSplit>"
int FormatEchoSplit(CommandBuffer &buffer, int code);   // "<#EchoSplit%1>"
int FormatGetQueryEchoArray(CommandBuffer &buffer);     // "<^EchoArray>"
// "<#EchoArray" + values joined by "," + ">"; a list of fewer than four
// values is padded with zeros to four, a longer one is written whole.
int FormatEchoArray(CommandBuffer &buffer, QList<int> values);
int FormatGetQueryLoopSplit(CommandBuffer &buffer);     // "<^LoopSplit>"
int FormatLoopSplit(CommandBuffer &buffer, uint split); // "<#LoopSplit%1>"
int FormatLoopAuto(CommandBuffer &buffer);              // "<#LoopAuto>"
int FormatViewSplit(CommandBuffer &buffer, int code);   // "<#ViewSplit%1>"
int FormatViewAuto(CommandBuffer &buffer);              // "<#ViewAuto>"
int FormatGetQueryViewSplit(CommandBuffer &buffer);     // "<^ViewSplit>"
int FormatGetQueryMaxChan(CommandBuffer &buffer);       // "<^Max_Chan>"
int FormatGetQueryHSResolution(CommandBuffer &buffer);  // "<^HSResolution>"
int FormatPICSnap(CommandBuffer &buffer, uint input);   // "<#PIC_Snap%1>"
int FormatSavePic(CommandBuffer &buffer, int picture);  // "<#SavePic%1>"
