#pragma once

#include <QByteArray>

#include "replyrecognizer.h"

// Reply forms shared by the network-setting, hardware-address, overlay and
// status recognizers, on top of those of replyrecognizer.h. Each keeps the
// rule that a broken reply gives way to the next one: a "<" met before the
// reply's terminator, or a reply longer than its form allows, answers NotThis
// and moves the read position to (never past) the next "<".

// Window form: the reply ends at a ">" that must stand within a window of
// fixed width from the read position. The free region of the ring is zero,
// so the window holds only the bytes that have arrived.
struct ReplyWindowForm
{
    const char *tag;
    int examineAt;   // position that must have arrived before the window is looked at
    int width;       // window width in bytes
    int searchFrom;  // first window index searched for ">"
    int acceptFrom;  // first index at which that ">" completes the reply
};

// Matched (advance = terminator + 1): `window` holds the window bytes and
// `terminator` the index of the ">". NotThis with an advance when the reply is
// broken: a "<" before its ">" (to that "<"), a ">" before `acceptFrom` (past
// that ">"), a full window without ">" (over the window), or a zero byte
// received inside the window (to that byte). Incomplete while the window is
// still filling.
RecognizeResult matchWindow(const RingView &view, const ReplyWindowForm &form, QByteArray *window,
                            int *terminator);

// Scan form: after the tag, a ">" ends the reply only at positions
// acceptFrom..acceptTo; a ">" before acceptFrom is part of the value.
struct ReplyScanForm
{
    const char *tag;
    int acceptFrom;
    int acceptTo;
};

// Matched (advance past the ">"): `value` holds the bytes from the end of the
// tag up to the ">". A "<" after the tag answers NotThis to that "<"; passing
// acceptTo without a ">" answers NotThis over the tag.
RecognizeResult matchScan(const RingView &view, const ReplyScanForm &form, QByteArray *value);

// The first `terminator` at or after position `from` (the tag has been
// compared already): Matched with `at` set (advance left to the caller),
// NotThis to a "<" met first or past `maxLength`, Incomplete while neither has
// arrived.
RecognizeResult scanTerminator(const RingView &view, int from, int maxLength, char terminator, int *at);

// Tag, then the first ">" after it (the position right behind the tag
// included) within kShortReplyMax: Matched with `terminator` at the ">" and
// the read position past it; otherwise as scanTerminator.
RecognizeResult matchTagToClose(const RingView &view, const char *tag, int *terminator);

// The bytes of positions [from, to) exactly as received, zero bytes included.
QByteArray rawBytes(const RingView &view, int from, int to);
