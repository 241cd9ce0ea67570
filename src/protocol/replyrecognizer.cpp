#include "replyrecognizer.h"

#include "replyfields.h"

#include <algorithm>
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
    if (view.isNull())
        return RecognizeResult::notThis();
    const int tagLength = int(form.tag.size());
    switch (view.compare(form.tag.data(), tagLength, 0)) {
    case Matched:
        break;
    case Incomplete:
        return RecognizeResult::incomplete();
    default:
        return RecognizeResult::notThis();
    }
    const int valueStart = form.valueStart < 0 ? tagLength : form.valueStart;
    const int searchEnd = form.maxLength;
    const int end = qMin(searchEnd, view.available());
    if (const char *bytes = view.contiguous(end)) {
        // The usual case, the reply in one piece: one look at each byte for
        // the terminator, a "<" or a zero byte (which cuts the value). The
        // byte right after the tag belongs to the value whatever it is.
        const char *const last = bytes + end;
        const char *zero = nullptr;
        for (const char *p = bytes + tagLength;; ++p) {
            p = findByteOrZero(p, last, form.terminator, '<');
            if (p == last)
                break;
            if (*p == '<')
                return RecognizeResult::notThis(int(p - bytes));
            if (*p == 0) {
                if (!zero)
                    zero = p;
                continue;
            }
            if (p == bytes + tagLength)
                continue;
            const int pos = int(p - bytes);
            if (value) {
                if (valueStart == tagLength) {
                    value->m_data = bytes + valueStart;
                    value->m_size = int((zero ? zero : p) - value->m_data);
                } else {
                    view.slice(valueStart, pos, value);
                }
            }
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

namespace {

// The high bit of exactly the zero bytes of `word` (no borrow reaches the
// next byte, so every mark is exact, not only the lowest).
inline quint64 exactZeroMarks(quint64 word)
{
    constexpr quint64 kLows = 0x7f7f7f7f7f7f7f7full;
    return ~(((word & kLows) + kLows) | word | kLows);
}

} // namespace

bool cutUsualFields(const RingView &view, const UsualFieldsForm &form, std::string_view *fields, int count,
                    int *terminator)
{
    using namespace replybytes;
    const std::string_view run = view.firstRun();
    const size_t tagLength = form.tag.size();
    const size_t limit = std::min(run.size(), size_t(form.maxLength));
    if (limit <= tagLength + 1 || !fieldStartsWith(run, form.tag))
        return false;
    const char *const valueBegin = run.data() + tagLength;
    const char *const end = run.data() + limit;
    // The byte right after the tag is never the terminator for matchTagValue.
    if (*valueBegin == form.terminator)
        return false;
    const quint64 terminatorPattern = repeated(form.terminator);
    const quint64 lessThanPattern = repeated('<');
    const quint64 separatorPattern = repeated(form.separator.front());
    const size_t separatorLength = form.separator.size();
    const char *fieldBegin = valueBegin;
    int found = 0;
    // Eight bytes at a time: the first terminator, "<" or zero byte ends the
    // value; the separators before it cut the fields.
    for (const char *p = valueBegin; p < end; p += 8) {
        const size_t inWord = std::min(size_t(8), size_t(end - p));
        quint64 word;
        if (inWord == 8) {
            word = load(p);
        } else {
            // The last bytes, padded with zero bytes, which end the value.
            char last[8] = {};
            std::memcpy(last, p, inWord);
            word = load(last);
        }
        const quint64 stops = exactZeroMarks(word ^ terminatorPattern) | exactZeroMarks(word ^ lessThanPattern)
                              | exactZeroMarks(word);
        quint64 separators = exactZeroMarks(word ^ separatorPattern);
        if (stops)
            separators &= (stops & (~stops + 1)) - 1;
        for (; separators; separators &= separators - 1) {
            const char *const hit = p + firstMarked(separators);
            if (separatorLength > 1
                && (size_t(end - hit) < separatorLength || !fieldStartsWith({hit, separatorLength}, form.separator)))
                continue;
            if (found + 1 == count)
                return false;
            fields[found++] = std::string_view(fieldBegin, size_t(hit - fieldBegin));
            fieldBegin = hit + separatorLength;
        }
        if (!stops)
            continue;
        const size_t at = size_t(firstMarked(stops));
        if (at >= inWord || p[at] != form.terminator || found + 1 != count)
            return false;
        fields[found] = std::string_view(fieldBegin, size_t(p + at - fieldBegin));
        *terminator = int(p + at - run.data());
        return true;
    }
    return false;
}
