/*
 * Recognizes reply forms on a RingView: each form first matches its tag with matchTag, then looks
 * for the closing ">" within its own bounds. Its advance either consumes the reply or drops bytes
 * up to the next "<".
 */
#include "replyforms.h"

#include <cstring>

RecognizeResult matchWindow(const RingView &view, const ReplyWindowForm &form, QByteArray *window,
                            int *terminator)
{
    const RecognizeResult head = matchTag(view, form.tag);
    if (head.code != Matched)
        return head;
    if (!view.has(form.examineAt))
        return RecognizeResult::incomplete();

    const QByteArray bytes = view.window(form.width);
    // Index 0 holds the start of the already matched tag, so any later "<" begins another reply.
    const int lt = bytes.indexOf('<', 1);
    const int gt = bytes.indexOf('>', form.searchFrom);
    if (gt >= 0 && (lt < 0 || gt < lt)) {
        // A ">" too early for this reply ends a reply that is too short to be it.
        if (gt < form.acceptFrom)
            return RecognizeResult::notThis(gt + 1);
        if (window)
            *window = bytes;
        if (terminator)
            *terminator = gt;
        // A ">" at index 12 gives advance 13, so the reply is consumed through its ">".
        return RecognizeResult::matched(gt + 1);
    }
    // No usable ">" comes before this "<", so everything before it is dropped and the next
    // recognizer starts at it.
    if (lt >= 0)
        return RecognizeResult::notThis(lt);
    if (bytes.size() == form.width)
        return RecognizeResult::notThis(form.width);
    // The window stopped at a zero byte the device sent: it would never fill.
    if (view.has(bytes.size()))
        return RecognizeResult::notThis(bytes.size());
    return RecognizeResult::incomplete();
}

RecognizeResult matchScan(const RingView &view, const ReplyScanForm &form, QByteArray *value)
{
    const RecognizeResult head = matchTag(view, form.tag);
    if (head.code != Matched)
        return head;
    const int tagLength = int(std::strlen(form.tag));
    // Each position through acceptTo must have arrived before it is read, so a value that is still
    // arriving answers Incomplete.
    for (int pos = tagLength; pos <= form.acceptTo; ++pos) {
        if (!view.has(pos))
            return RecognizeResult::incomplete();
        const unsigned char c = view.at(pos);
        if (c == '<')
            return RecognizeResult::notThis(pos);
        // With acceptFrom 8, a ">" at position 5 stays in the value and the scan goes on.
        if (c == '>' && pos >= form.acceptFrom) {
            if (value)
                *value = view.bytes(tagLength, pos);
            return RecognizeResult::matched(pos + 1);
        }
    }
    // Only the tag is dropped, and the value bytes are read again as a possible next reply.
    return RecognizeResult::notThis(tagLength);
}

RecognizeResult scanTerminator(const RingView &view, int from, int maxLength, char terminator, int *at)
{
    for (int pos = from; pos < maxLength; ++pos) {
        if (!view.has(pos))
            return RecognizeResult::incomplete();
        const unsigned char c = view.at(pos);
        if (c == static_cast<unsigned char>(terminator)) {
            if (at)
                *at = pos;
            // The advance is the terminator's own position; matchTagToClose adds the step past it.
            return RecognizeResult::matched(pos);
        }
        if (c == '<')
            return RecognizeResult::notThis(pos);
    }
    // No "<" stood below maxLength, so the next reply is looked for from there.
    const int next = view.find('<', maxLength, view.available());
    return RecognizeResult::notThis(next >= 0 ? next : view.available());
}

RecognizeResult matchTagToClose(const RingView &view, const char *tag, int *terminator)
{
    const RecognizeResult head = matchTag(view, tag);
    if (head.code != Matched)
        return head;
    const RecognizeResult end = scanTerminator(view, int(std::strlen(tag)), kShortReplyMax, '>', terminator);
    if (end.code != Matched)
        return end;
    // The terminator is read back through the pointer, so this form needs a non-null pointer.
    return RecognizeResult::matched(*terminator + 1);
}

QByteArray rawBytes(const RingView &view, int from, int to)
{
    QByteArray out;
    const int end = qMin(to, view.available());
    if (from >= end)
        return out;
    out.reserve(end - from);
    // Reading through at() follows the ring's wrap, and unlike RingView::bytes no zero byte cuts
    // the copy.
    for (int pos = from; pos < end; ++pos)
        out.append(char(view.at(pos)));
    return out;
}
