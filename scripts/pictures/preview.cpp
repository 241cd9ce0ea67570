// The preview's own pictures: the placeholder of an empty frame slot and the
// frames of the cells' loading animation, which scripts/pictures/draw joins
// into a GIF.

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QtMath>

namespace {

void savePicture(const QImage &image, const QString &path)
{
    QDir().mkpath(QFileInfo(path).path());
    if (!image.save(path))
        qFatal("cannot write %s", qPrintable(path));
}

} // namespace

// A dark frame with a film strip and a play mark: what a slot holds before
// its stream delivers.
void drawPreviewPlaceholder(const QString &resources)
{
    QImage image(320, 180, QImage::Format_RGB32);
    image.fill(QColor(24, 26, 30));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF strip(100, 50, 120, 80);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 76, 86));
    p.drawRoundedRect(strip, 8, 8);
    p.setBrush(QColor(24, 26, 30));
    for (int i = 0; i < 5; ++i) {
        p.drawRect(QRectF(110 + i * 22, 56, 10, 8));
        p.drawRect(QRectF(110 + i * 22, 116, 10, 8));
    }
    p.setBrush(QColor(120, 190, 255));
    const QPointF play[] = {{148, 74}, {148, 106}, {176, 90}};
    p.drawPolygon(play, 3);
    p.end();
    savePicture(image, resources + "/images/VideoLoad.png");
}

// Twelve frames of a ring of dots whose bright dot goes round, written as
// frame00.png … frame11.png into `folder`.
void drawLoadingFrames(const QString &folder)
{
    const int frames = 12;
    const int side = 70;
    for (int f = 0; f < frames; ++f) {
        // Drawn on the picture area's black: a GIF has no partial alpha.
        QImage image(side, side, QImage::Format_RGB32);
        image.fill(Qt::black);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        for (int d = 0; d < frames; ++d) {
            // The dot at the head is brightest; those behind it fade.
            const int age = (f - d + frames) % frames;
            const qreal light = qMax(0.25, 1.0 - age * 0.12);
            p.setBrush(QColor(int(120 * light), int(190 * light), int(255 * light)));
            const qreal angle = 2 * M_PI * d / frames - M_PI / 2;
            const QPointF centre(side / 2.0 + 26 * qCos(angle), side / 2.0 + 26 * qSin(angle));
            const qreal radius = age == 0 ? 6.5 : 5.0;
            p.drawEllipse(centre, radius, radius);
        }
        p.end();
        savePicture(image, QStringLiteral("%1/frame%2.png").arg(folder).arg(f, 2, 10, QLatin1Char('0')));
    }
}
