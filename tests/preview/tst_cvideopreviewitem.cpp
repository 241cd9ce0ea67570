// One preview cell: what its drag carries and who may start it, how it takes
// a frame, its one loading animation and its full-screen toggle.

#include "cvideopreviewitem.h"
#include "mainwindowaccess.h"
#include "signalservices.h"

#include <QMimeData>
#include <QMovie>
#include <QtTest>

class tst_CVideoPreviewItem : public QObject
{
    Q_OBJECT

    static void setUserLevel(int level)
    {
        // The hook returns this row's level to whatever asks for the user level; cleanup installs
        // an empty hook set again so no level leaks into the next test.
        SignalServices::Hooks hooks;
        hooks.userLevel = [level] { return level; };
        SignalServices::install(hooks);
    }

private slots:
    // Registers the resource collection compiled into the test once for the whole run, before any
    // cell is built.
    void initTestCase() { Q_INIT_RESOURCE(resources); }
    // Both pieces of state are global and outlive a cell, so each test resets the hooks and the
    // pointer-operation flag that paused frames.
    void cleanup()
    {
        SignalServices::install({});
        MainWindowAccess::setPointerOperationActive(false);
    }

    void dragCarriesThePortAsBytesTextAndTheLastFrame()
    {
        CVideoPreviewItem cell;
        cell.inputPort = 12;
        QImage frame(8, 6, QImage::Format_RGB888);
        frame.fill(Qt::yellow);
        cell.resize(260, 166);
        cell.showFrame(frame);
        // The test takes ownership of the returned object, and the unique_ptr frees it at the end.
        std::unique_ptr<QMimeData> mime(cell.createDragMimeData());
        // Port 12 travels as four bytes, most significant first: 0x00 0x00 0x00 0x0c, beside the
        // same number as text.
        QCOMPARE(mime->data(QLatin1String(CVideoPreviewItem::kDragMimeType)), QByteArray("\x00\x00\x00\x0c", 4));
        QCOMPARE(mime->text(), QStringLiteral("12"));
        // The image is the unscaled last frame, equal to the 8x6 source, not the picture scaled
        // into the 260x166 cell.
        QCOMPARE(qvariant_cast<QImage>(mime->imageData()), frame);
    }

    void dragNeedsAnInputANormalCellAndAUserLevel_data()
    {
        QTest::addColumn<int>("port");
        QTest::addColumn<bool>("fullScreen");
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("starts");
        // Each row breaks one condition: levels 2 and 3 may drag and level 0 may not, port 0
        // counts as no input, and a full-screen cell refuses even with input and level 3.
        QTest::newRow("user") << 5 << false << 2 << true;
        QTest::newRow("administrator") << 5 << false << 3 << true;
        QTest::newRow("no input") << 0 << false << 3 << false;
        QTest::newRow("full screen") << 5 << true << 3 << false;
        QTest::newRow("level 0") << 5 << false << 0 << false;
    }
    void dragNeedsAnInputANormalCellAndAUserLevel()
    {
        QFETCH(int, port);
        QFETCH(bool, fullScreen);
        QFETCH(int, level);
        QFETCH(bool, starts);
        // The level is installed before the cell exists, so canStartDrag reads this row's level.
        setUserLevel(level);
        CVideoPreviewItem cell;
        cell.inputPort = port;
        cell.fullScreen = fullScreen;
        QCOMPARE(cell.canStartDrag(), starts);
    }

    void frameIsKeptAndDroppedWhilePaused()
    {
        CVideoPreviewItem cell;
        cell.resize(260, 166);
        cell.show();
        // Waiting for exposure lets the picture area reach its real size before the frame is
        // scaled into it.
        QVERIFY(QTest::qWaitForWindowExposed(&cell));
        // The animation is started first, so the test can see the first frame take its place.
        cell.sl_StartLoadMovie();
        QImage frame(32, 18, QImage::Format_RGB888);
        frame.fill(Qt::red);
        cell.showFrame(frame);
        frame.fill(Qt::blue); // the caller reuses its picture at once
        // The red survives the caller's refill, so the cell does not keep a view that changes with
        // the caller's image.
        QCOMPARE(cell.lastFrame.pixelColor(0, 0), QColor(Qt::red));
        // The drawn picture exactly fills the picture area rather than keeping the 32x18 size of
        // the frame.
        QCOMPARE(cell.pictureArea()->pixmap(Qt::ReturnByValue).size(), cell.pictureArea()->size());
        QVERIFY(!cell.loadMovie()); // frames replace the animation

        // While a pointer operation is active, a frame is dropped: the blue one leaves both the
        // kept frame and the drawn picture red.
        MainWindowAccess::setPointerOperationActive(true);
        cell.showFrame(frame);
        QCOMPARE(cell.lastFrame.pixelColor(0, 0), QColor(Qt::red));
        QCOMPARE(cell.pictureArea()->pixmap(Qt::ReturnByValue).toImage().pixelColor(5, 5), QColor(Qt::red));
    }

    // The cell draws a picture once: the same picture again is not drawn,
    // unless the area changed size or mode, or the loading animation is up.
    // It shares the picture and turns only the scaled one into a pixmap.
    void samePictureIsNotDrawnAgain()
    {
        CVideoPreviewItem cell;
        cell.resize(260, 166);
        cell.show();
        QVERIFY(QTest::qWaitForWindowExposed(&cell));
        QImage frame(640, 360, QImage::Format_RGB888);
        frame.fill(Qt::red);
        const auto drawn = [&cell] { return cell.pictureArea()->pixmap(Qt::ReturnByValue).cacheKey(); };

        cell.showFrame(frame);
        // An equal cacheKey shows the cell shares the caller's image data rather than copying it.
        QCOMPARE(cell.lastFrame.cacheKey(), frame.cacheKey());
        QCOMPARE(cell.pictureArea()->pixmap(Qt::ReturnByValue).size(), cell.pictureArea()->size());
        // The pixmap's cacheKey identifies the drawn picture, so an unchanged key means nothing
        // was drawn again.
        qint64 key = drawn();
        cell.showFrame(frame);
        // A copied QImage shares its data and so its cacheKey, and counts as the same picture.
        cell.showFrame(QImage(frame));
        QCOMPARE(drawn(), key);

        const QSize before = cell.pictureArea()->size();
        cell.resize(300, 200);
        // The new size reaches the picture area only after layout runs, so the test polls until it
        // changes.
        QTRY_VERIFY_WITH_TIMEOUT(cell.pictureArea()->size() != before, 30000);
        // Same picture but a new area size: it must be drawn again, scaled to the new size.
        cell.showFrame(frame);
        QVERIFY(drawn() != key);
        QCOMPARE(cell.pictureArea()->pixmap(Qt::ReturnByValue).size(), cell.pictureArea()->size());
        key = drawn();

        // With the animation up, even the same picture is drawn and takes the animation down.
        cell.sl_StartLoadMovie();
        cell.showFrame(frame);
        QVERIFY(!cell.loadMovie());
        QVERIFY(!cell.pictureArea()->pixmap(Qt::ReturnByValue).isNull());
        key = drawn();

        QImage next(640, 360, QImage::Format_RGB888);
        next.fill(Qt::blue);
        // A picture with other data has a new cacheKey and is drawn at once.
        cell.showFrame(next);
        QVERIFY(drawn() != key);
        QCOMPARE(cell.pictureArea()->pixmap(Qt::ReturnByValue).toImage().pixelColor(5, 5), QColor(Qt::blue));
    }

    // The cell shows the frame's own colours at their places, whatever the
    // frame's row length (the slot's pictures have padded rows) and format,
    // shrunk into a cell or smoothed full screen. A grid of coloured blocks,
    // each read at the middle of its place in the picture area.
    void framePixelsLandWhereTheyBelong_data()
    {
        QTest::addColumn<QSize>("frameSize");
        QTest::addColumn<int>("padding"); // bytes after each row
        QTest::addColumn<int>("format");
        QTest::addColumn<bool>("fullScreen");
        QTest::newRow("1080p into a cell") << QSize(1920, 1080) << 0 << int(QImage::Format_RGB888) << false;
        QTest::newRow("padded rows") << QSize(322, 240) << 42 << int(QImage::Format_RGB888) << false;
        QTest::newRow("smaller than the cell") << QSize(48, 36) << 0 << int(QImage::Format_RGB888) << false;
        QTest::newRow("another format") << QSize(640, 360) << 0 << int(QImage::Format_RGB32) << false;
        QTest::newRow("full screen") << QSize(1280, 720) << 6 << int(QImage::Format_RGB888) << true;
    }
    void framePixelsLandWhereTheyBelong()
    {
        QFETCH(QSize, frameSize);
        QFETCH(int, padding);
        QFETCH(int, format);
        QFETCH(bool, fullScreen);
        constexpr int kColumns = 8;
        constexpr int kRows = 6;
        // Columns 0..7 give red 16..240 and blue 250..40, and rows 0..5 give green 20..220, so
        // every block differs and each channel stays within 0..255.
        const auto colourOf = [](int column, int row) { return QColor(32 * column + 16, 40 * row + 20, 250 - 30 * column); };
        const QImage::Format pixelFormat = QImage::Format(format);
        // RGB888 takes 3 bytes a pixel and RGB32 takes 4; for example 322 wide with 42 padding
        // gives 322*3+42 = 1008 bytes a row.
        const int bytesPerLine = frameSize.width() * (pixelFormat == QImage::Format_RGB888 ? 3 : 4) + padding;
        // Whatever lies past a row's end must never show.
        QByteArray pixels(bytesPerLine * frameSize.height(), char(0xab));
        // The image wraps the buffer without copying, so the filler bytes stay right after each
        // row's pixels.
        QImage frame(reinterpret_cast<uchar *>(pixels.data()), frameSize.width(), frameSize.height(), bytesPerLine,
                     pixelFormat);
        for (int y = 0; y < frameSize.height(); ++y) {
            for (int x = 0; x < frameSize.width(); ++x)
                frame.setPixelColor(x, y, colourOf(x * kColumns / frameSize.width(), y * kRows / frameSize.height()));
        }
        // Had setPixelColor detached, the frame would be a packed copy and the padding would go
        // untested.
        QVERIFY(frame.constBits() == reinterpret_cast<const uchar *>(pixels.constData())); // not detached

        CVideoPreviewItem cell;
        cell.resize(260, 166);
        cell.fullScreen = fullScreen;
        cell.show();
        QVERIFY(QTest::qWaitForWindowExposed(&cell));
        cell.showFrame(frame);
        const QSize area = cell.pictureArea()->size();
        const QImage shown = cell.pictureArea()->pixmap(Qt::ReturnByValue).toImage();
        QCOMPARE(shown.size(), area);
        for (int row = 0; row < kRows; ++row) {
            for (int column = 0; column < kColumns; ++column) {
                // Block column c is read at (2c+1)*width/16; in a 256-wide area, column 0 is read
                // at x=16 and column 7 at x=240.
                const QPoint middle((2 * column + 1) * area.width() / (2 * kColumns),
                                    (2 * row + 1) * area.height() / (2 * kRows));
                QVERIFY2(shown.pixelColor(middle) == colourOf(column, row),
                         qPrintable(QStringLiteral("block %1,%2 at %3,%4: %5")
                                        .arg(column)
                                        .arg(row)
                                        .arg(middle.x())
                                        .arg(middle.y())
                                        .arg(shown.pixelColor(middle).name())));
            }
        }
    }

    void repeatedLoadingStartsHoldOneRunningAnimation()
    {
        CVideoPreviewItem cell;
        cell.show();
        QVERIFY(QTest::qWaitForWindowExposed(&cell));
        // Four starts in a row must leave one movie, not four stacked up.
        for (int i = 0; i < 4; ++i)
            cell.sl_StartLoadMovie();
        const QList<QMovie *> movies = cell.findChildren<QMovie *>();
        QCOMPARE(movies.size(), 1);
        QCOMPARE(movies.first(), cell.loadMovie());
        QVERIFY(cell.loadMovie()->isValid());
        QCOMPARE(cell.loadMovie()->state(), QMovie::Running);
        // The animation is shown at a fixed 35x35, whatever the size of the cell.
        QCOMPARE(cell.loadMovie()->scaledSize(), QSize(35, 35));
        QCOMPARE(cell.pictureArea()->movie(), cell.loadMovie());
        // Stopping leaves no QMovie child and makes loadMovie() return null.
        cell.sl_StopLoadMovie();
        QVERIFY(!cell.loadMovie());
        QVERIFY(cell.findChildren<QMovie *>().isEmpty());
    }

    // The animation decodes its pictures only while the cell is in sight: a
    // hidden panel's four would run all session long for nothing.
    void loadingAnimationRunsOnlyInSight()
    {
        QWidget panel;
        auto *cell = new CVideoPreviewItem(&panel);
        // Before the panel is shown, the movie is made and set on the picture area but does not
        // run.
        cell->sl_StartLoadMovie();
        QVERIFY(cell->loadMovie());
        QCOMPARE(cell->loadMovie()->state(), QMovie::NotRunning);
        QCOMPARE(cell->pictureArea()->movie(), cell->loadMovie());

        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        QCOMPARE(cell->loadMovie()->state(), QMovie::Running);
        // Hiding the parent pauses the movie, and showing the parent again resumes it.
        panel.hide();
        QCOMPARE(cell->loadMovie()->state(), QMovie::Paused);
        panel.show();
        QCOMPARE(cell->loadMovie()->state(), QMovie::Running);
        // Hiding the cell alone pauses the movie as well.
        cell->hide();
        QCOMPARE(cell->loadMovie()->state(), QMovie::Paused);

        // Started while out of sight, it waits for the next showing.
        cell->sl_StartLoadMovie();
        QCOMPARE(cell->loadMovie()->state(), QMovie::NotRunning);
        cell->show();
        QCOMPARE(cell->loadMovie()->state(), QMovie::Running);
    }

    void doubleClickTogglesFullScreenAndBack()
    {
        QWidget panel;
        auto *cell = new CVideoPreviewItem(&panel);
        // The odd place inside the panel lets the test check that the cell returns to exactly
        // 300,10.
        cell->setGeometry(300, 10, 260, 166);
        panel.resize(800, 200);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        // The first double click makes the cell a top-level window and sets fullScreen; the second
        // puts back its parent and position.
        QTest::mouseDClick(cell, Qt::LeftButton);
        QVERIFY(cell->fullScreen);
        QVERIFY(cell->isWindow());
        QTest::mouseDClick(cell, Qt::LeftButton);
        QVERIFY(!cell->fullScreen);
        QVERIFY(!cell->isWindow());
        QCOMPARE(cell->parentWidget(), &panel);
        QCOMPARE(cell->pos(), QPoint(300, 10));
    }
};

QTEST_MAIN(tst_CVideoPreviewItem)
#include "tst_cvideopreviewitem.moc"
