// A real drag inside the modal screen mapping dialog: an output dragged from
// the "Output channel list" onto a cell maps it on the device, and once the
// dialog is closed the main window takes clicks again. The drag's touch
// assist grabs the mouse as the drag starts; on a window the dialog blocks
// that grab would swallow the drag and every later click.

#include "cdlgscreengroupsetting.h"
#include "ctablewidgetscreengroup.h"
#include "ctreewidgetscreengroupoutputsignal.h"
#include "mainwindowaccess.h"
#include "platformwindow.h"
#include "realinputfixture.h"

#include <QCursor>
#include <QLabel>
#include <QPushButton>

using namespace RealInputSupport;

class TestRealInputMapDrag : public QObject
{
    Q_OBJECT

private:
    MainWindowFixture f;

private slots:
    void initTestCase()
    {
        MainWindowFixture::initResources();
        QVERIFY(f.build());
        MainWindowAccess::setWindow(f.window.get());
        QVERIFY(f.linkUp());
        f.signInAsAdministrator();
        // A splice card with four outputs, wall 1 reported as 2 x 2 panels.
        f.run->state.spliceCardPresent = true;
        g_pUsablePortMgr->m_listSpliceOutputPorts = {1, 2, 3, 4};
        auto *groups = f.window->findChild<CDlgScreenGroupSetting *>();
        QVERIFY(groups);
        groups->groups[0].physicalRows = 2;
        groups->groups[0].physicalColumns = 2;
        groups->groups[0].grid.resize(3, 3);
        Platform::showMaximized(f.window.get());
        QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    }
    void cleanupTestCase()
    {
        MainWindowAccess::setWindow(nullptr);
        f.tearDown();
    }

    void dragOfAFreeOutputMapsTheCell()
    {
        auto *groups = f.window->findChild<CDlgScreenGroupSetting *>();
        f.child<QPushButton>("screenGroupButton")->click();
        QVERIFY(QTest::qWaitForWindowExposed(groups));
        QVERIFY(groups->isModal());
        f.takeSent(); // the echo-mode queries of the listed outputs

        CTreeWidgetScreenGroupOutputSignal *list = groups->outputChannelList();
        CTableWidgetScreenGroup *cells = groups->table(0);
        QCOMPARE(list->listedOutputs(), (QList<int>{1, 2, 3, 4}));
        QTreeWidgetItem *out2 = list->rootItem()->child(1);
        QTableWidgetItem *cell3 = cells->item(1, 0);
        QVERIFY(out2 && cell3);
        const QPoint from = globalViewportCentre(list, list->visualItemRect(out2));
        const QPoint to = globalViewportCentre(cells, cells->visualItemRect(cell3));
        PressCounter mainWindowPresses(f.window.get());

        MoveWatch moves;
        RealInput input;
        input.setRescue(rescue);
        input.moveTo([from] { return from; })
            .waitFor("the pointer is over output 2", [list, out2] {
                return list->itemAt(list->viewport()->mapFromGlobal(QCursor::pos())) == out2;
            })
            .press()
            .moveTo([from] { return from + QPoint(12, 0); })
            .waitFor("the first move arrives", [&moves, from] { return moves.last() == from + QPoint(12, 0); })
            .moveTo([from] { return from + QPoint(30, 0); })
            .waitFor("the drag begins", [list] { return dragging(list); })
            .moveTo([from, to] { return (from + to) / 2; })
            .moveTo([to] { return to; })
            .nudgeUntil("the cells have the drag at its place", [to] { return to + QPoint(2, 2); },
                        [&moves, to] { return (moves.lastDrag() - to - QPoint(2, 2)).manhattanLength() <= 1; })
            .release()
            .waitFor("the cell is mapped on the device",
                     [this] { return f.device->receivedCommands().contains("<#MAP1,3,2>"); })
            .waitFor("the drag and its assist have ended", [list] {
                return !dragging(list) && !dragAssistControls->isDragActive() && !QWidget::mouseGrabber();
            })
            .click([groups] { return globalCentre(groups->findChild<QPushButton *>("btnCloseDialog")); })
            .waitFor("the mapping dialog closes", [groups] { return !groups->isVisible(); })
            .click([this] { return globalCentre(f.child<QLabel>("treeTitleLabel")); })
            .waitFor("a click reaches the main window", [&mainWindowPresses] { return mainWindowPresses.presses > 0; });
        QVERIFY2(input.finish(), qPrintable(input.failure()));

        // The map, then the title refresh that closing the dialog asks for.
        QCOMPARE(f.takeSent(), QByteArray("<#MAP1,3,2><#TitleUpdate1>"));
        QCOMPARE(cells->cellOutputPorts[2], 2);
        QCOMPARE(list->listedOutputs(), (QList<int>{1, 3, 4}));
    }
};

LUMARION_REAL_INPUT_MAIN(TestRealInputMapDrag)
#include "tst_realinputmapdrag.moc"
