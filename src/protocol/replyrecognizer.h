#pragma once

#include <QByteArray>
#include <QString>

#include <cstring>
#include <string>
#include <string_view>

#include "devicereplyvalues.h"
#include "portreplyvalues.h"

// The building blocks every reply recognizer is written with.
//
// A recognizer looks at the unread bytes of the receive ring through a
// RingView, starting at the read position (position 0), and answers:
//   Matched    - the reply is complete; `advance` moves the read position
//                over it (onto its ">" or past it, as the reply wants);
//   NotThis    - this is not the reply; the read position stays unless
//                `advance` says how many bytes the recognizer drops (a
//                malformed reply skips to the next "<");
//   Incomplete - the bytes so far fit, the rest has not arrived: the pass
//                ends and the same bytes are looked at again next time.
// Recognizers keep no state between calls and never read a byte that has not
// arrived. Every reply has a maximum length: a reply whose terminator has not
// come within it answers NotThis and skips to the next "<", so one broken
// reply never holds up the replies behind it.

constexpr int kReplyRingSize = 20480;

// Bound on a short tag-and-value reply ("<KEL-VOR288288>", "<Protocol-Ver 1.3>"):
// the device's values are a few characters, so 64 bytes without ">" is a broken reply.
constexpr int kShortReplyMax = 64;

// No recognizer waits for more bytes than this: past it every reply counts as
// broken. The fuzzer relies on it to prove that the pass always moves on.
// The longest reply is the EDID frame (kEdidFrameMax).
constexpr int kLongestReply = 540;

enum ReplyCode { Matched = 1, NotThis = 2, Incomplete = 3 };

struct RecognizeResult
{
    ReplyCode code = NotThis;
    int advance = 0;   // read-position move: the consumed length on Matched, dropped bytes on NotThis

    static RecognizeResult matched(int consumed) { return {Matched, consumed}; }
    static RecognizeResult notThis(int dropped = 0) { return {NotThis, dropped}; }
    static RecognizeResult incomplete() { return {Incomplete, 0}; }
};

class ReplyBytes;

// Read-only view of the unread bytes of the ring, positions relative to the
// read position. The unread bytes are at most two runs of the ring: from the
// read position to the write position or the ring's end, then from the ring's
// start; the view keeps both, so reading a byte costs a compare, not a modulo.
class RingView
{
public:
    RingView(const unsigned char *ring, int readIdx, int writeIdx)
        : m_ring(ring)
        , m_read(readIdx)
    {
        const bool wraps = writeIdx < readIdx;
        m_available = wraps ? kReplyRingSize - readIdx + writeIdx : writeIdx - readIdx;
        m_headSize = wraps ? kReplyRingSize - readIdx : m_available;
        m_head = ring ? ring + readIdx : nullptr;
    }

    bool isNull() const { return m_ring == nullptr; }
    int readIdx() const { return m_read; }
    // Number of unread bytes.
    int available() const { return m_available; }
    // Position k has arrived.
    bool has(int k) const { return k >= 0 && k < m_available; }
    // Byte at position k; only for positions that have arrived.
    unsigned char at(int k) const { return k < m_headSize ? m_head[k] : m_ring[k - m_headSize]; }

    // Compares `tag` with positions from..from+len-1: Matched when every byte
    // is there and equal, NotThis at the first difference, Incomplete when the
    // unread bytes end first.
    ReplyCode compare(const char *tag, int from = 0) const
    {
        return compare(tag, int(std::char_traits<char>::length(tag)), from);
    }
    ReplyCode compare(const char *tag, int length, int from) const
    {
        if (from >= 0 && from + length <= m_headSize)
            return std::memcmp(m_head + from, tag, size_t(length)) == 0 ? Matched : NotThis;
        return compareAcrossEnd(tag, length, from);
    }

    // The first `length` unread bytes in one piece, or null when fewer have
    // arrived or they wrap the ring's end.
    const char *contiguous(int length) const
    {
        return length <= m_headSize ? reinterpret_cast<const char *>(m_head) : nullptr;
    }
    // The unread bytes up to the write position or the ring's end, whichever comes first.
    std::string_view firstRun() const
    {
        return std::string_view(reinterpret_cast<const char *>(m_head), size_t(m_ring ? m_headSize : 0));
    }

    // First position p in [from, to) holding `c`, -1 when none has arrived there.
    int find(char c, int from, int to) const;

    // Bytes of positions [from, to) (only those that have arrived), cut at the first zero byte.
    QByteArray bytes(int from, int to) const;
    // The same bytes read in place, without a copy unless they wrap the ring's end.
    void slice(int from, int to, ReplyBytes *out) const;
    // The same bytes, zero bytes included (not cut).
    void rawSlice(int from, int to, ReplyBytes *out) const;

    // Up to `width` bytes from position 0, ending at the first zero byte or
    // where the unread bytes end: the window of the key-and-value replies.
    QByteArray window(int width) const;

private:
    ReplyCode compareAcrossEnd(const char *tag, int length, int from) const;

    const unsigned char *m_ring;
    const unsigned char *m_head; // the first run, from the read position
    int m_read;
    int m_headSize;
    int m_available;
};

// Bytes of one stretch of a reply, read where they lie in the ring; only a
// stretch that wraps the ring's end is copied, into the object's own buffer.
// No recognizer reads more than kLongestReply bytes of one reply, so nothing
// here touches the heap. Valid while the ring is not written.
class ReplyBytes
{
public:
    ReplyBytes() = default;
    ReplyBytes(const ReplyBytes &) = delete;
    ReplyBytes &operator=(const ReplyBytes &) = delete;

    const char *data() const { return m_data; }
    int size() const { return m_size; }
    bool isEmpty() const { return m_size == 0; }
    std::string_view view() const { return std::string_view(m_data, size_t(m_size)); }
    QByteArray toByteArray() const { return QByteArray(m_data, m_size); }
    QString toString() const { return QString::fromUtf8(m_data, m_size); }
    void clear() { m_data = m_local; m_size = 0; }

private:
    friend RecognizeResult matchTagValue(const RingView &, const struct TagValueForm &, ReplyBytes *);
    friend class RingView;
    const char *m_data = m_local;
    int m_size = 0;
    char m_local[kLongestReply + 1];
};

// Values decoded during one parse pass. The pass resets them before it
// starts; a recognizer writes its outputs only when it matches, and the match
// action reads them right after. Recognizers of further reply families add
// their fields here.
struct PassOutputs
{
    float protocolVersion = 0.0f;
    int matrixSize = 0;
    // Network, address, subtitle, overlay, EDID, wall and echo replies.
    DeviceReplyValues device;
    // Port state, port scan, wall show, base map, card type and preview resolution replies.
    PortReplyValues ports;
    // The port-scan reply's texts, built only when the reply is handed on.
    PortScanText portScanText;
    // The resolution reply's display text when it is a table word's shared
    // one (then ports.text is empty); null otherwise.
    const QString *resolutionText = nullptr;

    void reset()
    {
        protocolVersion = 0.0f;
        matrixSize = 0;
        device = DeviceReplyValues();
        ports.reset();
        portScanText.entryLength = 0;
        resolutionText = nullptr;
    }
};

// ---- reply forms ----

// The tag at the read position: Matched (advance 0) once it has arrived whole
// and equal, NotThis at the first difference or on an empty view, Incomplete
// while it is still arriving. A recognizer looks further only after Matched
// and otherwise answers with this result.
inline RecognizeResult matchTag(const RingView &view, const char *tag)
{
    if (view.isNull())
        return RecognizeResult::notThis();
    switch (view.compare(tag)) {
    case Matched:
        return RecognizeResult::matched(0);
    case Incomplete:
        return RecognizeResult::incomplete();
    default:
        return RecognizeResult::notThis();
    }
}

// A fixed text: every byte compared; consumes the whole text.
inline RecognizeResult matchFixed(const RingView &view, const char *text)
{
    const RecognizeResult head = matchTag(view, text);
    if (head.code != Matched)
        return head;
    return RecognizeResult::matched(int(std::char_traits<char>::length(text)));
}

// A fixed tag followed by `tail` bytes that must have arrived but are not examined.
inline RecognizeResult matchFixedTail(const RingView &view, const char *tag, int tail)
{
    const RecognizeResult head = matchTag(view, tag);
    if (head.code != Matched)
        return head;
    const int length = int(std::char_traits<char>::length(tag)) + tail;
    if (!view.has(length - 1))
        return RecognizeResult::incomplete();
    return RecognizeResult::matched(length);
}

// Tag, free value, terminator (">" for most replies, ";" for switch echoes).
struct TagValueForm
{
    std::string_view tag;
    int valueStart = -1;         // first value position; -1 = right after the tag
    int maxLength = kShortReplyMax; // longest whole reply, terminator included
    char terminator = '>';
    bool consumeTerminator = false; // read position past the terminator, not onto it
};

// The position right after the tag is never taken as the terminator; the first
// terminator after it ends the reply. A "<" inside the value, or no terminator
// within maxLength, marks the reply as broken: NotThis with the read position
// moved to the next "<" (or over every unread byte when none has arrived).
// On Matched, `value` holds the value bytes cut at the first zero byte.
RecognizeResult matchTagValue(const RingView &view, const TagValueForm &form, ReplyBytes *value);

// A reply of fields read in one look, where it lies: the tag, a value free of
// "<" and zero bytes up to the terminator, all in one run of the ring and
// within `maxLength`, split at the separator into exactly `count` fields.
// True when the reply is like that: `fields` then hold the fields and
// `terminator` the terminator's position, exactly what matchTagValue and a
// split of its value give. Any other reply (a broken, incomplete or wrapping
// one) answers false and goes the general way, so it decodes as it always did.
struct UsualFieldsForm
{
    std::string_view tag;
    std::string_view separator; // one or two bytes
    char terminator = '>';
    int maxLength = kShortReplyMax;
};
bool cutUsualFields(const RingView &view, const UsualFieldsForm &form, std::string_view *fields, int count,
                    int *terminator);
