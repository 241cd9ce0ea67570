#include "cbasehost.h"
#include "encoders_window.h"

#include "ctcpclient.h"

#include "applog.h"
#include "runtimestate.h"

// Splice-wall window commands, the wall queries and the window-command log.

int CBaseHost::jointLogIndex = 0;

namespace {

// A window command goes out only once the device has reported a splice
// card; every one sent while a link exists is written to the daily
// window-command log, the command and then "Net Send". One its encoder
// formatted nothing for (refused, or a close-all that is not the console's)
// is neither sent nor logged as sent.
template <typename Encoder, typename... Args>
void sendWindowCommand(CBaseHost *host, Encoder encoder, Args... args)
{
    if (!g_pRuntimeState || !g_pRuntimeState->spliceCardPresent.load())
        return;
    CommandBuffer buffer;
    beginCommand();
    const int length = encoder(buffer, args...);
    if (length <= 0)
        return;
    host->writeCommand(buffer.data(), length, false);
    if (host->link) {
        host->writeJointLog(buffer.bytes(length));
        host->writeJointLog(QByteArrayLiteral("Net Send"));
    }
}

} // namespace

void CBaseHost::writeJointLog(const QByteArray &message)
{
    // Beside the receive log in the application folder, same entry form and
    // rotation; the counter runs on across dates for the whole process.
    appendRotatingLog(QString(), QStringLiteral("_%1_Joint"), jointLogIndex, message);
}

void CBaseHost::SendMAP(uint wall, uint screen, uint output)
{
    sendWindowCommand(this, FormatMAP, wall, screen, output);
}

void CBaseHost::SendSIZE(uint wall, uint width, uint height)
{
    sendWindowCommand(this, FormatSIZE, wall, width, height);
}

void CBaseHost::SendCLOSEALL(uint wall)
{
    sendWindowCommand(this, FormatCLOSEALL, wall);
}

void CBaseHost::SendOPEN(uint wall, uint window, uint input, uint layer, int x, int y, uint width, uint height)
{
    sendWindowCommand(this, FormatOPEN, wall, window, input, layer, x, y, width, height);
}

void CBaseHost::SendMOVE(uint wall, uint window, int x, int y)
{
    sendWindowCommand(this, FormatMOVE, wall, window, x, y);
}

void CBaseHost::SendRESIZE(uint wall, uint window, int x, int y, uint width, uint height)
{
    sendWindowCommand(this, FormatRESIZE, wall, window, x, y, width, height);
}

void CBaseHost::SendLAYER(uint wall, uint window, uint layer)
{
    sendWindowCommand(this, FormatLAYER, wall, window, layer);
}

void CBaseHost::SendCLOSE(uint wall, uint window)
{
    sendWindowCommand(this, FormatCLOSE, wall, window);
}

void CBaseHost::SendDefaultLogged()
{
    sendWindowCommand(this, FormatDefaultLogged);
}

qint64 CBaseHost::SendGetQueryMAPAndPicSta()
{
    sendEncoded(false, FormatGetQueryMAP);
    return sendEncoded(false, FormatGetQueryPicSta);
}

qint64 CBaseHost::SendGetQuerySIZEAndVIR()
{
    // The virtual wall (rows and columns) goes first, then the size.
    sendEncoded(false, FormatGetQueryVIR);
    return sendEncoded(false, FormatGetQuerySIZE);
}

qint64 CBaseHost::SendGetQueryLOGICVIR()
{
    return sendEncoded(false, FormatGetQueryLOGICVIR);
}

qint64 CBaseHost::SendGetQueryRotate()
{
    return sendEncoded(false, FormatGetQueryRotate);
}

qint64 CBaseHost::SendGetQueryJOINT()
{
    return sendEncoded(false, FormatGetQueryJOINT);
}

qint64 CBaseHost::SendGetQueryJOINTIndex(int number)
{
    return sendEncoded(false, FormatGetQueryJOINTIndex, number);
}

qint64 CBaseHost::SendGetQueryMARGIN()
{
    return sendEncoded(false, FormatGetQueryMARGIN);
}
