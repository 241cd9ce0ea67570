#pragma once

#include "commandbuffer.h"

#include <QString>

// Input caption and wall title commands (all numbers signed decimals).

int FormatColor(CommandBuffer &buffer, int red, int green, int blue);   // "<#Color%1,%2,%3>"
int FormatCharPos(CommandBuffer &buffer, int x, int y);                 // "<#CharPos%1,%2>"
int FormatCharSize(CommandBuffer &buffer, int width, int height);       // "<#CharSize%1,%2>"
int FormatCharOpenClose(CommandBuffer &buffer, bool open);              // "CharOpen." / "CharClose."
// "<#CharInfo%1,%2>" with the caller's text as it stands (characters outside
// Latin-1 become "?"); a text too long for the buffer is refused.
int FormatCharInfo(CommandBuffer &buffer, int number, const QString &text);
int FormatGetQueryColor(CommandBuffer &buffer);                         // "<^Color>"
int FormatGetQueryCharPos(CommandBuffer &buffer);                       // "<^CharPos>"
int FormatGetQueryCharSize(CommandBuffer &buffer);                      // "<^CharSize>"

int FormatTitleOpen(CommandBuffer &buffer, int title);                  // "<#TitleOpen%1>"
int FormatTitleClose(CommandBuffer &buffer, int title);                 // "<#TitleClose%1>"
int FormatTitleBackOpen(CommandBuffer &buffer, int title);              // "<#TitleBackOpen%1>"
int FormatTitleBackClose(CommandBuffer &buffer, int title);             // "<#TitleBackClose%1>"
int FormatTitleBackColor(CommandBuffer &buffer, int title, int red, int green, int blue); // "<#TitleBackColor%1,%2,%3,%4>"
int FormatTitleLeft(CommandBuffer &buffer, int title);                  // "<#TitleLeft%1>"
int FormatTitleRight(CommandBuffer &buffer, int title);                 // "<#TitleRight%1>"
int FormatTitleRightPair(CommandBuffer &buffer, int wall, int value);   // "<#TitleRight%1,%2>"
int FormatTitleSpeed(CommandBuffer &buffer, int title, int speed);      // "<#TitleSpeed%1,%2>"
int FormatTitleColor(CommandBuffer &buffer, int title, int red, int green, int blue); // "<#TitleColor%1,%2,%3,%4>"
int FormatTitlePosH(CommandBuffer &buffer, int title, int position);    // "<#TitlePosH%1,%2>"
int FormatTitlePosV(CommandBuffer &buffer, int title, int position);    // "<#TitlePosV%1,%2>"
int FormatTitleStatus(CommandBuffer &buffer, int title);                // "<#TitleStatus%1>"
int FormatGetQueryTitle(CommandBuffer &buffer, int title);              // "<^Title%1>"
int FormatSaveTitle(CommandBuffer &buffer, int title);                  // "<#SaveTitle%1>"
int FormatDownLoadTitle(CommandBuffer &buffer, int title);              // "<#DownLoadTitle%1>"
