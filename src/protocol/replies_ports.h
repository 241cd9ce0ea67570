#pragma once

#include "portreplyvalues.h"
#include "replyrecognizer.h"

// Recognizers of the port state, port scan, wall show, base-map, card-type and
// preview-resolution replies. They only decode: each answers Matched,
// NotThis or Incomplete (replyrecognizer.h) and writes `out` as
// portreplyvalues.h describes. A reply that is consumed but malformed matches
// with `out.complete` false.

// ---- port signal state ----
RecognizeResult parseVolumeIn(const RingView &view, PortReplyValues &out);             // "<VolumeIn" port "," volume ">"
RecognizeResult parseLoadFPGA(const RingView &view, PortReplyValues &out);             // "<LoadFPGA" port "," model ">"
RecognizeResult parseInputMsg(const RingView &view, PortReplyValues &out);             // "<InputMsg" port "/" x "/" name ">"
RecognizeResult parseColorSpace(const RingView &view, PortReplyValues &out);           // "<ColorSpace" port "," mode ">"
RecognizeResult parseInputMode(const RingView &view, PortReplyValues &out);            // "InputMode" port "," mode ">"
RecognizeResult parseResolution(const RingView &view, PortReplyValues &out);           // "<Resolution/" port "/" dir "/" text ">"
// The same, for the decoding pass: a resolution word of the table leaves its
// shared display text in `display` and `out.text` empty (the pass copies no
// text); any other reply sets `display` to null and `out.text` as above.
RecognizeResult parseResolution(const RingView &view, PortReplyValues &out, const QString **display);
RecognizeResult parseTemp(const RingView &view, PortReplyValues &out);                 // "<Temp/[" first "," last "]/" dir "/" t ">"
RecognizeResult parseOutputResolutionEcho(const RingView &view, PortReplyValues &out); // "<$" port "->" text "Hz!>"

// ---- port scan ----
RecognizeResult parsePort(const RingView &view, PortReplyValues &out);           // "<Port /" port "/" dir "/" type "/" mcu "/" fpga ">"
// The same, with the reply's texts (entry and versions) left in `text` for
// fillPortScanTexts instead of being built into `out`.
RecognizeResult parsePort(const RingView &view, PortReplyValues &out, PortScanText &text);
void fillPortScanTexts(const PortScanText &text, PortReplyValues &out);
RecognizeResult parseStartScanning(const RingView &view, PortReplyValues &out);  // "<Port/StartScanning>"
RecognizeResult parseStopScanning(const RingView &view, PortReplyValues &out);   // "<Port/StopScanning>"

// ---- wall show, preview, base map, card type ----
RecognizeResult parseEchoOpen(const RingView &view, PortReplyValues &out);       // "<EchoOpen" + one byte
RecognizeResult parseEchoClose(const RingView &view, PortReplyValues &out);      // "<EchoClose" + one byte
RecognizeResult parseEchoSplit(const RingView &view, PortReplyValues &out);      // "<EchoSplit" type ">"
RecognizeResult parseLoopSplit(const RingView &view, PortReplyValues &out);      // "<LoopSplit" model ">"
RecognizeResult parsePicSnap(const RingView &view, PortReplyValues &out);        // "<PIC_Snap" ... ">"
RecognizeResult parsePicReply(const RingView &view, PortReplyValues &out);       // "<PIC_" ... ">", whole text
RecognizeResult parseCardType(const RingView &view, PortReplyValues &out);       // "<CardTyep:" ... ">"
RecognizeResult parseHSResolution(const RingView &view, PortReplyValues &out);   // "<^HSResolution_is_" value ">"

// Longest replies: an input name may be long UTF-8, a base-map reply lists
// outputs (the port-scan entry's is in portreplyvalues.h).
constexpr int kInputMsgReplyMax = 160;
constexpr int kBaseMapReplyMax = 256;

// Size in device pixels of one logical cell of a wall, for the logical
// row-and-column relay: the wall's width and height (1920 and 1080 when not
// yet known), times the physical columns and rows for an LCD wall, divided by
// the logical columns and rows.
struct LogicalCellSize
{
    unsigned width = 0;
    unsigned height = 0;
};
LogicalCellSize logicalCellSize(int wallWidth, int wallHeight, int screenType, int wallRows,
                                int wallColumns, int logicalRows, int logicalColumns);
