// The device's reports that feed the background-picture dialog: the cell
// map, the picture switches and the screen sizes of each wall.

#include "cdlgsplicesetresolution.h"
#include "ui_cdlgsplicesetresolution.h"

#include "cbasehost.h"

#include <QPixmap>
#include <QTableWidget>

namespace {

// Every size value read from a reply is cut down to this bound.
constexpr int kMaxScreenSide = 4096;

// The single character before `index` as a wall number; 0 when there is
// none or it is no digit.
int wallDigitBefore(const QString &text, int index)
{
    if (index < 1 || index > text.size())
        return 0;
    const int digit = text.at(index - 1).digitValue();
    return digit < 0 ? 0 : digit;
}

// Reads one size field: a field that is no number and a field of 0 both read as 0 with toInt, so
// both take the fallback. Spaces are trimmed first, so " 5000" gives 4096. A negative value passes
// through unchanged, because qMin keeps it.
int sizeValue(const QString &field, int fallback)
{
    const int value = field.trimmed().toInt();
    if (value == 0)
        return fallback;
    return qMin(value, kMaxScreenSide);
}

// Keeps the entries that still fit; new entries take the default size.
void resizeSizeTable(QVector<int> &table, int entries, int fallback)
{
    // A table of 4 entries resized to 3 keeps the first 3; resized to 6, it keeps all 4 and fills
    // the last 2 with the fallback.
    const int kept = qMin(table.size(), entries);
    QVector<int> resized(entries, fallback);
    for (int i = 0; i < kept; ++i)
        resized[i] = table[i];
    table = resized;
}

} // namespace

// The wall is the digit just before the first comma, the cell is the text between the two commas,
// and the port is the text from the second comma to '>'; "<MAP3,7,12>" gives wall 3, cell 7, port
// 12. A reply with no comma returns the default-constructed MapReply. A reply with no second comma
// leaves the port as constructed and reads the cell up to the end of the reply.
CDlgSpliceSetResolution::MapReply CDlgSpliceSetResolution::MapReply::parse(const QString &reply)
{
    MapReply map;
    const int first = reply.indexOf(QLatin1Char(','));
    if (first < 0)
        return map;
    const int second = reply.indexOf(QLatin1Char(','), first + 1);
    const int end = reply.indexOf(QLatin1Char('>'));
    map.wall = wallDigitBefore(reply, first);
    map.cell = reply.mid(first + 1, second < 0 ? -1 : second - first - 1).toInt();
    if (second >= 0)
        map.port = reply.mid(second + 1, end < 0 ? -1 : end - second - 1).toInt();
    return map;
}

// Dispatches on the reply's prefix: cell map, picture switch or size. Any other reply is ignored.
void CDlgSpliceSetResolution::parseBaseMapReply(const QString &reply)
{
    if (reply.startsWith(QLatin1String("<MAP"))) {
        const MapReply map = MapReply::parse(reply);
        // The replay at every refresh needs only the last word on each cell;
        // keeping every reply would grow the list with every refresh.
        for (int i = mapReplies.size() - 1; i >= 0; --i) {
            // Walks backwards so that removeAt does not shift the entries still to be checked;
            // each older reply for the same cell, as sameCell decides, goes.
            if (MapReply::parse(mapReplies.at(i)).sameCell(map))
                mapReplies.removeAt(i);
        }
        // Stored even for a wall outside 1..5, which is then only kept and not placed.
        mapReplies.append(reply);
        if (map.wall >= 1 && map.wall <= 5)
            placeMappedCell(map.wall, map.cell, map.port, true);
        return;
    }
    // The wall of a picture switch is the digit just before '>'. OPEN sets its flag and CLOSE
    // clears it.
    const bool open = reply.startsWith(QLatin1String("<PIC_OPEN"));
    if (open || reply.startsWith(QLatin1String("<PIC_CLOSE"))) {
        const int wall = wallDigitBefore(reply, reply.indexOf(QLatin1Char('>')));
        if (wall >= 1 && wall <= 5)
            wallOn[wall - 1] = open;
        return;
    }
    if (reply.startsWith(QLatin1String("<SIZE")))
        parseSizeReply(reply);
}

// "<SIZE_" replies fill one wall's LED column-width or row-height table. Other "<SIZE" replies set
// the wall's single LCD size from their first two fields. The wall digit is read before the first
// comma, or before '>' for the LED form when there is no comma.
void CDlgSpliceSetResolution::parseSizeReply(const QString &reply)
{
    const bool led = reply.startsWith(QLatin1String("<SIZE_"));
    const int comma = reply.indexOf(QLatin1Char(','));
    const int end = reply.indexOf(QLatin1Char('>'));
    int wall = 0;
    if (comma >= 0)
        wall = wallDigitBefore(reply, comma);
    else if (led)
        wall = wallDigitBefore(reply, end);
    else
        wall = wallDigitBefore(reply, 8);
    if (wall < 1 || wall > 5)
        return;
    const int w = wall - 1;
    // With no comma the payload is empty, and split gives one empty field. An LCD size then
    // becomes 1920 x 1080, and an LED table's first entry gets its fallback.
    const QString payload = comma < 0 ? QString() : reply.mid(comma + 1, end < 0 ? -1 : end - comma - 1);
    const QStringList fields = payload.split(QLatin1Char(','));
    if (led) {
        // Index 6 is the character right after "<SIZE_". Any letter but X or Y fills no table, yet
        // the wall is still marked LED.
        const QChar kind = reply.size() > 6 ? reply.at(6) : QChar();
        QVector<int> *table = kind == QLatin1Char('X') ? &columnWidths[w]
                              : kind == QLatin1Char('Y') ? &rowHeights[w]
                                                         : nullptr;
        if (table) {
            const int fallback = table == &columnWidths[w] ? 1920 : 1080;
            // The tables hold the device's columns (rows) + 1 entries; more
            // values than that are dropped.
            const int count = qMin(fields.size(), table->size());
            // Only entries that exist are written, so an LED reply that comes before
            // allocScreenSizeTables has sized the tables fills nothing.
            for (int i = 0; i < count; ++i)
                (*table)[i] = sizeValue(fields.at(i), fallback);
        }
        screenTypes[w] = QStringLiteral("LED");
        return;
    }
    // value() gives an empty string for a missing field, so a one-field reply keeps the height at
    // 1080.
    lcdSizes[w] = QSize(sizeValue(fields.value(0), 1920), sizeValue(fields.value(1), 1080));
    screenTypes[w] = QStringLiteral("LCD");
}

// Sizes each wall's tables from the host's column and row counts plus one, with a negative count
// taken as 0. A wall of 3 columns gets 4 width entries. Values already read stay where they still
// fit.
void CDlgSpliceSetResolution::allocScreenSizeTables()
{
    const CBaseHost *host = CBaseHost::instance();
    for (int w = 0; w < 5; ++w) {
        resizeSizeTable(columnWidths[w], qMax(host->wallColumns[w], 0) + 1, 1920);
        resizeSizeTable(rowHeights[w], qMax(host->wallRows[w], 0) + 1, 1080);
    }
}

// Stretches the picture to the size of the table's first cell, ignoring its aspect ratio. A path
// that fails to load, or a table without rows or columns, gives a null pixmap, and then no
// background is set.
QPixmap CDlgSpliceSetResolution::cellPicture(QTableWidget *table, const QString &path) const
{
    QPixmap picture(path);
    if (picture.isNull() || table->columnCount() < 1 || table->rowCount() < 1)
        return QPixmap();
    return picture.scaled(table->columnWidth(0), table->rowHeight(0), Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

// Cells count from 1, row by row across the wall's columns: with 4 columns, cell 6 lands at row 1,
// column 1. Cells beyond the table's rows or columns are dropped.
void CDlgSpliceSetResolution::placeMappedCell(int wall, int cell, int port, bool live)
{
    if (wall < 1 || wall > 5 || cell < 1)
        return;
    const int columns = CBaseHost::instance()->wallColumns[wall - 1];
    if (columns < 1)
        return;
    // The cell shows on the form: a form not built yet is built now.
    ui.buildNow();
    QTableWidget *table = m_wallTables[wall - 1];
    const int row = (cell - 1) / columns;
    const int column = (cell - 1) % columns;
    if (row >= table->rowCount() || column >= table->columnCount())
        return;
    QString path;
    // The last entry for the port wins if the port is listed more than once.
    for (const PortPicture &picture : qAsConst(portPictures)) {
        if (picture.port == port)
            path = picture.path;
    }
    // Port 0 leaves the cell's text empty. The path is stored on the item even when no picture is
    // drawn.
    auto *item = new QTableWidgetItem(port == 0 ? QString() : tr("Out%1").arg(port));
    item->setData(Qt::UserRole, path);
    // A live placement tries the picture even with an empty path; cellPicture then returns null,
    // so no background is set.
    if (live || !path.isEmpty()) {
        const QPixmap picture = cellPicture(m_wallTables[currentWallIndex], path);
        if (!picture.isNull())
            item->setBackground(QBrush(picture));
    }
    table->setItem(row, column, item);
}
