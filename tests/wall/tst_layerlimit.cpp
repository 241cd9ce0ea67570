// The physical screens of a wall and the per-screen layer limit.

#include "modalcloser.h"
#include "wallfixture.h"

class tst_LayerLimit : public QObject
{
    Q_OBJECT

private:
    WallFixture f;

private slots:
    // Each test starts from a fresh fixture set up with false and tears it down after.
    void init() { QVERIFY(f.setUp(false)); }
    void cleanup() { f.tearDown(); }

    void limitAndWord_data()
    {
        QTest::addColumn<int>("deviceType");
        QTest::addColumn<bool>("twoLayer");
        QTest::addColumn<bool>("eightLayer");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QString>("word");
        // Device type 2 doubles each limit: 2, 4 and 8 become 4, 8 and 16; types 0 and 1 keep
        // them.
        QTest::newRow("two-layer cards") << 0 << true << false << 2 << "Two";
        QTest::newRow("neither flag") << 1 << false << false << 4 << "Four";
        QTest::newRow("eight-layer cards") << 0 << false << true << 8 << "Eight";
        QTest::newRow("type 2, two-layer") << 2 << true << false << 4 << "Four";
        QTest::newRow("type 2, neither") << 2 << false << false << 8 << "Eight";
        QTest::newRow("type 2, eight-layer") << 2 << false << true << 16 << "Sixteen";
    }
    void limitAndWord()
    {
        QFETCH(int, deviceType);
        QFETCH(bool, twoLayer);
        QFETCH(bool, eightLayer);
        QFETCH(int, limit);
        QFETCH(QString, word);
        // The limit and its word follow the device type and the fixture's two- and eight-layer
        // flags.
        WallDisplayState::instance()->setDeviceType(deviceType);
        f.twoLayer = twoLayer;
        f.eightLayer = eightLayer;
        QCOMPARE(layerLimit(), limit);
        QCOMPARE(layerLimitWord(), word);
        ModalCloser closer;
        // With true the warning takes the restore form, and its text carries the same word.
        showLayerLimitWarning(true);
        QCOMPARE(closer.texts.value(0), QStringLiteral("No more than %1 layers of each entity screen video window.\n"
                                                       "Click 'OK' button to restore the original video window size!")
                                            .arg(word));
    }

    void layoutSetters()
    {
        CScreenLayoutMgr *layouts = CScreenLayoutMgr::instance();
        // Until reported: 18 × 16 screens of 4096 pixels.
        QList<QRect> screens;
        // Before any report wall 5 is 18 rows by 16 columns of 4096-pixel screens, so the last is
        // at column 15, row 17.
        layouts->physicalScreenRects(5, screens);
        QCOMPARE(screens.size(), 18 * 16);
        QCOMPARE(screens.last(), QRect(15 * 4096, 17 * 4096, 4096, 4096));

        // A request of 20 by 20 is clamped to 18 rows and 16 columns.
        layouts->setRealRowsColumns(3, 20, 20);
        QCOMPARE(layouts->layout(3).rows, 18);
        QCOMPARE(layouts->layout(3).columns, 16);

        layouts->setRealRowsColumns(3, 2, 3);
        layouts->setUniformScreenSize(3, 1920, 1080);
        layouts->physicalScreenRects(3, screens);
        QCOMPARE(screens.size(), 6);
        // Two rows by three columns of 1920 x 1080: screen 5 is column 2, row 1, at (3840, 1080).
        QCOMPARE(screens.at(5), QRect(3840, 1080, 1920, 1080));

        // 17 widths: the first 16; out-of-range values leave their column;
        // a width of 0 changes only the heights.
        QList<int> widths;
        for (int i = 1; i <= 17; ++i)
            widths.append(i * 10);
        widths[2] = 5000;
        // Widths 10 to 170 are given; the seventeenth is dropped, 5000 is out of range so column 2
        // keeps 1920, and column 15 takes 160.
        layouts->setColumnWidths(3, widths);
        QCOMPARE(layouts->layout(3).columnWidths[15], 160);
        QCOMPARE(layouts->layout(3).columnWidths[2], 1920);
        QCOMPARE(layouts->layout(3).rowHeights[0], 1080);
        // A width of 0 leaves every width as set, column 0 still 10, while all 18 heights become
        // 700.
        layouts->setUniformScreenSize(3, 0, 700);
        QCOMPARE(layouts->layout(3).columnWidths[0], 10);
        QCOMPARE(layouts->layout(3).rowHeights[17], 700);
        // Row 0 keeps 700 since its height is 0; row 1 takes 300.
        layouts->setRowHeights(3, {0, 300});
        QCOMPARE(layouts->layout(3).rowHeights[0], 700);
        QCOMPARE(layouts->layout(3).rowHeights[1], 300);
    }

    // A count equal to the limit passes; windows are counted per physical
    // screen, not per drawn cell.
    void checksCountTheWindowsOverEachScreen()
    {
        // The layer checks and the layout below use wall 2.
        CSceneOpenWindow *scene = f.wall(2, 2, 1);
        // One physical screen spans the whole drawn wall.
        CScreenLayoutMgr::instance()->setRealRowsColumns(2, 1, 1);
        CScreenLayoutMgr::instance()->setUniformScreenSize(2, 2560, 720);
        scene->openWindow(QRectF(0, 0, 100, 100), 1);
        // Only one window lies over the screen, so a second rectangle makes two, equal to the
        // two-layer limit, and passes.
        QVERIFY(checkRectLayerLimit(2, 400, 0, 100, 100, false));
        scene->openWindow(QRectF(400, 0, 100, 100), 2);
        QVERIFY(checkWallLayerLimit(2, false));
        // With two windows already there a third would exceed the limit of 2.
        QVERIFY(!checkRectLayerLimit(2, 600, 100, 10, 10, false));
        // A rectangle beside the screens adds nothing.
        QVERIFY(checkRectLayerLimit(2, 700, 400, 10, 10, false));
        // Without two-layer cards the limit is 4, so the same rectangle passes.
        f.twoLayer = false;
        QVERIFY(checkRectLayerLimit(2, 600, 100, 10, 10, false));

        // The wall as it is, over the limit: the restore form of the warning.
        f.twoLayer = true;
        scene->openWindow(QRectF(200, 50, 50, 50), 3);
        ModalCloser closer;
        // Three windows over one screen exceed 2; the check with true shows the restore warning
        // once.
        QVERIFY(!checkWallLayerLimit(2, true));
        QCOMPARE(closer.texts.size(), 1);
        QVERIFY(closer.texts.first().startsWith("No more than Two layers"));

        // Without the main window's view nothing passes.
        WallHooks::setJointView([] { return nullptr; });
        // With no joint view even the rectangle beside the screens fails.
        QVERIFY(!checkRectLayerLimit(2, 700, 400, 10, 10, false));
    }
};

QTEST_MAIN(tst_LayerLimit)
#include "tst_layerlimit.moc"
