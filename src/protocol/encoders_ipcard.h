#pragma once

#include "commandbuffer.h"

// IP input card and camera control commands. "SetIP%1." / "SetIPOut%1."
// choose the card port that the following settings commands act on.

int FormatSetIP(CommandBuffer &buffer, int input);       // "SetIP%1."
int FormatSetIPOut(CommandBuffer &buffer, int output);   // "SetIPOut%1."
int FormatGetQueryLocalNet(CommandBuffer &buffer);       // "<^LocalNet>"
int FormatLocalSIPR(CommandBuffer &buffer, uint a, uint b, uint c, uint d);  // "<#LocalSIPR%1.%2.%3.%4>"
int FormatLocalSUBR(CommandBuffer &buffer, uint a, uint b, uint c, uint d);  // "<#LocalSUBR%1.%2.%3.%4>"
int FormatLocalGAR(CommandBuffer &buffer, uint a, uint b, uint c, uint d);   // "<#LocalGAR%1.%2.%3.%4>"
// "<#LocalSHAR%1.%2.%3.%4.%5.%6>", six decimal numbers.
int FormatLocalSHAR(CommandBuffer &buffer, uint a, uint b, uint c, uint d, uint e, uint f);
int FormatGetQueryRemoteNet(CommandBuffer &buffer);      // "<^RemoteNet>"
int FormatRemoteSIPR(CommandBuffer &buffer, uint a, uint b, uint c, uint d); // "<#RemoteSIPR%1.%2.%3.%4>"
int FormatRemoteSUBR(CommandBuffer &buffer, uint a, uint b, uint c, uint d); // "<#RemoteSUBR%1.%2.%3.%4>"
int FormatRemoteGAR(CommandBuffer &buffer, uint a, uint b, uint c, uint d);  // "<#RemoteGAR%1.%2.%3.%4>"
int FormatGroupIP(CommandBuffer &buffer, uint a, uint b, uint c, uint d);    // "<#GroupIP%1.%2.%3.%4>"
int FormatGroupPort(CommandBuffer &buffer, int port);    // "<#GroupPort%1>"
int FormatNetAuto(CommandBuffer &buffer);                // "<#NetAuto>"
int FormatCREATOR(CommandBuffer &buffer);                // "<#CREATOR>"
int FormatRTSP(CommandBuffer &buffer);                   // "<#RTSP>"
int FormatMULTICAST(CommandBuffer &buffer);              // "<#MULTICAST>"
int FormatTurnLeft(CommandBuffer &buffer);               // "TurnLeft."
int FormatTurnRight(CommandBuffer &buffer);              // "TurnRight."
int FormatTurnUp(CommandBuffer &buffer);                 // "TurnUp."
int FormatTurnDown(CommandBuffer &buffer);               // "TurnDown."
int FormatTurnStop(CommandBuffer &buffer);               // "TurnStop."
int FormatFocusNear(CommandBuffer &buffer);              // "FocusNear."
int FormatFocusFar(CommandBuffer &buffer);               // "FocusFar."
