#include "cbasehost.h"

#include "devicereplyvalues.h"
#include "devicesession.h"
#include "sigmanager.h"
#include "walldisplaystate.h"

#include <QDebug>
#include <QVector>

// The reply handler of the gateway. It runs in the GUI thread for every
// received text that is not part of a device-database transfer or a status
// export; the same bytes reach the reply-analysis thread independently.
//
// A text is one received chunk: one reply, several, or part of one. Each step
// below tests the whole text on its own (the window echoes each of its
// lines), so one text can trigger several steps; answers split over two
// chunks are not joined here.

namespace {

// Lines of a text split at every "\r\n", empty pieces kept: a text that ends
// with a line end gives an empty last line, which the polling dialogs expect.
QStringList linesOf(const QString &text)
{
    return text.split(QStringLiteral("\r\n"));
}

// The decimal number from `from` up to the first ">" of `text` (to the end
// when there is none); 0 when that is no number.
int numberUpToClose(const QString &text, int from)
{
    const int close = text.indexOf(QLatin1Char('>'));
    if (close >= 0 && close < from)
        return 0;
    return text.mid(from, close < 0 ? -1 : close - from).toInt();
}

// The `count` comma-separated numbers of an echo "<TAG" a "," b ... ">",
// read from `from`. A field counts only when it is closed as the echo's
// layout says (by a comma, the last one by the first ">"); a field that is
// not, and text that is no number, read as 0.
QVector<int> echoFields(const QString &text, int from, int count)
{
    QVector<int> values(count, 0);
    const int close = text.indexOf(QLatin1Char('>'));
    if (close >= 0 && close < from)
        return values;
    const QStringList parts = text.mid(from, close < 0 ? -1 : close - from).split(QLatin1Char(','));
    for (int i = 0; i < count && i < parts.size(); ++i) {
        const bool closed = i < count - 1 ? i < parts.size() - 1 : parts.size() == count;
        if (closed)
            values[i] = parts.at(i).toInt();
    }
    return values;
}

// An echo names a window the views can have: a wall of the device and a
// window number above 0.
bool namesWindow(int wall, int window)
{
    return isDeviceWallNumber(wall) && window > 0;
}

struct ListAnswer
{
    const char *tag;
    bool whole; // the text must be exactly the tag (with its line end)
};

// Overlay answers that the input caption dialog polls from osdReplies.
const ListAnswer kOverlayAnswers[] = {
    {"<OSD Opened>", false},           {"<OSD Closed>", false}, {"<Color", false},
    {"<CharSize", false},              {"<CharPos", false},     {"<OSD Bgcolor Opened>\r\n", true},
    {"<OSD Bgcolor Closed>\r\n", true}, {"<BgColor", false},     {"<CharSpeed", false},
    {"<CharDir", false},
};

// Wall title and clock answers that the wall caption dialog polls.
const char *const kTitleAnswers[] = {
    "<^TitleClose", "<^TitleOpen",    "<^TitleLeft",    "<^TitleRight",   "<^TitleSpeed",
    "<^TitleColor", "<^TitlePosH",    "<^TitlePosV",    "<^TitleBgClose", "<^TitleBgOpen",
    "<^TitleBgColor", "<^CLOCK_SWITCH", "<^CLOCK_SIZE", "<^CLOCK_POS",
};

// Model answers and the matrix size code each stands for.
const struct
{
    const char *tag;
    int code;
} kModelAnswers[] = {
    {"<KT-MX0808>", 1}, {"<KT-MX1616>", 2}, {"<KT-MX3636>", 3}, {"<KT-MX7272>", 4}, {"<KT-MX144144>", 5},
};

// IP input card answers, each line handed to the card dialog.
const char *const kIpCardAnswers[] = {"<SetChnVoMode", "<Connect", "<SetCardMode", "<IPC_chn"};

} // namespace

void CBaseHost::handleWindowEcho(const QString &line)
{
    // Echoes of window commands. The first echo after a command of the
    // console is its own and only clears the pending flag; any other was
    // caused elsewhere (another console, the device's panel) and is shown.
    // The device counts in pixels, the scenes in quarters of them.
    if (line.startsWith(QLatin1String("<MOVE"))) {
        if (movePending) {
            movePending = false;
        } else {
            const QVector<int> v = echoFields(line, 5, 4);
            if (namesWindow(v[0], v[1]))
                emit si_windowMoveEcho(v[0], v[1], v[2] / 4, v[3] / 4);
        }
    }
    if (line.startsWith(QLatin1String("<RESIZE"))) {
        if (resizePending) {
            resizePending = false;
        } else {
            const QVector<int> v = echoFields(line, 7, 6);
            if (namesWindow(v[0], v[1]))
                emit si_windowResizeEcho(v[0], v[1], v[2] / 4, v[3] / 4, v[4] / 4, v[5] / 4);
        }
    }
    // A close-all echo passes this test too and names no window.
    if (line.startsWith(QLatin1String("<CLOSE"))) {
        const QVector<int> v = echoFields(line, 6, 2);
        if (namesWindow(v[0], v[1]))
            emit si_windowCloseEcho(v[0], v[1]);
    }
    // Applying a layer echo must not send the layer back to the device: the
    // view's layer path sends nothing while layerSendEnabled is clear.
    if (line.startsWith(QLatin1String("<LAYER"))) {
        const QVector<int> v = echoFields(line, 6, 3);
        layerSendEnabled = false;
        if (namesWindow(v[0], v[1]))
            emit si_windowLayerEcho(v[0], v[1], v[2]);
        layerSendEnabled = true;
    }
}

void CBaseHost::handleReply(const QString &text)
{
    // The image socket belongs to one connection of the link: the first
    // reply after each connect opens it again.
    if (!imageSocket)
        openImageSocket();

    if (text == QLatin1String("<HeartBeat>\r\n")) {
        deviceAlive = true;
        return;
    }

    DeviceSession *session = DeviceSession::instance();
    const QStringList lines = linesOf(text);

    // Login result. The verdict is set once, failure winning, so that nobody
    // watching the text ever sees a success that the same text takes back.
    const bool verifyFailed = text.contains(QLatin1String("<Verify Failed!>"));
    if (text.contains(QLatin1String("<Verify Succeed!>")) && !verifyFailed) {
        session->setLoginVerifyText(QStringLiteral("<Verify Succeed!>"));
        qInfo() << "Login Verify Succeed";
    }
    if (verifyFailed)
        session->setLoginVerifyText(QStringLiteral("<Verify Failed!>"));

    // Answers that dialogs poll: only a text that starts with the tag counts.
    if (text.startsWith(QLatin1String("<^CropInput")))
        cropReplies << lines;
    for (const ListAnswer &answer : kOverlayAnswers) {
        const QLatin1String tag(answer.tag);
        if (answer.whole ? text == tag : text.startsWith(tag))
            osdReplies << lines;
    }
    for (const char *tag : kTitleAnswers) {
        if (text.startsWith(QLatin1String(tag)))
            titleReplies << lines;
    }

    // Echoes of window commands, line by line: a read often carries a
    // heartbeat answer or another reply before the echo.
    for (const QString &line : lines)
        handleWindowEcho(line);
    const int closeAll = text.indexOf(QLatin1String("<CLOSEALL"));
    if (closeAll >= 0) {
        if (closeAllPending) {
            closeAllPending = false;
        } else {
            const int from = closeAll + int(qstrlen("<CLOSEALL"));
            const int close = text.indexOf(QLatin1Char('>'), from);
            const int wall = text.mid(from, close < 0 ? -1 : close - from).toInt();
            if (isDeviceWallNumber(wall))
                emit si_closeAllEcho(wall);
        }
    }
    for (const auto &model : kModelAnswers) {
        if (text.contains(QLatin1String(model.tag)))
            modelSizeCode = model.code;
    }

    // Preview card: the split value and the channel count, line by line up
    // to the first line with a non-zero value.
    if (text.contains(QLatin1String("<ViewSplit"))) {
        for (const QString &line : lines) {
            if (!line.contains(QLatin1String("<ViewSplit")))
                continue;
            const int split = numberUpToClose(line, 10);
            WallDisplayState::instance()->setPreviewSplitMode(split);
            emit si_previewSplit(split);
            if (split != 0)
                break;
        }
    }
    if (text.contains(QLatin1String("<ViewAuto>"))) {
        WallDisplayState::instance()->setAutoPreviewSplit(true);
        emit SigManager::instance()->AutoPreviewSplit();
    }
    if (text.contains(QLatin1String("<^Max_Chan"))) {
        for (const QString &line : lines) {
            if (!line.contains(QLatin1String("<^Max_Chan")))
                continue;
            const int channels = numberUpToClose(line, 10);
            emit si_previewMaxChannel(channels);
            if (channels != 0)
                break;
        }
    }

    // Central control's serial port and baud rate entries. One pass applies
    // both when a text holds both.
    if (text.contains(QLatin1String("<Cmd_Port")) || text.contains(QLatin1String("<Cmd_Baud"))) {
        for (const QString &line : lines) {
            if (line.isEmpty())
                continue;
            if (line.contains(QLatin1String("<Cmd_Port")))
                emit si_centerControlPort(numberUpToClose(line, 9));
            if (line.contains(QLatin1String("<Cmd_Baud")))
                emit si_centerControlBaud(numberUpToClose(line, 9));
        }
    }

    for (const char *tag : kIpCardAnswers) {
        if (!text.contains(QLatin1String(tag)))
            continue;
        for (const QString &line : lines) {
            if (line.contains(QLatin1String(tag)))
                emit si_ipCardReply(line);
        }
    }

    // The version answer of the device database; any other text ends a
    // manual refresh's claim on the next version answer.
    if (text.startsWith(QLatin1String("<^SQ_Ver/")))
        checkStorageDatabaseVersion(text);
    else
        session->manualRefresh = false;
}
