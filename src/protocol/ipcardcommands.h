#pragma once

#include <QByteArray>
#include <QString>

// The IP input card's source and channel commands. The dialogs write them
// straight to the control socket (no monitor echo), so they are built here
// as the exact bytes. Names and URLs are fixed-width fields: the card reads
// them by position, so a text that does not fit must be refused by the
// caller, never cut.
namespace IPCardCommands {

constexpr int NameField = 40;
constexpr int UrlField = 100;

// Whether the UTF-8 form of `text` fits a field of `width` bytes.
bool fits(const QString &text, int width);

// "<#AddRtspName/<id>/" + name (40) + ">".
QByteArray addRtspName(int id, const QString &name);
// "<#AddRtspUrl/<id>/" + URL (100) + ">".
QByteArray addRtspUrl(int id, const QString &url);
// "<#DelRtspList/<id>>".
QByteArray delRtspList(int id);
// "<#SetChnStreamAddr/<side>/<channel>/<id>>".
QByteArray setChnStreamAddr(int side, int channel, int id);

// The card side a port drives: 1 for an odd port, 2 for an even one; -1
// only for a negative port that is not a multiple of 4.
int cardSide(int port);

} // namespace IPCardCommands
