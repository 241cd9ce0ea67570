#include "picturepreload.h"

#include <QDateTime>
#include <QFileInfo>
#include <QPixmap>
#include <QPixmapCache>

namespace {

// The bytes of a value in memory order, each as its low then its high hex
// digit: how QPixmap::load writes the numbers of its cache key.
template <typename T>
QString hexBytes(T value)
{
    static const char digits[] = "0123456789abcdef";
    QString text;
    text.reserve(int(sizeof(T)) * 2);
    const auto *byte = reinterpret_cast<const unsigned char *>(&value);
    for (size_t i = 0; i < sizeof(T); ++i) {
        text += QLatin1Char(digits[byte[i] & 0xf]);
        text += QLatin1Char(digits[byte[i] >> 4]);
    }
    return text;
}

} // namespace

PicturePreload::PicturePreload(const QStringList &paths)
    : m_paths(paths)
    , m_pictures(paths.size())
{
    // The worker only reads files and fills its own images; QImage is safe
    // to decode away from the GUI thread (QPixmap is not: made in publish()).
    m_worker = std::thread([this] {
        for (int i = 0; i < m_paths.size(); ++i) {
            QImage picture(m_paths.at(i));
            // The form a pixmap keeps, so that turning it into one is free.
            if (picture.hasAlphaChannel())
                picture = std::move(picture).convertToFormat(QImage::Format_ARGB32_Premultiplied);
            m_pictures[i] = std::move(picture);
        }
    });
}

PicturePreload::~PicturePreload()
{
    if (m_worker.joinable())
        m_worker.join();
}

void PicturePreload::publish()
{
    if (!m_worker.joinable())
        return;
    m_worker.join();
    for (int i = 0; i < m_paths.size(); ++i) {
        if (!m_pictures.at(i).isNull())
            QPixmapCache::insert(pixmapCacheKey(m_paths.at(i)), QPixmap::fromImage(std::move(m_pictures[i])));
    }
    m_pictures.clear();
}

QString PicturePreload::pixmapCacheKey(const QString &path)
{
    const QFileInfo info(path);
    // Type 0: a pixmap, as every QPixmap built from a file name is.
    return QLatin1String("qt_pixmap") + info.absoluteFilePath()
        + hexBytes<uint>(uint(info.lastModified().toSecsSinceEpoch())) + hexBytes<quint64>(quint64(info.size()))
        + hexBytes<uint>(0u);
}
