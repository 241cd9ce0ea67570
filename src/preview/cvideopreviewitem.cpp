#include "cvideopreviewitem.h"

#include "cdlgauxiliarycontrols.h"
#include "mainwindowaccess.h"
#include "signalservices.h"

#include <QDataStream>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QMovie>
#include <QPainter>
#include <QVBoxLayout>

#include <vector>

const char CVideoPreviewItem::kDragMimeType[] = "application/x-DisplaytItemData";
const char CVideoPreviewItem::kLoadMoviePath[] = ":/images/videopreview/LoadVideo.gif";

namespace {

constexpr int kNameStripHeight = 20;
constexpr int kMovieSide = 35;
// Users (2) and administrators (3) may carry an input to the views.
constexpr int kDragLevel = 2;

// The picture of a cell of `size` from a decoded frame. Full screen it is
// smoothed; in a cell each pixel is the frame's pixel under its centre (the
// nearest pixel, as Qt's fast transformation takes it but for rounding),
// written straight in the pixmap's own format. Qt itself takes a 24-bit
// frame through its painter, one pixel fetch call at a time, and converts
// the result once more for the pixmap: twice the time for a cell of a
// 1080p frame.
QImage cellPicture(const QImage &frame, const QSize &size, bool smooth)
{
    if (smooth || frame.format() != QImage::Format_RGB888 || size.isEmpty())
        return frame.scaled(size, Qt::IgnoreAspectRatio, smooth ? Qt::SmoothTransformation : Qt::FastTransformation);
    const int width = size.width();
    const int height = size.height();
    QImage picture(size, QImage::Format_RGB32);
    if (picture.isNull())
        return picture;
    // Byte offset in a frame row of the pixel under each column's centre.
    std::vector<int> columns(size_t(width), 0);
    for (int x = 0; x < width; ++x)
        columns[size_t(x)] = int(qint64(2 * x + 1) * frame.width() / (2 * qint64(width))) * 3;
    for (int y = 0; y < height; ++y) {
        const uchar *row = frame.constScanLine(int(qint64(2 * y + 1) * frame.height() / (2 * qint64(height))));
        auto *out = reinterpret_cast<QRgb *>(picture.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const uchar *pixel = row + columns[size_t(x)];
            out[x] = qRgb(pixel[0], pixel[1], pixel[2]);
        }
    }
    return picture;
}

} // namespace

CVideoPreviewItem::CVideoPreviewItem(QWidget *parent)
    : QLabel(parent)
    , nameLabel(new QLabel(this))
    , pictureLabel(new QLabel(this))
{
    setStyleSheet(QStringLiteral("border: 1px solid lightblue;"));
    nameLabel->setFixedHeight(kNameStripHeight);
    pictureLabel->setStyleSheet(QStringLiteral("background-color: black;"));
    pictureLabel->setAlignment(Qt::AlignCenter);
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(nameLabel);
    layout->addWidget(pictureLabel);
    connect(this, &CVideoPreviewItem::si_StartLoadMovie, this, &CVideoPreviewItem::sl_StartLoadMovie);
}

void CVideoPreviewItem::setNameText(const QString &text)
{
    nameLabel->setText(text);
}

QString CVideoPreviewItem::nameText() const
{
    return nameLabel->text();
}

void CVideoPreviewItem::showFrame(const QImage &frame)
{
    if (MainWindowAccess::pointerOperationActive())
        return;
    // A picture already drawn at this size is not drawn again; the loading
    // animation, though, gives way to it.
    const QSize size = pictureLabel->size();
    if (!m_loadMovie && frame.cacheKey() == lastFrame.cacheKey() && size == m_drawnSize && fullScreen == m_drawnSmooth)
        return;
    // Shared, not copied: a picture is never written once it is handed out,
    // and a caller that writes its own detaches it from the cell's.
    lastFrame = frame;
    // Frames replace the loading animation; a held movie would go on
    // decoding its pictures behind them.
    if (m_loadMovie)
        sl_StopLoadMovie();
    // Scaled to the picture area first: only the cell's pixels are turned
    // into a pixmap.
    pictureLabel->setPixmap(QPixmap::fromImage(cellPicture(frame, size, fullScreen)));
    m_drawnSize = size;
    m_drawnSmooth = fullScreen;
}

void CVideoPreviewItem::sl_StartLoadMovie()
{
    if (m_loadMovie)
        sl_StopLoadMovie();
    m_loadMovie = new QMovie(QLatin1String(kLoadMoviePath), QByteArray(), this);
    m_loadMovie->setScaledSize(QSize(kMovieSide, kMovieSide));
    pictureLabel->setMovie(m_loadMovie);
    // Run only while the cell can be seen: the panel stays hidden until a
    // login and often all session long, and four animations decoding their
    // pictures behind it cost the start and the CPU for nothing.
    if (isVisible())
        m_loadMovie->start();
}

void CVideoPreviewItem::sl_StopLoadMovie()
{
    if (!m_loadMovie)
        return;
    m_loadMovie->stop();
    if (pictureLabel->movie() == m_loadMovie)
        pictureLabel->clear();
    delete m_loadMovie;
    m_loadMovie = nullptr;
    update();
}

void CVideoPreviewItem::showEvent(QShowEvent *event)
{
    QLabel::showEvent(event);
    if (!m_loadMovie)
        return;
    if (m_loadMovie->state() == QMovie::Paused)
        m_loadMovie->setPaused(false);
    else if (m_loadMovie->state() == QMovie::NotRunning)
        m_loadMovie->start();
}

void CVideoPreviewItem::hideEvent(QHideEvent *event)
{
    QLabel::hideEvent(event);
    if (m_loadMovie && m_loadMovie->state() == QMovie::Running)
        m_loadMovie->setPaused(true);
}

bool CVideoPreviewItem::canStartDrag() const
{
    return !fullScreen && inputPort > 0 && SignalServices::userLevel() >= kDragLevel;
}

QMimeData *CVideoPreviewItem::createDragMimeData() const
{
    QByteArray payload;
    QDataStream out(&payload, QIODevice::WriteOnly);
    out << qint32(inputPort);
    auto *mime = new QMimeData;
    mime->setData(QLatin1String(kDragMimeType), payload);
    mime->setImageData(lastFrame);
    mime->setText(QString::number(inputPort));
    return mime;
}

void CVideoPreviewItem::mouseDoubleClickEvent(QMouseEvent *event)
{
    Q_UNUSED(event)
    if (fullScreen) {
        setWindowFlags(Qt::SubWindow);
        showNormal();
        fullScreen = false;
    } else {
        setWindowFlags(Qt::Window);
        showFullScreen();
        fullScreen = true;
    }
}

void CVideoPreviewItem::mouseMoveEvent(QMouseEvent *event)
{
    // Moves reach the cell only while a button is held: any move drags.
    if (canStartDrag())
        runDrag(event->pos());
}

void CVideoPreviewItem::runDrag(const QPoint &hotSpot)
{
    const QPixmap picture = grab();
    QMimeData *mime = createDragMimeData();
    // Keeps a touch drag moving and pauses the frames everywhere until the
    // assist widget sees the next press or release.
    if (dragAssistControls)
        dragAssistControls->beginDragAssist();
    auto *drag = new QDrag(this);
    drag->setMimeData(mime);
    drag->setPixmap(picture);
    drag->setHotSpot(hotSpot);

    // The cell greys while it is dragged.
    QPixmap greyed = picture;
    if (!greyed.isNull()) {
        QPainter painter(&greyed);
        painter.fillRect(greyed.rect(), QColor(127, 127, 127, 127));
    }
    setPixmap(greyed);
    drag->exec(Qt::CopyAction);
    setPixmap(QPixmap());
}
