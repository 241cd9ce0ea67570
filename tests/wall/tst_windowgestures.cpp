// Mouse and touch gestures on open windows against the fake device: each
// gesture sends one command at most, at its end and only when the window's
// device-pixel geometry changed; the layer limit puts a window back; users
// without the window right move nothing.

#include "modalcloser.h"
#include "wallfixture.h"

#include <QElapsedTimer>
#include <QGraphicsSceneMouseEvent>
#include <QTouchEvent>

namespace {

// Builds one graphics-scene mouse event at `at` and sends it synchronously to the scene, so the
// item under the point handles it before the call returns. `buttons` is the set of buttons held
// after the event. `downAt` is recorded as the left button's press position in both scene and
// screen coordinates.
void mouse(CSceneOpenWindow *scene, QEvent::Type type, const QPointF &at, Qt::MouseButtons buttons,
           const QPointF &downAt)
{
    QGraphicsSceneMouseEvent event(type);
    event.setScenePos(at);
    event.setScreenPos(at.toPoint());
    // Qt names the button that changed on a press, release or double-click. A move changes none,
    // so it carries NoButton while `buttons` still says whether the left button is held.
    event.setButton(type == QEvent::GraphicsSceneMouseMove ? Qt::NoButton : Qt::LeftButton);
    event.setButtons(buttons);
    // Every helper passes the gesture's grab point here, so a receiver reading the press position
    // sees the same origin on each step of a drag, not the previous step.
    event.setButtonDownScenePos(Qt::LeftButton, downAt);
    event.setButtonDownScreenPos(Qt::LeftButton, downAt.toPoint());
    QApplication::sendEvent(scene, &event);
}

// A pointer resting over a point (no button): the window under it takes its
// hover zone from there.
void hover(CSceneOpenWindow *scene, const QPointF &at)
{
    mouse(scene, QEvent::GraphicsSceneMouseMove, at, Qt::NoButton, at);
}

// Hovers first, so the window has taken its hover zone at the press point before the press
// arrives, in the same order as a real pointer.
void press(CSceneOpenWindow *scene, const QPointF &at)
{
    hover(scene, at);
    mouse(scene, QEvent::GraphicsSceneMousePress, at, Qt::LeftButton, at);
}

// A drag step with the left button held. `from` is the grab point, not the previous position, so
// each step states the whole offset since the press.
void moveTo(CSceneOpenWindow *scene, const QPointF &from, const QPointF &at)
{
    mouse(scene, QEvent::GraphicsSceneMouseMove, at, Qt::LeftButton, from);
}

// No button remains held after the release.
void release(CSceneOpenWindow *scene, const QPointF &from, const QPointF &at)
{
    mouse(scene, QEvent::GraphicsSceneMouseRelease, at, Qt::NoButton, from);
}

// Follows the Qt graphics-scene order for a double click: press, release, then the double-click
// event in place of a second press, then a second release.
void doubleClick(CSceneOpenWindow *scene, const QPointF &at)
{
    press(scene, at);
    release(scene, at, at);
    mouse(scene, QEvent::GraphicsSceneMouseDoubleClick, at, Qt::LeftButton, at);
    release(scene, at, at);
}

// Position in scene units plus the drawn size. During a pinch the drawn size can differ from
// width()/height(). Comparing one string gives a readable failure that shows all four values.
QString geometryOf(const CItemOpenWindow *window)
{
    return QStringLiteral("%1,%2 %3x%4")
        .arg(window->x())
        .arg(window->y())
        .arg(window->drawnWidth())
        .arg(window->drawnHeight());
}

// Puts the same point into scene, local and screen coordinates. `id` keeps each finger apart
// across Begin, Update and End.
QTouchEvent::TouchPoint finger(int id, Qt::TouchPointState state, const QPointF &at)
{
    QTouchEvent::TouchPoint point(id);
    point.setState(state);
    point.setScenePos(at);
    point.setPos(at);
    point.setScreenPos(at);
    return point;
}

} // namespace

// Exactly these bytes reached the device since the last check.
#define EXPECT_SENT(bytes)                                                                                    \
    do {                                                                                                       \
        QCOMPARE(f.sent(QByteArray(bytes).size()), QByteArray(bytes));                                         \
        f.wire.startFresh();                                                                                   \
    } while (false)

// Every test slot gets a freshly set-up fixture from init() and tears it down in cleanup(). Tests
// therefore share no wall, window or wire bytes.
class tst_WindowGestures : public QObject
{
    Q_OBJECT

private:
    // The fake device, wall, user level and rights, and the record of bytes on the wire, used by
    // every test.
    WallFixture f;
    // The working directory at start, put back in cleanupTestCase after every test has run.
    QString oldCurrent;
    // Created once in initTestCase. Every synthetic touch event names it as its device.
    QTouchDevice *touchScreen = nullptr;

    // A 2 x 2 wall of 1280 x 720 screens (cells of 320 x 180 units) with
    // one window; nothing on the wire yet.
    CItemOpenWindow *wallWithWindow(const QRectF &rect, CSceneOpenWindow **scene)
    {
        *scene = f.wall(1, 2, 2);
        (*scene)->openWindow(rect, 1);
        // Reads what opening the window sent, then clears the wire, so later checks see only the
        // bytes of the gesture under test.
        f.sent(1);
        f.wire.startFresh();
        // The freshly opened window is the last one in wall 1's manager list.
        return f.manager(1)->windows().last();
    }

    // Sends the touch event straight to the window item through the scene, with no hit-test. The
    // event's state set is the OR of every point's state, as QTouchEvent expects.
    void touch(CSceneOpenWindow *scene, CItemOpenWindow *window, QEvent::Type type,
               const QList<QTouchEvent::TouchPoint> &points)
    {
        Qt::TouchPointStates states;
        for (const QTouchEvent::TouchPoint &point : points)
            states |= point.state();
        // The event refers to touchScreen, so initTestCase must have run first.
        QTouchEvent event(type, touchScreen, Qt::NoModifier, states, points);
        scene->sendEvent(window, &event);
    }

private slots:
    void initTestCase()
    {
        oldCurrent = QDir::currentPath();
        // QTest::createTouchDevice registers a device that Qt accepts as the source of synthetic
        // touch events.
        touchScreen = QTest::createTouchDevice();
    }
    void cleanupTestCase() { QDir::setCurrent(oldCurrent); }
    // QVERIFY here fails the slot when the fixture cannot be set up, and the test body is skipped.
    void init() { QVERIFY(f.setUp()); }
    void cleanup() { f.tearDown(); }

    // Each row is a point to hover, the zone number hoverZone() must report, and the cursor shape
    // as an int, because a Qt::CursorShape column would need its own metatype.
    void hoverZones_data()
    {
        QTest::addColumn<QPointF>("at");
        QTest::addColumn<int>("zone");
        QTest::addColumn<int>("cursor");
        // Window at (100, 100), 200 x 100; s = 640 / 1200, edges 2.67 wide.
        QTest::newRow("left edge") << QPointF(101, 150) << 0 << int(Qt::SizeHorCursor);
        QTest::newRow("right edge") << QPointF(299, 150) << 1 << int(Qt::SizeHorCursor);
        QTest::newRow("top edge") << QPointF(200, 101) << 2 << int(Qt::SizeVerCursor);
        QTest::newRow("bottom edge") << QPointF(200, 199) << 3 << int(Qt::SizeVerCursor);
        // Corners take numbers after the four edges, so a point inside both the top and the right
        // strip reports 4, not 1 or 2.
        QTest::newRow("top-right") << QPointF(299, 101) << 4 << int(Qt::SizeBDiagCursor);
        QTest::newRow("top-left") << QPointF(101, 101) << 5 << int(Qt::SizeFDiagCursor);
        QTest::newRow("bottom-right") << QPointF(299, 199) << 6 << int(Qt::SizeFDiagCursor);
        QTest::newRow("bottom-left") << QPointF(101, 199) << 7 << int(Qt::SizeBDiagCursor);
        QTest::newRow("title strip") << QPointF(150, 110) << 8 << int(Qt::OpenHandCursor);
        // The button area at the right end of the title reports the same zone 11 as the body, so
        // it does not start a title drag.
        QTest::newRow("title buttons") << QPointF(280, 110) << 11 << int(Qt::ArrowCursor);
        QTest::newRow("body") << QPointF(200, 150) << 11 << int(Qt::ArrowCursor);
    }
    // Only a hover is sent, no press, so each row checks the zone and cursor alone on a fresh
    // wall.
    void hoverZones()
    {
        QFETCH(QPointF, at);
        QFETCH(int, zone);
        QFETCH(int, cursor);
        CSceneOpenWindow *scene = nullptr;
        CItemOpenWindow *window = wallWithWindow(QRectF(100, 100, 200, 100), &scene);
        hover(scene, at);
        QCOMPARE(window->hoverZone(), zone);
        QCOMPARE(int(window->cursor().shape()), cursor);
    }

    // The magnetic pull while dragging, then one command at release.
    void titleDragSendsOneCommandAtRelease()
    {
        CSceneOpenWindow *scene = nullptr;
        CItemOpenWindow *window = wallWithWindow(QRectF(0, 0, 300, 150), &scene);
        const int id = window->windowId();
        const QPointF grab(50, 10);
        press(scene, grab);
        window->sl_resetTimer(); // well after the press: no flick
        // Pairs of (pointer x, expected window x). The grab is 50 units into the window, so
        // pointer 377 puts the raw left edge at 327, and it is pulled to the cell edge at 320. 366
        // (raw 316) is pulled too. 380 (raw 330, 10 past) stays at 330, and 100 moves freely to
        // 50.
        const QList<QPair<qreal, qreal>> pulls{{377, 320}, {366, 320}, {380, 330}, {100, 50}};
        for (const auto &pull : pulls) {
            moveTo(scene, grab, QPointF(pull.first, 10));
            QCOMPARE(window->x(), pull.second);
        }
        // Ends on a pulled position and checks that none of the steps sent anything; the device
        // hears of the move only at release.
        moveTo(scene, grab, QPointF(377, 10));
        QCOMPARE(f.sent(0, 50), QByteArray());
        release(scene, grab, QPointF(377, 10));
        // 320 units is 1280 device pixels, at 4 pixels per unit on this wall.
        EXPECT_SENT(QStringLiteral("<#MOVE1,%1,1280,0>").arg(id).toLatin1());
        QCOMPARE(geometryOf(window), QStringLiteral("320,0 300x150"));
        QVERIFY(f.flags.openWindowsChanged);

        // There and back: nothing.
        f.wire.startFresh();
        // The window now starts at x 320, so 370 is the same title point 50 units in. Dragging
        // away and back leaves the pixel geometry unchanged, so release sends nothing.
        const QPointF again(370, 10);
        press(scene, again);
        window->sl_resetTimer();
        moveTo(scene, again, QPointF(200, 40));
        moveTo(scene, again, again);
        release(scene, again, again);
        QCOMPARE(f.sent(0, 50), QByteArray());

        // A drag whose latch also resizes: one RESIZE instead of the MOVE.
        window->setGeometry(QRectF(0, 0, 315, 175)); // 1260 x 700 pixels
        // A 10-unit drag down gives y 10 (40 pixels). The latch widens 315 to 320 units (1280
        // pixels) and keeps the bottom at 180, giving height 170 (680 pixels). The size changed,
        // so RESIZE is sent and not MOVE.
        press(scene, grab);
        moveTo(scene, grab, QPointF(50, 20));
        release(scene, grab, QPointF(50, 20));
        EXPECT_SENT(QStringLiteral("<#RESIZE1,%1,0,40,1280,680>").arg(id).toLatin1());
    }

    // The left edge follows the pointer while the right edge stays at 300. Past the floor, the
    // width holds at 50 units, pinned to the right edge: x = 300 - 50 = 250.
    void edgeResizeStopsAtTheMinimum()
    {
        CSceneOpenWindow *scene = nullptr;
        CItemOpenWindow *window = wallWithWindow(QRectF(100, 100, 200, 100), &scene);
        const QPointF edge(101, 150);
        press(scene, edge);
        window->sl_resetTimer();
        moveTo(scene, edge, QPointF(200, 150));
        QCOMPARE(geometryOf(window), QStringLiteral("200,100 100x100"));
        moveTo(scene, edge, QPointF(400, 150));
        QCOMPARE(geometryOf(window), QStringLiteral("250,100 50x100"));
        QCOMPARE(f.sent(0, 50), QByteArray());
        release(scene, edge, QPointF(400, 150));
        // 250,100 50x100 units times 4 gives the pixels 1000,400,200,400. The single RESIZE comes
        // only at release.
        EXPECT_SENT(QStringLiteral("<#RESIZE1,%1,1000,400,200,400>").arg(window->windowId()).toLatin1());
        // The release of the resize drew no window.
        QCOMPARE(f.manager(1)->windows().size(), 1);

        // The bottom-right corner cannot leave the wall.
        f.wire.startFresh();
        // Dragging the bottom-right corner to (639, 359) stops at the wall's 640 x 360 units: 250
        // + 390 = 640 and 100 + 260 = 360, sent as 1560 x 1040 pixels.
        const QPointF corner(299, 199);
        press(scene, corner);
        window->sl_resetTimer();
        moveTo(scene, corner, QPointF(639, 359));
        release(scene, corner, QPointF(639, 359));
        QCOMPARE(geometryOf(window), QStringLiteral("250,100 390x260"));
        EXPECT_SENT(QStringLiteral("<#RESIZE1,%1,1000,400,1560,1040>").arg(window->windowId()).toLatin1());
    }

    // There is no sl_resetTimer after the press, so the drag still counts as fast and can be a
    // flick.
    void flickClosesTheWindow()
    {
        CSceneOpenWindow *scene = nullptr;
        CItemOpenWindow *window = wallWithWindow(QRectF(100, 100, 200, 100), &scene);
        const int id = window->windowId();
        QPointer<CItemOpenWindow> guard(window);
        const QPointF grab(150, 110);
        press(scene, grab);
        // 85 units (160 s) is not yet a flick.
        moveTo(scene, grab, QPointF(235, 110));
        QVERIFY(guard);
        // At 90 units from the grab the flick fires during the move itself. CLOSE is already on
        // the wire before any release.
        moveTo(scene, grab, QPointF(240, 110));
        EXPECT_SENT(QStringLiteral("<#CLOSE1,%1>").arg(id).toLatin1());
        // The window is deleted later, not at once. The QPointer clears once it is gone, and QTRY
        // keeps the event loop running until then.
        QTRY_VERIFY_WITH_TIMEOUT(!guard, 30000);
        QVERIFY(f.manager(1)->windows().isEmpty());
    }

    // The window is 480 x 180 at the origin, so it lies over two cells of the top row. Each click
    // is a press and release on the same point.
    void titleButtons()
    {
        CSceneOpenWindow *scene = nullptr;
        CItemOpenWindow *window = wallWithWindow(QRectF(0, 0, 480, 180), &scene);
        const int id = window->windowId();
        auto click = [&](const QPointF &at) {
            press(scene, at);
            release(scene, at, at);
        };
        // Buttons from the right: close 466.7–479, restore, maximise, fit
        // from 426.7 (25 s each).
        click(QPointF(433, 5));
        // Fit covers the two screens the window touches: 640 x 180 units, sent as 2560 x 720
        // pixels.
        EXPECT_SENT(QStringLiteral("<#RESIZE1,%1,0,0,2560,720>").arg(id).toLatin1());
        click(QPointF(433, 5)); // already on the screens: nothing
        QCOMPARE(f.sent(0, 50), QByteArray());
        // Put back to the original size so that maximise starts from a window smaller than the
        // wall.
        window->setGeometry(QRectF(0, 0, 480, 180));
        click(QPointF(446, 5));
        // Maximise fills the whole 2 x 2 wall: 2560 x 1440 pixels.
        EXPECT_SENT(QStringLiteral("<#RESIZE1,%1,0,0,2560,1440>").arg(id).toLatin1());
        click(QPointF(620, 5)); // restore, on the wall-wide window
        QCOMPARE(geometryOf(window), QStringLiteral("0,0 480x180"));
        // The restore returns the geometry held from before maximise. 480 x 180 units is 1920 x
        // 720 pixels.
        EXPECT_SENT(QStringLiteral("<#RESIZE1,%1,0,0,1920,720>").arg(id).toLatin1());
        // The close button is the rightmost one on the restored 480-wide window.
        click(QPointF(473, 5));
        EXPECT_SENT(QStringLiteral("<#CLOSE1,%1>").arg(id).toLatin1());
    }

    // A double-click in the body of a window that covers two screens fits it to them. A second
    // double-click restores the earlier geometry.
    void doubleClickFitsAndRestores()
    {
        CSceneOpenWindow *scene = nullptr;
        CItemOpenWindow *window = wallWithWindow(QRectF(0, 0, 480, 180), &scene);
        const int id = window->windowId();
        doubleClick(scene, QPointF(200, 100));
        EXPECT_SENT(QStringLiteral("<#RESIZE1,%1,0,0,2560,720>").arg(id).toLatin1());
        doubleClick(scene, QPointF(200, 100));
        EXPECT_SENT(QStringLiteral("<#RESIZE1,%1,0,0,1920,720>").arg(id).toLatin1());
        QCOMPARE(geometryOf(window), QStringLiteral("0,0 480x180"));
        // Between the fit button and the maximise button: the button area
        // of the title strip, where a double-click does nothing.
        doubleClick(scene, QPointF(439.4, 5));
        QCOMPARE(f.sent(0, 50), QByteArray());
        QCOMPARE(geometryOf(window), QStringLiteral("0,0 480x180"));
    }

    // Limit 2: the first screen already holds two windows.
    void layerLimitPutsADraggedWindowBack()
    {
        CSceneOpenWindow *scene = f.wall(1, 2, 2);
        scene->openWindow(QRectF(0, 0, 100, 100), 1);
        scene->openWindow(QRectF(100, 0, 100, 100), 2);
        scene->openWindow(QRectF(400, 0, 100, 100), 3);
        f.sent(1);
        f.wire.startFresh();
        CItemOpenWindow *third = f.manager(1)->windows().last();
        // Created before the release so that the modal warning is answered and its text recorded
        // instead of blocking the test.
        ModalCloser closer;
        const QPointF grab(420, 10);
        press(scene, grab);
        third->sl_resetTimer();
        // The grab moves by (-250, +50), so the window goes from 400,0 to 150,50, onto the full
        // first cell.
        moveTo(scene, grab, QPointF(170, 60));
        QCOMPARE(geometryOf(third), QStringLiteral("150,50 100x100"));
        release(scene, grab, QPointF(170, 60));
        QCOMPARE(closer.texts.size(), 1);
        QVERIFY(closer.texts.first().contains("Two"));
        QVERIFY(closer.texts.first().contains("restore"));
        // The window returns to where the drag started, and nothing is sent.
        QCOMPARE(geometryOf(third), QStringLiteral("400,0 100x100"));
        QCOMPARE(f.sent(0, 50), QByteArray());
    }

    // The fingers start 40 apart around x 170 and move to 80 apart around the same centre. The
    // window grows by the 40-unit change, 20 on each side: 200 wide at 100 becomes 240 wide at 80,
    // and the height is unchanged.
    void pinchGrowsAboutTheCentre()
    {
        CSceneOpenWindow *scene = nullptr;
        CItemOpenWindow *window = wallWithWindow(QRectF(100, 100, 200, 100), &scene);
        touch(scene, window, QEvent::TouchBegin,
              {finger(0, Qt::TouchPointPressed, QPointF(150, 150)),
               finger(1, Qt::TouchPointPressed, QPointF(190, 150))});
        touch(scene, window, QEvent::TouchUpdate,
              {finger(0, Qt::TouchPointMoved, QPointF(130, 150)), finger(1, Qt::TouchPointMoved, QPointF(210, 150))});
        QVERIFY(window->isTwoFingerGesture());
        QCOMPARE(geometryOf(window), QStringLiteral("80,100 240x100"));
        QCOMPARE(window->width(), 200.0); // the drawn size alone follows
        QCOMPARE(f.sent(0, 50), QByteArray());
        QElapsedTimer lifted;
        lifted.start();
        touch(scene, window, QEvent::TouchEnd,
              {finger(0, Qt::TouchPointReleased, QPointF(130, 150)),
               finger(1, Qt::TouchPointReleased, QPointF(210, 150))});
        // 80,100 240x100 units is 320,400,960,400 pixels, sent once at TouchEnd.
        EXPECT_SENT(QStringLiteral("<#RESIZE1,%1,320,400,960,400>").arg(window->windowId()).toLatin1());
        QCOMPARE(window->width(), 240.0);

        // The mouse waits 100 ms after the fingers lift.
        const QPointF grab(150, 110);
        // The mouse drag is only meaningful while it comes within the wait after the fingers lift.
        // On a slow run the check is skipped rather than failed.
        if (lifted.elapsed() < 90) {
            press(scene, grab);
            window->sl_resetTimer();
            moveTo(scene, grab, QPointF(160, 130));
            release(scene, grab, QPointF(160, 130));
            QCOMPARE(geometryOf(window), QStringLiteral("80,100 240x100"));
        }
        // The two-finger state is cleared by a timer, so the test polls the event loop until it
        // clears.
        QTRY_VERIFY_WITH_TIMEOUT(!window->isTwoFingerGesture(), 30000);
        // Qt's coarse timers may fire up to 5 % early.
        QVERIFY2(lifted.elapsed() >= 95, qPrintable(QString::number(lifted.elapsed())));

        // Pinched below the minimum, and against the wall's right edge.
        f.wire.startFresh();
        // The fingers move from 60 apart to 10 apart, a 50-unit shrink. The 100-wide window stops
        // at 50 drawn units, the same floor the edge resize hit.
        window->setGeometry(QRectF(500, 100, 100, 100));
        touch(scene, window, QEvent::TouchBegin,
              {finger(0, Qt::TouchPointPressed, QPointF(520, 150)),
               finger(1, Qt::TouchPointPressed, QPointF(580, 150))});
        touch(scene, window, QEvent::TouchUpdate,
              {finger(0, Qt::TouchPointMoved, QPointF(545, 150)), finger(1, Qt::TouchPointMoved, QPointF(555, 150))});
        QCOMPARE(window->drawnWidth(), 50.0);
        // The fingers move 200 apart. The growth is held so that the right edge stays within the
        // wall's 640 units.
        touch(scene, window, QEvent::TouchUpdate,
              {finger(0, Qt::TouchPointMoved, QPointF(400, 150)), finger(1, Qt::TouchPointMoved, QPointF(600, 150))});
        QVERIFY(window->x() + window->drawnWidth() <= 640);

        // A locked window does not react to two fingers.
        window->sl_SetMouseFlag();
        window->setGeometry(QRectF(100, 100, 200, 100));
        // With the window locked, two pressed fingers and a one-finger end must leave the
        // geometry, the gesture state and the wire untouched.
        window->setLocked(true);
        touch(scene, window, QEvent::TouchBegin,
              {finger(0, Qt::TouchPointPressed, QPointF(150, 150)),
               finger(1, Qt::TouchPointPressed, QPointF(190, 150))});
        touch(scene, window, QEvent::TouchUpdate,
              {finger(0, Qt::TouchPointMoved, QPointF(130, 150)), finger(1, Qt::TouchPointMoved, QPointF(210, 150))});
        touch(scene, window, QEvent::TouchEnd, {finger(0, Qt::TouchPointReleased, QPointF(130, 150))});
        QVERIFY(!window->isTwoFingerGesture());
        QCOMPARE(geometryOf(window), QStringLiteral("100,100 200x100"));
        QCOMPARE(f.sent(0, 50), QByteArray());
    }

    // Level 2 without right 5 (and the lower levels): nothing moves, nothing
    // is sent.
    void withoutTheWindowRightNothingMoves()
    {
        CSceneOpenWindow *scene = nullptr;
        CItemOpenWindow *window = wallWithWindow(QRectF(0, 0, 480, 180), &scene);
        for (int level : {2, 1, 0}) {
            f.level = level;
            // Rights 4 and 6 are present, so only the missing right 5 blocks the gestures.
            f.rights = QStringList{"4", "6"};
            const QPointF grab(50, 10);
            press(scene, grab);
            moveTo(scene, grab, QPointF(400, 10)); // a flick
            release(scene, grab, QPointF(400, 10));
            const QPointF edge(479, 100);
            press(scene, edge);
            window->sl_resetTimer();
            moveTo(scene, edge, QPointF(600, 100));
            release(scene, edge, QPointF(600, 100));
            press(scene, QPointF(473, 5)); // close
            release(scene, QPointF(473, 5), QPointF(473, 5));
            doubleClick(scene, QPointF(200, 100));
            touch(scene, window, QEvent::TouchBegin,
                  {finger(0, Qt::TouchPointPressed, QPointF(150, 100)),
                   finger(1, Qt::TouchPointPressed, QPointF(190, 100))});
            touch(scene, window, QEvent::TouchUpdate,
                  {finger(0, Qt::TouchPointMoved, QPointF(100, 100)),
                   finger(1, Qt::TouchPointMoved, QPointF(240, 100))});
            touch(scene, window, QEvent::TouchEnd,
                  {finger(0, Qt::TouchPointReleased, QPointF(100, 100)),
                   finger(1, Qt::TouchPointReleased, QPointF(240, 100))});
            QCOMPARE(geometryOf(window), QStringLiteral("0,0 480x180"));
            QCOMPARE(f.sent(0, 50), QByteArray());
        }
        // Right 5 is enough at level 2.
        f.level = 2;
        // With right 5 added at level 2, the double-click fits the 480-wide window to the two top
        // screens: 2560 x 720 pixels.
        f.rights.append("5");
        doubleClick(scene, QPointF(200, 100));
        EXPECT_SENT(QStringLiteral("<#RESIZE1,%1,0,0,2560,720>").arg(window->windowId()).toLatin1());
    }
};

// Creates the application object and runs each private slot in declaration order, with init and
// cleanup around each test.
QTEST_MAIN(tst_WindowGestures)
#include "tst_windowgestures.moc"
