// The open-window record: its defaults, body colour, stacking, lock, the
// two-frame preview hand-off, and closing on the wall of its own scene.

#include "carrangeview.h"
#include "cbasehost.h"
#include "citemopenwindow.h"
#include "citemopenwindowtotalmgr.h"
#include "csceneopenwindow.h"
#include "projectchangeflags.h"
#include "wallhooks.h"
#include "wirefixture.h"

#include <QPainter>
#include <QStyleOptionGraphicsItem>

#include <QPointer>

#include <memory>

class tst_CItemOpenWindow : public QObject
{
    Q_OBJECT

private:
    WireFixture fixture;
    ProjectChangeFlags flags;

private slots:
    void initTestCase()
    {
        // Registers the compiled-in resources; the placeholder preview picture is checked below.
        Q_INIT_RESOURCE(resources);
        g_pProjectChangeFlags = &flags;
        QVERIFY(fixture.prepareFolder());
        QVERIFY(fixture.linkUp());
        // The fake host counts as connected for the whole run.
        fixture.host->connected = true;
    }
    void cleanupTestCase()
    {
        fixture.host->connected = false;
        g_pProjectChangeFlags = nullptr;
        // Puts back the clock-seeded default for any later code.
        CItemOpenWindow::setRandomSource(nullptr);
    }

    void defaultsAndBodyColour()
    {
        QList<quint32> seeds;
        // The hook records each seed and returns seed + 300 as the draw.
        CItemOpenWindow::setRandomSource([&seeds](quint32 seed) {
            seeds.append(seed);
            return seed + 300;
        });
        CItemOpenWindow window;
        // Restored at once, so that only this window uses the fake draws.
        CItemOpenWindow::setRandomSource(nullptr);
        QCOMPARE(window.boundingRect(), QRectF(0, 0, 253, 159));
        QCOMPARE(window.savedGeometry(), QRectF(0, 0, 253, 159));
        QCOMPARE(window.isVideo(), 1);
        QCOMPARE(window.titleButton(), 4);
        QCOMPARE(window.hoverZone(), 11);
        QVERIFY(!window.previewImage().isNull()); // the placeholder picture
        // Three draws, seeded from the same millisecond by 265, 18 and 158.
        QCOMPARE(seeds.size(), 3);
        // Recovers the millisecond count from the first seed. For example, ms = 1000 gives seeds
        // 265000, 18000 and 158000.
        const quint32 msec = seeds.at(0) / 265;
        QCOMPARE(seeds, (QList<quint32>{msec * 265, msec * 18, msec * 158}));
        const QColor colour = window.bodyColor();
        QCOMPARE(colour.alpha(), 170);
        // The first draw gives red as (seed + 300) mod 255. With ms = 1000 that is 265300 mod 255
        // = 100. Blue comes from the third draw; the second is not checked.
        QCOMPARE(colour.red(), int((msec * 265 + 300) % 255));
        QCOMPARE(colour.blue(), int((msec * 158 + 300) % 255));

        // The clock-seeded default: windows created apart get other colours.
        CItemOpenWindow first;
        // Waiting 3 ms gives the second window a different clock seed.
        QTest::qWait(3);
        CItemOpenWindow second;
        QVERIFY(first.bodyColor() != second.bodyColor());
    }

    void layerStacksAndLockFades()
    {
        QGraphicsScene scene;
        auto *low = new CItemOpenWindow;
        auto *high = new CItemOpenWindow;
        scene.addItem(high);
        scene.addItem(low);
        // The layer becomes the stacking value, so insertion order does not decide which window is
        // on top.
        high->setLayer(5);
        low->setLayer(4);
        QCOMPARE(high->zValue(), 5.0);
        // At a shared point the window on the higher layer is listed first.
        QCOMPARE(scene.items(QPointF(10, 10)).first(), high);
        low->setLayer(6);
        QCOMPARE(scene.items(QPointF(10, 10)).first(), low);

        // A locked window is drawn at half opacity, and unlocking restores it fully.
        low->setLocked(true);
        QCOMPARE(low->opacity(), 0.5);
        low->setLocked(false);
        QCOMPARE(low->opacity(), 1.0);
    }

    // Frame B always takes the newest frame; frame A only while the painter
    // is not drawing it.
    void previewFramesHandOff()
    {
        // imageFree false stands for the painter drawing frame A. imageBusy must stay false after
        // the hand-off.
        CItemOpenWindow window;
        QImage red(8, 8, QImage::Format_RGB32);
        red.fill(Qt::red);
        QImage blue(8, 8, QImage::Format_RGB32);
        blue.fill(Qt::blue);
        window.setPreviewImage(red);
        QCOMPARE(window.previewImage(), red);
        window.imageFree = false;
        window.setPreviewImage(blue);
        // While A is in use, the new frame goes to B only.
        QCOMPARE(window.previewImage(), red);
        QCOMPARE(window.previewImageB(), blue);
        QVERIFY(!window.imageBusy);
        // Shared, not copied; the caller writing to its frame later changes
        // nothing.
        window.imageFree = true;
        // With A free again, the same frame reaches A.
        window.setPreviewImage(blue);
        // The same pixel pointer shows the data is shared. The fill below detaches only the
        // caller's copy, by QImage copy-on-write, so the window keeps blue.
        QCOMPARE(window.previewImage().constBits(), blue.constBits());
        blue.fill(Qt::green);
        QCOMPARE(window.previewImage().pixelColor(0, 0), QColor(Qt::blue));
    }

    // A window of wall 3 closes on wall 3 even while wall 1 is shown, gives
    // back its ID and layer, and the view deletes it.
    void closeUsesTheWallOfItsScene()
    {
        CItemOpenWindowTotalMgr registry;
        g_pItemOpenWindowTotalMgr = &registry;
        CArrangeView view;
        // The close path finds the view through this hook.
        WallHooks::setJointView([&view] { return &view; });
        for (int wall = 1; wall <= 5; ++wall)
            registry.createWindowMgr(wall);
        // Wall 1 is the shown wall, while the windows belong to wall 3's scene.
        fixture.state.setCurrentWall(1);
        CSceneOpenWindow *scene = view.openWindowScene(3);
        // A guarded pointer, so the test can see that the view deleted the window.
        QPointer<CItemOpenWindow> first = scene->openWindow(QRectF(0, 0, 40, 40), 2);
        CItemOpenWindow *second = scene->openWindow(QRectF(0, 0, 40, 40), 3);
        // Reset so the check below sees only the change the close makes.
        flags.openWindowsChanged = false;
        fixture.state.spliceCardPresent = true;
        fixture.startFresh();

        first->closeWindow();
        QVERIFY(first.isNull());
        // Wall 3, window ID 1: 11 bytes.
        QCOMPARE(fixture.settle(11), QByteArray("<#CLOSE3,1>"));
        CItemOpenWindowMgr *manager = registry.findWindowMgr(3);
        QCOMPARE(manager->windows(), QList<CItemOpenWindow *>{second});
        // The second window drops from layer 2 into the gap and becomes the top.
        QCOMPARE(second->layer(), 1);
        QCOMPARE(manager->topWindow(), second);
        QVERIFY(flags.openWindowsChanged);
        // The freed ID 1 is the lowest free one, so the next window takes it.
        QCOMPARE(scene->openWindow(QRectF(0, 0, 40, 40), 4)->windowId(), 1);

        fixture.state.spliceCardPresent = false;
        // Deletes the remaining windows before the registry leaves scope.
        registry.clearWall(3);
        WallHooks::setJointView(nullptr);
        g_pItemOpenWindowTotalMgr = nullptr;
    }

    // Title strip, buttons by width, and the body: the window's colour
    // unless its own input's frames are shown.
    void painting()
    {
        CItemOpenWindowTotalMgr registry;
        g_pItemOpenWindowTotalMgr = &registry;
        registry.createWindowMgr(1);
        CArrangeView view;
        WallHooks::Hooks hooks;
        hooks.jointView = [&view] { return &view; };
        // Only input 3 sits in a preview cell.
        hooks.previewCellPorts = [] { return QList<int>{3, 0, 0, 0}; };
        WallHooks::install(hooks);
        CSceneOpenWindow *scene = view.openWindowScene(1);
        scene->setRowCount(4);
        scene->setColumnCount(4);
        scene->buildScreenCells();
        // The expected decoration scale is 1280 / 1200, about 1.067.
        const qreal s = 1280 / 1200.0;
        QCOMPARE(scene->openWindow(QRectF(0, 0, 10, 10), 1)->decorationScale(), s);

        const auto render = [](CItemOpenWindow *window) {
            QImage image(window->boundingRect().size().toSize(), QImage::Format_RGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            QStyleOptionGraphicsItem option;
            window->paint(&painter, &option);
            return image;
        };
        // The restore button's top edge, present only past 50 s.
        for (const qreal width : {50 * s, 60 * s}) {
            CItemOpenWindow *window = scene->openWindow(QRectF(0, 0, width, 200), 2);
            const QImage image = render(window);
            // Samples the point x = width − 40 s + 12, y = 5 s. It is white only for the 60 s
            // window.
            const QColor edge = image.pixelColor(int(width - 40 * s) + 12, int(5 * s));
            QCOMPARE(edge == QColor(Qt::white), width > 50 * s);
            // The title strip is grey 68 at its left edge.
            QCOMPARE(image.pixelColor(1, 5), QColor(68, 68, 68));
        }

        CBaseHost *host = CBaseHost::instance();
        host->previewCardPresent = true;
        QImage red(16, 16, QImage::Format_RGB32);
        red.fill(Qt::red);
        CItemOpenWindow *shown = scene->openWindow(QRectF(0, 0, 300, 200), 3);
        CItemOpenWindow *other = scene->openWindow(QRectF(0, 0, 300, 200), 4);
        shown->setPreviewEnabled(true);
        shown->setPreviewImage(red);
        // Input 4 is not in any preview cell, so painting turns its preview off.
        other->setPreviewEnabled(true); // its input is in no preview cell
        other->setPreviewImage(red);
        QCOMPARE(render(shown).pixelColor(150, 100), QColor(Qt::red));
        const QImage plain = render(other);
        QVERIFY(!other->isPreviewEnabled());
        QVERIFY(plain.pixelColor(150, 100) != QColor(Qt::red));
        // The title strip keeps its grey over the body.
        QCOMPARE(plain.pixelColor(150, 3), QColor(68, 68, 68));
        // The body colour laid over the frame's grey at alpha 170.
        const QColor body = other->bodyColor();
        // Alpha 170 over 85 of the grey. For a red of 200: (200 × 170 + 68 × 85) / 255 = 156. The
        // check allows 1 for rounding.
        const auto blend = [](int over, int under) { return (over * 170 + under * 85) / 255; };
        QVERIFY(qAbs(plain.pixelColor(150, 100).red() - blend(body.red(), 68)) <= 1);
        host->previewCardPresent = false;

        registry.clearWall(1);
        // An empty hook set removes the joint view and preview-cell hooks together.
        WallHooks::install({});
        g_pItemOpenWindowTotalMgr = nullptr;
    }
};

QTEST_MAIN(tst_CItemOpenWindow)
#include "tst_citemopenwindow.moc"
