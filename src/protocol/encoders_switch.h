#pragma once

#include <QList>
#include <QString>

#include "commandbuffer.h"

// Switch-list commands: the first number, the letter, the list joined by ","
// and a final "." ("5V1,2,3."). Numbers go out as unsigned 32-bit decimals.
//   R serial forward, S serial reverse, Q infrared forward,
//   F infrared reverse, T serial and infrared, V video.
// An empty list has no command: the encoders store nothing and return 0.
int FormatSwitchListR(CommandBuffer &buffer, int first, const QList<int> &list);
int FormatSwitchListS(CommandBuffer &buffer, int first, const QList<int> &list);
int FormatSwitchListQ(CommandBuffer &buffer, int first, const QList<int> &list);
int FormatSwitchListF(CommandBuffer &buffer, int first, const QList<int> &list);
int FormatSwitchListT(CommandBuffer &buffer, int first, const QList<int> &list);
int FormatSwitchListV(CommandBuffer &buffer, int first, const QList<int> &list);

// The text of one switch list, e.g. switchListText(5, 'A', {1, 2, 3}) is
// "5A1,2,3."; empty for an empty list. Also builds the raw audio text.
QString switchListText(int first, char letter, const QList<int> &list);
