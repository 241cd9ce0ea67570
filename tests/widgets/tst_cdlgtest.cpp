/*
 * Checks the CDlgTest colour panel. It confirms the panel's window flags, size and its eight
 * coloured frames, then clicks or moves each control to see which ones hide it. It drags the panel
 * by sending raw mouse events to its "widget" background with a helper that builds them from
 * screen points. Data rows give a button, the press and move points, and the displacement
 * expected, including a second step that continues from the first. A separate test shows that a
 * real press on OK stops a drag in progress until the next left press on the background.
 */
#include "cdlgtest.h"

#include <QApplication>
#include <QGroupBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QSlider>
#include <QtTest>

// The colour test panel: only "Cancel" and the close button close it, and it
// drags by its background with the left button, by the exact displacement.
class tst_CDlgTest : public QObject
{
    Q_OBJECT

private slots:
    void windowKind();
    void whatCloses_data();
    void whatCloses();
    void dragging_data();
    void dragging();
    void buttonPressStopsDrag();

private:
    // `button` becomes the held buttons for every event. So the right-button row's move reports
    // the right button held, with NoButton of its own.
    static void mouse(QWidget *target, QEvent::Type type, Qt::MouseButton button, const QPointF &screen)
    {
        // A move carries no button of its own, only the ones held.
        const QPointF local = QPointF(target->mapFromGlobal(screen.toPoint()));
        QMouseEvent event(type, local, local, screen, type == QEvent::MouseMove ? Qt::NoButton : button,
                          Qt::MouseButtons(button), Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    }
};

void tst_CDlgTest::windowKind()
{
    CDlgTest dialog;
    QCOMPARE(dialog.windowFlags(), Qt::Tool | Qt::FramelessWindowHint);
    QVERIFY(dialog.testAttribute(Qt::WA_TranslucentBackground));
    // The panel's size must be exactly 360 by 410 straight after construction.
    QCOMPARE(dialog.size(), QSize(360, 410));
    // Exactly eight frames are named frame_2 to frame_9; the first must be red and the last black.
    QCOMPARE(dialog.findChildren<QFrame *>(QRegularExpression("^frame_[2-9]$")).size(), 8);
    QCOMPARE(dialog.findChild<QFrame *>("frame_2")->styleSheet(), QStringLiteral("background-color: rgb(255, 0, 0);"));
    QCOMPARE(dialog.findChild<QFrame *>("frame_9")->styleSheet(), QStringLiteral("background-color: rgb(0, 0, 0);"));
}

void tst_CDlgTest::whatCloses_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("closes");
    QTest::newRow("cancel") << "btnCancel" << true;
    QTest::newRow("close button") << "btnCloseDialog" << true;
    QTest::newRow("ok") << "btnOK" << false;
    QTest::newRow("set as background") << "btnBackgroundColorSetting" << false;
    QTest::newRow("picture button") << "pushButton_2" << false;
    QTest::newRow("slider") << "verticalSlider" << false;
}

void tst_CDlgTest::whatCloses()
{
    QFETCH(QString, control);
    QFETCH(bool, closes);

    CDlgTest dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // findChild<QSlider> finds nothing for a button's name, so every row except the slider falls
    // through to the button click.
    if (auto *slider = dialog.findChild<QSlider *>(control)) {
        // A slider change must be kept and must leave the panel open.
        slider->setValue(40);
        QCOMPARE(slider->value(), 40);
    } else {
        auto *button = dialog.findChild<QPushButton *>(control);
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
    }
    QCOMPARE(dialog.isVisible(), !closes);
}

void tst_CDlgTest::dragging_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QPointF>("from");
    QTest::addColumn<QPointF>("to");
    QTest::addColumn<QPoint>("moved");
    // From (300, 300) to (340, 275) moves the panel by (40, -25).
    QTest::newRow("left button") << int(Qt::LeftButton) << QPointF(300, 300) << QPointF(340, 275) << QPoint(40, -25);
    // Halves round up: 300.5 -> 301, 320.5 -> 321, 310.4 -> 310.
    QTest::newRow("half pixels") << int(Qt::LeftButton) << QPointF(300.5, 300.4) << QPointF(320.5, 310.4) << QPoint(20, 10);
    // The move reports the right button held, and the panel still stays where it is.
    QTest::newRow("right button does not drag") << int(Qt::RightButton) << QPointF(300, 300) << QPointF(350, 350) << QPoint(0, 0);
}

void tst_CDlgTest::dragging()
{
    QFETCH(int, button);
    QFETCH(QPointF, from);
    QFETCH(QPointF, to);
    QFETCH(QPoint, moved);

    CDlgTest dialog;
    dialog.move(200, 200);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QPoint start = dialog.pos();
    QWidget *background = dialog.findChild<QWidget *>("widget");
    mouse(background, QEvent::MouseButtonPress, Qt::MouseButton(button), from);
    mouse(background, QEvent::MouseMove, Qt::MouseButton(button), to);
    QCOMPARE(dialog.pos() - start, moved);

    // A second step continues from where the first ended.
    if (button == Qt::LeftButton) {
        // The next step adds (5, 5) to the end point. In the half-pixel row, (325.5, 315.4) counts
        // as (326, 315), which is again (5, 5) past the end point.
        mouse(background, QEvent::MouseMove, Qt::LeftButton, to + QPointF(5, 5));
        QCOMPARE(dialog.pos() - start, moved + QPoint(5, 5));
    }
}

void tst_CDlgTest::buttonPressStopsDrag()
{
    CDlgTest dialog;
    dialog.move(200, 200);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QWidget *background = dialog.findChild<QWidget *>("widget");

    mouse(background, QEvent::MouseButtonPress, Qt::LeftButton, QPointF(300, 300));
    // A real press and release on OK, which the whatCloses rows show leaves the panel open.
    QTest::mousePress(dialog.findChild<QPushButton *>("btnOK"), Qt::LeftButton);
    QTest::mouseRelease(dialog.findChild<QPushButton *>("btnOK"), Qt::LeftButton);
    // The position is read after the button press, so only the following move is checked.
    const QPoint before = dialog.pos();
    mouse(background, QEvent::MouseMove, Qt::LeftButton, QPointF(330, 330));
    QCOMPARE(dialog.pos(), before);

    // The next left press on the background starts a new drag.
    mouse(background, QEvent::MouseButtonPress, Qt::LeftButton, QPointF(330, 330));
    mouse(background, QEvent::MouseMove, Qt::LeftButton, QPointF(340, 335));
    // From (330, 330) to (340, 335) is a displacement of (10, 5).
    QCOMPARE(dialog.pos(), before + QPoint(10, 5));
}

QTEST_MAIN(tst_CDlgTest)
#include "tst_cdlgtest.moc"
