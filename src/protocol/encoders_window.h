#pragma once

#include "commandbuffer.h"

#include <QtGlobal>

// Splice-wall window commands and wall queries. Positions are device pixels;
// x and y are signed, every other number goes out as an unsigned decimal.
// A window size of 0, or one past the signed range (a negative size cast to
// unsigned), is refused: OPEN and RESIZE then store nothing, return 0 and
// log a warning.

// Window commands whose device echo is the console's own: the encoder sets a
// flag before the command goes out and the gateway's reply handling clears it
// when the echo comes back (the gateway shows them as its closeAllPending,
// movePending and resizePending). Used in the GUI thread only.
struct PendingWindowEchoes
{
    bool closeAll = false;
    bool move = false;
    bool resize = false;
};
PendingWindowEchoes &pendingWindowEchoes();

int FormatMAP(CommandBuffer &buffer, uint wall, uint screen, uint output);     // "<#MAP%1,%2,%3>"
// "<#SIZE%1,%2,%3>"; not shown in the command monitor.
int FormatSIZE(CommandBuffer &buffer, uint wall, uint width, uint height);
// "<#CLOSEALL%1>", formatted only while the gateway's closeAllPending is set:
// otherwise nothing is stored or echoed and the length is 0.
int FormatCLOSEALL(CommandBuffer &buffer, uint wall);
int FormatOPEN(CommandBuffer &buffer, uint wall, uint window, uint input, uint layer, int x, int y,
               uint width, uint height);                                         // "<#OPEN…>"
// "<#MOVE%1,%2,%3,%4>"; sets the gateway's movePending first, so the device's
// echo of this move is recognised as the console's own.
int FormatMOVE(CommandBuffer &buffer, uint wall, uint window, int x, int y);
// "<#RESIZE%1,%2,%3,%4,%5,%6>"; sets resizePending first.
int FormatRESIZE(CommandBuffer &buffer, uint wall, uint window, int x, int y, uint width, uint height);
int FormatLAYER(CommandBuffer &buffer, uint wall, uint window, uint layer);    // "<#LAYER%1,%2,%3>"
int FormatCLOSE(CommandBuffer &buffer, uint wall, uint window);                // "<#CLOSE%1,%2>"
int FormatMARGIN(CommandBuffer &buffer, uint first, uint second);              // "<#MARGIN%1,%2>"
int FormatDefaultLogged(CommandBuffer &buffer);                                // "$Default!"

int FormatGetQueryMAP(CommandBuffer &buffer);               // "<^MAP>"
int FormatGetQueryPicSta(CommandBuffer &buffer);            // "<^Pic_Sta>"
int FormatGetQuerySIZE(CommandBuffer &buffer);              // "<^SIZE>"
int FormatGetQueryVIR(CommandBuffer &buffer);               // "<^VIR>"
int FormatGetQueryLOGICVIR(CommandBuffer &buffer);          // "<^LOGICVIR>"
int FormatGetQueryRotate(CommandBuffer &buffer);            // "<^Rotate>"
int FormatGetQueryJOINT(CommandBuffer &buffer);             // "<^JOINT>"
int FormatGetQueryJOINTIndex(CommandBuffer &buffer, int number); // "<^JOINT%1>"
int FormatGetQueryMARGIN(CommandBuffer &buffer);            // "<^MARGIN>"
