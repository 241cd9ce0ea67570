#pragma once

#include "devicereplyvalues.h"
#include "replyrecognizer.h"

// Recognizers of the network-setting replies (port, address, mask, gateway
// and hardware address of the control card, the preview card and the
// matrix's second network port; the IP input card's local and long-distance
// settings). They only decode: each answers Matched, NotThis or Incomplete
// (replyrecognizer.h) and, on a match, rewrites `out` (devicereplyvalues.h).

// Key and value within a fixed window; the control card (type 0), its second
// network port (type 2) and the preview card (type 1).
RecognizeResult parseSPORT(const RingView &view, NetworkReply &out);      // "<SPORT:" port ">"
RecognizeResult parseSIPR(const RingView &view, NetworkReply &out);       // "<SIPR:" address ">"
RecognizeResult parseSIPR1(const RingView &view, NetworkReply &out);      // "<SIPR1:" address ">"
RecognizeResult parseSUBR(const RingView &view, NetworkReply &out);       // "<SUBR:" mask ">"
RecognizeResult parseSUBR1(const RingView &view, NetworkReply &out);      // "<SUBR1:" mask ">"
RecognizeResult parseGAR(const RingView &view, NetworkReply &out);        // "<GAR:" gateway ">"
RecognizeResult parseGAR1(const RingView &view, NetworkReply &out);       // "<GAR1:" gateway ">"
RecognizeResult parseHSPORT(const RingView &view, NetworkReply &out);     // "<HSPORT:" port ">"
RecognizeResult parseViewIP(const RingView &view, NetworkReply &out);     // "<ViewIP" address ">"
RecognizeResult parseHSUBR(const RingView &view, NetworkReply &out);      // "<HSUBR:" mask ">"
RecognizeResult parseHGAR(const RingView &view, NetworkReply &out);       // "<HGAR:" gateway ">"
RecognizeResult parseHSHAR(const RingView &view, NetworkReply &out);      // "<HSHAR:" hardware address ">"
// The IP input card's local settings; commas become dots.
RecognizeResult parseLocalSIPR(const RingView &view, NetworkReply &out);  // "<LocalSIPR" a,b,c,d ">"
RecognizeResult parseLocalSUBR(const RingView &view, NetworkReply &out);  // "<LocalSUBR" a,b,c,d ">"
RecognizeResult parseLocalGAR(const RingView &view, NetworkReply &out);   // "<LocalGAR" a,b,c,d ">"
// The IP input card's long-distance settings.
RecognizeResult parseRemoteSIPR(const RingView &view, NetworkReply &out); // "<RemoteSIPR" a,b,c,d ">"
RecognizeResult parseRemoteSUBR(const RingView &view, NetworkReply &out); // "<RemoteSUBR" a,b,c,d ">"
RecognizeResult parseRemoteGAR(const RingView &view, NetworkReply &out);  // "<RemoteGAR" a,b,c,d ">"
RecognizeResult parseGroupIP(const RingView &view, NetworkReply &out);    // "GroupIP" a,b,c,d ">"
RecognizeResult parseGroupPort(const RingView &view, NetworkReply &out);  // "GroupPort" port ">"
RecognizeResult parseNetAuto(const RingView &view, NetworkReply &out);    // "<^NetAuto>"
RecognizeResult parseCreator(const RingView &view, NetworkReply &out);    // "<^CREATOR>"
RecognizeResult parseRtsp(const RingView &view, NetworkReply &out);       // "<^RTSP>"

// ---- hardware (MAC) addresses ----
// Six numbers, in decimal ("." or, for the IP input card, "," between them)
// or in hexadecimal (":" between them), reported as "00:11:22:33:44:55". A
// value that is not six numbers of 0 to 255 is consumed and not applied.
RecognizeResult parseSHAR(const RingView &view, NetworkReply &out);       // "<SHAR:" address ">", type 0
RecognizeResult parseSHAR1(const RingView &view, NetworkReply &out);      // "<SHAR1:" address ">", type 2
RecognizeResult parseLocalSHAR(const RingView &view, NetworkReply &out);  // "<LocalSHAR" address ">"

// The six numbers of a hardware-address value: split on `decimalSeparator`
// and read in decimal, or else split on ":" and read in hexadecimal. False
// (and `mac` untouched) unless there are exactly six numbers, each 0 to 255.
bool macFromValue(const QString &value, QChar decimalSeparator, int mac[6]);
// "%02X:%02X:%02X:%02X:%02X:%02X".
QString macText(const int mac[6]);
