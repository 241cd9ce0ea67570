#include "cdlgauxiliarycontrols.h"
#include "mainwindowaccess.h"

#include <QCursor>
#include <QDialog>
#include <QTimer>
#include <QWindow>
#include <QtTest>

namespace {

// Records every pointer position the window system reports, once per report
// (at the window, before it reaches a widget or the mouse grabber). A window
// under the cursor receives the reports; the nudge shows as a visit to
// (+10, +10) and back.
class CursorProbe : public QWidget
{
public:
    CursorProbe()
    {
        setMouseTracking(true);
        setGeometry(0, 0, 600, 600);
        qApp->installEventFilter(this);
    }
    ~CursorProbe() override { qApp->removeEventFilter(this); }
    QVector<QPoint> seen;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::MouseMove && qobject_cast<QWindow *>(watched))
            seen.append(static_cast<QMouseEvent *>(event)->globalPos());
        return false;
    }
};

} // namespace

class tst_CDlgAuxiliaryControls : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void stillCursorIsNudgedEveryTenTicks();
    void movementResetsTheCount();
    void idleAssistNeverMovesCursor();
    void buttonEndsAssist_data();
    void buttonEndsAssist();
    void modalDialogTakesTheGrab_data();
    void modalDialogTakesTheGrab();
    void clearedMainWindowFlagSuspendsNudging();
    void touchEndReleasesTheDrag();
    void realTimerNudgesAfterTwoHundredMs();

private:
    // Drives ticks by hand: the widget's own 20 ms timer is stopped.
    static void tick(CDlgAuxiliaryControls &assist, int count = 1)
    {
        for (int i = 0; i < count; ++i)
            assist.sl_PosGestureAssist();
        QCoreApplication::processEvents();
    }
    static void stopOwnTimer(CDlgAuxiliaryControls &assist)
    {
        const auto timers = assist.findChildren<QTimer *>();
        QCOMPARE(timers.size(), 1);
        QCOMPARE(timers.first()->interval(), 20);
        QVERIFY(timers.first()->isActive());
        timers.first()->stop();
    }
    static int nudges(const CursorProbe &probe, QPoint at)
    {
        return int(probe.seen.count(at + QPoint(10, 10)));
    }

    CursorProbe *probe = nullptr;
    QWidget *mainWindow = nullptr;
};

void tst_CDlgAuxiliaryControls::init()
{
    mainWindow = new QWidget;
    mainWindow->setGeometry(700, 0, 200, 200);
    MainWindowAccess::setWindow(mainWindow);
    MainWindowAccess::setPointerOperationActive(false);
    probe = new CursorProbe;
    probe->show();
    QVERIFY(QTest::qWaitForWindowExposed(probe));
    QCursor::setPos(200, 200);
    QCoreApplication::processEvents();
    probe->seen.clear();
}

void tst_CDlgAuxiliaryControls::cleanup()
{
    delete probe;
    delete mainWindow;
    MainWindowAccess::setWindow(nullptr);
    MainWindowAccess::setPointerOperationActive(false);
}

void tst_CDlgAuxiliaryControls::stillCursorIsNudgedEveryTenTicks()
{
    CDlgAuxiliaryControls assist(mainWindow);
    stopOwnTimer(assist);
    assist.beginDragAssist();
    QVERIFY(assist.isDragActive());
    QVERIFY(MainWindowAccess::pointerOperationActive());

    tick(assist);     // takes the position
    tick(assist, 9);  // nine still ticks: nothing yet
    QCOMPARE(nudges(*probe, QPoint(200, 200)), 0);
    tick(assist);     // the tenth still tick
    QCOMPARE(nudges(*probe, QPoint(200, 200)), 1);
    QCOMPARE(probe->seen.last(), QPoint(200, 200));
    QCOMPARE(QCursor::pos(), QPoint(200, 200));

    tick(assist, 9);
    QCOMPARE(nudges(*probe, QPoint(200, 200)), 1);
    tick(assist);
    QCOMPARE(nudges(*probe, QPoint(200, 200)), 2);
}

void tst_CDlgAuxiliaryControls::movementResetsTheCount()
{
    CDlgAuxiliaryControls assist(mainWindow);
    stopOwnTimer(assist);
    assist.beginDragAssist();

    tick(assist, 8);
    QCursor::setPos(250, 240); // the finger moves
    tick(assist, 5);  // takes the new position, then four still ticks
    QCOMPARE(nudges(*probe, QPoint(200, 200)), 0);
    tick(assist, 5);
    QCOMPARE(nudges(*probe, QPoint(250, 240)), 0);
    tick(assist);     // the tenth still tick at the new place
    QCOMPARE(nudges(*probe, QPoint(250, 240)), 1);
}

void tst_CDlgAuxiliaryControls::idleAssistNeverMovesCursor()
{
    CDlgAuxiliaryControls assist(mainWindow);
    stopOwnTimer(assist);
    MainWindowAccess::setPointerOperationActive(true); // e.g. a title-bar press
    tick(assist, 40);
    QVERIFY(probe->seen.isEmpty());
}

void tst_CDlgAuxiliaryControls::buttonEndsAssist_data()
{
    QTest::addColumn<int>("type");
    QTest::newRow("release") << int(QEvent::MouseButtonRelease);
    QTest::newRow("press") << int(QEvent::MouseButtonPress);
}

void tst_CDlgAuxiliaryControls::buttonEndsAssist()
{
    QFETCH(int, type);
    CDlgAuxiliaryControls assist(mainWindow);
    stopOwnTimer(assist);
    assist.beginDragAssist();
    QCOMPARE(QWidget::mouseGrabber(), &assist);

    QMouseEvent ev(QEvent::Type(type), QPoint(1, 1), QPoint(200, 200), Qt::LeftButton,
                   type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                   Qt::NoModifier);
    QApplication::sendEvent(&assist, &ev);

    QVERIFY(!assist.isDragActive());
    QVERIFY(!MainWindowAccess::pointerOperationActive());
    QVERIFY(QWidget::mouseGrabber() != &assist);
    tick(assist, 30);
    QVERIFY(probe->seen.isEmpty());
}

void tst_CDlgAuxiliaryControls::modalDialogTakesTheGrab_data()
{
    QTest::addColumn<QString>("ending");
    QTest::newRow("a release in the dialog") << "release";
    QTest::newRow("the dialog closes") << "hide";
}

// A modal dialog blocks the main window, and with it the assist widget: a
// grab there would receive nothing and never end. The dialog holds it, and
// the assist ends with the drag whatever the release reaches.
void tst_CDlgAuxiliaryControls::modalDialogTakesTheGrab()
{
    QFETCH(QString, ending);
    CDlgAuxiliaryControls assist(mainWindow);
    stopOwnTimer(assist);
    QDialog dialog;
    dialog.setModal(true);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    assist.beginDragAssist();
    QCOMPARE(QWidget::mouseGrabber(), &dialog);
    QCOMPARE(assist.grabbingWidget(), &dialog);

    if (ending == "release") {
        QMouseEvent release(QEvent::MouseButtonRelease, QPoint(1, 1), QPoint(200, 200), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&dialog, &release);
    } else {
        dialog.hide();
    }
    QVERIFY(!assist.isDragActive());
    QVERIFY(!MainWindowAccess::pointerOperationActive());
    QVERIFY(!QWidget::mouseGrabber());
    QVERIFY(!assist.grabbingWidget());
}

void tst_CDlgAuxiliaryControls::clearedMainWindowFlagSuspendsNudging()
{
    CDlgAuxiliaryControls assist(mainWindow);
    stopOwnTimer(assist);
    assist.beginDragAssist();
    tick(assist, 5);
    MainWindowAccess::setPointerOperationActive(false); // the main window refreshes
    tick(assist, 20);
    QVERIFY(probe->seen.isEmpty());
    MainWindowAccess::setPointerOperationActive(true);
    tick(assist, 10);
    QCOMPARE(nudges(*probe, QPoint(200, 200)), 0); // counting starts afresh
    tick(assist);
    QCOMPARE(nudges(*probe, QPoint(200, 200)), 1);
}

void tst_CDlgAuxiliaryControls::touchEndReleasesTheDrag()
{
    CDlgAuxiliaryControls assist(mainWindow);
    stopOwnTimer(assist);
    QWidget touchArea;
    assist.beginDragAssist();

    QTouchEvent touchEnd(QEvent::TouchEnd);
    QVERIFY(assist.eventFilter(&touchArea, &touchEnd)); // consumed
    QVERIFY(!assist.isDragActive());

    // The synthesised button-up reaches the widget holding the grab and ends
    // the assist as a real release would.
    QTRY_VERIFY_WITH_TIMEOUT(!MainWindowAccess::pointerOperationActive(), 30000);
    QVERIFY(QWidget::mouseGrabber() != &assist);

    // Other events pass the filter untouched.
    QEvent other(QEvent::FocusIn);
    QVERIFY(!assist.eventFilter(&touchArea, &other));
}

void tst_CDlgAuxiliaryControls::realTimerNudgesAfterTwoHundredMs()
{
    CDlgAuxiliaryControls assist(mainWindow);
    dragAssistControls = &assist;
    QElapsedTimer clock;
    dragAssistControls->beginDragAssist();
    clock.start();
    QTRY_VERIFY_WITH_TIMEOUT(nudges(*probe, QPoint(200, 200)) >= 1, 60000);
    QVERIFY2(clock.elapsed() >= 190, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(QCursor::pos(), QPoint(200, 200));
    dragAssistControls = nullptr;
}

QTEST_MAIN(tst_CDlgAuxiliaryControls)
#include "tst_cdlgauxiliarycontrols.moc"
