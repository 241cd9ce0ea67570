/*
 * Checks CDlgInputOrMessage, constructed as type 0 (question), 1 (input) or 2 (notice), with a
 * title, a text and a default input. runWith shows the box modally and performs one scripted
 * ending from a zero-delay timer. The test then checks exec()'s result against the public
 * confirmed and inputText fields, which the box fills as it closes. Other tests read the public
 * widget members: which buttons each type shows, the fixed geometry that fitToSize lays out, and
 * the drag that a left press arms and that moves, non-left presses and a pressed button leave
 * alone.
 */
#include "cdlginputormessage.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>

// The shared message box: every way of ending it must give the same answer
// on both channels (exec()'s result and `confirmed`), and the input box must
// refuse an empty text without closing.
class tst_CDlgInputOrMessage : public QObject
{
    Q_OBJECT

private slots:
    void endings_data();
    void endings();
    void emptyInputIsRefused();
    void buttonsPerType_data();
    void buttonsPerType();
    void fitFollowsLayoutSize();
    void bodyDragMovesBox();

private:
    // Runs the box modally, performing the action once it is on screen. A
    // guard ends a box the action failed to close so the test cannot hang.
    static int runWith(CDlgInputOrMessage &box, const std::function<void()> &action)
    {
        // With a zero delay, the action runs only once exec() is running its event loop.
        QTimer::singleShot(0, &box, action);
        // The guard fires after 3 seconds and calls done(99) only if the box is still shown. 99
        // matches no expected result.
        QTimer::singleShot(3000, &box, [&box] {
            if (box.isVisible())
                box.done(99);
        });
        return box.exec();
    }
};

void tst_CDlgInputOrMessage::endings_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("defaultInput");
    QTest::addColumn<QString>("ending");
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("confirmed");
    QTest::addColumn<QString>("inputText");

    // In these rows result 0 goes with confirmed true and 1 with false, the reverse of QDialog's
    // Accepted and Rejected values.
    QTest::newRow("input, yes at once") << 1 << "abc" << "yes" << 0 << true << "abc";
    // Only empty text is refused: two blanks are accepted and returned unchanged.
    QTest::newRow("input, blanks count as text") << 1 << "  " << "yes" << 0 << true << "  ";
    QTest::newRow("input, Enter presses yes") << 1 << "abc" << "enter" << 0 << true << "abc";
    QTest::newRow("question, yes") << 0 << "kept" << "yes" << 0 << true << "kept";
    // A question box accepts an empty default; the emptiness check belongs to the input type
    // alone.
    QTest::newRow("question, empty default never refused") << 0 << "" << "yes" << 0 << true << "";
    QTest::newRow("notice, yes") << 2 << "" << "yes" << 0 << true << "";
    // Every non-confirming row expects an empty inputText, even when a default such as "x" or
    // "abc" was given.
    QTest::newRow("question, cancel") << 0 << "x" << "cancel" << 1 << false << "";
    // Yes is the default; Return on a focused Cancel still cancels.
    QTest::newRow("question, Return on Cancel") << 0 << "x" << "returnOnCancel" << 1 << false << "";
    QTest::newRow("input, cancel") << 1 << "abc" << "cancel" << 1 << false << "";
    QTest::newRow("input, close button") << 1 << "abc" << "close" << 1 << false << "";
    QTest::newRow("question, close button") << 0 << "" << "close" << 1 << false << "";
    QTest::newRow("question, escape") << 0 << "x" << "escape" << 1 << false << "";
    QTest::newRow("input, escape") << 1 << "abc" << "escape" << 1 << false << "";
    QTest::newRow("notice, escape") << 2 << "" << "escape" << 1 << false << "";
    // close() goes through the window's close handling rather than any of the box's buttons.
    QTest::newRow("question, window closed") << 0 << "" << "closeEvent" << 1 << false << "";
}

void tst_CDlgInputOrMessage::endings()
{
    QFETCH(int, type);
    QFETCH(QString, defaultInput);
    QFETCH(QString, ending);

    CDlgInputOrMessage box(type, "Quit", "Sure you want to exit the software?", defaultInput);
    const int result = runWith(box, [&] {
        // Keys go to the focused child if there is one, otherwise to the box itself, which is
        // where a user's key press would land.
        QWidget *keyTarget = box.focusWidget() ? box.focusWidget() : &box;
        if (ending == "yes")
            QTest::mouseClick(box.okButton, Qt::LeftButton);
        else if (ending == "enter")
            QTest::keyClick(keyTarget, Qt::Key_Return);
        else if (ending == "cancel")
            QTest::mouseClick(box.cancelButton, Qt::LeftButton);
        else if (ending == "returnOnCancel")
            QTest::keyClick(box.cancelButton, Qt::Key_Return);
        else if (ending == "close")
            QTest::mouseClick(box.closeButton, Qt::LeftButton);
        else if (ending == "escape")
            QTest::keyClick(keyTarget, Qt::Key_Escape);
        else if (ending == "closeEvent")
            box.close();
    });

    // QTEST compares each value with the current row's column of the same name.
    QTEST(result, "result");
    QTEST(box.confirmed, "confirmed");
    QTEST(box.inputText, "inputText");
    QVERIFY(!box.isVisible());
}

void tst_CDlgInputOrMessage::emptyInputIsRefused()
{
    CDlgInputOrMessage box(1, "Rename", "New name:", "");
    bool stayedOpen = false;
    QString refusal;
    const int result = runWith(box, [&] {
        QTest::mouseClick(box.okButton, Qt::LeftButton);
        stayedOpen = box.isVisible();
        // The text counts only if the error label is shown, so a hidden label holding the message
        // cannot pass.
        refusal = box.errorLabel->isVisible() ? box.errorLabel->text() : QString();
        // Cancelling after the refusal must still give result 1 and leave inputText empty.
        QTest::mouseClick(box.cancelButton, Qt::LeftButton);
    });

    QVERIFY(stayedOpen);
    QCOMPARE(refusal, QString("Please input content, cannot be empty."));
    QCOMPARE(result, 1);
    QCOMPARE(box.confirmed, false);
    QCOMPARE(box.inputText, QString());

    // After the refusal the user types a name and confirms.
    CDlgInputOrMessage second(1, "Rename", "New name:", "");
    const int secondResult = runWith(second, [&] {
        QTest::mouseClick(second.okButton, Qt::LeftButton);
        // This types the eight characters "Tab 2" into the line edit; none of them is a Tab key.
        QTest::keyClicks(second.lineEdit, "Tab 2");
        QTest::mouseClick(second.okButton, Qt::LeftButton);
    });
    QCOMPARE(secondResult, 0);
    QCOMPARE(second.confirmed, true);
    QCOMPARE(second.inputText, QString("Tab 2"));
}

void tst_CDlgInputOrMessage::buttonsPerType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("cancelShown");
    QTest::addColumn<bool>("inputShown");

    QTest::newRow("question") << 0 << true << false;
    QTest::newRow("input") << 1 << true << true;
    QTest::newRow("notice") << 2 << false << false;
    // An unknown type, here 7, builds the same controls as the input box.
    QTest::newRow("other types build the input box") << 7 << true << true;
}

void tst_CDlgInputOrMessage::buttonsPerType()
{
    QFETCH(int, type);
    CDlgInputOrMessage box(type, "Information", "Text", "");
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));

    QVERIFY(box.okButton->isVisible());
    QCOMPARE(box.okButton->text(), QString("Yes"));
    QVERIFY(box.okButton->isDefault());
    QTEST(box.cancelButton->isVisible(), "cancelShown");
    QTEST(box.lineEdit->isVisible(), "inputShown");
    // endsWith allows for text placed before the title.
    QVERIFY(box.titleLabel->text().endsWith("Information"));
    QVERIFY(box.windowFlags() & Qt::FramelessWindowHint);
}

void tst_CDlgInputOrMessage::fitFollowsLayoutSize()
{
    CDlgInputOrMessage box(0, "Warning", "Text", "");
    // fitToSize adds 50 to the width and 30 to the height: 400 by 200 becomes 450 by 230.
    box.fitToSize(QSize(400, 200));

    QCOMPARE(box.size(), QSize(450, 230));
    QCOMPARE(box.backgroundWidget->geometry(), QRect(0, 0, 450, 230));
    QCOMPARE(box.titleFrame->geometry(), QRect(0, 6, 450, 31));
    // The close button is 34 wide at x = 450 - 41 = 409, so it follows the box's right edge.
    QCOMPARE(box.closeButton->geometry(), QRect(409, 0, 34, 31));
    // The title label keeps a width of 200 at x = 15, whatever the box's width.
    QCOMPARE(box.titleLabel->geometry(), QRect(15, 0, 200, 31));

    // The fixed size holds: nothing can stretch the box afterwards.
    box.resize(800, 600);
    QCOMPARE(box.size(), QSize(450, 230));
}

void tst_CDlgInputOrMessage::bodyDragMovesBox()
{
    CDlgInputOrMessage box(2, "Information", "Text", "");
    box.move(100, 100);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    const QPoint start = box.pos();

    auto send = [&box](QEvent::Type type, QPointF screen, Qt::MouseButton button,
                       Qt::MouseButtons buttons) {
        // The event's local position is the screen point mapped into the box, and its screen
        // position is the exact, possibly fractional point.
        QMouseEvent ev(type, box.mapFromGlobal(screen.toPoint()), screen, button, buttons,
                       Qt::NoModifier);
        QApplication::sendEvent(&box, &ev);
    };

    // A right-button press does not arm the drag.
    send(QEvent::MouseButtonPress, QPointF(150, 150), Qt::RightButton, Qt::RightButton);
    send(QEvent::MouseMove, QPointF(170, 170), Qt::NoButton, Qt::LeftButton);
    QCOMPARE(box.pos(), start);

    // Screen positions are taken to whole pixels, halves away from zero.
    send(QEvent::MouseButtonPress, QPointF(150.5, 150.4), Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseMove, QPointF(171, 161), Qt::NoButton, Qt::LeftButton);
    // The press at (150.5, 150.4) counts as (151, 150). The move to (171, 161) is then (20, 11).
    QCOMPARE(box.pos(), start + QPoint(20, 11));
    // Each move is measured from the last cursor point, not from the press: (181, 166) minus (171,
    // 161) adds (10, 5), for a total of (30, 16).
    send(QEvent::MouseMove, QPointF(181, 166), Qt::NoButton, Qt::LeftButton);
    QCOMPARE(box.pos(), start + QPoint(30, 16));

    // Moves without the left button held do nothing.
    send(QEvent::MouseMove, QPointF(300, 300), Qt::NoButton, Qt::NoButton);
    QCOMPARE(box.pos(), start + QPoint(30, 16));

    // Pressing one of the box's buttons disarms the drag.
    emit box.okButton->pressed();
    send(QEvent::MouseMove, QPointF(250, 250), Qt::NoButton, Qt::LeftButton);
    QCOMPARE(box.pos(), start + QPoint(30, 16));
}

QTEST_MAIN(tst_CDlgInputOrMessage)
#include "tst_cdlginputormessage.moc"
