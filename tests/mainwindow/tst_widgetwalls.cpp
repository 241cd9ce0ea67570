// The main window's screen-wall records: the walls loaded from the project
// (and written into an empty one), the device's grid and screen reports,
// the wall show array, the open-window mode per wall, and the relays of
// decoded device state that must drop what they cannot apply.

#include "apppaths.h"
#include "carrangeview.h"
#include "cdatabaseproject.h"
#include "cbasehost.h"
#include "cdlgpreviewcardsetup.h"
#include "cdlgscreengroupsetting.h"
#include "cdlgsplice.h"
#include "cdlgsplicesetresolution.h"
#include "citemopenwindow.h"
#include "citemopenwindowtotalmgr.h"
#include "cscenedirectconnect.h"
#include "csceneopenwindow.h"
#include "cscreenlayoutmgr.h"
#include "projectchangeflags.h"
#include "devicedbfixture.h"
#include "runtimestate.h"
#include "sigmanager.h"
#include "testappfolder.h"
#include "walldisplaystate.h"
#include "wallhooks.h"
#include "widget.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

const QString kWallRows = QStringLiteral(
    "SELECT SP_ScreenWallNum, SP_Row, SP_Column, SP_ResolutionWidth, SP_ResolutionHeight, SP_MarginPix "
    "FROM CScreenParameters ORDER BY SP_ScreenWallNum");
const QString kWindowRows = QStringLiteral(
    "SELECT cowp_SceneID, cowp_wID, cowp_InputID, cowp_Level, cowp_fTop, cowp_fLeft, cowp_fWidth, cowp_fHeight, "
    "cowp_IsVideo, cowp_IsLock FROM CCurOpenWindowItemProperty ORDER BY cowp_SceneID, cowp_wID");

} // namespace

class TestWidgetWalls : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestAppFolder> folder;
    std::unique_ptr<Widget> window;
    RuntimeState state;
    CItemOpenWindowTotalMgr windows;

    // A fresh folder whose project holds the rows (none: a file without
    // the wall tables).
    void prepareProject(const QStringList &projectRows)
    {
        folder.reset(new TestAppFolder);
        QVERIFY(folder->isValid());
        folder->applyToProcess();
        if (!projectRows.isEmpty()) {
            { CDataBaseProject create(currentProjectPath); }
            QVERIFY(testdb::exec(currentProjectPath, projectRows));
        }
    }
    // The project holds the rows before the window is built.
    void build(const QStringList &projectRows = {})
    {
        prepareProject(projectRows);
        window.reset(new Widget);
    }
    CDlgSplice *splice() const { return window->findChild<CDlgSplice *>(); }
    CArrangeView *view() const { return window->getJointView(); }
    QStringList project(const QString &statement) const { return testdb::rows(currentProjectPath, statement); }

private slots:
    void initTestCase()
    {
        Q_INIT_RESOURCE(resources);
        registerSharedMetaTypes();
        g_pRuntimeState = &state;
        g_pItemOpenWindowTotalMgr = &windows;
    }
    void cleanup()
    {
        window.reset();
        folder.reset();
    }
    void cleanupTestCase()
    {
        g_pItemOpenWindowTotalMgr = nullptr;
        g_pRuntimeState = nullptr;
    }

    // A project the user keeps read-only shows its walls as they are stored
    // (or the defaults where it stores none) and takes no row: not the
    // default walls, not the direct-connect screens it lacks.
    void projectKeptReadOnlyShowsItsWallsAndTakesNoRow_data()
    {
        QTest::addColumn<QStringList>("projectRows"); // empty: a file without the wall tables
        QTest::addColumn<QList<int>>("grid");
        QTest::addColumn<int>("directScreensOfWall1");
        QTest::newRow("no wall table") << QStringList() << QList<int>{4, 3, 2, 2, 1} << 0;
        QTest::newRow("wall 1 in direct-connect mode, its screens not stored")
            << QStringList{"INSERT INTO CScreenParameters (SP_ScreenWallNum, SP_Row, SP_Column, SP_ResolutionWidth, "
                           "SP_ResolutionHeight, SP_IsOpenWindowModel, SP_MarginPix) VALUES (1, 2, 3, 1920, 1080, 0, 0)"}
            << QList<int>{2, 3, 2, 2, 1} << 6;
    }
    void projectKeptReadOnlyShowsItsWallsAndTakesNoRow()
    {
        QFETCH(QStringList, projectRows);
        QFETCH(QList<int>, grid);
        QFETCH(int, directScreensOfWall1);
        prepareProject(projectRows);
        QFile file(currentProjectPath);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray before = file.readAll();
        file.close();

        CDataBaseProject::setReadOnlyProject(currentProjectPath);
        window.reset(new Widget);
        CDataBaseProject::setReadOnlyProject(QString());

        for (int wall = 1; wall <= 5; ++wall)
            QCOMPARE(view()->openWindowScene(wall)->rowCount(), grid[wall - 1]);
        QCOMPARE(view()->directConnectScene(6)->itemCount(), directScreensOfWall1);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll() == before);
    }

    // A new project gets five wall rows, and the walls in memory are the same.
    void emptyProjectGetsTheDefaultWalls()
    {
        build();
        QCOMPARE(project(kWallRows), (QStringList{"1|4|4|1280|720|0", "2|3|3|1280|720|0", "3|2|2|1280|720|0",
                                                  "4|2|2|1280|720|0", "5|1|1|1280|720|0"}));
        const int grid[5] = {4, 3, 2, 2, 1};
        auto *resolution = window->findChild<CDlgSpliceSetResolution *>();
        auto *groups = window->findChild<CDlgScreenGroupSetting *>();
        for (int wall = 1; wall <= 5; ++wall) {
            QCOMPARE(splice()->rows[wall - 1], grid[wall - 1]);
            QCOMPARE(splice()->columns[wall - 1], grid[wall - 1]);
            QCOMPARE(groups->rows[wall - 1], grid[wall - 1]);
            QCOMPARE(view()->openWindowScene(wall)->rowCount(), grid[wall - 1]);
            QCOMPARE(view()->openWindowScene(wall)->screenCellCount(), grid[wall - 1] * grid[wall - 1]);
            QCOMPARE(view()->openWindowScene(wall)->screenWidth(), 1280);
            QCOMPARE(resolution->wallResolution(wall - 1), QStringLiteral("1280*720"));
            QCOMPARE(window->wallMode(wall), 1);
            QVERIFY(windows.findWindowMgr(wall));
        }
        // The direct-connect screens of every wall were written too.
        QCOMPARE(project("SELECT count(*) FROM CScreenDirectConnection"), QStringList{"34"});
        QVERIFY(window->findChild<QWidget *>("JointView")->isHidden());
    }

    // Stored rows load; a wall without row keeps its default; a wall stored
    // in direct-connect mode starts so.
    void storedWallsLoad()
    {
        build({"INSERT INTO CScreenParameters (SP_ScreenWallNum, SP_Row, SP_Column, SP_ResolutionWidth, "
               "SP_ResolutionHeight, SP_IsOpenWindowModel, SP_MarginPix) VALUES "
               "(1, 2, 3, 1920, 1080, 0, 4), (2, 1, 1, 1280, 720, 1, 0), (3, 6, 8, 3840, 2160, 1, 2), "
               "(4, 2, 2, 1280, 720, 0, 0)"});
        QCOMPARE(splice()->rows[0], 2);
        QCOMPARE(splice()->columns[0], 3);
        QCOMPARE(splice()->marginPix[0], 4);
        QCOMPARE(splice()->rows[2], 6);
        QCOMPARE(splice()->rows[4], 1);
        QCOMPARE(view()->openWindowScene(3)->screenWidth(), 3840);
        QCOMPARE(view()->screenMargin(1), 4);
        QCOMPARE((QList<int>{window->wallMode(1), window->wallMode(2), window->wallMode(3), window->wallMode(4),
                             window->wallMode(5)}),
                 (QList<int>{2, 1, 1, 2, 1}));
        // Wall 1's view is its direct-connect scene (which view the window
        // shows first is the construction's choice: the matrix view).
        QCOMPARE(view()->currentSceneNumber(), 6);
        QCOMPARE(project("SELECT count(*) FROM CScreenParameters"), QStringList{"4"});

        // Wall 5's first grid report creates its row, then sets the grid.
        emit window->si_updateRowAndColumn(5, 2, 4);
        QCOMPARE(project("SELECT SP_Row, SP_Column, SP_OpenWindowZoom, SP_DirectConnectZoom FROM CScreenParameters "
                         "WHERE SP_ScreenWallNum = 5"),
                 QStringList{"2|4|145|145"});
    }

    // Windows saved on two walls, one of them locked, are back when the
    // window is built over the project again as the entry function builds
    // it at the next start, and the next save writes the same rows.
    void savedWindowsComeBackAtTheNextStart()
    {
        // Each run has its own registries, as each start of the program has.
        ProjectChangeFlags flags;
        CItemOpenWindowTotalMgr firstRun;
        CItemOpenWindowTotalMgr nextRun;
        struct Restore
        {
            TestWidgetWalls *test;
            ~Restore()
            {
                test->window.reset();
                g_pItemOpenWindowTotalMgr = &test->windows;
                g_pProjectChangeFlags = nullptr;
            }
        } restore{this};
        g_pProjectChangeFlags = &flags;
        g_pItemOpenWindowTotalMgr = &firstRun;
        build();
        view()->openWindowScene(1)->openWindow(QRectF(0, 0, 320, 180), 3);
        view()->openWindowScene(1)->openWindow(QRectF(640.25, 360, 320, 180), 5);
        view()->openWindowScene(2)->openWindow(QRectF(100, 40, 160, 90), 6)->setLocked(true);
        window->save_project();
        const QStringList saved = project(kWindowRows);
        QCOMPARE(saved, (QStringList{"1|1|3|1|0|0|320|180|1|0", "1|2|5|2|640.25|360|320|180|1|0",
                                     "2|1|6|1|100|40|160|90|1|1"}));

        window.reset();
        g_pItemOpenWindowTotalMgr = &nextRun;
        window.reset(new Widget(nullptr, FormTiming::OnFirstUse));
        QCOMPARE(nextRun.findWindowMgr(1)->windows().size(), 2);
        QCOMPARE(nextRun.findWindowMgr(1)->windowWithId(2)->geometry(), QRectF(640.25, 360, 320, 180));
        QCOMPARE(nextRun.findWindowMgr(1)->topWindow()->windowId(), 2);
        CItemOpenWindow *locked = nextRun.findWindowMgr(2)->windowWithId(1);
        QVERIFY(locked);
        QVERIFY(locked->isLocked());
        QCOMPARE(locked->geometry(), QRectF(100, 40, 160, 90));
        QCOMPARE(locked->scene(), view()->openWindowScene(2));

        // A zoom on a wall sets the change flag: the save rewrites the walls.
        view()->zoomIn();
        window->save_project();
        QCOMPARE(project(kWindowRows), saved);
    }

    // A grid report rebuilds the wall's scenes, its dialogs' arrays and its
    // direct-connect rows, and reaches the wall's own direct-connect scene.
    void gridReportRebuildsTheWall()
    {
        build();
        emit window->si_updateRowAndColumn(3, 4, 5);
        CSceneOpenWindow *scene = view()->openWindowScene(3);
        QCOMPARE(scene->rowCount(), 4);
        QCOMPARE(scene->columnCount(), 5);
        QCOMPARE(scene->screenCellCount(), 20);
        QCOMPARE(splice()->rows[2], 4);
        QCOMPARE(splice()->columns[2], 5);
        QCOMPARE(window->findChild<CDlgScreenGroupSetting *>()->columns[2], 5);
        QCOMPARE(project("SELECT SP_Row, SP_Column FROM CScreenParameters WHERE SP_ScreenWallNum = 3"),
                 QStringList{"4|5"});
        CSceneDirectConnect *direct = view()->directConnectScene(8);
        QCOMPARE(direct->rowCount(), 4);
        QCOMPARE(direct->itemCount(), 20);
        QCOMPARE(project("SELECT count(*) FROM CScreenDirectConnection WHERE SDC_ScreenWallNum = 3"),
                 QStringList{"20"});
        // Wall 1's scenes were not touched.
        QCOMPARE(view()->openWindowScene(1)->rowCount(), 4);
        QCOMPARE(view()->directConnectScene(6)->rowCount(), 4);
    }

    // Reports naming no wall 1 to 5 (or an empty grid) change nothing.
    void reportsOutsideTheWallsAreDropped_data()
    {
        QTest::addColumn<uint>("wall");
        QTest::addColumn<uint>("rows");
        QTest::addColumn<uint>("columns");
        QTest::newRow("wall 0") << 0u << 3u << 3u;
        QTest::newRow("wall 6") << 6u << 3u << 3u;
        QTest::newRow("no rows") << 1u << 0u << 3u;
    }
    void reportsOutsideTheWallsAreDropped()
    {
        QFETCH(uint, wall);
        QFETCH(uint, rows);
        QFETCH(uint, columns);
        build();
        const QStringList before = project(kWallRows);
        emit window->si_updateRowAndColumn(wall, rows, columns);
        emit window->si_updateChildScreenSize(wall, rows * 100, columns * 100);
        emit window->si_updateRealRowAndColumn(wall, rows, columns);
        QCOMPARE(project(kWallRows), before);
        QCOMPARE(view()->openWindowScene(1)->rowCount(), 4);
        QCOMPARE(view()->openWindowScene(1)->screenWidth(), 1280);
        QCOMPARE(splice()->rows[0], 4);
    }

    void screenSizeReports()
    {
        build();
        emit window->si_updateChildScreenSize(2, 1920, 1080);
        QCOMPARE(view()->openWindowScene(2)->screenWidth(), 1920);
        QCOMPARE(window->findChild<CDlgSpliceSetResolution *>()->wallResolution(1), QStringLiteral("1920*1080"));
        QCOMPARE(project("SELECT SP_ResolutionWidth, SP_ResolutionHeight FROM CScreenParameters "
                         "WHERE SP_ScreenWallNum = 2"),
                 QStringList{"1920|1080"});

        auto *groups = window->findChild<CDlgScreenGroupSetting *>();
        emit window->si_updateRealChildScreenSize(2, 500, 400, SCREEN_LCD, LED_CUSTOM, {1, 2}, {3, 4});
        QCOMPARE(groups->screenType[1], QStringLiteral("LCD"));
        const ScreenLayout &lcd = CScreenLayoutMgr::instance()->layout(2);
        QCOMPARE(lcd.columnWidths[15], 500);
        QCOMPARE(lcd.rowHeights[17], 400);

        // LED walls: per-column widths, or per-row heights.
        emit window->si_updateRealChildScreenSize(4, 0, 0, SCREEN_LED, LED_UNIFORM, {7, 8}, {9});
        QCOMPARE(groups->screenType[3], QStringLiteral("LED"));
        const ScreenLayout &led = CScreenLayoutMgr::instance()->layout(4);
        QCOMPARE(led.columnWidths[0], 7);
        QCOMPARE(led.columnWidths[1], 8);
        QCOMPARE(led.columnWidths[2], 4096);
        QCOMPARE(led.rowHeights[0], 4096);
        emit window->si_updateRealChildScreenSize(4, 0, 0, SCREEN_LED, LED_CUSTOM, {7, 8}, {9});
        QCOMPARE(CScreenLayoutMgr::instance()->layout(4).rowHeights[0], 9);
    }

    // The view's name signals, once the plan re-apply connected them, reach
    // the main window's name edits.
    void wallNamesReachTheNameEdits()
    {
        build();
        WallHooks::connectWallNames();
        view()->emitWallNameChanged(3, QStringLiteral("Lobby"));
        QCOMPARE(window->findChild<QLineEdit *>("m_pLEdtRightScreen")->text(), QStringLiteral("Lobby"));
        const QString left = window->findChild<QLineEdit *>("m_pLEdtLeftScreen")->text();
        view()->emitWallNameChanged(6, QStringLiteral("Nowhere"));
        QCOMPARE(window->findChild<QLineEdit *>("m_pLEdtLeftScreen")->text(), left);
    }

    void wallShowArray()
    {
        build();
        QSignalSpy updated(SigManager::instance(), &SigManager::WallScreenShowArrayUpdate);
        emit window->si_updateScreenWallArray({"1", "x", "3"});
        QCOMPARE(WallDisplayState::instance()->wallShowArray(), (QList<int>{1, 0, 3}));
        QCOMPARE(updated.count(), 1);
    }

    void wallModeIsSavedPerWall()
    {
        build();
        window->setWallMode(1, 2);
        window->saveCurrentWallMode();
        window->setWallMode(1, 7); // not a mode
        QCOMPARE(window->wallMode(1), 2);
        QCOMPARE(window->wallMode(9), 0);
        QCOMPARE(project("SELECT SP_ScreenWallNum, SP_IsOpenWindowModel FROM CScreenParameters "
                         "ORDER BY SP_ScreenWallNum"),
                 (QStringList{"1|0", "2|1", "3|1", "4|1", "5|1"}));
        window->setWallMode(1, 1);
        window->saveCurrentWallMode();
        QCOMPARE(project("SELECT SP_IsOpenWindowModel FROM CScreenParameters WHERE SP_ScreenWallNum = 1"),
                 QStringList{"1"});
    }

    // "<OPEN" descriptions: a short list is not read, a wall outside 1 to 5
    // is dropped, a known window takes the input and the scene restores it.
    void windowDescriptions()
    {
        build();
        CItemOpenWindowMgr *wall2 = windows.findWindowMgr(2);
        QVERIFY(wall2);
        emit window->si_updateSliceStatus({});
        emit window->si_updateSliceStatus({"2", "1"});
        emit window->si_updateSliceStatus({"7", "1", "5", "1", "0", "0", "640", "360"});
        emit window->si_updateSliceStatus({"0", "1", "5", "1", "0", "0", "640", "360"});
        QVERIFY(wall2->windows().isEmpty());
        QVERIFY(windows.findWindowMgr(1)->windows().isEmpty());

        emit window->si_updateSliceStatus({"2", "3", "5", "1", "0", "0", "640", "360"});
        QCOMPARE(wall2->windows().size(), 1);
        CItemOpenWindow *opened = wall2->windows().first();
        QCOMPARE(opened->windowId(), 3);
        QCOMPARE(opened->inputPort(), 5);
        QCOMPARE(opened->geometry(), QRectF(0, 0, 160, 90));

        // The same window on another input: the input changes, the layer is
        // taken, so no second window appears.
        emit window->si_updateSliceStatus({"2", "3", "9", "1", "0", "0", "640", "360"});
        QCOMPARE(wall2->windows().size(), 1);
        QCOMPARE(opened->inputPort(), 9);

        window->closeWallWindows(2);
        QVERIFY(wall2->windows().isEmpty());
        window->closeWallWindows(3); // no window: nothing happens
    }

    void relaysDropWhatTheyCannotApply()
    {
        build();
        emit window->si_updatePjChannelModel(0, 5);
        QCOMPARE(WallDisplayState::instance()->pjChannelModel(0), -1);
        emit window->si_updatePjChannelModel(4, 5);
        QCOMPARE(WallDisplayState::instance()->pjChannelModel(4), 5);
        // No input tree item for the port, nor a port at all: nothing to do.
        emit window->si_updateInAndOutResolution(0, 1, 0, "1920x1080");
        emit window->si_updateInAndOutResolution(5, 3, 0, "1920x1080");
        emit window->si_updateInAndOutResolution(5, 1, 0, "noinput");

        emit window->si_updateDeviceType(MATRIX_DEVICE_A);
        QCOMPARE(WallDisplayState::instance()->deviceType(), 2);
        QSignalSpy shown(SigManager::instance(), &SigManager::UpdateWallShowState);
        emit window->si_updateWallShowState(true);
        QVERIFY(WallDisplayState::instance()->wallShowState());
        QCOMPARE(shown.count(), 1);

        // The control card's address leaves the preview card's (the one the
        // project stores) as it is.
        auto *previewCard = window->findChild<CDlgPreviewCardSetUp *>();
        const QString storedCardIP = previewCard->cardIP();
        emit window->si_updateDlgIPSettingNetIP(NET_CONTROL_CARD, "127.0.0.5");
        QCOMPARE(previewCard->cardIP(), storedCardIP);
        emit window->si_updateDlgIPSettingNetIP(NET_PREVIEW_CARD, "127.0.0.6");
        QCOMPARE(previewCard->cardIP(), QStringLiteral("127.0.0.6"));
    }
};

QTEST_MAIN(TestWidgetWalls)
#include "tst_widgetwalls.moc"
