/*
 * Makes the one-bit BMP that the device draws, either from a text rendered in a font or from a
 * picture file of the user's. Both paths end in reduce(), which greys, thresholds, cuts to one bit
 * and mirrors the picture through repeated saves and loads of the same work file. bmpBytes then
 * reads the finished file back as the bytes to upload, and showFailure tells the user when any
 * stage returned false.
 */
#include "conebitpicture.h"

#include "cdlginputormessage.h"

#include <QBuffer>
#include <QFontMetrics>
#include <QImageReader>
#include <QPainter>
#include <QRect>

namespace {

const char *const kFormat = "BMP";

// Palette entries above mid-grey become white, all others black.
const QRgb kThreshold = 0xFF7F7F7F;

} // namespace

QString COneBitPicture::paddedText(const QString &text, const QFont &font)
{
    QString padded = text;
    // Any style but normal, that is italic or oblique, counts as slanted; an empty text gets no
    // extra blank.
    if (!padded.isEmpty() && !padded.endsWith(QLatin1Char(' ')) && font.style() != QFont::StyleNormal)
        padded += QLatin1Char(' ');
    return QLatin1Char(' ') + padded + QLatin1Char(' ');
}

QImage COneBitPicture::renderText(const QString &padded, const QFont &font, const QSize &margin)
{
    const QRect bounds = QFontMetrics(font).boundingRect(padded);
    QImage image(bounds.width() + margin.width(), bounds.height() + margin.height(), QImage::Format_RGB32);
    // A zero width or height gives a null picture, for example an empty text with no margin;
    // writeRendered then fails.
    if (image.isNull())
        return image;
    image.fill(0);
    QPainter painter(&image);
    // Plus onto black keeps the white glyphs and their anti-aliased grey edges as drawn, for the
    // threshold to decide.
    painter.setCompositionMode(QPainter::CompositionMode_Plus);
    painter.setPen(QColor(255, 255, 255, 255));
    painter.setFont(font);
    painter.drawText(image.rect(), Qt::AlignCenter, padded);
    painter.end();
    return image;
}

bool COneBitPicture::writeRendered(const QImage &rendered, const QString &workFile)
{
    if (rendered.isNull() || !rendered.save(workFile, kFormat))
        return false;
    QImage reloaded;
    if (!reloaded.load(workFile, kFormat))
        return false;
    return reduce(reloaded, workFile);
}

bool COneBitPicture::writeFromFile(const QString &source, const QString &workFile)
{
    QImageReader reader(source);
    reader.setDecideFormatFromContent(true);
    const QImage picture = reader.read();
    if (picture.isNull())
        return false;
    return reduce(picture, workFile);
}

bool COneBitPicture::reduce(const QImage &source, const QString &workFile)
{
    // Qt writes an 8-bit grey picture as a palette BMP of the grey levels.
    const QImage grey = source.convertToFormat(QImage::Format_Grayscale8);
    if (grey.isNull() || !grey.save(workFile, kFormat))
        return false;

    QImage indexed;
    if (!indexed.load(workFile, kFormat))
        return false;
    if (indexed.format() != QImage::Format_Indexed8)
        indexed = indexed.convertToFormat(QImage::Format_Grayscale8).convertToFormat(QImage::Format_Indexed8);
    QVector<QRgb> palette = indexed.colorTable();
    for (QRgb &entry : palette)
        entry = entry > kThreshold ? qRgba(255, 255, 255, 255) : qRgba(0, 0, 0, 255);
    indexed.setColorTable(palette);
    if (!indexed.save(workFile, kFormat))
        return false;

    // The device reads the rows top first; BMP stores them bottom first.
    const QImage mono = indexed.convertToFormat(QImage::Format_Mono).mirrored(false, true);
    return !mono.isNull() && mono.save(workFile, kFormat);
}

QByteArray COneBitPicture::bmpBytes(const QString &path)
{
    QImage image;
    // The format is taken from the file, and the picture is encoded anew as BMP rather than
    // sending the file's own bytes.
    if (!image.load(path))
        return QByteArray();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, kFormat))
        return QByteArray();
    return bytes;
}

void COneBitPicture::showFailure(QWidget *parent)
{
    CDlgInputOrMessage notice(CDlgInputOrMessage::Notice, tr("Warning"),
                              tr("The picture cannot be read or saved, nothing was sent!"), QString(), parent);
    notice.exec();
}
