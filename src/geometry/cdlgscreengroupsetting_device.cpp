// What the screen mapping dialog says to the device and reads back: the
// texts it writes onto the link itself, the query bursts of its handlers,
// and the grid and size replies that fill the group records.

#include "cdlgscreengroupsetting.h"
#include "ui_cdlgscreengroupsetting.h"

#include "cbasehost.h"
#include "directcommand.h"

#include <QDebug>
#include <QStringList>

namespace {

// The group number of a reply: the character just before the first ",".
int replyGroup(const QString &reply)
{
    const int comma = reply.indexOf(QLatin1Char(','));
    if (comma < 1)
        return 0;
    const QChar digit = reply.at(comma - 1);
    return digit >= QLatin1Char('1') && digit <= QLatin1Char('5') ? digit.unicode() - '0' : 0;
}

// The values between "," separators after the first ",", up to ">". A value
// that is not a number counts as 0.
QList<int> replyValues(const QString &reply)
{
    QList<int> values;
    const int comma = reply.indexOf(QLatin1Char(','));
    int end = reply.indexOf(QLatin1Char('>'), comma);
    if (comma < 0)
        return values;
    if (end < 0)
        end = reply.size();
    const QStringList fields = reply.mid(comma + 1, end - comma - 1).split(QLatin1Char(','));
    for (const QString &field : fields)
        values.append(field.toInt());
    return values;
}

} // namespace

bool CDlgScreenGroupSetting::isConnected()
{
    return CBaseHost::instance()->connected;
}

void CDlgScreenGroupSetting::sendToDevice(const QString &text)
{
    sendWhileConnected(text);
}

void CDlgScreenGroupSetting::sendVir()
{
    const int g = currentGroupIndex();
    // A count the device has not reported yet is 0, and a layout of no rows
    // or no columns would empty the wall: the layout goes out once both
    // counts are known, as the user sets the second one.
    if (groups[g].physicalRows < 1 || groups[g].physicalColumns < 1)
        return;
    sendToDevice(QStringLiteral("<#VIR%1,%2,%3>").arg(g + 1).arg(groups[g].physicalRows).arg(groups[g].physicalColumns));
}

void CDlgScreenGroupSetting::sendLogicVir(int group, int rows, int columns)
{
    if (!isConnected() || rows < 1 || columns < 1)
        return;
    sendToDevice(QStringLiteral("<#LOGICVIR%1,%2,%3>").arg(group).arg(rows).arg(columns));
}

void CDlgScreenGroupSetting::parseReply(const QString &reply)
{
    const int group = replyGroup(reply);
    if (group == 0)
        return;
    GroupRecord &record = groups[group - 1];
    const QList<int> values = replyValues(reply);

    if (reply.startsWith(QLatin1String("<VIR"))) {
        const int rowsReported = values.value(0);
        const int columnsReported = values.value(1);
        record.physicalRows = qBound(1, rowsReported, kMaxPhysicalRows);
        record.physicalColumns = qBound(1, columnsReported, kMaxPhysicalColumns);
        record.grid.resize(record.physicalRows + 1, record.physicalColumns + 1);
        return;
    }
    if (!reply.startsWith(QLatin1String("<SIZE")))
        return;
    if (!reply.startsWith(QLatin1String("<SIZE_"))) {
        const int width = values.value(0) == 0 ? CScreenGroupGrid::kDefaultWidth : values.value(0);
        const int height = values.value(1) == 0 ? CScreenGroupGrid::kDefaultHeight : values.value(1);
        record.totalWidth = width;
        record.totalHeight = height;
        record.standardSize = QSize(width, height);
        screenType[group - 1] = QStringLiteral("LCD");
        return;
    }

    const QChar axis = reply.size() > 6 ? reply.at(6) : QChar();
    if (axis == QLatin1Char('X')) {
        record.totalWidth = 0;
        // The grid keeps one spare column; widths past it have no cell.
        for (int c = 0; c < values.size() && c < record.grid.columnCount(); ++c) {
            const int width = values.at(c) == 0 ? CScreenGroupGrid::kDefaultWidth : values.at(c);
            record.totalWidth += width;
            applyCellSize(c, 0, record.physicalColumns, record.physicalRows, QStringLiteral("width"), width,
                          group - 1);
        }
    } else if (axis == QLatin1Char('Y')) {
        record.totalHeight = 0;
        for (int r = 0; r < values.size() && r < record.grid.rowCount(); ++r) {
            const int height = values.at(r) == 0 ? CScreenGroupGrid::kDefaultHeight : values.at(r);
            record.totalHeight += height;
            applyCellSize(0, r, record.physicalColumns, record.physicalRows, QStringLiteral("height"), height,
                          group - 1);
        }
    }
    screenType[group - 1] = QStringLiteral("LED");
}
