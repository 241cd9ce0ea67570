// The drag overlay: which presses and moves it reports, how a touch keeps
// the synthesized mouse events quiet, and that it cannot be closed.

#include "cshadedialog.h"

#include <QMouseEvent>
#include <QtTest>

// Each test builds its own dialog on the stack and drives it with sendEvent, so events reach the
// dialog's handlers synchronously and the signal spies can be checked right after each call.
class TestCShadeDialog : public QObject
{
    Q_OBJECT

private:
    static void send(QWidget *target, QEvent::Type type)
    {
        // The same event stands in for a press, move, double click or release by its type alone;
        // the position (5, 5) and the held left button never change.
        QMouseEvent event(type, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &event);
    }
    static void touch(QWidget *target, QEvent::Type type)
    {
        // A touch event with no touch points; only its type is meant to matter to the dialog.
        QTouchEvent event(type);
        QCoreApplication::sendEvent(target, &event);
    }

private slots:
    void builtAsAnOverlay()
    {
        CShadeDialog dialog(0);
        QVERIFY(dialog.windowFlags() & Qt::FramelessWindowHint);
        // Opacity is compared within 0.01 rather than exactly, since the value read back need not
        // equal the value set.
        QVERIFY(qAbs(dialog.windowOpacity() - 0.61) < 0.01);
        QVERIFY(dialog.acceptDrops());
        dialog.show();
        // close() returns false when the close is refused, and the dialog stays shown.
        QVERIFY(!dialog.close());
        QVERIFY(dialog.isVisible());
    }

    void pressesFollowTheMode_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("drags");
        QTest::addColumn<int>("presses");
        // Mode 0 turns the press into a drag start, mode 1 into a press report, and mode 2 into
        // neither.
        QTest::newRow("drag mode") << 0 << 1 << 0;
        QTest::newRow("press mode") << 1 << 0 << 1;
        QTest::newRow("other mode") << 2 << 0 << 0;
    }
    void pressesFollowTheMode()
    {
        QFETCH(int, mode);
        QFETCH(int, drags);
        QFETCH(int, presses);
        CShadeDialog dialog(mode);
        QSignalSpy startDrag(&dialog, &CShadeDialog::si_startDrag);
        QSignalSpy pressed(&dialog, &CShadeDialog::si_mousePressed);
        QSignalSpy moved(&dialog, &CShadeDialog::si_windowMove);
        send(&dialog, QEvent::MouseButtonPress);
        send(&dialog, QEvent::MouseMove);
        send(&dialog, QEvent::MouseButtonDblClick);
        QCOMPARE(startDrag.count(), drags);
        QCOMPARE(pressed.count(), presses);
        // In each of the three modes the sequence of press, move and double click yields exactly
        // one window move.
        QCOMPARE(moved.count(), 1);
    }

    void touchSilencesMouseUntilRelease()
    {
        CShadeDialog dialog(0);
        QSignalSpy startDrag(&dialog, &CShadeDialog::si_startDrag);
        QSignalSpy moved(&dialog, &CShadeDialog::si_windowMove);
        // From the touch begin onwards, presses and moves emit nothing, even after the touch ends,
        // until a mouse release arrives.
        touch(&dialog, QEvent::TouchBegin);
        send(&dialog, QEvent::MouseButtonPress);
        send(&dialog, QEvent::MouseMove);
        touch(&dialog, QEvent::TouchEnd);
        send(&dialog, QEvent::MouseMove);
        QCOMPARE(startDrag.count(), 0);
        QCOMPARE(moved.count(), 0);
        // The release ends the touch.
        send(&dialog, QEvent::MouseButtonRelease);
        // After the release, a fresh press and move emit one drag start and one move; the counts
        // start from zero because nothing was emitted earlier.
        send(&dialog, QEvent::MouseButtonPress);
        send(&dialog, QEvent::MouseMove);
        QCOMPARE(startDrag.count(), 1);
        QCOMPARE(moved.count(), 1);
    }
};

QTEST_MAIN(TestCShadeDialog)
#include "tst_cshadedialog.moc"
