/*
 * Tests PicturePreload, which takes a list of file paths and, on publish(), puts decoded pixmaps
 * into QPixmapCache under pixmapCacheKey(path) so that a later QPixmap load of the same path finds
 * them. The loading test checks that the cached entry is the very pixmap QPixmap(path) returns and
 * that its pixels equal a plain decode. The other test checks that files that cannot be loaded
 * leave no entry. cleanup empties the global cache after each test row, so one row's entries
 * cannot satisfy the next.
 */
#include "picturepreload.h"

#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QTemporaryDir>
#include <QtTest>

class tst_PicturePreload : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }
    void cleanup() { QPixmapCache::clear(); }
    void loadingAPreloadedFileFindsItDecoded_data();
    void loadingAPreloadedFileFindsItDecoded();
    void missingOrBrokenFilesAreLeftToTheirUsers();

private:
    QString write(const QString &name, QImage::Format format);
    // Files live in a temporary directory removed with the test object; initTestCase fails the run
    // if it could not be made.
    QTemporaryDir m_dir;
};

QString tst_PicturePreload::write(const QString &name, QImage::Format format)
{
    // Half-transparent colours, where premultiplying loses precision: the
    // cached picture must be what a plain load gives, to the bit.
    QImage picture(37, 23, format);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.fillRect(2, 3, 20, 11, QColor(200, 40, 90, 77));
    painter.fillRect(12, 9, 19, 12, QColor(10, 240, 130));
    painter.end();
    const QString path = m_dir.filePath(name);
    // An empty path reports a failed save, which the caller's QVERIFY turns into a test failure.
    if (!picture.save(path))
        return QString();
    return path;
}

void tst_PicturePreload::loadingAPreloadedFileFindsItDecoded_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("format");
    QTest::newRow("with alpha") << "alpha.png" << int(QImage::Format_ARGB32);
    QTest::newRow("opaque") << "opaque.png" << int(QImage::Format_RGB32);
}

void tst_PicturePreload::loadingAPreloadedFileFindsItDecoded()
{
    QFETCH(QString, name);
    QFETCH(int, format);
    const QString path = write(name, QImage::Format(format));
    QVERIFY(!path.isEmpty());
    // The reference image comes from an ordinary load; clearing the cache right after it removes
    // any entry that load left, so the pixmap found below can only come from publish().
    const QImage plain = QPixmap(path).toImage();
    QPixmapCache::clear();

    PicturePreload preload({path});
    preload.publish();
    QPixmap cached;
    QVERIFY(QPixmapCache::find(PicturePreload::pixmapCacheKey(path), &cached));

    // QPixmap::load found the cached one: the same pixels, not a new decode.
    const QPixmap loaded(path);
    // Equal cacheKey values mean both QPixmap objects share one pixmap rather than holding two
    // separate decodes.
    QCOMPARE(loaded.cacheKey(), cached.cacheKey());
    QCOMPARE(loaded.toImage(), plain);
}

void tst_PicturePreload::missingOrBrokenFilesAreLeftToTheirUsers()
{
    const QString missing = m_dir.filePath(QStringLiteral("missing.png"));
    const QString broken = m_dir.filePath(QStringLiteral("broken.png"));
    QFile file(broken);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // These bytes do not form a valid picture, so decoding fails even though the file exists.
    file.write("\x89PNG not really");
    file.close();

    PicturePreload preload({missing, broken});
    preload.publish();
    preload.publish(); // a second call finds nothing more to do
    QPixmap found;
    QVERIFY(!QPixmapCache::find(PicturePreload::pixmapCacheKey(missing), &found));
    QVERIFY(!QPixmapCache::find(PicturePreload::pixmapCacheKey(broken), &found));
    // A direct load of the broken file still gives a null pixmap, so publish() left nothing under
    // that path for QPixmap to find.
    QVERIFY(QPixmap(broken).isNull());
}

QTEST_MAIN(tst_PicturePreload)
#include "tst_picturepreload.moc"
