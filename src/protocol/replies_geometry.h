#pragma once

#include "devicereplyvalues.h"
#include "replyrecognizer.h"

// Recognizers of the wall geometry replies: the wall show array, refresh
// rates, physical and logical rows and columns, which output drives which
// cell, margins and screen sizes. They only decode; on a match they rewrite
// `out` (devicereplyvalues.h) with the values clamped to their ranges. A
// reply naming a wall outside 1 to 5 is consumed and not applied.

RecognizeResult parseEchoArray(const RingView &view, WallReply &out); // "<EchoArray" list ">"
// Two parts or NotThis.
RecognizeResult parseFREQ(const RingView &view, WallReply &out);      // "<FREQ" wall "," rate ">"
RecognizeResult parseVIR(const RingView &view, WallReply &out);       // "<VIR" wall "," rows "," columns ">"
RecognizeResult parseLOGICVIR(const RingView &view, WallReply &out);  // "<LOGICVIR" wall "," rows "," columns ">"
RecognizeResult parseMAP(const RingView &view, WallReply &out);       // "<MAP" wall "," cell "," output ">"
// "<MARGIN" then "H", "V", "VER" or nothing, then wall "," pixels ">".
RecognizeResult parseMARGIN(const RingView &view, WallReply &out);
// "<SIZE" wall "," width "," height ">" (LCD), or "<SIZE_X" wall "," widths... ">" and
// "<SIZE_Y" wall "," heights... ">" (LED cabinets).
RecognizeResult parseSIZE(const RingView &view, WallReply &out);

// Longest replies: the show array lists every wall; an LED size reply lists
// up to 18 sizes.
constexpr int kEchoArrayReplyMax = kLongestReply;
constexpr int kSizeReplyMax = 256;

// Rows end in 1 to 18 and columns in 1 to 16: 0 becomes 1, anything above
// the range or negative becomes its top.
int clampWallRows(int rows);
int clampWallColumns(int columns);
