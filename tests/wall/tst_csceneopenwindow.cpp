// The open-window scene: its geometry and screen cells, the window-opening
// sequence on the wire, a full wall, and windows restored from the project.

#include "cbasehost.h"
#include "citemopenwindow.h"
#include "citemopenwindowtotalmgr.h"
#include "copenwindowchildmgr.h"
#include "csceneopenwindow.h"
#include "modalcloser.h"
#include "projectchangeflags.h"
#include "wirefixture.h"

#include <QGraphicsView>

#include <memory>

class tst_CSceneOpenWindow : public QObject
{
    Q_OBJECT

private:
    WireFixture fixture;
    ProjectChangeFlags flags;
    std::unique_ptr<CItemOpenWindowTotalMgr> registry;
    std::unique_ptr<CSceneOpenWindow> scene;

    // Wall 1 of `columns` x `rows` screens of 1280 x 720, with a manager.
    CSceneOpenWindow *wall(int columns, int rows)
    {
        // Each call replaces the previous scene; cells are built after rows, columns and
        // resolution are set, and register wall 1 in the COpenWindowChildMgr instance.
        scene.reset(new CSceneOpenWindow(1));
        scene->setRowCount(rows);
        scene->setColumnCount(columns);
        scene->setScreenResolution(1280, 720);
        scene->buildScreenCells();
        return scene.get();
    }

private slots:
    void initTestCase()
    {
        // The flags and the host link are set once for the whole case; a connected host lets the
        // scene's commands reach the wire.
        g_pProjectChangeFlags = &flags;
        QVERIFY(fixture.prepareFolder());
        QVERIFY(fixture.linkUp());
        fixture.host->connected = true;
    }
    void cleanupTestCase()
    {
        fixture.host->connected = false;
        g_pProjectChangeFlags = nullptr;
        g_pItemOpenWindowTotalMgr = nullptr;
    }
    void init()
    {
        // Each test gets a new registry with window managers for walls 1 to 5.
        registry.reset(new CItemOpenWindowTotalMgr);
        g_pItemOpenWindowTotalMgr = registry.get();
        for (int i = 1; i <= 5; ++i)
            registry->createWindowMgr(i);
        // The splice card starts absent, so nothing is sent until a test sets it.
        fixture.state.spliceCardPresent = false;
        fixture.state.setCurrentWall(1);
        flags.openWindowsChanged = false;
        fixture.startFresh();
    }
    void cleanup()
    {
        // Wall 1's windows leave the registry before the scene is destroyed.
        registry->clearWall(1);
        scene.reset();
    }

    void geometryAndCells()
    {
        CSceneOpenWindow *three = wall(3, 2);
        // Each 1280 x 720 screen is drawn at a quarter size, 320 x 180, so three columns by two
        // rows give 960 x 360.
        QCOMPARE(three->sceneRect(), QRectF(0, 0, 960, 360));
        QCOMPARE(three->items().size(), 0); // the screens are drawn, not items
        COpenWindowChildMgr *cells = COpenWindowChildMgr::instance();
        // Six cells numbered row by row: 1 to 3 on top, 4 to 6 from y 180; wall 4 has none as only
        // wall 1 was built.
        QCOMPARE(cells->cellCount(1), 6);
        for (int number = 1; number <= 3; ++number)
            QCOMPARE(cells->cellRect(1, number).y(), 0.0);
        for (int number = 4; number <= 6; ++number)
            QCOMPARE(cells->cellRect(1, number).y(), 180.0);
        QCOMPARE(cells->cellLabelRect(1, 1), QRectF(320, 0, 160, 180));
        QCOMPARE(cells->cellLabelRect(1, 6), QRectF(0, 0, 0, 0));
        QCOMPARE(cells->cellCount(4), 0);
    }

    void cellLookups_data()
    {
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<int>("number");
        // On a 2 x 2 wall of 320 x 180 cells: a point on a shared edge goes to the lower number,
        // while the far right and bottom edges still count as inside, so (640, 360) is cell 4.
        QTest::newRow("shared edge: the lower number") << QPointF(320, 100) << 1;
        QTest::newRow("just past it") << QPointF(321, 100) << 2;
        QTest::newRow("off the wall") << QPointF(700, 100) << 0;
        QTest::newRow("top-left corner") << QPointF(0, 0) << 1;
        QTest::newRow("bottom row") << QPointF(10, 181) << 3;
        QTest::newRow("bottom-right corner") << QPointF(640, 360) << 4;
        QTest::newRow("above the wall") << QPointF(10, -1) << 0;
    }
    void cellLookups()
    {
        QFETCH(QPointF, point);
        QFETCH(int, number);
        wall(2, 2);
        COpenWindowChildMgr *cells = COpenWindowChildMgr::instance();
        QCOMPARE(cells->cellNumberAt(1, point), number);
        QCOMPARE(cells->containsPoint(1, point), number != 0);
        // A 2 x 2 wall has no cell 5, which gives an empty rect.
        QCOMPARE(cells->cellRect(1, 5), QRectF(0, 0, 0, 0));
        if (number)
            QVERIFY(cells->cellRect(1, number).width() == 320);
    }

    void snapPoint()
    {
        CSceneOpenWindow *two = wall(2, 2);
        QPointF point(330, 200);
        // A point moves to the top-left corner of the screen that holds it: (330, 200) lies in the
        // screen starting at (320, 180).
        two->snapPointToScreen(point);
        QCOMPARE(point, QPointF(320, 180));
        point = QPointF(319.9, 0);
        two->snapPointToScreen(point);
        QCOMPARE(point, QPointF(0, 0));
    }

    // The cell comes from the scene's own grid, whatever the gateway counts.
    void windowInACell()
    {
        CSceneOpenWindow *three = wall(3, 2);
        fixture.state.spliceCardPresent = true;
        // Input 7 into the cell at column 2, row 1, which the drawn geometry (640, 180) confirms.
        CItemOpenWindow *window = three->openWindowInCell(7, 1, 2, 1);
        QVERIFY(window);
        // The wire gives the rect in screen pixels, the drawn 640, 180, 320, 180 times four: 2560,
        // 720, 1280, 720.
        QCOMPARE(fixture.settle(32), QByteArray("<#OPEN1,1,7,1,2560,720,1280,720>"));
        QCOMPARE(window->geometry(), QRectF(640, 180, 320, 180));
        QCOMPARE(window->savedGeometry(), window->geometry());
        QVERIFY(flags.openWindowsChanged);
        QCOMPARE(three->items().size(), 1);

        // Without a splice card the window appears and nothing is sent.
        fixture.startFresh();
        fixture.state.spliceCardPresent = false;
        CItemOpenWindow *second = three->openWindowInCell(3, 1, 0, 0);
        QVERIFY(second);
        // The second window takes the next id and layer and goes on top of wall 1's stack.
        QCOMPARE(second->windowId(), 2);
        QCOMPARE(second->layer(), 2);
        QCOMPARE(registry->findWindowMgr(1)->topWindow(), second);
        // Input 0 opens nothing.
        QVERIFY(!three->openWindowInCell(0, 1, 0, 0));
        QCOMPARE(fixture.settle(0, 50), QByteArray());
    }

    void aFullWallOpensNothing()
    {
        CSceneOpenWindow *one = wall(1, 1);
        // The wall is filled to its limit with the splice card off, so those windows send nothing.
        for (int i = 0; i < CItemOpenWindowMgr::kMaxWindows; ++i)
            QVERIFY(one->openWindow(QRectF(0, 0, 10, 10), 1));
        fixture.state.spliceCardPresent = true;
        ModalCloser closer;
        // With the card present the extra window is still refused before any byte goes out;
        // ModalCloser collects the warning's text and title.
        QVERIFY(!one->openWindow(QRectF(0, 0, 10, 10), 1));
        QCOMPARE(closer.texts, QStringList{"No more windows can be opened on this wall (288 at most)."});
        QCOMPARE(closer.titles, QStringList{"Warning"});
        QCOMPARE(one->items().size(), CItemOpenWindowMgr::kMaxWindows);
        QCOMPARE(fixture.settle(0, 50), QByteArray());
    }

    // Restored in any order, the window on the highest layer is on top and
    // the next window lands above it; nothing goes to the device.
    void restoredWindowsKeepTheirStacking()
    {
        CSceneOpenWindow *two = wall(2, 2);
        fixture.state.spliceCardPresent = true;
        // Restored with layers 3, 1 and 2 in that order; stacking follows the layer values, not
        // the order.
        for (const char *layer : {"3", "1", "2"})
            QVERIFY(two->restoreWindowFromProject(
                {QString::fromLatin1(layer), "5", QString::fromLatin1(layer), "10.5", "20", "100", "50", "1", "0"}));
        QVERIFY(!two->restoreWindowFromProject({}));
        // An empty record and one with "x" in the layer field are both refused.
        QVERIFY(!two->restoreWindowFromProject({"4", "5", "x", "0", "0", "1", "1", "1", "0"}));
        CItemOpenWindowMgr *manager = registry->findWindowMgr(1);
        QCOMPARE(manager->topWindow()->layer(), 3);
        QCOMPARE(manager->bottomWindow()->layer(), 1);
        QCOMPARE(manager->topWindow()->geometry(), QRectF(10.5, 20, 100, 50));
        QCOMPARE(fixture.settle(0, 50), QByteArray());

        CItemOpenWindow *next = two->openWindow(QRectF(0, 0, 20, 20), 6);
        // The next window goes one above the highest restored layer and takes id 4; its 20 x 20
        // drawn rect is 80 x 80 on the wire.
        QCOMPARE(next->layer(), 4);
        QCOMPARE(next->windowId(), 4);
        const QByteArray opened("<#OPEN1,4,6,4,0,0,80,80>");
        QCOMPARE(fixture.settle(opened.size()), opened);

        // A locked window is restored half transparent.
        CItemOpenWindow *locked
            = two->restoreWindowFromProject({"9", "2", "5", "0", "0", "40", "40", "0", "1"});
        QVERIFY(locked->isLocked());
        QCOMPARE(locked->opacity(), 0.5);
        QCOMPARE(locked->isVideo(), 0);
    }

    void pasteAndShownInputs()
    {
        CSceneOpenWindow *two = wall(2, 2);
        CItemOpenWindow *window = two->openWindow(QRectF(80, 40, 160, 90), 3);
        two->openWindow(QRectF(0, 0, 160, 90), 4);
        fixture.state.spliceCardPresent = true;
        window->setIsVideo(0);
        // Pasting sets the input, marks the window as video and sends it again with the drawn (80,
        // 40, 160, 90) scaled by four.
        two->pasteInputIntoWindow(window, 8);
        QCOMPARE(window->inputPort(), 8);
        QCOMPARE(window->isVideo(), 1);
        const QByteArray pasted("<#OPEN1,1,8,1,320,160,640,360>");
        QCOMPARE(fixture.settle(pasted.size()), pasted);
        two->pasteInputIntoWindow(nullptr, 8);

        QList<int> inputs{8, 1, 4, 8, 5};
        // Both 8s and the 4, the inputs now shown in this scene's windows, are removed with {1};
        // with an empty list nothing is.
        two->removeShownInputs({1}, inputs);
        QCOMPARE(inputs, (QList<int>{1, 5}));
        two->removeShownInputs({}, inputs);
        QCOMPARE(inputs, (QList<int>{1, 5}));
    }

    // Grey screens with black borders between them.
    void screenBorders()
    {
        CSceneOpenWindow *drawn = wall(2, 2);
        // Rendered onto white at the scene's size, 640 x 360, so any pixel the scene leaves
        // unpainted stays white.
        QImage image(drawn->sceneRect().size().toSize(), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        drawn->render(&painter, QRectF(), drawn->sceneRect());
        painter.end();
        // A border line may fall on the given pixel or the one before it, so both are checked.
        const auto blackNear = [&image](int x, int y, bool vertical) {
            for (int d : {-1, 0}) {
                const QRgb pixel = vertical ? image.pixel(x + d, y) : image.pixel(x, y + d);
                if (QColor(pixel) == QColor(Qt::black))
                    return true;
            }
            return false;
        };
        // The borders lie on x 320 and y 180; a point inside a screen, (250, 60), is grey 120.
        QVERIFY(blackNear(320, 150, true));
        QVERIFY(blackNear(250, 180, false));
        QCOMPARE(QColor(image.pixel(250, 60)), QColor(120, 120, 120));
    }
};

QTEST_MAIN(tst_CSceneOpenWindow)
#include "tst_csceneopenwindow.moc"
