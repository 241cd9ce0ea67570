#pragma once

#include "replyrecognizer.h"

class CReplyDecoder;

using ReplyRecognizer = RecognizeResult (*)(const RingView &view, PassOutputs &out);
// What follows a match: emits the decoder's signal with the decoded values.
using ReplyMatchAction = void (*)(CReplyDecoder &decoder, const PassOutputs &out);

// One row of the dispatch order. The order decides between replies that share
// a beginning ("<PIC_Snap" before "<PIC_", "<Port /" before "<Port/...").
//
// Adding a reply family: write its recognizers (RingView in, RecognizeResult
// and PassOutputs fields out, bounded as replyrecognizer.h asks), give
// CReplyDecoder a signal carrying the decoded values, put the recognizer and a
// match action emitting that signal into the reply's existing row, and let a
// GUI-thread receiver (CReplyEffects or the family's own) carry out the effect.
// The pass only offers a row the replies whose first byte equals tag[0].
struct ReplyDispatchEntry
{
    const char *tag;            // the bytes the recognizer compares from position 0
    const char *name;           // the recognizer's name, for diagnostics and tests
    ReplyRecognizer recognize;
    ReplyMatchAction onMatch;   // null: the match only consumes the reply
    bool thenNextEntry;         // after a match the pass goes straight on with the next row
};

// The part of PassOutputs that a match action reads. A decoder that hands its
// passes over keeps, for each reply, a copy of that part only: a copy of the
// whole would also take every text left by earlier replies of the pass.
enum class ReplyFamily : unsigned char { Whole, Link, Ports, Network, Subtitle, Overlay, Edid, Wall, Echo };
// The family of a row's match action; Whole for an action not listed.
ReplyFamily replyFamilyOf(ReplyMatchAction action);
// Copies the part of `from` that the family's actions read into `to`.
void copyReplyFamily(const PassOutputs &from, PassOutputs &to, ReplyFamily family);

// The one table of the order in which the parse pass tries the recognizers.
extern const ReplyDispatchEntry kReplyDispatch[];
extern const int kReplyDispatchCount;

// Placeholder of a row whose recognizer is not written yet: never this reply.
RecognizeResult replyNotYetDecoded(const RingView &view, PassOutputs &out);
