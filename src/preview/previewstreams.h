#pragma once

#include <QString>

class CDataBaseProject;

// The preview card's four RTSP streams and its address, shared by the panel,
// the decoders and the preview card dialog. Stream index 0 to 3 names preview
// cell i, decoder i and frame slot i alike; the card serves them as
// "stream2", "stream3", "stream4" and "stream1", in that order.
namespace PreviewStreams {

constexpr int kCount = 4;
constexpr int kRtspPort = 6868;
constexpr const char *kDefaultCardAddress = "192.168.1.191";

// "stream2", "stream3", "stream4", "stream1" for index 0 to 3.
QString streamName(int index);
// The index of the first of those names that `name` contains; -1 for none.
int indexOfName(const QString &name);
// "rtsp://" + address + ":6868/" + stream name of the index.
QString url(const QString &address, int index);

// The card address stored in CPreviewCardIP: the last row read wins. Empty
// when the table has no row or the query fails (then `queryOk` is false).
QString storedCardAddress(CDataBaseProject &project, bool *queryOk = nullptr);
// The stored address, or the card's default when none is stored; an address
// that is not four numbers 0 to 255 counts as none.
QString cardAddressOrDefault();

// Four decimal numbers 0 to 255 joined by dots, nothing else: the only form
// taken as a card address, since it becomes an RTSP host, a socket peer and
// a device command.
bool isDottedQuad(const QString &text);

} // namespace PreviewStreams
