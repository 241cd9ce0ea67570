#pragma once

#include "devicereplyvalues.h"
#include "replyrecognizer.h"

// Recognizers of the device's echoes: video and audio switches, the state of
// a splice window, and the ports a joint-plan device saved. They only decode;
// on a match they rewrite `out` (devicereplyvalues.h).

// "V:" / "A:" input "->" output ";": the read position is left on the ";".
// Applied only when the value has exactly the two numbers.
RecognizeResult parseVideoSwitchEcho(const RingView &view, EchoReply &out);
RecognizeResult parseAudioSwitchEcho(const RingView &view, EchoReply &out);
// "<OPEN" eight fields ">": the read position is left on the ">"; applied
// only with exactly eight fields.
RecognizeResult parseOPEN(const RingView &view, EchoReply &out);
// "<PJStatus" wall separator ports ">" within 40 bytes; the short form
// "<PJStatus" x ">" is consumed and not applied.
RecognizeResult parsePJStatus(const RingView &view, EchoReply &out);

constexpr int kOpenReplyMax = 128;
