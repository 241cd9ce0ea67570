/*
 * Decodes the overlay-text and caption-colour replies into OverlayReply, resetting `out` on each
 * match. The "#" replies go through matchWindow and readNumbers, and a wrong part count answers
 * NotThis. The caption colours go through matchTagToClose and are consumed once matched, with
 * `apply` telling whether three numbers were read.
 */
#include "replies_overlay.h"

#include "replyforms.h"

#include <QStringList>

#include <algorithm>

namespace {

// Reads `count` comma-separated decimal numbers into `values`; false unless
// the value has exactly that many parts.
bool readNumbers(const QString &value, int count, int values[3])
{
    // KeepEmptyParts makes "1,,3" count as three parts, and a part that is not a number reads as
    // 0.
    const QStringList parts = value.split(QLatin1Char(','), Qt::KeepEmptyParts);
    if (parts.size() != count)
        return false;
    for (int i = 0; i < count; ++i)
        values[i] = parts.at(i).toInt();
    return true;
}

RecognizeResult decodeWindowNumbers(const RingView &view, const ReplyWindowForm &form, int valueStart, int count,
                                    OverlayField field, OverlayReply &out)
{
    QByteArray window;
    int terminator = -1;
    const RecognizeResult result = matchWindow(view, form, &window, &terminator);
    if (result.code != Matched)
        return result;
    int values[3] = {0, 0, 0};
    // The value runs from valueStart up to the terminator. For example, "<#CharPos10,20>" with
    // valueStart 9 gives "10,20", which yields 10, 20, 0.
    if (!readNumbers(QString::fromUtf8(window.mid(valueStart, terminator - valueStart)), count, values))
        return RecognizeResult::notThis();
    out = OverlayReply();
    out.apply = true;
    out.field = field;
    // All three slots are copied, so a two-number reply leaves the third value at 0.
    std::copy(values, values + 3, out.values);
    return result;
}

RecognizeResult decodeColour(const RingView &view, const char *tag, int valueStart, OverlayField field,
                             OverlayReply &out)
{
    int terminator = -1;
    const RecognizeResult result = matchTagToClose(view, tag, &terminator);
    if (result.code != Matched)
        return result;
    out = OverlayReply();
    out.field = field;
    // valueStart lies past the tag and its separator bytes: "<^TitleColor" has 12 characters, so
    // 14 skips two bytes.
    out.apply = readNumbers(QString::fromUtf8(view.bytes(valueStart, terminator)), 3, out.values);
    if (!out.apply)
        std::fill(out.values, out.values + 3, 0);
    return result;
}

} // namespace

// The window starts at the read position; a ">" is accepted from the first
// index after the tag's first value character.
RecognizeResult parseCharColor(const RingView &view, OverlayReply &out)
{
    return decodeWindowNumbers(view, {"<#Color", 8, 22, 7, 8}, 7, 3, OverlayField::InputColor, out);
}

RecognizeResult parseCharPos(const RingView &view, OverlayReply &out)
{
    return decodeWindowNumbers(view, {"<#CharPos", 10, 25, 9, 10}, 9, 2, OverlayField::InputPosition, out);
}

RecognizeResult parseCharSize(const RingView &view, OverlayReply &out)
{
    return decodeWindowNumbers(view, {"<#CharSize", 12, 25, 11, 11}, 10, 2, OverlayField::InputSize, out);
}

RecognizeResult parseTitleBackColor(const RingView &view, OverlayReply &out)
{
    return decodeColour(view, "<^TitleBackColor", 17, OverlayField::TitleBackColor, out);
}

RecognizeResult parseTitleColor(const RingView &view, OverlayReply &out)
{
    return decodeColour(view, "<^TitleColor", 14, OverlayField::TitleColor, out);
}
