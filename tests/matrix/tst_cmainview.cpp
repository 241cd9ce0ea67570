// The matrix view: building the scene at login, zoom by slider, wheel and
// pinch, group-aware selection; and the matrix plan mode dialog.

#include <QtTest>

#include "apppaths.h"
#include "cdatabaseproject.h"
#include "cdatamatrixoutput.h"
#include "cdatamatrixoutputmgr.h"
#include "cdlgmatrixplanset.h"
#include "citemmatrix.h"
#include "cmainview.h"
#include "csaveoutputgroup.h"
#include "cscenematrix.h"
#include "loginevents.h"
#include "matrixhooks.h"
#include "projectchangeflags.h"
#include "runtimestate.h"
#include "testappfolder.h"
#include "wallhooks.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidgetItem>
#include <QtMath>

class TestMainView : public QObject
{
    Q_OBJECT

    RuntimeState m_state;
    ProjectChangeFlags m_flags;
    CDataMatrixOutputMgr m_outputs;
    CSaveOutputGroup m_groups;
    TestAppFolder m_folder;
    // Last value passed to the scale-slider hook; starts at 150 so a test can see whether login
    // changed it.
    double m_slider = 150;

private slots:
    void initTestCase()
    {
        // The project file read through currentProjectPath lives in this test folder.
        m_folder.applyToProcess();
        g_pRuntimeState = &m_state;
        g_pProjectChangeFlags = &m_flags;
        g_pDataMatrixOutputMgr = &m_outputs;
        g_pSaveOutputGroup = &m_groups;
    }
    void cleanup()
    {
        // Hooks are removed after each test because their lambdas capture locals of the test that
        // installed them.
        WallHooks::setScaleSlider(nullptr);
        MatrixHooks::install({});
    }

    void loginBuildsTheScene_data()
    {
        QTest::addColumn<bool>("stored");
        QTest::newRow("outputs in the project") << true;
        QTest::newRow("empty table") << false;
    }
    void loginBuildsTheScene()
    {
        QFETCH(bool, stored);
        {
            CDataBaseProject project(currentProjectPath);
            QVERIFY(project.execBound(QStringLiteral("DELETE FROM COutMatrix")));
            if (stored) {
                // The row with com_PortIn -1 carries the zoom in com_PortOut, 200, as the slider
                // check shows; the other rows are output records of card type 5.
                QVERIFY(project.execBound(
                    QStringLiteral("INSERT INTO COutMatrix (com_PortIn, com_PortOut) VALUES ('-1', '200')")));
                for (int port : {4, 8, 9})
                    QVERIFY(project.execBound(QStringLiteral("INSERT INTO COutMatrix (com_PortIn, com_PortOut, "
                                                             "com_Name, com_CardType) VALUES ('0', ?, ?, '5')"),
                                              {QString::number(port), QStringLiteral("Out%1").arg(port)}));
            }
            project.close();
        }
        CMainView view;
        WallHooks::setScaleSlider([this](double value) { m_slider = value; });
        // The info line logged at login is expected and kept out of the output.
        QTest::ignoreMessage(QtInfoMsg, "init MatrixUI");
        // The login signal is what makes the view build its scene.
        emit LoginEvents::instance()->si_userLoggedIn(LoginUser());
        QList<int> ports;
        for (CItemMatrix *cell : m_outputs.itemList())
            ports.append(m_outputs.dataOfItem(cell)->m_nPortOut);
        if (stored) {
            // Stored outputs come back in stored order, and the stored zoom of 200 reaches both
            // the slider and the view.
            QCOMPARE(ports, QList<int>({4, 8, 9}));
            QCOMPARE(m_slider, 200.0);
            QCOMPARE(view.zoom(), 200);
        } else {
            // An empty table yields four default outputs with default names.
            QCOMPARE(ports, QList<int>({1, 2, 3, 4}));
            QCOMPARE(m_outputs.dataOfPort(4)->m_strName, QStringLiteral("Center Video4"));
        }
        // The cells belong to the view's own scene.
        QCOMPARE(m_outputs.itemList().first()->scene(), view.scene());
        // Empties the registry so the next test starts with no cells.
        view.matrixScene()->clearOutputItems();
    }

    void zoomLimitsAndScale()
    {
        CMainView view;
        // Below the minimum, setZoom clamps to 10.
        view.setZoom(5);
        QCOMPARE(view.zoom(), 10);
        // Both checks fit scale = 2^((zoom - 150) / 50): zoom 10 gives (10 - 150) / 50 = -2.8, and
        // zoom 150 gives 1.
        QVERIFY(qFuzzyCompare(view.transform().m11(), qPow(2.0, -2.8)));
        view.setZoom(150);
        QCOMPARE(view.transform().m11(), 1.0);
    }

    void ctrlWheelPastTheSlidersTop()
    {
        CMainView view;
        // The main window's slider: 10 to 300, answering with setZoom when moved.
        int slider = 300;
        // Mirrors the main window slider, which calls setZoom only when the clamped value changes.
        WallHooks::setScaleSlider([&](double value) {
            const int clamped = qBound(10, int(value), 300);
            if (clamped != slider) {
                slider = clamped;
                view.setZoom(slider);
            }
        });
        // Starts at the top of the slider's range, 300.
        view.setZoom(300);
        QList<int> seen;
        for (int step = 0; step < 52; ++step) {
            QWheelEvent wheel(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, 120), Qt::NoButton,
                              Qt::ControlModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(view.viewport(), &wheel);
            seen.append(view.zoom());
        }
        // Each Ctrl+wheel notch of 120 adds 6: 300, 306, 312, and so on. After 50 notches the zoom
        // is 600 and stays there; the slider stays at 300 and never calls back, so the view's own
        // limit stops it.
        QCOMPARE(seen.first(), 306);
        QCOMPARE(seen.at(1), 312);
        QCOMPARE(seen.last(), 600);
        // The wheel zoom is recorded in outputsChanged.
        QVERIFY(m_flags.outputsChanged);
    }

    void pinch_data()
    {
        QTest::addColumn<int>("change");
        QTest::addColumn<int>("zoom");
        // A 4-pixel spread leaves the zoom at 150; 5 pixels moves it by 6 either way.
        QTest::newRow("4 pixels apart") << 4 << 150;
        QTest::newRow("5 pixels apart") << 5 << 156;
        QTest::newRow("5 pixels closer") << -5 << 144;
    }
    void pinch()
    {
        QFETCH(int, change);
        QFETCH(int, zoom);
        CMainView view;
        // Static, so every data row uses one touch device.
        static QTouchDevice *device = QTest::createTouchDevice();
        const auto touch = [&](QEvent::Type type, int distance) {
            QList<QTouchEvent::TouchPoint> points;
            for (int i = 0; i < 2; ++i) {
                QTouchEvent::TouchPoint point(i);
                // Two points on one horizontal line, distance pixels apart, starting at x = 100.
                point.setPos(QPointF(100 + i * distance, 100));
                point.setState(type == QEvent::TouchBegin ? Qt::TouchPointPressed : Qt::TouchPointMoved);
                points.append(point);
            }
            // The touch event goes to the view itself, not to its viewport.
            QTouchEvent event(type, device, Qt::NoModifier, Qt::TouchPointMoved, points);
            QApplication::sendEvent(&view, &event);
        };
        // Starts 100 pixels apart, then moves to 100 + change.
        touch(QEvent::TouchBegin, 100);
        touch(QEvent::TouchUpdate, 100 + change);
        QCOMPARE(view.zoom(), zoom);
    }

    void clicksSelectWholeGroups()
    {
        CMainView view;
        view.resize(1200, 400);
        CSceneMatrix *scene = view.matrixScene();
        scene->setRowCount(1);
        scene->setColumnCount(4);
        scene->buildDefaultItems();
        auto *item = new QTreeWidgetItem;
        auto *group = new CSaveOutputGroupItemData;
        // A group of ports 2 and 4, added to both the group map and the item list.
        group->m_listPorts = {2, 4};
        m_groups.insertGroup(item, group);
        m_groups.m_listItems.append(item);
        // At zoom 150 the scale is 1, so the offset (120, 60) lies inside a 245 by 140 cell.
        view.setZoom(150);
        view.show();
        const auto click = [&](int port, Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
            // Maps a point inside the cell to viewport coordinates for the click.
            const QPoint at = view.mapFromScene(m_outputs.itemOfPort(port)->mapToScene(QPointF(120, 60)));
            QTest::mouseClick(view.viewport(), button, modifiers, at);
        };
        const auto selected = [&] {
            QList<int> ports = scene->selectedOutputPorts();
            std::sort(ports.begin(), ports.end());
            return ports;
        };
        // A plain click on grouped port 2 selects its whole group.
        click(2, Qt::LeftButton, Qt::NoModifier);
        QCOMPARE(selected(), QList<int>({2, 4}));
        // Ctrl adds port 1 and keeps the group.
        click(1, Qt::LeftButton, Qt::ControlModifier);
        QCOMPARE(selected(), QList<int>({1, 2, 4}));
        // A right click inside a multiple selection keeps it for the menu.
        click(1, Qt::RightButton, Qt::NoModifier);
        QCOMPARE(selected(), QList<int>({1, 2, 4}));
        // Ctrl-click on a selected grouped cell drops its whole group.
        click(4, Qt::LeftButton, Qt::ControlModifier);
        QCOMPARE(selected(), QList<int>({1}));
        // A right click outside the selection selects only the clicked cell.
        click(3, Qt::RightButton, Qt::NoModifier);
        QCOMPARE(selected(), QList<int>({3}));
        // Empty space clears everything.
        QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 390));
        QCOMPARE(selected(), QList<int>());

        // Unregisters the group and clears the list before deleting the item they refer to.
        m_groups.removeGroup(item);
        m_groups.m_listItems.clear();
        delete item;
        scene->clearOutputItems();
    }

    void arrowKeysStepARunningTour()
    {
        CMainView view;
        bool running = false;
        QList<int> steps;
        MatrixHooks::Hooks hooks;
        hooks.tourRunning = [&running] { return running; };
        hooks.stepTour = [&steps](int step) { steps.append(step); };
        MatrixHooks::install(hooks);
        // With no tour running the key steps nothing.
        QTest::keyClick(&view, Qt::Key_Left);
        running = true;
        for (Qt::Key key : {Qt::Key_Left, Qt::Key_Up, Qt::Key_Right, Qt::Key_Down})
            QTest::keyClick(&view, key);
        // Left and Up step with 2, Right and Down with 1.
        QCOMPARE(steps, QList<int>({2, 2, 1, 1}));
    }

    void planModeDialog_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("editable");
        // Levels 3 and 2 may edit; level 0 gets a disabled box and the note in the title.
        QTest::newRow("administrator") << 3 << true;
        QTest::newRow("user") << 2 << true;
        QTest::newRow("plain user") << 0 << false;
    }
    void planModeDialog()
    {
        QFETCH(int, level);
        QFETCH(bool, editable);
        int recoloured = 0;
        MatrixHooks::Hooks hooks;
        hooks.refreshMatrixPlanColors = [&recoloured] { ++recoloured; };
        MatrixHooks::install(hooks);
        // Preview starts off so that ticking the box can be seen to switch it on.
        m_state.planPreviewMode = false;

        CDlgMatrixPlanSet dialog;
        // The first fill; the next test shows that toggles take effect only after it.
        dialog.setPreviewChecked(false);
        dialog.applyUserLevel(level);
        QCOMPARE(dialog.m_pChkPreSwitch->isEnabled(), editable);
        QCOMPARE(dialog.m_pLblTitle->text().contains(QStringLiteral("(the normal user cannot set)")), !editable);
        QCOMPARE(dialog.m_pChkPreSwitch->text(), QStringLiteral("Open signal preSwitch   "));
        if (editable) {
            dialog.m_pChkPreSwitch->click();
            // Ticking applies at once.
            QVERIFY(m_state.planPreviewMode);
        }
        // Closing triggers exactly one plan-colour refresh, whether or not the box was ticked.
        dialog.m_pBtnTitleClose->click();
        // The mode keeps what the tick set; for a plain user it stays off.
        QCOMPARE(m_state.planPreviewMode, editable);
        QCOMPARE(recoloured, 1);

        // A language change resets the title, also for a plain user.
        QEvent change(QEvent::LanguageChange);
        QApplication::sendEvent(&dialog, &change);
        QCOMPARE(dialog.m_pLblTitle->text(), QStringLiteral("Matrix plan preview mode"));
    }

    void planModeDialogIgnoresTheFirstFill()
    {
        m_state.planPreviewMode = false;
        CDlgMatrixPlanSet dialog;
        // The box starts unticked; a toggle before the first fill is not applied.
        dialog.m_pChkPreSwitch->setChecked(true);
        QVERIFY(!m_state.planPreviewMode);
        // The first fill leaves the box unticked, so the next setChecked(true) is a real toggle
        // and is applied.
        dialog.setPreviewChecked(false);
        dialog.m_pChkPreSwitch->setChecked(true);
        QVERIFY(m_state.planPreviewMode);
    }
};

QTEST_MAIN(TestMainView)
#include "tst_cmainview.moc"
