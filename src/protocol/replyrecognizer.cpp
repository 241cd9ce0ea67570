#include "replyrecognizer.h"

#include <cstring>

ReplyCode RingView::compare(const char *tag, int from) const
{
    const int length = int(std::strlen(tag));
    const int avail = available();
    for (int i = 0; i < length; ++i) {
        const int pos = from + i;
        if (pos >= avail)
            return Incomplete;
        if (at(pos) != static_cast<unsigned char>(tag[i]))
            return NotThis;
    }
    return Matched;
}

int RingView::find(char c, int from, int to) const
{
    const int end = qMin(to, available());
    for (int pos = qMax(from, 0); pos < end; ++pos) {
        if (at(pos) == static_cast<unsigned char>(c))
            return pos;
    }
    return -1;
}

QByteArray RingView::bytes(int from, int to) const
{
    const int end = qMin(to, available());
    QByteArray out;
    if (from >= end)
        return out;
    out.reserve(end - from);
    for (int pos = from; pos < end; ++pos) {
        const unsigned char c = at(pos);
        if (c == 0)
            break;
        out.append(char(c));
    }
    return out;
}

QByteArray RingView::window(int width) const
{
    return bytes(0, width);
}

RecognizeResult matchTag(const RingView &view, const char *tag)
{
    switch (view.isNull() ? NotThis : view.compare(tag)) {
    case Matched:
        return RecognizeResult::matched(0);
    case Incomplete:
        return RecognizeResult::incomplete();
    default:
        return RecognizeResult::notThis();
    }
}

RecognizeResult matchFixed(const RingView &view, const char *text)
{
    const RecognizeResult head = matchTag(view, text);
    if (head.code != Matched)
        return head;
    return RecognizeResult::matched(int(std::strlen(text)));
}

RecognizeResult matchFixedTail(const RingView &view, const char *tag, int tail)
{
    const RecognizeResult head = matchTag(view, tag);
    if (head.code != Matched)
        return head;
    const int length = int(std::strlen(tag)) + tail;
    if (!view.has(length - 1))
        return RecognizeResult::incomplete();
    return RecognizeResult::matched(length);
}

namespace {

// A broken reply gives way to the next one: the read position moves to the
// next "<" at or after `from`, or over every unread byte when none has arrived.
RecognizeResult skipToNextReply(const RingView &view, int from)
{
    const int next = view.find('<', from, view.available());
    return RecognizeResult::notThis(next >= 0 ? next : view.available());
}

} // namespace

RecognizeResult matchTagValue(const RingView &view, const TagValueForm &form, QByteArray *value)
{
    const RecognizeResult head = matchTag(view, form.tag);
    if (head.code != Matched)
        return head;
    const int tagLength = int(std::strlen(form.tag));
    const int valueStart = form.valueStart < 0 ? tagLength : form.valueStart;
    for (int pos = tagLength; pos < form.maxLength; ++pos) {
        if (!view.has(pos))
            return RecognizeResult::incomplete();
        const unsigned char c = view.at(pos);
        // The first byte after the tag belongs to the value whatever it is.
        if (pos > tagLength && c == static_cast<unsigned char>(form.terminator)) {
            if (value)
                *value = view.bytes(valueStart, pos);
            return RecognizeResult::matched(form.consumeTerminator ? pos + 1 : pos);
        }
        if (c == '<')
            return RecognizeResult::notThis(pos);
    }
    return skipToNextReply(view, form.maxLength);
}
