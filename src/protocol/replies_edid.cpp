#include "replies_edid.h"

#include "replyforms.h"

namespace {

const char kFrameStart[] = "<EDID Start/";
const char kFrameEndAfterSlash[] = "EDID End>";
constexpr int kFrameStartLength = int(sizeof(kFrameStart)) - 1;
constexpr int kFrameEndLength = int(sizeof(kFrameEndAfterSlash)); // with its "/"
static_assert(kEdidFrameMax <= kLongestReply, "the EDID frame must stay within the longest reply");

RecognizeResult decodeResult(const RingView &view, const char *text, EdidReply &out)
{
    const RecognizeResult result = matchFixed(view, text);
    if (result.code == Matched)
        out = EdidReply();
    return result;
}

} // namespace

RecognizeResult parseEdidFrame(const RingView &view, EdidReply &out)
{
    const RecognizeResult head = matchTag(view, kFrameStart);
    if (head.code != Matched)
        return head;
    // The frame's data is binary: only the end marker ends it, and a "/" that
    // is not followed by the rest of the marker is data.
    const int lastSlash = kEdidFrameMax - kFrameEndLength;
    for (int pos = kFrameStartLength + 1; pos <= lastSlash; ++pos) {
        if (!view.has(pos))
            return RecognizeResult::incomplete();
        if (view.at(pos) != '/')
            continue;
        switch (view.compare(kFrameEndAfterSlash, pos + 1)) {
        case Matched: {
            const int length = pos + kFrameEndLength;
            out = EdidReply();
            out.apply = true;
            out.frame = rawBytes(view, 0, length);
            return RecognizeResult::matched(length);
        }
        case Incomplete:
            return RecognizeResult::incomplete();
        default:
            break;
        }
    }
    // Longer than any frame the console relays: give way to the next reply.
    const int next = view.find('<', 1, view.available());
    return RecognizeResult::notThis(next >= 0 ? next : kEdidFrameMax);
}

RecognizeResult parseSetEdidFailed(const RingView &view, EdidReply &out)
{
    return decodeResult(view, "<Set EDID failed!>", out);
}

RecognizeResult parseSetEdidSucceed(const RingView &view, EdidReply &out)
{
    return decodeResult(view, "<Set EDID succeed!>", out);
}

RecognizeResult parseUpdateEdidSucceed(const RingView &view, EdidReply &out)
{
    return decodeResult(view, "<Update EDID Succeed!>", out);
}
