#pragma once

#include "devicereplyvalues.h"
#include "replyrecognizer.h"

// Recognizers of the EDID frame and of the EDID write and update results.
// The frame is not interpreted: it is relayed byte for byte to the client of
// the EDID relay server (CTcpEDIDServer).

// "<EDID Start/" ... "/EDID End>": on a match `out.frame` holds the whole
// frame, "<" to ">" inclusive, zero bytes included. A frame longer than
// kEdidFrameMax is dropped (NotThis, to the next "<").
RecognizeResult parseEdidFrame(const RingView &view, EdidReply &out);

RecognizeResult parseSetEdidFailed(const RingView &view, EdidReply &out);     // "<Set EDID failed!>"
RecognizeResult parseSetEdidSucceed(const RingView &view, EdidReply &out);    // "<Set EDID succeed!>"
RecognizeResult parseUpdateEdidSucceed(const RingView &view, EdidReply &out); // "<Update EDID Succeed!>"
