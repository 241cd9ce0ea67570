// The colour board: which ways of ending it accept and what colour comes
// back, the chooser's own buttons gone and four texts renamed in any
// language, and dragging by the panel.

#include "cdlgcolor.h"
#include "cdlgcolorboard.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

#include <functional>

// Each test builds its own board and reads the board's parts by object name. Anything that ends
// the board runs from a timer, because exec() blocks until the board is done.
class tst_CDlgColorBoard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Q_INIT_RESOURCE(translations); }
    void closePaths_data();
    void closePaths();
    void alphaIsDropped();
    void chooserTexts_data();
    void chooserTexts();
    void dragging();

private:
    // Maps the screen point into the target to get its local and window positions, then delivers
    // the event at once with sendEvent. The pressed button and the held buttons are passed
    // separately, so a move can carry NoButton while still reporting the left button held.
    static void mouse(QWidget *target, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held,
                      const QPoint &screen)
    {
        const QPointF local = QPointF(target->mapFromGlobal(screen));
        QMouseEvent event(type, local, local, QPointF(screen), button, held, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    }
};

using BoardAction = std::function<void(CDlgColorBoard &)>;
// Registers the std::function type so rows can store it as a column and closePaths can take it
// back with QFETCH.
Q_DECLARE_METATYPE(BoardAction)

void tst_CDlgColorBoard::closePaths_data()
{
    QTest::addColumn<BoardAction>("action");
    QTest::addColumn<int>("result");
    QTest::addColumn<QColor>("colour");

    // The button is looked up by name only when the action runs, so every row acts on the fresh
    // board that closePaths builds for it.
    const auto click = [](const char *name) {
        return BoardAction([name](CDlgColorBoard &board) { board.findChild<QPushButton *>(name)->click(); });
    };
    // A colour picked in the chooser but not confirmed there counts: the
    // board takes the chooser's current colour.
    const auto pickThen = [](const BoardAction &end) {
        return BoardAction([end](CDlgColorBoard &board) {
            board.chooser()->setCurrentColor(QColor(200, 100, 50));
            end(board);
        });
    };
    // This matches the setRgb(10, 20, 30) in closePaths. Rows that end without accepting expect
    // this colour back, which shows the pick of (200, 100, 50) was thrown away.
    const QColor preset(10, 20, 30);
    QTest::newRow("Ok unchanged") << click("btnNetMonitorOK") << 1 << preset;
    QTest::newRow("Ok after a pick") << pickThen(click("btnNetMonitorOK")) << 1 << QColor(200, 100, 50);
    // Accepting inside the embedded chooser ends the whole board with result 1, just as its own OK
    // does.
    QTest::newRow("chooser accepted") << pickThen([](CDlgColorBoard &b) { b.chooser()->accept(); }) << 1
                                      << QColor(200, 100, 50);
    QTest::newRow("Cancel") << pickThen(click("btnNetMonitorCancel")) << 0 << preset;
    QTest::newRow("close button") << pickThen(click("m_pBtnCloseDialog")) << 0 << preset;
    // Rejecting the chooser, by a call here or by Escape below, ends the board with 0 and keeps
    // the preset.
    QTest::newRow("chooser rejected") << pickThen([](CDlgColorBoard &b) { b.chooser()->reject(); }) << 0 << preset;
    QTest::newRow("Escape in the chooser")
        << pickThen([](CDlgColorBoard &b) { QTest::keyClick(b.chooser(), Qt::Key_Escape); }) << 0 << preset;
}

void tst_CDlgColorBoard::closePaths()
{
    QFETCH(BoardAction, action);
    QFETCH(int, result);
    QFETCH(QColor, colour);

    CDlgColorBoard board;
    board.setRgb(10, 20, 30);
    // With a zero delay, the action runs only after exec() has started its event loop. If the
    // action ran earlier, it would end a board that is not yet running.
    QTimer::singleShot(0, &board, [&] { action(board); });
    // done(-1) makes exec() return -1, which no row expects, so a board that never closes shows up
    // as a failed comparison.
    QTimer::singleShot(5000, &board, [&] { board.done(-1); }); // never left waiting
    QCOMPARE(board.exec(), result);
    // Starting at -1 means a channel that getRgb leaves unwritten cannot match any expected 0–255
    // value.
    int red = -1, green = -1, blue = -1;
    board.getRgb(&red, &green, &blue);
    QCOMPARE(QColor(red, green, blue), colour);
    // Checks getColor as well, so the two getters must agree with each other and with the row.
    QCOMPARE(board.getColor(), colour);
}

void tst_CDlgColorBoard::alphaIsDropped()
{
    CDlgColorBoard board;
    // Alpha 100 goes in, and the accepted colour comes back with alpha 255, so the board keeps
    // only the red, green and blue channels.
    board.setColor(QColor(1, 2, 3, 100));
    QTimer::singleShot(0, &board, [&] { board.findChild<QPushButton *>("btnNetMonitorOK")->click(); });
    QCOMPARE(board.exec(), 1);
    QCOMPARE(board.getColor(), QColor(1, 2, 3, 255));
}

void tst_CDlgColorBoard::chooserTexts_data()
{
    QTest::addColumn<QString>("language");
    // These paths are in the translations resource that initTestCase registers.
    QTest::newRow("English") << ":/english";
    QTest::newRow("Chinese") << ":/chinese";
}

void tst_CDlgColorBoard::chooserTexts()
{
    QFETCH(QString, language);
    QTranslator translator;
    // The translator is installed before the board is built, so texts set during construction go
    // through it. Both rows expect the same English texts, so the board's renames must win over
    // anything either language supplies.
    QVERIFY(translator.load(language));
    QApplication::installTranslator(&translator);

    CDlgColorBoard board;
    board.show();
    CDlgColor *chooser = board.chooser();
    // The chooser sits inside the board's m_pWidget, not in a window of its own.
    QCOMPARE(chooser->parentWidget(), board.findChild<QWidget *>("m_pWidget"));

    // No OK or Cancel of its own.
    for (QDialogButtonBox *box : chooser->findChildren<QDialogButtonBox *>())
        QVERIFY(!box->isVisible());

    QStringList buttons, labels;
    // children() lists only direct children, so a button or label nested in a sub-widget is not
    // collected here.
    for (QObject *child : chooser->children()) {
        if (auto *button = qobject_cast<QPushButton *>(child))
            buttons << button->text();
        else if (auto *label = qobject_cast<QLabel *>(child))
            labels << label->text();
    }
    QVERIFY2(buttons.contains("Capture Screen Color"), qPrintable(buttons.join('|')));
    QVERIFY2(buttons.contains("Add To Custom Color"), qPrintable(buttons.join('|')));
    QVERIFY2(labels.contains("Base Color"), qPrintable(labels.join('|')));
    QCOMPARE(labels.count("Add To Custom Color"), 1); // the heading, with the add button's text
    // The chooser's stock texts for these two controls must not remain anywhere among its direct
    // children.
    QVERIFY(!buttons.contains("&Pick Screen Color") && !labels.contains("&Basic colors"));

    // The translator is removed so the next row starts with only its own translator installed.
    QApplication::removeTranslator(&translator);
}

void tst_CDlgColorBoard::dragging()
{
    CDlgColorBoard board;
    board.move(100, 100);
    board.show();
    QVERIFY(QTest::qWaitForWindowExposed(&board));
    const QPoint start = board.pos();
    // This is the board-local point (300, 450) in screen coordinates. The same local point is
    // mapped again below, after the board has moved.
    const QPoint panel = board.mapToGlobal(QPoint(300, 450)); // the panel, below the buttons

    // A right press starts nothing.
    mouse(&board, QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton, panel);
    mouse(&board, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, panel + QPoint(30, 20));
    QCOMPARE(board.pos(), start);

    // A left press drags by the cursor's displacement.
    mouse(&board, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, panel);
    mouse(&board, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, panel + QPoint(30, 20));
    // The cursor moved (30, 20) from the press, so the board moved by exactly that much.
    QCOMPARE(board.pos(), start + QPoint(30, 20));

    // Any release ends it.
    mouse(&board, QEvent::MouseButtonRelease, Qt::RightButton, Qt::LeftButton, panel + QPoint(30, 20));
    mouse(&board, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, panel + QPoint(60, 40));
    QCOMPARE(board.pos(), start + QPoint(30, 20));

    // So does pressing one of the buttons.
    mouse(&board, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, board.mapToGlobal(QPoint(300, 450)));
    // Emitting pressed() reaches whatever the board connects to it, without the click that would
    // accept the board.
    emit board.findChild<QPushButton *>("btnNetMonitorOK")->pressed();
    mouse(&board, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, board.mapToGlobal(QPoint(330, 470)));
    QCOMPARE(board.pos(), start + QPoint(30, 20));
}

// QTEST_MAIN supplies main() and the QApplication. The .moc include is needed because the Q_OBJECT
// class is declared in this .cpp.
QTEST_MAIN(tst_CDlgColorBoard)
#include "tst_cdlgcolorboard.moc"
