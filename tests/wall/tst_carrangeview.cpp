// The wall view: scene choice and the two readings of a stored zoom, zoom
// steps, slider, Ctrl + wheel and the pinch, zooms loaded from the project,
// the name signals, and closing all windows of a wall.

#include "apppaths.h"
#include "carrangeview.h"
#include "cdatabaseproject.h"
#include "citemopenwindow.h"
#include "citemopenwindowtotalmgr.h"
#include "cdatadirectconnecttotalmgr.h"
#include "citemdirectconnect.h"
#include "cscenedirectconnect.h"
#include "csceneopenwindow.h"
#include "projectchangeflags.h"
#include "wallhooks.h"
#include "wirefixture.h"

#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTouchDevice>
#include <QWheelEvent>

#include <memory>

namespace {

// Opens its own SQLite connection named "setup" on the current project file and runs one
// statement. It returns true only when both the open and the statement succeed. The handle lives
// in an inner block so that it is destroyed before removeDatabase; Qt warns about removing a
// connection that is still in use.
bool exec(const QString &statement)
{
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("setup"));
        db.setDatabaseName(currentProjectPath);
        ok = db.open() && QSqlQuery(db).exec(statement);
    }
    QSqlDatabase::removeDatabase(QStringLiteral("setup"));
    return ok;
}

void wheel(CArrangeView &view, int delta, Qt::KeyboardModifiers modifiers)
{
    const QPointF at(10, 10);
    // Sends a wheel event at viewport point (10, 10) with a vertical angle delta and no pixel
    // delta. A delta of 120 is one notch.
    QWheelEvent event(at, view.mapToGlobal(at.toPoint()), QPoint(), QPoint(0, delta), Qt::NoButton, modifiers,
                      Qt::NoScrollPhase, false);
    // Goes to the viewport, which is where a graphics view takes its wheel events.
    QApplication::sendEvent(view.viewport(), &event);
}

QTouchDevice *touchScreen()
{
    // Created once for the whole run, so every touch event uses the same registered device.
    static QTouchDevice *device = QTest::createTouchDevice();
    return device;
}

// Two fingers at p and q, as one touch event on the view.
void fingers(CArrangeView &view, QEvent::Type type, const QPointF &p, const QPointF &q,
             Qt::TouchPointState state = Qt::TouchPointMoved)
{
    QList<QTouchEvent::TouchPoint> points;
    for (const QPointF &at : {p, q}) {
        // The two points get IDs 0 and 1 from the list size. Both share the state given for the
        // whole event.
        QTouchEvent::TouchPoint point(points.size());
        point.setPos(at);
        point.setState(state);
        points.append(point);
    }
    QTouchEvent event(type, touchScreen(), Qt::NoModifier, state, points);
    // Sent to the view itself rather than to its viewport.
    QApplication::sendEvent(&view, &event);
}

} // namespace

class tst_CArrangeView : public QObject
{
    Q_OBJECT

private:
    // The fake device and link that the wall commands are written to.
    WireFixture fixture;
    // Installed as the global change flags, so the tests can read which project changes the view
    // reports.
    ProjectChangeFlags flags;
    // Owned per test and published through the global pointer while a test runs.
    std::unique_ptr<CItemOpenWindowTotalMgr> registry;
    // Collects every value the view pushes to the slider hook, in order.
    QList<double> sliderValues;

private slots:
    void initTestCase()
    {
        g_pProjectChangeFlags = &flags;
        // The hook stays installed for the whole run and is cleared in cleanupTestCase, so nothing
        // is left pointing at this object.
        WallHooks::setScaleSlider([this](double value) { sliderValues.append(value); });
    }
    void cleanupTestCase()
    {
        WallHooks::setScaleSlider(nullptr);
        g_pProjectChangeFlags = nullptr;
    }
    void init()
    {
        QVERIFY(fixture.prepareFolder());
        { CDataBaseProject create(currentProjectPath); }
        // A fresh folder and a new project database come before each test. zoomsLoadFromTheProject
        // relies on the CScreenParameters table that this project file contains.
        registry.reset(new CItemOpenWindowTotalMgr);
        g_pItemOpenWindowTotalMgr = registry.get();
        // Walls 1 to 5 each get a window manager. closeAllOfAWall reads the manager of wall 2.
        for (int wall = 1; wall <= 5; ++wall)
            registry->createWindowMgr(wall);
        sliderValues.clear();
        flags.openWindowsChanged = false;
    }
    void cleanup()
    {
        // The global is cleared before the registry is destroyed, so it never points at a deleted
        // object.
        g_pItemOpenWindowTotalMgr = nullptr;
        registry.reset();
    }

    void sceneChoiceReadsTheStoredZoom()
    {
        CArrangeView view;
        // Each scene starts with a stored zoom of 145.
        QCOMPARE(view.sceneZoom(1), 145); // the slider zoom of the construction
        for (int scene : {0, 11, -1}) {
            // Switching to scene 4 first makes each bad number a real change of scene.
            // Out-of-range numbers 0, 11 and -1 all land on scene 1.
            view.setCurrentScene(4);
            view.setCurrentScene(scene);
            QCOMPARE(view.currentSceneNumber(), 1);
            QCOMPARE(view.scene(), view.openWindowScene(1));
        }
        // 145 read as scale × 1000 is 0.145: clamped to 0.2, stored as 200.
        view.setCurrentScene(2);
        // The slider hook gets the stored 145 unchanged. The view reads the same 145 as a scale of
        // 0.145, raises it to the floor of 0.2 and writes back 200.
        QCOMPARE(sliderValues.last(), 145.0);
        QCOMPARE(view.scaleFactor(), 0.2);
        QCOMPARE(view.sceneZoom(2), 200);
        QCOMPARE(view.transform().m11(), 0.2);
        const QRectF rect = view.openWindowScene(2)->sceneRect();
        // The view is sized to the scene rect times the scale, plus 2 pixels in each dimension.
        QCOMPARE(view.size(), QSize(int(rect.width() * 0.2 + 2), int(rect.height() * 0.2 + 2)));
        // A direct-connect page keeps its own zoom.
        view.setCurrentScene(8);
        // Scene 8 is a direct-connect page, not an open-window scene.
        QCOMPARE(view.scene(), view.directConnectScene(8));
        QCOMPARE(view.sceneZoom(8), 200);
    }

    void zoomSteps()
    {
        // Scene 1 starts at the floor of 0.2. That is 0.2 + 120 × 0.01 = 1.4 if unclamped, so the
        // cap of 1.2 is what is reached.
        CArrangeView view;
        view.setCurrentScene(1);
        for (int i = 0; i < 120; ++i)
            view.zoomIn();
        QCOMPARE(view.scaleFactor(), 1.2);
        // A zoom change marks the open-window state of the project as changed.
        QVERIFY(flags.openWindowsChanged);
        // The argument does not multiply the step: one 0.01 step gives 1.19, stored as scale ×
        // 1000 = 1190.
        view.zoomOut(7);
        QVERIFY(qFuzzyCompare(view.scaleFactor(), 1.19));
        QCOMPARE(view.sceneZoom(1), 1190);
        // 120 steps down from 1.19 stop at the floor of 0.2. One step up then gives 0.21, checked
        // fuzzily because of floating-point steps.
        for (int i = 0; i < 120; ++i)
            view.zoomOut();
        QCOMPARE(view.scaleFactor(), 0.2);
        view.zoomIn();
        QVERIFY(qFuzzyCompare(view.scaleFactor(), 0.21));

        // The slider: at least 10, 2 ^ ((value - 150) / 50), not clamped.
        view.setZoomPercent(5);
        // 5 is raised to 10, so the scale is 2 ^ ((10 − 150) / 50) = 2 ^ −2.8, about 0.144. That
        // is below the 0.2 floor of the step path. The stored zoom is the slider value 10, not
        // scale × 1000.
        QCOMPARE(view.zoomValue(), 10);
        QVERIFY(qFuzzyCompare(view.transform().m11(), std::pow(2.0, -2.8)));
        QCOMPARE(view.sceneZoom(1), 10);
        view.setZoomPercent(150);
        // 150 gives 2 ^ 0, a scale of exactly 1.
        QCOMPARE(view.transform().m11(), 1.0);
    }

    void ctrlWheelZooms()
    {
        CArrangeView view;
        // The zoomIn lifts the start to 0.21, so a step down is not held back by the 0.2 floor.
        view.setCurrentScene(1);
        view.zoomIn();
        const double start = view.scaleFactor();
        // A zero delta counts as a step out: start − 0.01.
        wheel(view, 0, Qt::ControlModifier);
        QVERIFY(qFuzzyCompare(view.scaleFactor(), start - 0.01));
        wheel(view, 120, Qt::ControlModifier);
        wheel(view, 120, Qt::ControlModifier);
        // Two notches up after that: start − 0.01 + 0.02 = start + 0.01.
        QVERIFY(qFuzzyCompare(view.scaleFactor(), start + 0.01));
        // Without Ctrl the wheel scrolls, and the scale does not move.
        wheel(view, -120, Qt::NoModifier); // scrolls only
        QVERIFY(qFuzzyCompare(view.scaleFactor(), start + 0.01));
    }

    void pinchOnARisingLineOnly()
    {
        CArrangeView view;
        view.setCurrentScene(1);
        view.zoomIn();
        const double start = view.scaleFactor();
        // A line falling from left to right: never.
        fingers(view, QEvent::TouchBegin, QPointF(100, 100), QPointF(150, 150), Qt::TouchPointPressed);
        // Both fingers move down-right together, so the line between them falls. Spreading it from
        // about 71 to about 410 apart changes nothing.
        fingers(view, QEvent::TouchUpdate, QPointF(50, 50), QPointF(200, 200));
        fingers(view, QEvent::TouchUpdate, QPointF(10, 10), QPointF(300, 300));
        QCOMPARE(view.scaleFactor(), start);
        // Rising: the first step notes the distance, a change whose square
        // passes 10 zooms.
        fingers(view, QEvent::TouchUpdate, QPointF(100, 200), QPointF(200, 100));
        // The first rising step noted a distance of about 141.4. Here it is about 144.2, a change
        // near 2.8 whose square, about 8, stays under 10.
        fingers(view, QEvent::TouchUpdate, QPointF(99, 201), QPointF(201, 99)); // about 2.8 more
        QCOMPARE(view.scaleFactor(), start);
        // The distance grows to about 169.7, far past the threshold, so one 0.01 step in.
        fingers(view, QEvent::TouchUpdate, QPointF(90, 210), QPointF(210, 90));
        QVERIFY(qFuzzyCompare(view.scaleFactor(), start + 0.01));
        // The fingers close to about 155.6 apart, which is one step out, back to the start.
        fingers(view, QEvent::TouchUpdate, QPointF(95, 205), QPointF(205, 95));
        QVERIFY(qFuzzyCompare(view.scaleFactor(), start));
        // Ends the touch sequence with both fingers released.
        fingers(view, QEvent::TouchEnd, QPointF(95, 205), QPointF(205, 95), Qt::TouchPointReleased);
    }

    // Rows by their place, at most five; missing ones keep 145.
    void zoomsLoadFromTheProject()
    {
        // Rows go in as walls 3, 1, 2. Even so, index 0 holds wall 1's 100 and index 2 holds wall
        // 3's 300. The direct-connect zooms sit five places further on, so index 7 is wall 3's
        // 330.
        QVERIFY(exec("INSERT INTO CScreenParameters (SP_ScreenWallNum, SP_OpenWindowZoom, SP_DirectConnectZoom) "
                     "VALUES (3, 300, 330), (1, 100, 110), (2, 200, 220)"));
        CArrangeView view;
        QCOMPARE(view.stagedZoom(0), 100);
        QCOMPARE(view.stagedZoom(2), 300);
        QCOMPARE(view.stagedZoom(7), 330);
        // Walls 4 and 5 have no row.
        QCOMPARE(view.stagedZoom(3), 145);
        QCOMPARE(view.stagedZoom(4), 145);
        QCOMPARE(view.sceneZoom(4), 145);
        QCOMPARE(view.sceneZoom(10), 145);
        // sceneZoom reads the staged value one place lower: scene 3 reads index 2, which is 300.
        QCOMPARE(view.sceneZoom(3), 300);
    }

    void wallNameSignals()
    {
        CArrangeView view;
        QSignalSpy left(&view, &CArrangeView::si_Change_MainWndLeftScreenLineEdit);
        QSignalSpy center(&view, &CArrangeView::si_Change_MainWndCenterScreenLineEdit);
        QSignalSpy right(&view, &CArrangeView::si_Change_MainWndRightScreenLineEdit);
        QSignalSpy other(&view, &CArrangeView::si_Change_MainWndOtherScreenLineEdit);
        // Walls 1, 2 and 3 go to left, centre and right, and walls 4 and 5 both go to "other". The
        // five signals counted for seven calls show that walls 0 and 6 emit nothing.
        for (int wall : {0, 1, 2, 3, 4, 5, 6})
            view.emitWallNameChanged(wall, QStringLiteral("Wall %1").arg(wall));
        QCOMPARE(left.count(), 1);
        QCOMPARE(center.count(), 1);
        QCOMPARE(right.takeFirst().first().toString(), QStringLiteral("Wall 3"));
        QCOMPARE(other.count(), 2);
        QCOMPARE(other.at(1).first().toString(), QStringLiteral("Wall 5"));
    }

    void closeAllOfAWall()
    {
        // Connects the view to the fake device, so the close-all command can be read back.
        QVERIFY(fixture.linkUp());
        CArrangeView view;
        CSceneOpenWindow *scene = view.openWindowScene(2);
        scene->openWindow(QRectF(0, 0, 20, 20), 1);
        scene->openWindow(QRectF(0, 0, 20, 20), 2);
        fixture.state.spliceCardPresent = true;
        fixture.startFresh();
        // Wall numbers outside 1 to 5 are ignored, and both windows of wall 2 stay.
        for (int wall : {0, 6, -1})
            view.sl_DelAllItem(wall);
        QCOMPARE(registry->findWindowMgr(2)->windows().size(), 2);
        fixture.host->closeAllPending = true;
        // Wall 2's manager loses its windows, its scene loses its items, and one 12-byte command
        // goes out.
        view.sl_DelAllItem(2);
        QVERIFY(registry->findWindowMgr(2)->windows().isEmpty());
        QCOMPARE(scene->items().size(), 0);
        QCOMPARE(fixture.settle(12), QByteArray("<#CLOSEALL2>"));
        // The flags go back to their defaults so the next tests start unlinked and without a
        // splice card.
        fixture.host->closeAllPending = false;
        fixture.state.spliceCardPresent = false;
        fixture.unlink();
    }

    // The whole-wall switch follows the shown scene to its wall's page.
    void powerOnTheShownWall()
    {
        // The direct-connect registry is installed globally while the page loads its tiles.
        CDataDirectConnectTotalMgr directs;
        g_pDataDirectConnectTotalMgr = &directs;
        {
            // The inner block destroys the view before the global pointer is cleared.
            CArrangeView view;
            CSceneDirectConnect *page = view.directConnectScene(8);
            page->setRowCount(1);
            page->setColumnCount(2);
            page->loadItems();
            view.setCurrentScene(3);
            // With scene 3 shown, the switch reaches page 8. Showing page 8 itself, below, reaches
            // the same tiles.
            view.powerOnCurrentWall();
            QCOMPARE(page->tiles().at(1)->statusText(), QStringLiteral("Screen Status:[ON]"));
            view.setCurrentScene(8);
            view.powerOffCurrentWall();
            QCOMPARE(page->tiles().at(1)->statusText(), QStringLiteral("Screen Status:[OFF]"));
            // Clearing the page removes all of its tiles.
            view.clearDirectConnectScene(8);
            QCOMPARE(page->itemCount(), 0);
        }
        g_pDataDirectConnectTotalMgr = nullptr;
    }
};

QTEST_MAIN(tst_CArrangeView)
#include "tst_carrangeview.moc"
