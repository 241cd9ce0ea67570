// The panel grid of one screen group: its starting cells, when a resize
// replaces them, and how sizes are clamped as they are stored.

#include "cscreengroupgrid.h"

#include <QtTest>

class TestCScreenGroupGrid : public QObject
{
    Q_OBJECT

private slots:
    void startsAsTwentyFullHdPanelsAtTheOrigin()
    {
        const CScreenGroupGrid grid;
        QCOMPARE(grid.rowCount(), 20);
        QCOMPARE(grid.columnCount(), 20);
        QCOMPARE(grid.size(19, 19), QSize(1920, 1080));
        QCOMPARE(grid.position(19, 19), QPoint(0, 0));
        // Outside the grid nothing is read or written.
        QCOMPARE(grid.size(20, 0), QSize(0, 0));
    }

    // A resize to new counts zeroes every cell; a count below 1 or the same
    // counts keep the grid as it is.
    void resizeReplacesTheCellsOnlyForNewCounts_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("columns");
        QTest::addColumn<bool>("replaced");
        QTest::newRow("19 x 17") << 19 << 17 << true;
        QTest::newRow("same counts") << 3 << 4 << false;
        QTest::newRow("no rows") << 0 << 4 << false;
        QTest::newRow("negative columns") << 3 << -1 << false;
    }
    void resizeReplacesTheCellsOnlyForNewCounts()
    {
        QFETCH(int, rows);
        QFETCH(int, columns);
        QFETCH(bool, replaced);
        CScreenGroupGrid grid;
        grid.resize(3, 4);
        grid.setPosition(1, 2, 100, 200);
        grid.setSize(1, 2, 640, 480);

        grid.resize(rows, columns);
        QCOMPARE(grid.rowCount(), replaced ? rows : 3);
        QCOMPARE(grid.columnCount(), replaced ? columns : 4);
        QCOMPARE(grid.position(1, 2), replaced ? QPoint(0, 0) : QPoint(100, 200));
        QCOMPARE(grid.size(1, 2), replaced ? QSize(0, 0) : QSize(640, 480));
        if (replaced)
            QCOMPARE(grid.size(rows - 1, columns - 1), QSize(0, 0));
    }

    void sizesAreClampedAsTheyAreStored_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::newRow("zero: full HD") << 0 << 1920 << 1080;
        QTest::newRow("negative: full HD") << -5 << 1920 << 1080;
        QTest::newRow("above the device's side") << 5000 << 4096 << 4096;
        QTest::newRow("the largest side") << 4096 << 4096 << 4096;
        QTest::newRow("ordinary") << 800 << 800 << 800;
    }
    void sizesAreClampedAsTheyAreStored()
    {
        QFETCH(int, value);
        QFETCH(int, width);
        QFETCH(int, height);
        CScreenGroupGrid grid;
        grid.resize(2, 2);
        grid.setSize(0, 0, value, value);
        QCOMPARE(grid.size(0, 0), QSize(width, height));
        grid.setWidth(1, 1, value);
        grid.setHeight(1, 1, value);
        QCOMPARE(grid.size(1, 1), QSize(width, height));
    }
};

QTEST_GUILESS_MAIN(TestCScreenGroupGrid)
#include "tst_cscreengroupgrid.moc"
