#pragma once

#include "devicereplyvalues.h"
#include "replyrecognizer.h"

// Recognizers of the wall subtitle (scrolling title) replies: on/off states,
// scroll direction, speed, position and width, and the save confirmations.
// They only decode; on a match they rewrite `out` (devicereplyvalues.h).

// Tag and two bytes that are not examined.
RecognizeResult parseTitleOpen(const RingView &view, SubtitleReply &out);      // "<^TitleOpen" + 2
RecognizeResult parseTitleClose(const RingView &view, SubtitleReply &out);     // "<^TitleClose" + 2
RecognizeResult parseTitleBackOpen(const RingView &view, SubtitleReply &out);  // "<^TitleBackOpen" + 2
RecognizeResult parseTitleBackClose(const RingView &view, SubtitleReply &out); // "<^TitleBackClose" + 2
RecognizeResult parseTitleLeft(const RingView &view, SubtitleReply &out);      // "<^TitleLeft" + 2
RecognizeResult parseTitleRight(const RingView &view, SubtitleReply &out);     // "<^TitleRight" + 2

// Tag, separator bytes, a decimal value, ">"; the read position moves past
// the ">". A reply whose ">" comes before the value is consumed, not applied.
RecognizeResult parseTitleSpeed(const RingView &view, SubtitleReply &out);     // "<^TitleSpeed" ?? value ">"
RecognizeResult parseTitlePosH(const RingView &view, SubtitleReply &out);      // "<^TitlePosH" ?? value ">"
RecognizeResult parseTitlePosV(const RingView &view, SubtitleReply &out);      // "<^TitlePosV" ?? value ">"
RecognizeResult parseTitleWide(const RingView &view, SubtitleReply &out);      // "<^TitleWide" ? value ">"

// Save confirmations: consumed up to (not past) their ">", nothing applied.
RecognizeResult parseSaveTitle(const RingView &view, SubtitleReply &out);      // "<SaveTitle" ... ">"
RecognizeResult parseSavePic(const RingView &view, SubtitleReply &out);        // "<SavePic" ... ">"
