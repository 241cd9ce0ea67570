#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QFont>
#include <QImage>
#include <QSize>
#include <QString>

class QWidget;

// The one-bit picture that the device draws as a caption or a subtitle: a
// BMP of a 1-bit image, white where the source is light (grey 128 or more),
// stored mirrored so that its first row in the file is the picture's top
// row. Every stage goes through the work file, and every load and save is
// checked: a picture that could not be made is never sent.
class COneBitPicture
{
    Q_DECLARE_TR_FUNCTIONS(COneBitPicture)

public:
    // The text as it is drawn: one blank before and after, and one more at
    // the end of a slanted text that does not end in a blank already, so the
    // slant is not cut off.
    static QString paddedText(const QString &text, const QFont &font);

    // White text on black in an RGB32 picture as large as the text's
    // bounding rectangle plus `margin`, the text centred.
    static QImage renderText(const QString &padded, const QFont &font, const QSize &margin);

    // Saves a rendered picture to the work file and reduces the file to the
    // one-bit picture. False when a stage failed.
    static bool writeRendered(const QImage &rendered, const QString &workFile);

    // Reads a picture file of the user's (its format from its content) and
    // writes its one-bit picture to the work file, at its own size.
    static bool writeFromFile(const QString &source, const QString &workFile);

    // The work file's picture encoded as BMP in memory: the bytes an upload
    // sends. Empty when the file cannot be read.
    static QByteArray bmpBytes(const QString &path);

    // A text caption's picture must fit the device's 4096-byte buffer.
    static bool fitsCaptionLimit(qint64 bmpSize) { return bmpSize >= 0 && bmpSize <= kCaptionLimit; }
    static const qint64 kCaptionLimit = 4096;

    // The notice that a picture could not be read or saved.
    static void showFailure(QWidget *parent);

private:
    // From a picture already in memory: grey, threshold, one bit, mirrored.
    static bool reduce(const QImage &source, const QString &workFile);
};
