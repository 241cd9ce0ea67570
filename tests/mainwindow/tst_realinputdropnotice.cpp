// A real drag of an input from the input tree onto a wall screen that
// already shows as many windows as its layers allow: the drop is refused
// with the layer notice, and the notice's Yes takes a real click. Shown
// inside the drop, while the drag still held the pointer, the notice could
// be closed with the keyboard only.

#include "carrangeview.h"
#include "cscreenlayoutmgr.h"
#include "csceneopenwindow.h"
#include "ctreewidgetsignal.h"
#include "mainwindowaccess.h"
#include "platformwindow.h"
#include "realinputfixture.h"

#include <QCursor>
#include <QLabel>
#include <QPushButton>

using namespace RealInputSupport;

class TestRealInputDropNotice : public QObject
{
    Q_OBJECT

private:
    // Shared by both test functions: built, linked and signed in once in initTestCase and torn
    // down in cleanupTestCase.
    MainWindowFixture f;

    // Returns the notice dialog now shown, or null when there is none, so the waits below can poll
    // both for it appearing and for it closing.
    static CDlgInputOrMessage *shownNotice()
    {
        return shownDialog<CDlgInputOrMessage>();
    }

private slots:
    void initTestCase()
    {
        MainWindowFixture::initResources();
        QVERIFY(f.build());
        MainWindowAccess::setWindow(f.window.get());
        QVERIFY(f.linkUp());
        f.signInAsAdministrator();
        Platform::showMaximized(f.window.get());
        QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
        f.window->selectScreenWall(0);
    }
    void cleanupTestCase()
    {
        // Cleared before teardown, the reverse of the order set up in initTestCase.
        MainWindowAccess::setWindow(nullptr);
        f.tearDown();
    }

    void dropOnAFullScreenShowsANoticeThatTakesClicks()
    {
        // Wall 1: 4 x 4 screens of 1280 x 720, each one physical screen of
        // four layers. Four windows lie over the second screen's top-left
        // quarter.
        g_pUsablePortMgr->m_bTwoLayerSplice = false;
        g_pUsablePortMgr->m_bEightLayerSplice = false;
        CScreenLayoutMgr::instance()->setRealRowsColumns(1, 4, 4);
        CScreenLayoutMgr::instance()->setUniformScreenSize(1, 1280, 720);
        CArrangeView *view = f.window->getJointView();
        CSceneOpenWindow *scene = view->openWindowScene(1);
        QVERIFY(view->isVisible());
        // At the quarter scale these rects imply, the second screen spans scene x 320 to 640 and y
        // 0 to 180, so each window covers x 320 to 480 and y 0 to 90.
        for (int input = 1; input <= 4; ++input)
            QVERIFY(scene->openWindow(QRectF(320, 0, 160, 90), input));
        CItemOpenWindowMgr *windows = g_pItemOpenWindowTotalMgr->findWindowMgr(1);
        // All four opens must have landed before the drag starts; otherwise the drop would not
        // meet a full screen.
        QCOMPARE(windows->windows().size(), 4);
        // Drains what the setup sent, so the compare after the drop sees only bytes caused by the
        // drop.
        f.takeSent();

        CTreeWidgetSignal *tree = f.window->getSignalTreeWidget();
        QTreeWidgetItem *input3 = g_pTreeWidgetSignalMgr->itemOfPort(3);
        QVERIFY(input3);
        // Ancestors are expanded so the row is shown; a hidden row would have no usable visual
        // rect to aim at.
        for (QTreeWidgetItem *parent = input3->parent(); parent; parent = parent->parent())
            parent->setExpanded(true);
        tree->scrollToItem(input3);
        const QPoint from = globalViewportCentre(tree, tree->visualItemRect(input3));
        // The second screen's bottom-right quarter: no window lies there.
        const QPoint onView = view->mapFromScene(QPointF(560, 150));
        QVERIFY(view->viewport()->rect().contains(onView));
        const QPoint to = view->viewport()->mapToGlobal(onView);

        // Compared exactly, trailing space included, with the notice label below.
        const QString limitText = QStringLiteral("Each entity screen cannot exceed Four layer Video Window. ");
        MoveWatch moves;
        RealInput input;
        input.setRescue(rescue);
        // Each wait ties a step to what the application saw: the press only after the pointer is
        // over input 3, then two moves away from the press point, the first confirmed before the
        // second so the drag starts from events seen in order.
        input.moveTo([from] { return from; })
            .waitFor("the pointer is over input 3", [tree, input3] {
                return tree->itemAt(tree->viewport()->mapFromGlobal(QCursor::pos())) == input3;
            })
            .press()
            .moveTo([from] { return from + QPoint(12, 0); })
            .waitFor("the first move arrives", [&moves, from] { return moves.last() == from + QPoint(12, 0); })
            .moveTo([from] { return from + QPoint(30, 0); })
            .waitFor("the drag begins", [tree] { return dragging(tree); })
            .moveTo([from, to] { return (from + to) / 2; })
            .moveTo([to] { return to; })
            .nudgeUntil("the wall has the drag at its place", [to] { return to + QPoint(2, 2); },
                        [&moves, to] { return (moves.lastDrag() - to - QPoint(2, 2)).manhattanLength() <= 1; })
            .release()
            .waitFor("the layer notice is shown", [limitText] {
                CDlgInputOrMessage *notice = shownNotice();
                // The exposed check keeps the click from being sent before the notice window is
                // actually on screen.
                return notice && notice->textLabel->text() == limitText
                       && notice->windowHandle()->isExposed();
            })
            .click([] { return globalCentre(shownNotice()->okButton); })
            .waitFor("a click on Yes closes the notice", [] { return !shownNotice(); });
        // What a step that waited in vain found.
        const auto seen = [&] {
            const QPoint pointer = QCursor::pos();
            const QTreeWidgetItem *under = tree->itemAt(tree->viewport()->mapFromGlobal(pointer));
            const QTreeWidgetItem *current = tree->currentItem();
            const CDlgInputOrMessage *notice = shownNotice();
            // QString::arg fills the lowest-numbered marker first, so the two trailing args go to
            // %9 and %10 even though those markers sit earlier in the text.
            return QStringLiteral("pointer at %1,%2 over \"%3\", last move seen at %4,%5, last drag move at %9,%10, "
                                  "current \"%6\", %7, notice: %8")
                .arg(pointer.x())
                .arg(pointer.y())
                .arg(under ? under->text(0) : QString())
                .arg(moves.last().x())
                .arg(moves.last().y())
                .arg(current ? current->text(0) : QString())
                .arg(dragging(tree) ? QStringLiteral("dragging") : QStringLiteral("no drag"))
                .arg(notice ? notice->textLabel->text() : ModalAnswer::describeActiveModal())
                .arg(moves.lastDrag().x())
                .arg(moves.lastDrag().y());
        };
        // finish is false when a step failed; failure() then names that step and seen() adds the
        // state at that moment.
        const bool finished = input.finish();
        QVERIFY2(finished, qPrintable(input.failure() + QStringLiteral("; ") + seen()));

        // A refused drop sends nothing and opens no fifth window, and closing the notice leaves no
        // modal widget or mouse grab behind.
        QCOMPARE(f.takeSent(), QByteArray());
        QCOMPARE(windows->windows().size(), 4);
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(!QWidget::mouseGrabber());
    }
};

LUMARION_REAL_INPUT_MAIN(TestRealInputDropNotice)
#include "tst_realinputdropnotice.moc"
