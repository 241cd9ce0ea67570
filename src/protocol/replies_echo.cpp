#include "replies_echo.h"

#include "replyforms.h"

namespace {

RecognizeResult decodeSwitch(const RingView &view, const char *tag, EchoField field, EchoReply &out)
{
    TagValueForm form;
    form.tag = tag;
    form.terminator = ';';
    QByteArray bytes;
    const RecognizeResult result = matchTagValue(view, form, &bytes);
    if (result.code != Matched)
        return result;
    out = EchoReply();
    out.field = field;
    const QStringList parts = QString::fromUtf8(bytes).split(QStringLiteral("->"), Qt::KeepEmptyParts);
    if (parts.size() == 2) {
        out.input = parts.at(0).trimmed().toInt();
        out.output = parts.at(1).trimmed().toInt();
        out.apply = true;
    }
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
    QByteArray bytes;
    const RecognizeResult result = matchTagValue(view, form, &bytes);
    if (result.code != Matched)
        return result;
    out = EchoReply();
    out.field = EchoField::SliceStatus;
    const QStringList parts = QString::fromUtf8(bytes).split(QLatin1Char(','), Qt::KeepEmptyParts);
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
    out.list = QString::fromUtf8(window.mid(11, terminator - 11)).split(QLatin1Char(','), Qt::KeepEmptyParts);
    out.apply = isDeviceWallNumber(out.wall);
    return result;
}
