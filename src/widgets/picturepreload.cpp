#include "picturepreload.h"

#include <QDateTime>
#include <QFileInfo>
#include <QPixmap>
#include <QPixmapCache>
#include <QThreadPool>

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
    , m_done(m_decoded.get_future())
{
    // The worker only reads files and fills its own images; QImage is safe
    // to decode away from the GUI thread (QPixmap is not: made in publish()).
    // It is a thread of Qt's pool on purpose: a large picture's conversion,
    // started anywhere else, fans out over new pool threads (eight on an
    // eight-core machine), which costs more to start than the work itself.
    QThreadPool::globalInstance()->start([this] {
        for (int i = 0; i < m_paths.size(); ++i) {
            QImage picture(m_paths.at(i));
            // The form a pixmap keeps, so that turning it into one is free.
            if (picture.hasAlphaChannel())
                picture = std::move(picture).convertToFormat(QImage::Format_ARGB32_Premultiplied);
            m_pictures[i] = std::move(picture);
            // The key reads the file's time, in local time: here rather
            // than on the GUI thread.
            m_keys.append(pixmapCacheKey(m_paths.at(i)));
        }
        m_decoded.set_value();
    });
}

PicturePreload::~PicturePreload()
{
    if (!m_published)
        m_done.wait();
}

void PicturePreload::publish()
{
    if (m_published)
        return;
    m_published = true;
    m_done.wait();
    for (int i = 0; i < m_paths.size(); ++i) {
        if (!m_pictures.at(i).isNull())
            QPixmapCache::insert(m_keys.at(i), QPixmap::fromImage(std::move(m_pictures[i])));
    }
    m_pictures.clear();
    m_keys.clear();
}

QString PicturePreload::pixmapCacheKey(const QString &path)
{
    const QFileInfo info(path);
    // Type 0: a pixmap, as every QPixmap built from a file name is.
    return QLatin1String("qt_pixmap") + info.absoluteFilePath()
        + hexBytes<uint>(uint(info.lastModified().toSecsSinceEpoch())) + hexBytes<quint64>(quint64(info.size()))
        + hexBytes<uint>(0u);
}
