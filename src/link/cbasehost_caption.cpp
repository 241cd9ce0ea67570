/*
 * Input caption and wall title senders. Each method forwards its arguments unchanged to the
 * matching encoder through sendEncoded, which formats into a fresh CommandBuffer and writes the
 * returned length to the link socket without flushing. Nothing is clamped or checked here: colour
 * components, positions, sizes and speeds arrive as plain ints, and any range rule belongs to the
 * encoders. Only SendCharInfo hands back the write result; the others discard it.
 */
#include "cbasehost.h"
#include "encoders_caption.h"

// Input caption and wall title senders.

void CBaseHost::SendColor(int red, int green, int blue)
{
    sendEncoded(false, FormatColor, red, green, blue);
}

void CBaseHost::SendCharPos(int x, int y)
{
    sendEncoded(false, FormatCharPos, x, y);
}

void CBaseHost::SendCharSize(int width, int height)
{
    sendEncoded(false, FormatCharSize, width, height);
}

void CBaseHost::SendCharOpenClose(bool open)
{
    sendEncoded(false, FormatCharOpenClose, open);
}

// Returns -1 when there is no link or its socket is closed, otherwise what the socket's write
// returned, so the caller can tell whether the caption text was handed to the socket.
qint64 CBaseHost::SendCharInfo(int number, const QString &text)
{
    return sendEncoded(false, FormatCharInfo, number, text);
}

void CBaseHost::SendGetQueryColor()
{
    sendEncoded(false, FormatGetQueryColor);
}

void CBaseHost::SendGetQueryCharPos()
{
    sendEncoded(false, FormatGetQueryCharPos);
}

void CBaseHost::SendGetQueryCharSize()
{
    sendEncoded(false, FormatGetQueryCharSize);
}

void CBaseHost::SendTitleOpen(int title)
{
    sendEncoded(false, FormatTitleOpen, title);
}

void CBaseHost::SendTitleClose(int title)
{
    sendEncoded(false, FormatTitleClose, title);
}

void CBaseHost::SendTitleBackOpen(int title)
{
    sendEncoded(false, FormatTitleBackOpen, title);
}

void CBaseHost::SendTitleBackClose(int title)
{
    sendEncoded(false, FormatTitleBackClose, title);
}

void CBaseHost::SendTitleBackColor(int title, int red, int green, int blue)
{
    sendEncoded(false, FormatTitleBackColor, title, red, green, blue);
}

void CBaseHost::SendTitleLeft(int title)
{
    sendEncoded(false, FormatTitleLeft, title);
}

void CBaseHost::SendTitleRight(int title)
{
    sendEncoded(false, FormatTitleRight, title);
}

// The first argument is a wall here, not a title index as in the other title senders.
void CBaseHost::SendTitleRightPair(int wall, int value)
{
    sendEncoded(false, FormatTitleRightPair, wall, value);
}

void CBaseHost::SendTitleSpeed(int title, int speed)
{
    sendEncoded(false, FormatTitleSpeed, title, speed);
}

void CBaseHost::SendTitleColor(int title, int red, int green, int blue)
{
    sendEncoded(false, FormatTitleColor, title, red, green, blue);
}

void CBaseHost::SendTitlePosH(int title, int position)
{
    sendEncoded(false, FormatTitlePosH, title, position);
}

void CBaseHost::SendTitlePosV(int title, int position)
{
    sendEncoded(false, FormatTitlePosV, title, position);
}

void CBaseHost::SendTitleStatus(int title)
{
    sendEncoded(false, FormatTitleStatus, title);
}

void CBaseHost::SendGetQueryTitle(int title)
{
    sendEncoded(false, FormatGetQueryTitle, title);
}

void CBaseHost::SendSaveTitle(int title)
{
    sendEncoded(false, FormatSaveTitle, title);
}

void CBaseHost::SendDownLoadTitle(int title)
{
    sendEncoded(false, FormatDownLoadTitle, title);
}
