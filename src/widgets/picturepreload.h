#pragma once

#include <QImage>
#include <QString>
#include <QStringList>
#include <QVector>

#include <future>

// Decodes pictures on a worker thread while the console builds its windows,
// then hands them to Qt's pixmap cache under the key QPixmap::load looks a
// file up by: a style sheet or form that names one of them finds it decoded.
// The login window's background alone took a tenth of the start to decode.
//
// Should Qt look its files up by another key, the pictures are simply decoded
// again where they are used; nothing else depends on the cache.
class PicturePreload
{
public:
    // Starts decoding at once.
    explicit PicturePreload(const QStringList &paths);
    // Waits for the worker if publish() never ran.
    ~PicturePreload();
    PicturePreload(const PicturePreload &) = delete;
    PicturePreload &operator=(const PicturePreload &) = delete;

    // GUI thread: waits for the worker and caches every picture it decoded.
    void publish();

    // The key under which QPixmap::load(path) finds a picture in the cache.
    static QString pixmapCacheKey(const QString &path);

private:
    QStringList m_paths;
    QVector<QImage> m_pictures;
    // The cache key of each picture, made by the worker too.
    QStringList m_keys;
    std::promise<void> m_decoded;
    std::future<void> m_done;
    bool m_published = false;
};
