/*
 * Formats splice-wall window commands and wall queries into the buffer with formatCommand, or
 * formatCommandNoEcho for SIZE, and returns their result. OPEN and RESIZE first pass through
 * windowSizeRefused and format nothing when it refuses. MOVE and RESIZE raise a flag in the shared
 * PendingWindowEchoes before formatting. CLOSEALL goes out only while its flag is already raised.
 * The flags live in one function-local static, so every encoder here and the gateway's reply
 * handling use the same object. Nothing in these encoders lowers a flag.
 */
#include "encoders_window.h"

#include "encoders_ports.h"

#include <QDebug>

#include <limits>

namespace {

// A window the device is told to open or resize has a size: zero is no
// window, and a value past the signed range is a negative one cast on its
// way here, which the device would read as a wall-sized window or worse.
bool windowSizeRefused(const char *command, uint width, uint height)
{
    // INT_MAX as unsigned, 2147483647. A height of -5 cast to uint arrives as 4294967291 and fails
    // this test.
    const uint largest = uint(std::numeric_limits<int>::max());
    if (width != 0 && height != 0 && width <= largest && height <= largest)
        return false;
    // The sizes are cast back to int for the log, so a width that arrived as 4294967295 is shown
    // as -1.
    qWarning().noquote() << QStringLiteral("Command refused: %1 with window size %2 x %3")
                                .arg(QLatin1String(command))
                                .arg(int(width))
                                .arg(int(height));
    return true;
}

} // namespace

PendingWindowEchoes &pendingWindowEchoes()
{
    // Created on first call and kept until the program exits. The flags have no lock, which is why
    // the header limits them to the GUI thread.
    static PendingWindowEchoes pending;
    return pending;
}

int FormatMAP(CommandBuffer &buffer, uint wall, uint screen, uint output)
{
    return formatCommand(buffer, QStringLiteral("<#MAP%1,%2,%3>").arg(wall).arg(screen).arg(output));
}

int FormatSIZE(CommandBuffer &buffer, uint wall, uint width, uint height)
{
    // The only encoder here that uses formatCommandNoEcho.
    return formatCommandNoEcho(buffer, QStringLiteral("<#SIZE%1,%2,%3>").arg(wall).arg(width).arg(height));
}

int FormatCLOSEALL(CommandBuffer &buffer, uint wall)
{
    // Without the flag this close-all is the view following the device's own
    // echo: sending it back would close the wall a second time.
    if (!pendingWindowEchoes().closeAll)
        return 0;
    // Leaves closeAll set; only the echo handling lowers it.
    return formatCommand(buffer, QStringLiteral("<#CLOSEALL%1>").arg(wall));
}

int FormatOPEN(CommandBuffer &buffer, uint wall, uint window, uint input, uint layer, int x, int y,
               uint width, uint height)
{
    // Only the size is checked. x and y are signed and may be negative, so a window may start off
    // the wall's left or top edge.
    if (windowSizeRefused("OPEN", width, height))
        return 0;
    return formatCommand(buffer, QStringLiteral("<#OPEN%1,%2,%3,%4,%5,%6,%7,%8>")
                                     .arg(wall)
                                     .arg(window)
                                     .arg(input)
                                     .arg(layer)
                                     .arg(x)
                                     .arg(y)
                                     .arg(width)
                                     .arg(height));
}

int FormatMOVE(CommandBuffer &buffer, uint wall, uint window, int x, int y)
{
    // Raised before formatCommand runs and whatever it returns; only the handling of the device's
    // echo lowers it.
    pendingWindowEchoes().move = true;
    return formatCommand(buffer, QStringLiteral("<#MOVE%1,%2,%3,%4>").arg(wall).arg(window).arg(x).arg(y));
}

int FormatRESIZE(CommandBuffer &buffer, uint wall, uint window, int x, int y, uint width, uint height)
{
    // Refused before the flag: no echo of it will come to clear it.
    if (windowSizeRefused("RESIZE", width, height))
        return 0;
    pendingWindowEchoes().resize = true;
    return formatCommand(buffer, QStringLiteral("<#RESIZE%1,%2,%3,%4,%5,%6>")
                                     .arg(wall)
                                     .arg(window)
                                     .arg(x)
                                     .arg(y)
                                     .arg(width)
                                     .arg(height));
}

int FormatLAYER(CommandBuffer &buffer, uint wall, uint window, uint layer)
{
    return formatCommand(buffer, QStringLiteral("<#LAYER%1,%2,%3>").arg(wall).arg(window).arg(layer));
}

int FormatCLOSE(CommandBuffer &buffer, uint wall, uint window)
{
    return formatCommand(buffer, QStringLiteral("<#CLOSE%1,%2>").arg(wall).arg(window));
}

int FormatMARGIN(CommandBuffer &buffer, uint first, uint second)
{
    return formatCommand(buffer, QStringLiteral("<#MARGIN%1,%2>").arg(first).arg(second));
}

// Forwards to FormatDefault in the port encoders, so it sends the same "$Default!" bytes.
int FormatDefaultLogged(CommandBuffer &buffer)
{
    return FormatDefault(buffer);
}

int FormatGetQueryMAP(CommandBuffer &buffer)
{
    return formatCommand(buffer, QStringLiteral("<^MAP>"));
}

int FormatGetQueryPicSta(CommandBuffer &buffer)
{
    return formatCommand(buffer, QStringLiteral("<^Pic_Sta>"));
}

int FormatGetQuerySIZE(CommandBuffer &buffer)
{
    return formatCommand(buffer, QStringLiteral("<^SIZE>"));
}

int FormatGetQueryVIR(CommandBuffer &buffer)
{
    return formatCommand(buffer, QStringLiteral("<^VIR>"));
}

int FormatGetQueryLOGICVIR(CommandBuffer &buffer)
{
    return formatCommand(buffer, QStringLiteral("<^LOGICVIR>"));
}

int FormatGetQueryRotate(CommandBuffer &buffer)
{
    return formatCommand(buffer, QStringLiteral("<^Rotate>"));
}

int FormatGetQueryJOINT(CommandBuffer &buffer)
{
    return formatCommand(buffer, QStringLiteral("<^JOINT>"));
}

int FormatGetQueryJOINTIndex(CommandBuffer &buffer, int number)
{
    // The number is printed signed: 2 gives "<^JOINT2>".
    return formatCommand(buffer, QStringLiteral("<^JOINT%1>").arg(number));
}

int FormatGetQueryMARGIN(CommandBuffer &buffer)
{
    return formatCommand(buffer, QStringLiteral("<^MARGIN>"));
}
