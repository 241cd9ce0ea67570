/*
 * Decodes the wall subtitle replies through three shared shapes. The first is a tag followed by
 * two unexamined bytes (the on/off and direction replies). The second is a tag with a decimal
 * value closed by ">" (speed, positions, width). The third is a save confirmation that carries
 * nothing. Each public recognizer supplies only its tag, its SubtitleField and, for valued
 * replies, the offset where the value begins. On any result other than Matched, `out` is left
 * exactly as it was.
 */
#include "replies_subtitle.h"

#include "replyforms.h"

namespace {

RecognizeResult decodeSwitch(const RingView &view, const char *tag, SubtitleField field, SubtitleReply &out)
{
    // On a match `out` is rebuilt from its default, so no field or value from an earlier reply
    // survives. Setting apply is the whole content of a switch reply.
    const RecognizeResult result = matchFixedTail(view, tag, 2);
    if (result.code == Matched) {
        out = SubtitleReply();
        out.apply = true;
        out.field = field;
    }
    return result;
}

RecognizeResult decodeValue(const RingView &view, const char *tag, int valueStart, SubtitleField field,
                            SubtitleReply &out)
{
    int terminator = -1;
    // The first ">" after the tag ends the reply, even before the value start.
    const RecognizeResult result = matchTagToClose(view, tag, &terminator);
    if (result.code != Matched)
        return result;
    // `out` is reset before the value is read, so a reply whose value is missing still reports its
    // field but with nothing applied.
    out = SubtitleReply();
    out.field = field;
    // valueStart is the tag length plus its separator bytes. For "<^TitleSpeed" (12 bytes) it is
    // 14. So in "<^TitleSpeed" + two bytes + "5>" the ">" sits at 15 and the value is the byte at
    // 14. A ">" at 14 or earlier leaves apply false.
    if (terminator > valueStart) {
        out.apply = true;
        // QString::toInt yields 0 for a value that is not a decimal int, so such a reply still
        // applies, with 0.
        out.value = QString::fromUtf8(view.bytes(valueStart, terminator)).toInt();
    }
    return result;
}

RecognizeResult decodeSave(const RingView &view, const char *tag, int valueStart, SubtitleReply &out)
{
    TagValueForm form;
    form.tag = tag;
    // For both save tags the value offset equals the tag length (10 and 8), so the value begins
    // right after the tag.
    form.valueStart = valueStart;
    const RecognizeResult result = matchTagValue(view, form, nullptr);
    // A matched save confirmation only resets `out`: it sets no field and no value.
    if (result.code == Matched)
        out = SubtitleReply();
    return result;
}

} // namespace

RecognizeResult parseTitleOpen(const RingView &view, SubtitleReply &out)
{
    return decodeSwitch(view, "<^TitleOpen", SubtitleField::TitleOpen, out);
}

RecognizeResult parseTitleClose(const RingView &view, SubtitleReply &out)
{
    return decodeSwitch(view, "<^TitleClose", SubtitleField::TitleClose, out);
}

RecognizeResult parseTitleBackOpen(const RingView &view, SubtitleReply &out)
{
    return decodeSwitch(view, "<^TitleBackOpen", SubtitleField::TitleBackOpen, out);
}

RecognizeResult parseTitleBackClose(const RingView &view, SubtitleReply &out)
{
    return decodeSwitch(view, "<^TitleBackClose", SubtitleField::TitleBackClose, out);
}

RecognizeResult parseTitleLeft(const RingView &view, SubtitleReply &out)
{
    return decodeSwitch(view, "<^TitleLeft", SubtitleField::TitleLeft, out);
}

RecognizeResult parseTitleRight(const RingView &view, SubtitleReply &out)
{
    return decodeSwitch(view, "<^TitleRight", SubtitleField::TitleRight, out);
}

RecognizeResult parseTitleSpeed(const RingView &view, SubtitleReply &out)
{
    return decodeValue(view, "<^TitleSpeed", 14, SubtitleField::TitleSpeed, out);
}

RecognizeResult parseTitlePosH(const RingView &view, SubtitleReply &out)
{
    return decodeValue(view, "<^TitlePosH", 13, SubtitleField::TitlePosH, out);
}

RecognizeResult parseTitlePosV(const RingView &view, SubtitleReply &out)
{
    return decodeValue(view, "<^TitlePosV", 13, SubtitleField::TitlePosV, out);
}

RecognizeResult parseTitleWide(const RingView &view, SubtitleReply &out)
{
    return decodeValue(view, "<^TitleWide", 12, SubtitleField::TitleWide, out);
}

RecognizeResult parseSaveTitle(const RingView &view, SubtitleReply &out)
{
    return decodeSave(view, "<SaveTitle", 10, out);
}

RecognizeResult parseSavePic(const RingView &view, SubtitleReply &out)
{
    return decodeSave(view, "<SavePic", 8, out);
}
