// The main window's side of the matrix page's output menu: the dialogs of
// the other libraries each entry opens, the IP port dialog it shows without
// waiting, and the group page it turns to.

#include "../users/modalscript.h"
#include "cdatamatrixoutput.h"
#include "cdatamatrixoutputmgr.h"
#include "cdlgipcardsetting.h"
#include "cdlgsavegroup.h"
#include "citemmatrix.h"
#include "cmainview.h"
#include "cscenematrix.h"
#include "ctreewidgetgroup.h"
#include "cusableportmgr.h"
#include "mainwindowfixture.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

using Entry = void (CSceneMatrix::*)();
// Registers the pointer-to-member type with the meta-type system so each data row can carry one
// menu entry as a column value, which the test then calls on the scene.
Q_DECLARE_METATYPE(Entry)

class TestWidgetOutputMenu : public QObject
{
    Q_OBJECT

private:
    // The fixture is shared by every test in the class: initTestCase builds it once and
    // cleanupTestCase tears it down, so selections and groups made by one test are still there for
    // the next.
    MainWindowFixture f;
    CSceneMatrix *scene() const { return f.window->getMainView()->matrixScene(); }

    // Clears the scene's selection first so only the listed ports end up selected; each port's
    // cell comes from the global output manager, and a port without a cell fails the test.
    void selectOutputs(const QList<int> &ports)
    {
        scene()->clearSelection();
        for (int port : ports) {
            CItemMatrix *cell = g_pDataMatrixOutputMgr->itemOfPort(port);
            QVERIFY(cell);
            cell->setSelected(true);
        }
    }

private slots:
    void initTestCase()
    {
        MainWindowFixture::initResources();
        QVERIFY(f.build());
        // linkUp follows a successful build, and sign-in follows the link, before the outputs are
        // added.
        QVERIFY(f.linkUp());
        f.signInAsAdministrator();
        // Two outputs as a port scan leaves them.
        addScannedOutputs(f.window.get(), {1, 2});
        // The later tests select ports 1 and 2, so both cells must exist here.
        QCOMPARE(g_pDataMatrixOutputMgr->itemList().size(), 2);
    }
    void cleanupTestCase() { f.tearDown(); }

    void dialogsOpenForTheOutput_data()
    {
        QTest::addColumn<Entry>("entry");
        QTest::addColumn<int>("outputs");
        QTest::addColumn<QString>("dialog");
        // The rename dialogs share their base's meta-object.
        QTest::newRow("Rename") << &CSceneMatrix::sl_RenameAndFont << 1 << "CBaseDlgReName";
        QTest::newRow("Property") << &CSceneMatrix::sl_SetAttribute << 1 << "CDlgOutputProperty";
        // The same slot with two outputs selected opens the multi-output dialog instead, so the
        // count column decides which dialog the entry picks.
        QTest::newRow("Property of two") << &CSceneMatrix::sl_SetAttribute << 2 << "CDlgMultiOutputProperty";
        QTest::newRow("Resolution Set") << &CSceneMatrix::sl_pResolutionSettings << 1 << "CDlgResolutionSettings";
        QTest::newRow("Signal Adjust") << &CSceneMatrix::sl_SetSignalAdjust << 1 << "CDlgOutputSignalAdjust";
        QTest::newRow("No Input") << &CSceneMatrix::sl_NoSignalOutput << 1 << "CDlgNoSignalOutput";
        QTest::newRow("Test mode") << &CSceneMatrix::ls_GraphicalTestMode << 1 << "CDlgGraphicalTestMode";
        QTest::newRow("HDBaset setting") << &CSceneMatrix::sl_HDBasetSet << 1 << "CDlgHDBasetSetting";
        QTest::newRow("Copy EDID To") << &CSceneMatrix::sl_CopyEDIDTo << 1 << "CDlgEDIDCopy";
        QTest::newRow("Font Setting") << &CSceneMatrix::sl_SetFont << 1 << "CDlgSetText";
        QTest::newRow("Background Color Setting") << &CSceneMatrix::sl_SetBackgroundColor << 1 << "CDlgSetColor";
        QTest::newRow("New Group") << &CSceneMatrix::sl_SetNewGroupName << 2 << "CDlgSaveGroup";
    }
    void dialogsOpenForTheOutput()
    {
        QFETCH(Entry, entry);
        QFETCH(int, outputs);
        QFETCH(QString, dialog);
        // The data only uses counts 1 and 2; any count other than 1 selects both ports.
        selectOutputs(outputs == 1 ? QList<int>{1} : QList<int>{1, 2});
        ModalScript modal;
        modal.answer(false);
        (scene()->*entry)();
        // Exactly one modal dialog must open, and its class name shows which dialog the entry
        // chose.
        QCOMPARE(modal.seen.size(), 1);
        QCOMPARE(modal.seen.first().className, dialog);
    }

    void ipCardDialogShowsWithoutWaiting()
    {
        selectOutputs({2});
        CDlgIpCardSetting *dialog = f.window->getDlgIpCardSetting();
        // The dialog belongs to the window and must start hidden, so that visibility after the
        // slot can only come from the slot.
        QVERIFY(dialog && !dialog->isVisible());
        scene()->sl_IPCardSetting();
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->direction, 1);
        // Hidden again so that later tests find it as they expect.
        dialog->hide();
    }

    // A new group made from the menu lands in the window's group tree, and
    // the window turns to the page that shows it.
    void newGroupTurnsToTheGroupPage()
    {
        selectOutputs({1, 2});
        QTabWidget *tabs = f.window->getTabWidget();
        // Starting on tab 0 means a move to tab 1 can only come from the slot.
        tabs->setCurrentIndex(0);
        ModalScript modal;
        // The callback fills in the name and clicks OK, accepting the dialog; the cast fails the
        // test if some other dialog was the modal one.
        modal.answer(true, [](QWidget *dialog) {
            auto *names = qobject_cast<CDlgSaveGroup *>(dialog);
            QVERIFY(names);
            names->m_pEdtName->setText(QStringLiteral("Lobby"));
            names->m_pBtnOk->click();
        });
        scene()->sl_SetNewGroupName();
        QCOMPARE(tabs->currentIndex(), 1);
        QVERIFY(!f.window->getGroupTreeWidget()->findItems(QStringLiteral("Lobby"), Qt::MatchExactly).isEmpty());
    }
};

// Generates main, which creates the application object the widgets need and runs each private slot
// as a test.
QTEST_MAIN(TestWidgetOutputMenu)
#include "tst_widgetoutputmenu.moc"
