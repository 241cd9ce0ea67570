// Draws the small pictures of the About dialog and the help navigator that
// the project makes itself. Run scripts/pictures/draw (from the source root)
// after changing it; the results are committed under resources/images.

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

// Creates the parent folders first. A failed write stops the program through qFatal.
void save(const QImage &image, const QString &path)
{
    QDir().mkpath(QFileInfo(path).path());
    if (!image.save(path))
        qFatal("cannot write %s", qPrintable(path));
}

// A transparent canvas keeps the area outside the drawn shapes clear.
QImage canvas(int w, int h)
{
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

// A wall of four screens on a rounded tile.
void drawLogo(const QString &root)
{
    QImage image = canvas(128, 128);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // A vertical gradient, lighter at the top and darker at the bottom.
    QLinearGradient fill(0, 0, 0, 128);
    fill.setColorAt(0, QColor(38, 84, 150));
    fill.setColorAt(1, QColor(18, 44, 88));
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    // A 120 px tile inset 4 px on each side.
    p.drawRoundedRect(QRectF(4, 4, 120, 120), 22, 22);
    p.setBrush(QColor(120, 200, 245));
    // A 2 × 2 wall of 38 × 28 screens at a 42 × 32 pitch, starting at (24, 26).
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 2; ++col)
            p.drawRoundedRect(QRectF(24 + col * 42, 26 + row * 32, 38, 28), 3, 3);
    p.setBrush(QColor(235, 240, 248));
    // A stand: a post and a base under the screens.
    p.drawRect(QRectF(60, 92, 8, 12));
    p.drawRoundedRect(QRectF(42, 102, 44, 6), 3, 3);
    p.end();
    save(image, root + "/images/window/128x128OEM.png");
}

enum class Glyph { Minus, Plus, Pin, Reload };

// Hover uses a deeper blue and a more opaque white disc than the normal state.
void drawButton(const QString &path, Glyph glyph, bool hover)
{
    QImage image = canvas(32, 32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor blue = hover ? QColor(30, 136, 229) : QColor(100, 181, 246);
    p.setPen(Qt::NoPen);
    p.setBrush(hover ? QColor(255, 255, 255, 230) : QColor(255, 255, 255, 170));
    p.drawEllipse(QRectF(1, 1, 30, 30));
    QPen pen(blue, 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    switch (glyph) {
    // Minus and Plus share a magnifier: a lens with its centre at 13.5, a handle and a bar. Plus
    // adds the upright stroke.
    case Glyph::Minus:
    case Glyph::Plus:
        p.drawEllipse(QPointF(13.5, 13.5), 7.5, 7.5);
        p.drawLine(QPointF(19, 19), QPointF(25.5, 25.5));
        p.drawLine(QPointF(10, 13.5), QPointF(17, 13.5));
        if (glyph == Glyph::Plus)
            p.drawLine(QPointF(13.5, 10), QPointF(13.5, 17));
        break;
    case Glyph::Pin: {
        QPainterPath pin;
        pin.moveTo(16, 27);
        pin.cubicTo(8, 18, 8.5, 14, 8.5, 12.5);
        // Sweeps -180° from 180°, drawing the top half of the circle between the two curves.
        pin.arcTo(QRectF(8.5, 5, 15, 15), 180, -180);
        pin.cubicTo(23.5, 14, 24, 18, 16, 27);
        p.setBrush(blue);
        p.setPen(Qt::NoPen);
        p.drawPath(pin);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(16, 12.5), 3, 3);
        break;
    }
    case Glyph::Reload: {
        // Angles are in sixteenths of a degree: the arc starts at 60° and spans 290°, leaving a
        // gap for the arrowhead.
        p.drawArc(QRectF(8, 8, 16, 16), 60 * 16, 290 * 16);
        QPainterPath head;
        head.moveTo(22.5, 5.5);
        head.lineTo(23.5, 12.5);
        head.lineTo(16.5, 11);
        head.closeSubpath();
        p.setBrush(blue);
        p.setPen(Qt::NoPen);
        p.drawPath(head);
        break;
    }
    }
    p.end();
    save(image, path);
}

} // namespace

void drawHelpPictures(const QString &sourceRoot);
void drawPreviewPlaceholder(const QString &resources);
void drawLoadingFrames(const QString &folder);

// The root comes from argv[1] or else the current folder. Help pictures are drawn only when the
// second argument is --help-pictures, so that run needs an explicit root.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QString root = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    const QString resources = root + "/resources";
    drawLogo(resources);
    const struct { const char *name; Glyph glyph; } buttons[] = {
        {"btn_in", Glyph::Minus}, {"btn_out", Glyph::Plus}, {"btn_position", Glyph::Pin},
        {"btn_Reload", Glyph::Reload}};
    // Each button is written twice: a normal file and an "_h" hover file.
    for (const auto &b : buttons) {
        const QString base = resources + "/images/HelpTextICO/" + b.name;
        drawButton(base + ".png", b.glyph, false);
        drawButton(base + "_h.png", b.glyph, true);
    }
    drawPreviewPlaceholder(resources);
    // The draw script joins these into the loading GIF (Qt writes no GIF).
    if (!qEnvironmentVariableIsEmpty("LUMARION_FRAMES_DIR"))
        drawLoadingFrames(qEnvironmentVariable("LUMARION_FRAMES_DIR"));
    if (argc > 2 && QByteArray(argv[2]) == "--help-pictures")
        drawHelpPictures(root);
    return 0;
}
