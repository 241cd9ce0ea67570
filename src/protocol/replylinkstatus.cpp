/*
 * Recognizes the link and status replies: fixed texts are matched whole through matchFixed. The
 * protocol version and the two matrix-size tags go through matchTagValue and write PassOutputs
 * only on Matched.
 */
#include "replylinkstatus.h"

#include "replyfields.h"

RecognizeResult parseHeartBeat(const RingView &view, PassOutputs &)
{
    return matchFixed(view, "<HeartBeat>");
}

RecognizeResult parseProtocolVersion(const RingView &view, PassOutputs &out)
{
    TagValueForm form;
    form.tag = "<Protocol-Ver";
    // The read position ends past the ">", not on it.
    form.consumeTerminator = true;
    ReplyBytes value;
    const RecognizeResult result = matchTagValue(view, form, &value);
    if (result.code == Matched)
        out.protocolVersion = fieldToFloat(value.view());
    return result;
}

RecognizeResult parseDeviceA(const RingView &view, PassOutputs &)
{
    return matchFixed(view, "<Device_A>");
}

RecognizeResult parseDeviceB(const RingView &view, PassOutputs &)
{
    return matchFixed(view, "<Device_B>");
}

int matrixSizeFromValue(const QString &value)
{
    // The device repeats the size for inputs and outputs: "3636", "288288".
    if (value.size() == 4)
        return value.left(2).toInt();
    // "288288" keeps "288", giving 288, and "28828" has five characters and gives 72.
    if (value.size() == 6)
        return value.left(3).toInt();
    return 72;
}

namespace {

RecognizeResult parseMatrixSize(const RingView &view, const char *tag, PassOutputs &out)
{
    // Default form: the value starts right after the tag, the reply is at most kShortReplyMax
    // bytes, and the read position is left on the ">".
    TagValueForm form;
    form.tag = tag;
    ReplyBytes value;
    const RecognizeResult result = matchTagValue(view, form, &value);
    if (result.code == Matched)
        out.matrixSize = matrixSizeFromValue(value.toString());
    return result;
}

} // namespace

RecognizeResult parseMatrixModel(const RingView &view, PassOutputs &out)
{
    return parseMatrixSize(view, "<KEL-VOR", out);
}

RecognizeResult parseMatrixModelAlt(const RingView &view, PassOutputs &out)
{
    return parseMatrixSize(view, "<DUNE-SAV", out);
}

RecognizeResult parseSetResolutionAck(const RingView &view, PassOutputs &)
{
    return matchFixed(view, "<Set Resolution Succeed!>");
}

RecognizeResult parseSetAck(const RingView &view, PassOutputs &)
{
    // Each acknowledgement is consumed whole, its ">" included.
    return matchFixed(view, "<Set Succeed!>");
}

RecognizeResult parseSetIpNetworkAck(const RingView &view, PassOutputs &)
{
    return matchFixed(view, "<Set IP Network Succeed!>");
}
