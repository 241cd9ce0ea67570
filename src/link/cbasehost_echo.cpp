/*
 * Echo, preview split, loop split and background picture senders, each a thin call to sendEncoded.
 * Two of them choose between encoders by their argument instead of passing it on, and the two view
 * split commands flush the socket right after writing.
 */
#include "cbasehost.h"
#include "encoders_echo.h"

// Echo, preview split, loop split and background picture senders.

void CBaseHost::SendGetQueryEchoState()
{
    sendEncoded(false, FormatGetQueryEchoState);
}

void CBaseHost::SendEchoUpdate()
{
    sendEncoded(false, FormatEchoUpdate);
}

void CBaseHost::SendGetQueryEchoSplit()
{
    sendEncoded(false, FormatGetQueryEchoSplit);
}

void CBaseHost::SendEchoSplit(int code)
{
    sendEncoded(false, FormatEchoSplit, code);
}

void CBaseHost::SendGetQueryEchoArray()
{
    sendEncoded(false, FormatGetQueryEchoArray);
}

void CBaseHost::SendGetQueryLoopSplit()
{
    sendEncoded(false, FormatGetQueryLoopSplit);
}

// Flushed, so the split change is pushed to the socket at once instead of waiting for the event
// loop.
void CBaseHost::SendViewSplit(int code)
{
    sendEncoded(true, FormatViewSplit, code);
}

void CBaseHost::SendViewAuto()
{
    sendEncoded(true, FormatViewAuto);
}

void CBaseHost::SendGetQueryViewSplit()
{
    sendEncoded(false, FormatGetQueryViewSplit);
}

void CBaseHost::SendGetQueryMaxChan()
{
    sendEncoded(false, FormatGetQueryMaxChan);
}

void CBaseHost::SendGetQueryHSResolution()
{
    sendEncoded(false, FormatGetQueryHSResolution);
}

void CBaseHost::SendPICSnap(uint input)
{
    sendEncoded(false, FormatPICSnap, input);
}

void CBaseHost::SendSavePic(int picture)
{
    sendEncoded(false, FormatSavePic, picture);
}

void CBaseHost::SendEchoOpenClose(bool open)
{
    if (open)
        sendEncoded(false, FormatEchoOpen);
    else
        sendEncoded(false, FormatEchoClose);
}

qint64 CBaseHost::SendEchoArray(const QList<int> &values)
{
    // The encoder pads its own copy; the caller's list stays as it is.
    return sendEncoded(false, FormatEchoArray, QList<int>(values));
}

// -1 selects the automatic loop command, which takes no argument. Any other value is sent as a
// split number, so 4 goes to FormatLoopSplit as 4u.
void CBaseHost::SendLoopSplitAuto(int split)
{
    if (split == -1)
        sendEncoded(false, FormatLoopAuto);
    else
        sendEncoded(false, FormatLoopSplit, uint(split));
}
