#pragma once

#include "devicereplyvalues.h"
#include "replyrecognizer.h"

// Recognizers of the input overlay text replies (colour, position and
// character size of the text drawn over an input) and of the wall caption's
// background and text colours. They only decode; on a match they rewrite
// `out` (devicereplyvalues.h).

// Values within a fixed window, split on ",". A value with the wrong number
// of parts answers NotThis without moving the read position.
RecognizeResult parseCharColor(const RingView &view, OverlayReply &out);      // "<#Color" r,g,b ">"
RecognizeResult parseCharPos(const RingView &view, OverlayReply &out);        // "<#CharPos" x,y ">"
RecognizeResult parseCharSize(const RingView &view, OverlayReply &out);       // "<#CharSize" w,h ">"

// Tag, separator bytes, r,g,b, ">"; consumed past the ">" whatever the value,
// applied only with three parts.
RecognizeResult parseTitleBackColor(const RingView &view, OverlayReply &out); // "<^TitleBackColor" ? r,g,b ">"
RecognizeResult parseTitleColor(const RingView &view, OverlayReply &out);     // "<^TitleColor" ?? r,g,b ">"
