// The snapping arithmetic of open windows as plain numbers: the magnetic
// pull while dragging and resizing, the 32-pixel latch at the end of a
// gesture, the screens a window covers and the property dialog's grid.

#include "windowsnap.h"

#include <QtTest>

using WindowSnap::PixelRect;

// Registers PixelRect with the meta-type system so it can be a QTest data column and be read back
// with QFETCH.
Q_DECLARE_METATYPE(PixelRect)

namespace {

QString text(const PixelRect &rect)
{
    // Renders a rect as "x,y wxh", so expected results are written as strings and a failing
    // comparison shows all four numbers.
    return QStringLiteral("%1,%2 %3x%4").arg(rect.x).arg(rect.y).arg(rect.width).arg(rect.height);
}

} // namespace

class tst_WindowSnap : public QObject
{
    Q_OBJECT

private slots:
    // Cells of 320 x 180 scene units (screens of 1280 x 720).
    void dragSnap_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<qreal>("cell");
        QTest::addColumn<qreal>("x");
        QTest::addColumn<qreal>("y");
        // 327 lies 7 past 320. With a cell of 320 both functions see the same border, yet only x
        // is pulled back, so the pull in y past a border is shorter than 7.
        QTest::newRow("7 past a border") << 327 << 320.0 << 320.0 << 327.0;
        QTest::newRow("4 before a border") << 316 << 320.0 << 320.0 << 316.0;
        QTest::newRow("10 past stays") << 330 << 320.0 << 330.0 << 330.0;
        // 8 past is still pulled in x while 10 past is not, so the x reach after a border lies
        // between 8 and 9.
        QTest::newRow("8 past, the last pulled") << 328 << 320.0 << 320.0 << 328.0;
        // With a cell of 180, 185 is 5 past the border, so y is pulled as well.
        QTest::newRow("5 past pulls y too") << 185 << 180.0 << 180.0 << 180.0;
        // 178 is only 2 before 180 and still keeps its value, so y is pulled back to a border it
        // has passed and never forward to the next one.
        QTest::newRow("y never up to the next border") << 178 << 180.0 << 180.0 << 178.0;
        QTest::newRow("0 stays") << 0 << 320.0 << 0.0 << 0.0;
        // The nearest border at 0 is 3 away, yet -3 stays, so values left of the wall are returned
        // unchanged.
        QTest::newRow("left of the wall") << -3 << 320.0 << -3.0 << -3.0;
        // A cell size of 0, as before the scene knows its screens, returns the value unchanged for
        // both axes.
        QTest::newRow("no cell size yet") << 327 << 0.0 << 327.0 << 327.0;
    }
    void dragSnap()
    {
        QFETCH(int, value);
        QFETCH(qreal, cell);
        QFETCH(qreal, x);
        QFETCH(qreal, y);
        QCOMPARE(WindowSnap::dragSnapX(value, cell), x);
        QCOMPARE(WindowSnap::dragSnapY(value, cell), y);
    }

    // An edge resize: x within 5 past or 8 before, y within 5 either way.
    void resizeSnap_data()
    {
        QTest::addColumn<qreal>("value");
        QTest::addColumn<qreal>("x");
        QTest::addColumn<qreal>("y");
        QTest::newRow("5 past") << 325.0 << 320.0 << 325.0;
        QTest::newRow("6 past") << 326.0 << 326.0 << 326.0;
        QTest::newRow("8 before") << 312.0 << 320.0 << 312.0;
        QTest::newRow("9 before") << 311.0 << 311.0 << 311.0;
        // 176 is far from any 320 border, so x keeps it. For y it is 4 before 180 and is pulled
        // forward, unlike the drag case.
        QTest::newRow("y 4 before") << 176.0 << 176.0 << 180.0;
        // Fractional values are returned as they are, with no rounding, when no border is in
        // reach.
        QTest::newRow("fraction kept off a border") << 100.5 << 100.5 << 100.5;
    }
    void resizeSnap()
    {
        QFETCH(qreal, value);
        QFETCH(qreal, x);
        QFETCH(qreal, y);
        QCOMPARE(WindowSnap::resizeSnapX(value, 320), x);
        QCOMPARE(WindowSnap::resizeSnapY(value, 180), y);
        // A zero cell size leaves a resize untouched.
        QCOMPARE(WindowSnap::resizeSnapX(value, 0), value);
    }

    // Device pixels, screens of 1280 x 720 on a 2 x 2 wall.
    void latch_data()
    {
        QTest::addColumn<PixelRect>("window");
        QTest::addColumn<int>("cellWidth");
        QTest::addColumn<QString>("latched");
        QTest::addColumn<bool>("resized");
        QTest::newRow("left edge 30 past latches")
            << PixelRect{1310, 0, 400, 300} << 1280 << "1280,0 400x300" << false;
        QTest::newRow("left edge 40 past stays") << PixelRect{1320, 0, 400, 300} << 1280 << "1320,0 400x300" << false;
        QTest::newRow("right edge on a border keeps the size though the bottom is 10 off")
            << PixelRect{0, 0, 1280, 730} << 1280 << "0,0 1280x730" << false;
        QTest::newRow("bottom on a border keeps the size")
            << PixelRect{0, 0, 1270, 720} << 1280 << "0,0 1270x720" << false;
        QTest::newRow("right edge 20 short grows to the border")
            << PixelRect{0, 0, 1260, 700} << 1280 << "0,0 1280x720" << true;
        QTest::newRow("bottom far off and right not latched keeps the size")
            << PixelRect{0, 0, 1000, 400} << 1280 << "0,0 1000x400" << false;
        QTest::newRow("right not latched but bottom near a border")
            << PixelRect{0, 0, 1000, 710} << 1280 << "0,0 1000x720" << true;
        QTest::newRow("latched right beyond the wall is cut at the wall")
            << PixelRect{1300, 0, 2540, 700} << 1280 << "1280,0 1280x720" << true;
        QTest::newRow("corner up to the next border")
            << PixelRect{1250, 700, 300, 200} << 1280 << "1280,720 300x200" << false;
        QTest::newRow("no cell size yet") << PixelRect{1310, 5, 100, 100} << 0 << "1310,5 100x100" << false;
    }
    void latch()
    {
        QFETCH(PixelRect, window);
        QFETCH(int, cellWidth);
        QFETCH(QString, latched);
        QFETCH(bool, resized);
        // The height is zeroed together with the width, so the last row tests a scene with no cell
        // size at all. The 2560 x 1440 wall is the 2 x 2 grid of 1280 x 720 screens.
        const WindowSnap::LatchResult result = WindowSnap::latch(window, cellWidth, cellWidth ? 720 : 0, 2560, 1440);
        QCOMPARE(text(result.rect), latched);
        QCOMPARE(result.resized, resized);
    }

    void coveredScreens_data()
    {
        QTest::addColumn<PixelRect>("window");
        QTest::addColumn<QString>("span");
        // A width of 1920 ends halfway into column 1, so two columns are counted.
        QTest::newRow("1.5 screens wide") << PixelRect{0, 0, 1920, 720} << "0,0 2x1";
        // The span 1280..2560 ends exactly on a border and counts as one screen, not two.
        QTest::newRow("edges on borders take no more") << PixelRect{1280, 720, 1280, 720} << "1,1 1x1";
        // x 1279 with width 2 reaches 1281 and crosses into column 1. A height of 1 stays in row
        // 0.
        QTest::newRow("one pixel over") << PixelRect{1279, 0, 2, 1} << "0,0 2x1";
        QTest::newRow("inside one screen") << PixelRect{1300, 800, 100, 100} << "1,1 1x1";
    }
    void coveredScreens()
    {
        QFETCH(PixelRect, window);
        QFETCH(QString, span);
        const WindowSnap::ScreenSpan s
            = WindowSnap::coveredScreens(window.x, window.y, window.width, window.height, 1280, 720);
        QCOMPARE(QStringLiteral("%1,%2 %3x%4").arg(s.column).arg(s.row).arg(s.columns).arg(s.rows), span);
        const WindowSnap::ScreenSpan none = WindowSnap::coveredScreens(window.x, window.y, window.width,
                                                                       window.height, 0, 720);
        // A zero screen width yields no columns rather than a division.
        QCOMPARE(none.columns, 0);
    }

    // The property dialog's grid, screens of 1920 x 1080.
    void snapToScreens_data()
    {
        QTest::addColumn<PixelRect>("typed");
        QTest::addColumn<QString>("snapped");
        QTest::newRow("x 3 past") << PixelRect{1923, 200, 500, 500} << "1920,200 500x500";
        QTest::newRow("x 20 before") << PixelRect{1900, 200, 500, 500} << "1920,200 500x500";
        QTest::newRow("x 40 before stays") << PixelRect{1880, 200, 500, 500} << "1880,200 500x500";
        QTest::newRow("y 3 before") << PixelRect{100, 1077, 500, 500} << "100,1080 500x500";
        QTest::newRow("y 10 before stays") << PixelRect{100, 1070, 500, 500} << "100,1070 500x500";
        QTest::newRow("y 3 past") << PixelRect{100, 3, 500, 500} << "100,0 500x500";
        QTest::newRow("right 10 past") << PixelRect{0, 200, 1930, 500} << "0,200 1920x500";
        QTest::newRow("right 25 short") << PixelRect{0, 200, 1895, 500} << "0,200 1920x500";
        // Each far edge is measured from the snapped corner. x goes 1900 to 1920 and y goes 3 to
        // 0. The right edge is then 1920 + 1895 = 3815, 25 short of 3840, so the width becomes
        // 1920. The bottom is 1075, 5 short, so the height becomes 1080.
        QTest::newRow("all four from the snapped corner")
            << PixelRect{1900, 3, 1895, 1075} << "1920,0 1920x1080";
        // -10 is 10 before the border at 0 and is not pulled. Negative positions are left alone.
        QTest::newRow("negative x stays") << PixelRect{-10, 200, 500, 500} << "-10,200 500x500";
    }
    void snapToScreens()
    {
        QFETCH(PixelRect, typed);
        QFETCH(QString, snapped);
        QCOMPARE(text(WindowSnap::snapWindowToScreens(typed, 1920, 1080)), snapped);
        // A zero screen width returns the typed rect as it is.
        QCOMPARE(text(WindowSnap::snapWindowToScreens(typed, 0, 1080)), text(typed));
    }
};

// No QApplication is created, because the snapping functions are plain arithmetic.
QTEST_APPLESS_MAIN(tst_WindowSnap)
#include "tst_windowsnap.moc"
