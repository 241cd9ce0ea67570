#include "replyrecognizer.h"

#include <cstring>

ReplyCode RingView::compareAcrossEnd(const char *tag, int length, int from) const
{
    for (int i = 0; i < length; ++i) {
        const int pos = from + i;
        if (pos >= m_available)
            return Incomplete;
        if (at(pos) != static_cast<unsigned char>(tag[i]))
            return NotThis;
    }
    return Matched;
}

int RingView::find(char c, int from, int to) const
{
    const int end = qMin(to, m_available);
    int pos = qMax(from, 0);
    if (pos >= end)
        return -1;
    const int headEnd = qMin(end, m_headSize);
    if (pos < headEnd) {
        if (const void *hit = std::memchr(m_head + pos, c, size_t(headEnd - pos)))
            return int(static_cast<const unsigned char *>(hit) - m_head);
        pos = headEnd;
    }
    if (pos < end) {
        const unsigned char *tail = m_ring + (pos - m_headSize);
        if (const void *hit = std::memchr(tail, c, size_t(end - pos)))
            return m_headSize + int(static_cast<const unsigned char *>(hit) - m_ring);
    }
    return -1;
}

void RingView::rawSlice(int from, int to, ReplyBytes *out) const
{
    out->clear();
    const int end = qMin(to, m_available);
    if (from < 0 || from >= end)
        return;
    const int length = qMin(end - from, kLongestReply);
    if (from + length <= m_headSize) {
        out->m_data = reinterpret_cast<const char *>(m_head + from);
    } else if (from >= m_headSize) {
        out->m_data = reinterpret_cast<const char *>(m_ring + (from - m_headSize));
    } else {
        // The stretch wraps the ring's end: the one case that copies.
        const int first = m_headSize - from;
        std::memcpy(out->m_local, m_head + from, size_t(first));
        std::memcpy(out->m_local + first, m_ring, size_t(length - first));
        out->m_data = out->m_local;
    }
    out->m_size = length;
}

void RingView::slice(int from, int to, ReplyBytes *out) const
{
    rawSlice(from, to, out);
    if (const void *zero = std::memchr(out->m_data, 0, size_t(out->m_size)))
        out->m_size = int(static_cast<const char *>(zero) - out->m_data);
}

QByteArray RingView::bytes(int from, int to) const
{
    ReplyBytes stretch;
    slice(from, to, &stretch);
    return stretch.toByteArray();
}

QByteArray RingView::window(int width) const
{
    return bytes(0, width);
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

RecognizeResult matchTagValue(const RingView &view, const TagValueForm &form, ReplyBytes *value)
{
    const RecognizeResult head = matchTag(view, form.tag);
    if (head.code != Matched)
        return head;
    const int tagLength = int(std::strlen(form.tag));
    const int valueStart = form.valueStart < 0 ? tagLength : form.valueStart;
    const int searchEnd = form.maxLength;
    const int end = qMin(searchEnd, view.available());
    if (const char *bytes = view.contiguous(end)) {
        // The usual case, the reply in one piece: the terminator first, then
        // a "<" before it.
        const char *terminator = nullptr;
        if (tagLength + 1 < end)
            terminator = static_cast<const char *>(
                std::memchr(bytes + tagLength + 1, form.terminator, size_t(end - tagLength - 1)));
        const char *stop = terminator ? terminator : bytes + end;
        if (tagLength < stop - bytes) {
            if (const void *lessThan = std::memchr(bytes + tagLength, '<', size_t(stop - bytes - tagLength)))
                return RecognizeResult::notThis(int(static_cast<const char *>(lessThan) - bytes));
        }
        if (terminator) {
            const int pos = int(terminator - bytes);
            if (value)
                view.slice(valueStart, pos, value);
            return RecognizeResult::matched(form.consumeTerminator ? pos + 1 : pos);
        }
        if (view.available() < searchEnd)
            return RecognizeResult::incomplete();
        return skipToNextReply(view, form.maxLength);
    }
    // The first byte after the tag belongs to the value whatever it is, so
    // the terminator is looked for from the byte after it. A "<" before the
    // terminator breaks the reply, and so does a reply longer than maxLength.
    const int terminator = view.find(form.terminator, tagLength + 1, searchEnd);
    const int lessThan = view.find('<', tagLength, terminator >= 0 ? terminator : searchEnd);
    if (lessThan >= 0)
        return RecognizeResult::notThis(lessThan);
    if (terminator >= 0) {
        if (value)
            view.slice(valueStart, terminator, value);
        return RecognizeResult::matched(form.consumeTerminator ? terminator + 1 : terminator);
    }
    if (view.available() < searchEnd)
        return RecognizeResult::incomplete();
    return skipToNextReply(view, form.maxLength);
}
