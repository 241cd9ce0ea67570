#pragma once

#include "commandbuffer.h"

#include <QString>

// Port status, temperature, reset and analysis commands. Port commands are
// "$" + port + keyword + "!"; the "All" forms are constants.

// Signal word of the signal-type commands: 0 "VGA", 1 "YUV", 2 "YC", 3 "CV",
// any other index (negative ones included) the empty word.
QString getSignalWord(int index);

int FormatReadInResolution(CommandBuffer &buffer, uint port);   // "$%1ReadInResolution!"
int FormatReadOutResolution(CommandBuffer &buffer, uint port);  // "$%1ReadOutResolution!"
int FormatReadInType(CommandBuffer &buffer, uint port);         // "$%1ReadInType!"
int FormatReadOutType(CommandBuffer &buffer, uint port);        // "$%1ReadOutType!"
int FormatTemperatureIn(CommandBuffer &buffer, uint port);      // "$%1TemperatureIn!"
int FormatTemperatureOut(CommandBuffer &buffer, uint port);     // "$%1TemperatureOut!"
int FormatAllTemperatureIn(CommandBuffer &buffer);              // "AllTemperatureIn!"
int FormatAllTemperatureOut(CommandBuffer &buffer);             // "AllTemperatureOut!"
int FormatDefault(CommandBuffer &buffer);                       // "$Default!"
int FormatDefaultIn(CommandBuffer &buffer, uint port);          // "$%1DefaultIn!"
int FormatDefaultOut(CommandBuffer &buffer, uint port);         // "$%1DefaultOut!"
int FormatAllDefaultIn(CommandBuffer &buffer);                  // "$AllDefaultIn!"
int FormatAllDefaultOut(CommandBuffer &buffer);                 // "$AllDefaultOut!"
int FormatControlIn(CommandBuffer &buffer, uint port);          // "$%1ControlIn!"
int FormatControlOut(CommandBuffer &buffer, uint port);         // "$%1ControlOut!"
int FormatAllAnalyseIn(CommandBuffer &buffer);                  // "AllAnalyseIn!"
int FormatAllAnalyseOut(CommandBuffer &buffer);                 // "AllAnalyseOut!"
int FormatAnalyseIn(CommandBuffer &buffer, uint port);          // "$%1AnalyseIn!"
int FormatAnalyseOut(CommandBuffer &buffer, uint port);         // "$%1AnalyseOut!"
int FormatSignalTypeIn(CommandBuffer &buffer, uint port, int index);  // "$%1%2In!"
int FormatSignalTypeOut(CommandBuffer &buffer, uint port, int index); // "$%1%2Out!"
int FormatStatus(CommandBuffer &buffer, uint port);             // "Status%1."
int FormatStatusAll(CommandBuffer &buffer);                     // "Status."
int FormatGetQueryCardType(CommandBuffer &buffer);              // "<^CardType>"
