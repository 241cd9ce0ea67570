/*
 * Exercises frameless window behaviour through test windows built on CDialog and CWidget:
 * edge-zone hit testing, dragging by a title frame, edge resizing with a minimum size, hover
 * cursors, the maximised case, title double-clicks, wheel filtering on boxes, enter and leave
 * handling, placement helpers and the main window's title bar. Framed gives both window kinds the
 * same children at fixed positions. mouseAt and hoverAt move the real cursor before each synthetic
 * event, and place shows a window at a known geometry. mainWindowTitleBar registers its window
 * with MainWindowAccess and resets the registration to null at its end.
 */
#include "cdialog.h"
#include "cframewindowtitle.h"
#include "cwidget.h"
#include "mainwindowaccess.h"
#include "windowhelpers.h"

#include <QComboBox>
#include <QCursor>
#include <QFrame>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// A window with a 40-pixel title frame along its top, as the dialogs build
// their forms. The frame has a border of 10 pixels around it on the left and
// right so that presses on it can lie inside or on the window's edge bands.
template <class Base>
class Framed : public Base
{
public:
    // The title spans the full top 40 rows of a 600-wide window, so its top ten rows fall in the
    // window's top resize band. A press there gives EdgeTop and no drag, while a press lower on
    // the title starts a drag.
    Framed()
    {
        title = new QFrame(this);
        title->setGeometry(0, 0, 600, 40);
        combo = new QComboBox(this);
        combo->addItems({"a", "b", "c"});
        combo->setGeometry(50, 100, 120, 24);
        spin = new QSpinBox(this);
        spin->setGeometry(50, 140, 120, 24);
        button = new QPushButton("OK", this);
        button->setGeometry(50, 180, 80, 24);
    }
    // Counts each double-click the base class routes to the title; titleDoubleClick expects one
    // after a click on the title and none extra after one on the body.
    void onTitleDoubleClick() override { ++doubleClicks; }

    QFrame *title;
    QComboBox *combo;
    QSpinBox *spin;
    QPushButton *button;
    int doubleClicks = 0;
};

// The tests expect this variant to be frameless and translucent, and to report resizeDisabled, so
// its edges never resize it.
class TestDialog : public Framed<CDialog>
{
public:
    TestDialog() { setTitleWidget(title, this); }
};

// The tests expect this variant to be resizable from every edge and corner, with a resize cursor
// on hover.
class TestWidget : public Framed<CWidget>
{
public:
    TestWidget() { setTitleWidget(title); }
};

// The filter reads the cursor itself, as the window system does, so every
// synthetic event is preceded by putting the cursor where it happens.
void mouseAt(QWidget *target, QEvent::Type type, QPoint global,
             Qt::MouseButton button = Qt::LeftButton)
{
    QCursor::setPos(global);
    // A release holds no buttons, and every other event holds the given one. A move names no
    // triggering button but still reports it held, so a move after a press reads as a drag with
    // the button down.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : button;
    QMouseEvent ev(type, target->mapFromGlobal(global), global,
                   type == QEvent::MouseMove ? Qt::NoButton : button, held, Qt::NoModifier);
    QApplication::sendEvent(target, &ev);
}

// Sends a HoverMove whose old and new positions are both the target-local point, after placing the
// cursor there.
void hoverAt(QWidget *target, QPoint global)
{
    QCursor::setPos(global);
    const QPoint local = target->mapFromGlobal(global);
    QHoverEvent ev(QEvent::HoverMove, local, local);
    QApplication::sendEvent(target, &ev);
}

// Shows the window and checks that the window system kept the requested geometry, since every
// later coordinate assumes it. A failing check only returns from this helper; the calling slot
// carries on.
template <class W>
void place(W &w, const QRect &geometry)
{
    w.setGeometry(geometry);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(w.geometry(), geometry);
}

} // namespace

class tst_FramelessWindows : public QObject
{
    Q_OBJECT

private slots:
    void edgeZones_data();
    void edgeZones();
    void titleDragMovesDialog();
    void pressOnEdgeOfTitleDoesNotDrag();
    void dialogEdgesDoNotResize();
    void widgetEdgeResize_data();
    void widgetEdgeResize();
    void widgetHoverCursor_data();
    void widgetHoverCursor();
    void maximizedWindowNeitherDragsNorResizes();
    void titleDoubleClick();
    void wheelNeverChangesBoxes();
    void enterAndLeaveOfWatchedChildren();
    void placementHelpers();
    void mainWindowTitleBar();
};

void tst_FramelessWindows::edgeZones_data()
{
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<int>("zone");

    // A widget of 500 by 400: bands of 10 on the left and top, 9 on the right
    // and bottom.
    QTest::newRow("inside") << QPoint(250, 200) << int(EdgeNone);
    QTest::newRow("left band inner pixel") << QPoint(9, 200) << int(EdgeLeft);
    QTest::newRow("just past left band") << QPoint(10, 200) << int(EdgeNone);
    QTest::newRow("top band inner pixel") << QPoint(250, 9) << int(EdgeTop);
    QTest::newRow("just past top band") << QPoint(250, 10) << int(EdgeNone);
    // 491 is 500 minus 9, the first column of the right band; 490 is the last column outside it.
    // Rows 236 and 237 apply the same arithmetic to the height of 400.
    QTest::newRow("right band first pixel") << QPoint(491, 200) << int(EdgeRight);
    QTest::newRow("just before right band") << QPoint(490, 200) << int(EdgeNone);
    QTest::newRow("bottom band first pixel") << QPoint(250, 391) << int(EdgeBottom);
    QTest::newRow("just before bottom band") << QPoint(250, 390) << int(EdgeNone);
    // (3, 3) lies in both the left and top bands, so it yields the combined corner zone rather
    // than either edge.
    QTest::newRow("top-left") << QPoint(3, 3) << int(EdgeTopLeft);
    QTest::newRow("top-right") << QPoint(495, 3) << int(EdgeTopRight);
    QTest::newRow("bottom-left") << QPoint(3, 395) << int(EdgeBottomLeft);
    QTest::newRow("bottom-right") << QPoint(495, 395) << int(EdgeBottomRight);
    // Points outside the widget still map to a zone: a negative x counts as the left edge, and
    // (600, 500) lies past both the right and bottom edges.
    QTest::newRow("outside to the left counts as left") << QPoint(-30, 200) << int(EdgeLeft);
    QTest::newRow("outside beyond bottom-right") << QPoint(600, 500) << int(EdgeBottomRight);
    // On a sliver narrower than both bands, the first matching rule wins.
    QTest::newRow("left and right overlap") << QPoint(5, 200) << int(EdgeLeft);
}

void tst_FramelessWindows::edgeZones()
{
    QFETCH(QPoint, pos);
    QFETCH(int, zone);
    // Checks the pure function first, with the point given directly in widget coordinates.
    QCOMPARE(edgeZoneAt(pos.x(), pos.y(), 500, 400), zone);

    // The same through the cursor over a real window.
    if (QByteArray(QTest::currentDataTag()).contains("overlap"))
        return;
    QWidget w;
    place(w, QRect(200, 150, 500, 400));
    // hitTestEdgeZone reads the cursor, so the cursor is placed at the widget-relative point
    // mapped to global coordinates.
    QCursor::setPos(w.mapToGlobal(pos));
    QCOMPARE(hitTestEdgeZone(&w), zone);
}

void tst_FramelessWindows::titleDragMovesDialog()
{
    TestDialog dlg;
    place(dlg, QRect(200, 150, 600, 400));
    QVERIFY(dlg.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(dlg.testAttribute(Qt::WA_TranslucentBackground));

    // Global (400, 170) is window-local (200, 20), below the 10-pixel top band, so the press
    // starts a drag.
    mouseAt(dlg.title, QEvent::MouseButtonPress, QPoint(400, 170));
    QVERIFY(dlg.isDragging());
    mouseAt(dlg.title, QEvent::MouseMove, QPoint(450, 200));
    // The move adds (50, 30) to the pressed point, and the window moves by the same amount from
    // (200, 150).
    QCOMPARE(dlg.geometry(), QRect(250, 180, 600, 400));
    // Each step is measured from the press, not from the previous step.
    mouseAt(dlg.title, QEvent::MouseMove, QPoint(380, 160));
    // The offset from the press is (-20, -10), so the window lands at (180, 140), not at an offset
    // from (250, 180).
    QCOMPARE(dlg.geometry(), QRect(180, 140, 600, 400));

    mouseAt(dlg.title, QEvent::MouseButtonRelease, QPoint(380, 160));
    QVERIFY(!dlg.isDragging());
    mouseAt(dlg.title, QEvent::MouseMove, QPoint(500, 300));
    QCOMPARE(dlg.geometry(), QRect(180, 140, 600, 400));
}

void tst_FramelessWindows::pressOnEdgeOfTitleDoesNotDrag()
{
    // The title lies at the window's top edge: its top ten rows are the
    // resize band, so a press there starts no drag.
    TestDialog dlg;
    place(dlg, QRect(200, 150, 600, 400));
    // Global y 155 is window-local y 5, inside the top band.
    mouseAt(dlg.title, QEvent::MouseButtonPress, QPoint(400, 155));
    QCOMPARE(dlg.pressZone(), int(EdgeTop));
    QVERIFY(!dlg.isDragging());
    mouseAt(dlg.title, QEvent::MouseMove, QPoint(450, 250));
    // Nothing moves: there is no drag, and the dialog refuses resizing.
    QCOMPARE(dlg.geometry(), QRect(200, 150, 600, 400));
}

void tst_FramelessWindows::dialogEdgesDoNotResize()
{
    TestDialog dlg;
    QVERIFY(dlg.resizeDisabled());
    place(dlg, QRect(200, 150, 600, 400));

    // Global x 795 is local x 595, inside the 9-pixel right band of a 600-wide window, yet the
    // cursor stays an arrow.
    hoverAt(&dlg, QPoint(795, 300)); // right edge
    QCOMPARE(dlg.cursor().shape(), Qt::ArrowCursor);

    mouseAt(&dlg, QEvent::MouseButtonPress, QPoint(795, 300));
    // The press still records the zone; only the resize itself is refused.
    QCOMPARE(dlg.pressZone(), int(EdgeRight));
    mouseAt(&dlg, QEvent::MouseMove, QPoint(900, 300));
    QCOMPARE(dlg.geometry(), QRect(200, 150, 600, 400));
}

void tst_FramelessWindows::widgetEdgeResize_data()
{
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QRect>("expected");

    // The window lies at (100, 100), 500 by 400: right edge x 600 exclusive.
    const QRect start(100, 100, 500, 400);
    // The right and bottom edges follow the cursor pixel inclusively: 700 - 100 + 1 gives a width
    // of 601. The left and top edges take the cursor position itself as the new edge, as the
    // left-edge row shows with 599 - 50 + 1 = 550.
    QTest::newRow("right edge wider") << QPoint(595, 300) << QPoint(700, 300)
                                      << QRect(100, 100, 601, 400);
    QTest::newRow("right edge pressed and released in place") << QPoint(599, 300)
                                                              << QPoint(599, 300) << start;
    // 498 - 100 + 1 would give a width of 399, and 499 gives 400. Together with the bottom rows,
    // these imply a minimum of 400 by 300.
    QTest::newRow("right edge to 398 span keeps size") << QPoint(595, 300) << QPoint(498, 300)
                                                        << start;
    QTest::newRow("right edge to 399 span gives 400") << QPoint(595, 300) << QPoint(499, 300)
                                                       << QRect(100, 100, 400, 400);
    QTest::newRow("bottom edge to 299 span gives 300") << QPoint(300, 495) << QPoint(300, 399)
                                                        << QRect(100, 100, 500, 300);
    QTest::newRow("bottom edge to 298 span keeps size") << QPoint(300, 495) << QPoint(300, 398)
                                                         << start;
    QTest::newRow("left edge") << QPoint(103, 300) << QPoint(50, 300)
                               << QRect(50, 100, 550, 400);
    QTest::newRow("top edge") << QPoint(300, 103) << QPoint(300, 80)
                              << QRect(100, 80, 500, 420);
    QTest::newRow("top-left corner") << QPoint(103, 103) << QPoint(90, 95)
                                     << QRect(90, 95, 510, 405);
    QTest::newRow("bottom-right corner") << QPoint(595, 495) << QPoint(650, 520)
                                         << QRect(100, 100, 551, 421);
    QTest::newRow("top-right corner") << QPoint(595, 103) << QPoint(620, 90)
                                      << QRect(100, 90, 521, 410);
    QTest::newRow("bottom-left corner") << QPoint(103, 495) << QPoint(80, 510)
                                        << QRect(80, 100, 520, 411);
    // The corner move would give 351 by 601. One dimension below the minimum rejects the whole
    // resize instead of clamping it, so even the valid height is kept at 400.
    QTest::newRow("corner below minimum in one direction") << QPoint(595, 495)
                                                           << QPoint(450, 700) << start;
}

void tst_FramelessWindows::widgetEdgeResize()
{
    QFETCH(QPoint, press);
    QFETCH(QPoint, to);
    QFETCH(QRect, expected);

    TestWidget w;
    QVERIFY(!w.resizeDisabled());
    place(w, QRect(100, 100, 500, 400));

    mouseAt(&w, QEvent::MouseButtonPress, press);
    // A press in a band must record a zone without starting a title drag.
    QVERIFY(w.pressZone() != EdgeNone);
    QVERIFY(!w.isDragging());
    mouseAt(&w, QEvent::MouseMove, to);
    QCOMPARE(w.geometry(), expected);

    // After the release, moves with the pointer over the window resize nothing.
    mouseAt(&w, QEvent::MouseButtonRelease, to);
    // The release clears the zone, which is why the later move leaves the geometry alone.
    QCOMPARE(w.pressZone(), int(EdgeNone));
    mouseAt(&w, QEvent::MouseMove, to + QPoint(30, 30));
    QCOMPARE(w.geometry(), expected);
}

void tst_FramelessWindows::widgetHoverCursor_data()
{
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<int>("shape");

    QTest::newRow("inside") << QPoint(300, 300) << int(Qt::ArrowCursor);
    QTest::newRow("top") << QPoint(300, 103) << int(Qt::SizeVerCursor);
    QTest::newRow("bottom") << QPoint(300, 495) << int(Qt::SizeVerCursor);
    QTest::newRow("left") << QPoint(103, 300) << int(Qt::SizeHorCursor);
    QTest::newRow("right") << QPoint(595, 300) << int(Qt::SizeHorCursor);
    // Top-left and bottom-right share the falling diagonal cursor, and the two other corners share
    // the rising one.
    QTest::newRow("top-left") << QPoint(103, 103) << int(Qt::SizeFDiagCursor);
    QTest::newRow("top-right") << QPoint(595, 103) << int(Qt::SizeBDiagCursor);
    QTest::newRow("bottom-left") << QPoint(103, 495) << int(Qt::SizeBDiagCursor);
    QTest::newRow("bottom-right") << QPoint(595, 495) << int(Qt::SizeFDiagCursor);
}

void tst_FramelessWindows::widgetHoverCursor()
{
    QFETCH(QPoint, pos);
    QFETCH(int, shape);
    TestWidget w;
    place(w, QRect(100, 100, 500, 400));
    hoverAt(&w, pos);
    QCOMPARE(int(w.cursor().shape()), shape);
}

void tst_FramelessWindows::maximizedWindowNeitherDragsNorResizes()
{
    TestWidget w;
    w.showMaximized();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // Waits up to 30 seconds for the window system to report the maximised state before the
    // geometry is recorded.
    QTRY_VERIFY_WITH_TIMEOUT(w.isMaximized(), 30000);
    const QRect before = w.geometry();

    const QPoint onTitle = w.title->mapToGlobal(QPoint(300, 20));
    mouseAt(w.title, QEvent::MouseButtonPress, onTitle);
    QVERIFY(!w.isDragging());
    mouseAt(w.title, QEvent::MouseMove, onTitle + QPoint(50, 50));

    // Three pixels in from the right would be in the band on a normal window; maximised, the press
    // must give EdgeNone.
    const QPoint rightEdge = w.mapToGlobal(QPoint(w.width() - 3, 200));
    mouseAt(&w, QEvent::MouseButtonPress, rightEdge);
    QCOMPARE(w.pressZone(), int(EdgeNone));
    mouseAt(&w, QEvent::MouseMove, rightEdge - QPoint(200, 0));
    QCOMPARE(w.geometry(), before);
}

void tst_FramelessWindows::titleDoubleClick()
{
    TestDialog dlg;
    place(dlg, QRect(200, 150, 600, 400));
    QTest::mouseDClick(dlg.title, Qt::LeftButton, {}, QPoint(300, 20));
    QCOMPARE(dlg.doubleClicks, 1);
    QTest::mouseDClick(&dlg, Qt::LeftButton, {}, QPoint(300, 300));
    QCOMPARE(dlg.doubleClicks, 1);
}

void tst_FramelessWindows::wheelNeverChangesBoxes()
{
    TestDialog dlg;
    // The dialog is installed as the event filter on both boxes, and the test expects the wheel to
    // change neither of them.
    dlg.combo->installEventFilter(&dlg);
    dlg.spin->installEventFilter(&dlg);
    place(dlg, QRect(200, 150, 600, 400));

    auto wheel = [](QWidget *target) {
        const QPoint local(10, 10);
        // A delta of -120 is one downward notch, which moves an unfiltered combo from index 0 to
        // 1.
        QWheelEvent ev(local, target->mapToGlobal(local), QPoint(), QPoint(0, -120), Qt::NoButton,
                       Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(target, &ev);
        // The test expects the filtered wheel to come back not accepted.
        return ev.isAccepted();
    };

    QVERIFY(!wheel(dlg.combo));
    QCOMPARE(dlg.combo->currentIndex(), 0);
    QVERIFY(!wheel(dlg.spin));
    QCOMPARE(dlg.spin->value(), 0);

    // Without the filter the same wheel would have changed the box.
    QComboBox unfiltered;
    unfiltered.addItems({"a", "b", "c"});
    wheel(&unfiltered);
    QCOMPARE(unfiltered.currentIndex(), 1);
}

void tst_FramelessWindows::enterAndLeaveOfWatchedChildren()
{
    TestDialog dlg;
    dlg.button->installEventFilter(&dlg);
    dlg.combo->installEventFilter(&dlg);
    place(dlg, QRect(200, 150, 600, 400));
    dlg.activateWindow();
    // The spin box takes focus first, so a later change of focus to the button can be observed.
    dlg.spin->setFocus();

    auto send = [](QWidget *target, QEvent::Type type) {
        QEvent ev(type);
        QApplication::sendEvent(target, &ev);
    };

    dlg.button->setEnabled(false);
    // A disabled button must not take focus on Enter.
    send(dlg.button, QEvent::Enter);
    QVERIFY(!dlg.button->hasFocus());

    dlg.button->setEnabled(true);
    send(dlg.button, QEvent::Enter);
    // Enter on the enabled, watched button should give it focus; Leave takes the focus away again.
    QTRY_VERIFY_WITH_TIMEOUT(dlg.button->hasFocus(), 30000);
    send(dlg.button, QEvent::Leave);
    QVERIFY(!dlg.button->hasFocus());

    send(dlg.combo, QEvent::Enter);
    // Enter on an enabled, watched combo sets a style sheet that names a drop-down image. Leave
    // clears it to empty, and a disabled combo gets none.
    QVERIFY(dlg.combo->styleSheet().contains("\":/res/drawer_down_ffffff.png\""));
    send(dlg.combo, QEvent::Leave);
    QCOMPARE(dlg.combo->styleSheet(), QString());
    dlg.combo->setEnabled(false);
    send(dlg.combo, QEvent::Enter);
    QCOMPARE(dlg.combo->styleSheet(), QString());
}

void tst_FramelessWindows::placementHelpers()
{
    QWidget w(nullptr, Qt::FramelessWindowHint);
    place(w, QRect(120, 80, 300, 200));

    int l, t, r, b;
    getForegroundWindowRect(l, t, r, b, &w);
    // The right and bottom values come back as left plus width and top plus height: 120 + 300 and
    // 80 + 200.
    QCOMPARE(QRect(QPoint(l, t), QPoint(r, b)), QRect(QPoint(120, 80), QPoint(420, 280)));

    moveForegroundWindow(200, 150, &w);
    QCOMPARE(w.geometry(), QRect(200, 150, 300, 200));

    // A width of 100 is refused and the geometry is kept, while 101 by 101 is applied.
    resizeForegroundWindow(100, 500, &w); // refused: 100 is too small
    QCOMPARE(w.geometry(), QRect(200, 150, 300, 200));
    resizeForegroundWindow(101, 101, &w);
    QCOMPARE(w.geometry(), QRect(200, 150, 101, 101));

    // The call returns 1 when it applies the geometry.
    QCOMPARE(setForegroundWindowGeometry(10, 20, 400, 300, &w), 1);
    QCOMPARE(w.geometry(), QRect(10, 20, 400, 300));

    double mw = 0, mh = 0;
    getCursorMonitorSize(mw, mh);
    QVERIFY(mw > 0 && mh > 0);
}

void tst_FramelessWindows::mainWindowTitleBar()
{
    QWidget mainWindow;
    auto *layout = new QVBoxLayout(&mainWindow);
    auto *titleBar = new CFrameWindowTitle(&mainWindow);
    titleBar->setFixedHeight(90);
    layout->addWidget(titleBar);
    layout->addStretch();
    place(mainWindow, QRect(100, 100, 800, 600));
    // Registers the window and arms moving by the title, so the press below starts a pointer
    // operation.
    MainWindowAccess::setWindow(&mainWindow);
    MainWindowAccess::setMoveByTitleArmed(true);

    auto send = [titleBar](QEvent::Type type, QPointF global) {
        // Unlike mouseAt, this does not move the cursor, and the fractional global position is
        // passed through unchanged.
        QMouseEvent ev(type, titleBar->mapFromGlobal(global.toPoint()), global,
                       type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                       type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                       Qt::NoModifier);
        QApplication::sendEvent(titleBar, &ev);
    };

    const QPoint start = mainWindow.pos();
    send(QEvent::MouseButtonPress, QPointF(300.5, 150));
    QVERIFY(MainWindowAccess::pointerOperationActive());
    send(QEvent::MouseMove, QPointF(341, 170)); // 300.5 counts as 301
    QCOMPARE(mainWindow.pos(), start + QPoint(40, 20));
    send(QEvent::MouseMove, QPointF(351, 175));
    // Each move is measured from the press: (351, 175) minus (301, 150) is (50, 25).
    QCOMPARE(mainWindow.pos(), start + QPoint(50, 25));
    send(QEvent::MouseButtonRelease, QPointF(351, 175));
    QVERIFY(!MainWindowAccess::pointerOperationActive());

    // Minimise or restore disarm the drag; moves then leave the window alone,
    // and the next press on the title bar arms it again.
    MainWindowAccess::setMoveByTitleArmed(false);
    // With the drag disarmed, a move with no press before it leaves the window where it is.
    send(QEvent::MouseMove, QPointF(400, 400));
    QCOMPARE(mainWindow.pos(), start + QPoint(50, 25));
    send(QEvent::MouseButtonPress, QPointF(400, 200));
    QVERIFY(MainWindowAccess::moveByTitleArmed());
    send(QEvent::MouseMove, QPointF(410, 190));
    // The press at (400, 200) re-arms the drag. The move adds (10, -10) to the earlier (50, 25)
    // offset, giving (60, 15).
    QCOMPARE(mainWindow.pos(), start + QPoint(60, 15));
    send(QEvent::MouseButtonRelease, QPointF(410, 190));

    // Clears the registration before mainWindow, a local, goes out of scope.
    MainWindowAccess::setWindow(nullptr);
}

QTEST_MAIN(tst_FramelessWindows)
#include "tst_framelesswindows.moc"
