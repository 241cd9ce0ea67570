/*
 * Decodes switch echoes, splice-window state and joint-plan save status into an EchoReply. A
 * switch echo is tried three ways, each only when the one before fails: a one-look read of the
 * view's first run, then a cut of the usual fields over the whole view, then the generic
 * tag-and-value match whose bytes are split afterwards. Every path fills `out` through fillSwitch
 * or a fresh EchoReply, so no value from an earlier echo survives.
 */
#include "replies_echo.h"

#include "replyfields.h"
#include "replyforms.h"

namespace {

void fillSwitch(EchoField field, const std::string_view *parts, int count, EchoReply &out)
{
    // Clears every value first, so only a count of exactly two sets input, output and apply. Any
    // other count leaves the reply consumed but not applied.
    out.apply = false;
    out.field = field;
    out.input = out.output = out.wall = 0;
    if (!out.list.isEmpty())
        out.list = QStringList();
    if (count == 2) {
        out.input = fieldToInt(parts[0]);
        out.output = fieldToInt(parts[1]);
        out.apply = true;
    }
}

RecognizeResult decodeSwitch(const RingView &view, const char *tag, EchoField field, EchoReply &out)
{
    TagValueForm form;
    form.tag = tag;
    form.terminator = ';';
    int terminator = 0;
    {
        // The usual shape, input "->" output ";", read in one look.
        PlainReader reader(view.firstRun(), form.maxLength);
        int input = 0;
        int output = 0;
        if (reader.tag(form.tag) && reader.number(&input) && reader.tag("->") && reader.number(&output)
            && reader.terminator(form.terminator, &terminator)) {
            // Called with no parts only to clear the rest of `out`; the two numbers already read
            // are then written over it.
            fillSwitch(field, nullptr, 0, out);
            out.input = input;
            out.output = output;
            out.apply = true;
            return RecognizeResult::matched(terminator);
        }
    }
    std::string_view parts[2];
    if (cutUsualFields(view, {form.tag, "->", form.terminator, form.maxLength}, parts, 2, &terminator)) {
        fillSwitch(field, parts, 2, out);
        return RecognizeResult::matched(terminator);
    }
    ReplyBytes bytes;
    const RecognizeResult result = matchTagValue(view, form, &bytes);
    if (result.code != Matched)
        return result;
    // splitFields returns how many parts it found, and that count decides: "V:3->5;" gives two and
    // is applied, while "V:3;" gives one and is not.
    fillSwitch(field, parts, splitFields(bytes.view(), "->", parts, 2), out);
    return result;
}

} // namespace

RecognizeResult parseVideoSwitchEcho(const RingView &view, EchoReply &out)
{
    return decodeSwitch(view, "V:", EchoField::VideoSwitch, out);
}

RecognizeResult parseAudioSwitchEcho(const RingView &view, EchoReply &out)
{
    return decodeSwitch(view, "A:", EchoField::AudioSwitch, out);
}

RecognizeResult parseOPEN(const RingView &view, EchoReply &out)
{
    TagValueForm form;
    form.tag = "<OPEN";
    form.maxLength = kOpenReplyMax;
    ReplyBytes bytes;
    const RecognizeResult result = matchTagValue(view, form, &bytes);
    if (result.code != Matched)
        return result;
    out = EchoReply();
    out.field = EchoField::SliceStatus;
    // Empty parts are kept and counted, so eight fields means exactly seven commas, whether or not
    // some fields are blank.
    const QStringList parts = bytes.toString().split(QLatin1Char(','), Qt::KeepEmptyParts);
    if (parts.size() == 8) {
        out.list = parts;
        out.apply = true;
    }
    return result;
}

RecognizeResult parsePJStatus(const RingView &view, EchoReply &out)
{
    const RecognizeResult head = matchTag(view, "<PJStatus");
    if (head.code != Matched)
        return head;
    // The tag fills bytes 0 to 8 and byte 9 is the wall digit, so byte 10 is either the '>' of the
    // short form or the separator before the port list.
    if (!view.has(10))
        return RecognizeResult::incomplete();
    if (view.at(10) == '>') {
        // "<PJStatus2>": a wall digit and no port list.
        out = EchoReply();
        out.field = EchoField::PlanJointSaveStatus;
        return RecognizeResult::matched(11);
    }
    QByteArray window;
    int terminator = -1;
    const RecognizeResult result = matchWindow(view, {"<PJStatus", 12, 40, 11, 12}, &window, &terminator);
    if (result.code != Matched)
        return result;
    out = EchoReply();
    out.field = EchoField::PlanJointSaveStatus;
    const QChar wallDigit = QLatin1Char(window.at(9));
    out.wall = wallDigit.isDigit() ? wallDigit.digitValue() : 0;
    // The list runs from byte 11 to the terminator: "<PJStatus2,3,7>" gives wall 2 and the list
    // "3", "7".
    out.list = QString::fromUtf8(window.mid(11, terminator - 11)).split(QLatin1Char(','), Qt::KeepEmptyParts);
    out.apply = isDeviceWallNumber(out.wall);
    return result;
}
