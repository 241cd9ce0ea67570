// Background pictures: one screen's picture converted for the device, and a
// wall picture cut into one piece per cell.

#include "cdlgsplicesetresolution.h"
#include "ui_cdlgsplicesetresolution.h"

#include "cbasehost.h"

#include <QDebug>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QTableWidget>

namespace {

// The text every conversion returns on failure, and the one callers compare against.
const QString kError = QStringLiteral("error");
constexpr int kLedCanvasWidth = 1920;
constexpr int kLedCanvasHeight = 1080;

} // namespace

// Scales without keeping the aspect ratio; an unreadable source gives a null image and "error".
// Each conversion writes the same file, QImageResults.bmp, replacing the previous one.
QString CDlgSpliceSetResolution::convertToBmp(const QString &source, int width, int height)
{
    const QImage scaled = QImage(source).scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (scaled.isNull())
        return kError;
    const QString path = baseMapFolder() + QStringLiteral("QImageResults.bmp");
    // An unsaved picture would leave the previous conversion in its place,
    // and the upload would send that one.
    if (!ensureBaseMapFolder()
        || !scaled.convertToFormat(QImage::Format_RGB32).mirrored(false, true).save(path, "BMP", 100))
        return kError;
    return path;
}

QString CDlgSpliceSetResolution::generateScreenPicture(const QString &source)
{
    const int w = qBound(0, currentWallIndex, 4);
    const QString &type = screenTypes[w];
    // An empty or unknown type, which is the case before the device reports one, ends in "error".
    if (type == QLatin1String("LCD")) {
        qInfo() << "generate LCD pic.";
        return convertToBmp(source, lcdSizes[w].width(), lcdSizes[w].height());
    }
    if (type != QLatin1String("LED"))
        return kError;
    qInfo() << "generate LED pic.";
    // The selected cell must lie inside the size tables filled from the device.
    if (selectedColumn < 0 || selectedColumn >= columnWidths[w].size() || selectedRow < 0
        || selectedRow >= rowHeights[w].size())
        return kError;
    const QString path = convertToBmp(source, columnWidths[w][selectedColumn], rowHeights[w][selectedRow]);
    if (path == kError)
        return kError;
    // The converted file is read back and placed at x 0, y 1080 minus its height, so a 400 px tall
    // cell starts at y 680. Plus on a black canvas leaves its pixels unchanged, and the result
    // overwrites the same file.
    const QImage screen(path);
    QImage canvas(kLedCanvasWidth, kLedCanvasHeight, QImage::Format_RGB32);
    canvas.fill(Qt::black);
    {
        QPainter painter(&canvas);
        painter.setCompositionMode(QPainter::CompositionMode_Plus);
        painter.drawImage(0, kLedCanvasHeight - screen.height(), screen);
    }
    if (!canvas.save(path, "BMP"))
        return kError;
    return path;
}

void CDlgSpliceSetResolution::splitGlobalPicture(const QString &source)
{
    const int w = qBound(0, currentWallIndex, 4);
    const QString &type = screenTypes[w];
    // A wrong type returns before any control is disabled.
    if (type != QLatin1String("LED") && type != QLatin1String("LCD")) {
        qWarning() << "screen type set error:" << type;
        return;
    }
    const CBaseHost *host = CBaseHost::instance();
    const int rows = qMax(host->wallRows[w], 0);
    const int columns = qMax(host->wallColumns[w], 0);
    globalPaths[w] = source;
    // Send, the tabs and both switches stay off until the finished signal turns them back on.
    ui->pushButton_Send->setEnabled(false);
    ui->tabWidget->setEnabled(false);
    ui->toolButton_off_on->setEnabled(false);
    ui->toolButton_off_on_2->setEnabled(false);

    const QImage picture = QImage(source).convertToFormat(QImage::Format_RGB666);
    QVector<int> widths(columns);
    QVector<int> heights(rows);
    const bool led = type == QLatin1String("LED");
    for (int j = 0; j < columns; ++j)
        widths[j] = led ? columnWidths[w].value(j, 1920) : lcdSizes[w].width();
    for (int i = 0; i < rows; ++i)
        heights[i] = led ? rowHeights[w].value(i, 1080) : lcdSizes[w].height();
    double totalWidth = 0;
    double totalHeight = 0;
    for (int value : widths)
        totalWidth += value;
    for (int value : heights)
        totalHeight += value;
    // Scale maps wall pixels to picture pixels. With two 1920 px columns and a 1920 px picture it
    // is 0.5, so each piece is 960 px wide. Sizes are truncated to whole pixels, so a few pixels
    // may be left over at the right and bottom.
    const double scaleX = totalWidth > 0 ? picture.width() / totalWidth : 0;
    const double scaleY = totalHeight > 0 ? picture.height() / totalHeight : 0;

    // The folder's result is not checked; a piece that fails to save is logged and its cell keeps
    // its old look.
    ensureBaseMapFolder();
    int x = 0;
    for (int j = 0; j < columns; ++j) {
        const int pieceWidth = int(widths[j] * scaleX);
        int y = 0;
        for (int i = 0; i < rows; ++i) {
            const int pieceHeight = int(heights[i] * scaleY);
            // Pieces are numbered row by row from 1: with three columns, row 1, column 2 is piece
            // 6.
            const QString name = piecePath(w, i * columns + j + 1);
            qInfo() << "splite Pic Save" << name;
            QImageWriter writer(name);
            if (writer.write(picture.copy(x, y, pieceWidth, pieceHeight)))
                emit si_SetCurrentTableItemBackground(i, j, name);
            else
                qWarning() << "save fail!" << writer.errorString();
            y += pieceHeight;
        }
        x += pieceWidth;
    }
    emit si_SetCurrentTableItemFinished();
}

// Cells outside the table are ignored and missing items are created. The path kept in UserRole is
// what the double-click and the selection filter read.
void CDlgSpliceSetResolution::sl_SetCurrentTableItemBackground(int iRow, int iCol, QString path)
{
    ui.buildNow();
    QTableWidget *table = m_wallTables[qBound(0, currentWallIndex, 4)];
    if (iRow < 0 || iRow >= table->rowCount() || iCol < 0 || iCol >= table->columnCount())
        return;
    QTableWidgetItem *item = table->item(iRow, iCol);
    if (!item) {
        item = new QTableWidgetItem;
        table->setItem(iRow, iCol, item);
    }
    item->setBackground(QBrush(cellPicture(table, path)));
    item->setData(Qt::UserRole, path);
}

void CDlgSpliceSetResolution::sl_SetCurrentTableItemFinished()
{
    ui->pushButton_Send->setEnabled(true);
    ui->tabWidget->setEnabled(true);
    ui->toolButton_off_on->setEnabled(true);
    ui->toolButton_off_on_2->setEnabled(true);
}

void CDlgSpliceSetResolution::globalImageModelSwithSlot(bool on)
{
    globalMode = on;
    const int w = qBound(0, currentWallIndex, 4);
    ui.buildNow();
    QTableWidget *table = m_wallTables[w];
    // Switching off clears pictures and piece paths from the current wall's table only.
    if (!on) {
        for (int r = 0; r < table->rowCount(); ++r) {
            for (int c = 0; c < table->columnCount(); ++c) {
                if (QTableWidgetItem *item = table->item(r, c)) {
                    item->setBackground(QBrush());
                    item->setData(Qt::UserRole, QString());
                }
            }
        }
        return;
    }
    if (m_hooks.selectScreenWall)
        m_hooks.selectScreenWall(w);
    setWidgetsForPathEnabled(true);
    ui->lineEdit_StrdataFilename->setText(globalPaths[w]);
    if (globalPaths[w].isEmpty()) {
        ui->lineEdit_StrdataFilename->setText(tr("Please select the path"));
        return;
    }
    // A first cell that already has a piece counts as the whole table showing.
    const QTableWidgetItem *first = table->item(0, 0);
    if (first && !first->data(Qt::UserRole).toString().isEmpty())
        return;
    // The pieces of an earlier split, read back from the folder.
    for (int r = 0; r < table->rowCount(); ++r) {
        for (int c = 0; c < table->columnCount(); ++c) {
            QTableWidgetItem *item = table->item(r, c);
            if (!item) {
                item = new QTableWidgetItem;
                table->setItem(r, c, item);
            }
            // Numbered with the table's column count, which matches the split's numbering when the
            // table has the device's columns.
            const QString path = piecePath(w, r * table->columnCount() + c + 1);
            item->setData(Qt::UserRole, path);
            item->setBackground(QBrush(cellPicture(table, path)));
        }
    }
}
