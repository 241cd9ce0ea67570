// Wall set-up, resolution changes, the walls in the project file (saved and
// loaded back, read independently) and the splicing plan of a wall.

#include "cdatadirectconnecttotalmgr.h"
#include "citemdirectconnect.h"
#include "cscenedirectconnect.h"
#include "wallfixture.h"

#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

namespace {

// This opens its own connection to the project file. The database and query handles are destroyed
// in the inner scope before removeDatabase, and failures come back as marker strings that QCOMPARE
// shows.
QStringList rows(const QString &statement)
{
    QStringList result;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
        db.setDatabaseName(currentProjectPath);
        if (!db.open())
            return {QStringLiteral("<no file>")};
        QSqlQuery query(db);
        if (!query.exec(statement))
            return {QStringLiteral("<failed>")};
        while (query.next()) {
            QStringList fields;
            // The fields of each row are joined with '|' so a whole row can be compared as one
            // string.
            for (int i = 0; i < query.record().count(); ++i)
                fields << query.value(i).toString();
            result << fields.join(QLatin1Char('|'));
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("check"));
    return result;
}

// This runs one statement on the project file through a separate connection, with the same scoping
// as rows().
bool exec(const QString &statement)
{
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("setup"));
        db.setDatabaseName(currentProjectPath);
        ok = db.open() && QSqlQuery(db).exec(statement);
    }
    QSqlDatabase::removeDatabase(QStringLiteral("setup"));
    return ok;
}

// These are the rows and columns of walls 1 to 5, indexed by wall − 1.
const int kRows[5] = {4, 3, 2, 2, 1};
const int kColumns[5] = {4, 3, 2, 2, 1};

} // namespace

class tst_WallSetup : public QObject
{
    Q_OBJECT

private:
    WallFixture f;

    // The walls as the main window's start-up builds them.
    void startUp()
    {
        f.view->initWalls(kRows, kColumns);
        f.view->applyScreenResolutions({"1280*720", "1280*720", "1280*720", "1280*720", "1280*720"});
        for (int wall = 1; wall <= 5; ++wall) {
            // Each wall's real grid and its uniform 1280 × 720 screen size are set as the main
            // window does at start-up.
            CScreenLayoutMgr::instance()->setRealRowsColumns(wall, kRows[wall - 1], kColumns[wall - 1]);
            CScreenLayoutMgr::instance()->setUniformScreenSize(wall, 1280, 720);
        }
    }

    bool save()
    {
        // Wall 4 is saved with mode 2, and the test expects its SP_IsOpenWindowModel to be stored
        // as 0.
        const int modes[5] = {1, 1, 1, 2, 1};
        bool ok = false;
        {
            CDataBaseProject project(currentProjectPath);
            ok = project.runInTransaction([&] {
                // && stops at the first failing step, so a failed clear skips both saves.
                return f.view->clearWallTables(project) && f.view->saveWallsToProject(project, nullptr, modes)
                       && f.view->saveZooms(project);
            });
            // The project is closed before its object leaves the scope.
            project.close();
        }
        return ok;
    }

    // A new view on the same project, as the next start builds it.
    void restart()
    {
        f.view.reset(new CArrangeView);
        // The hooks are installed again for the new view.
        f.installHooks();
        startUp();
    }

private slots:
    void init() { QVERIFY(f.setUp()); }
    void cleanup() { f.tearDown(); }

    void startUpBuildsTheDefaultWalls()
    {
        // The current wall is set to 3 beforehand, so the check below shows that start-up resets
        // it to 1.
        f.wire.state.setCurrentWall(3);
        f.wire.state.spliceCardPresent = false;
        startUp();
        QCOMPARE(f.wire.state.currentWall(), 1);
        for (int wall = 1; wall <= 5; ++wall)
            QCOMPARE(f.view->openWindowScene(wall)->sceneRect(),
                     QRectF(0, 0, kColumns[wall - 1] * 320, kRows[wall - 1] * 180));
        // Page 6 shows wall 1's 4 × 4 grid, which is 16 tiles.
        QCOMPARE(f.view->directConnectScene(6)->itemCount(), 16);
        QCOMPARE(f.sent(0, 30), QByteArray()); // no splice card reported yet

        // With the link and a splice card: the sizes, absent from the monitor.
        QSignalSpy monitor(f.wire.host, &CBaseHost::si_setMonitorSendCommand);
        f.wire.state.spliceCardPresent = true;
        // With a splice card present, every wall's size is sent in wall order.
        f.view->applyScreenResolutions({"1920*1080", "1280*720", "1280*720", "1280*720", "3840*2160"});
        const QByteArray sizes("<#SIZE1,1920,1080><#SIZE2,1280,720><#SIZE3,1280,720><#SIZE4,1280,720>"
                               "<#SIZE5,3840,2160>");
        QCOMPARE(f.sent(sizes.size()), sizes);
        QCOMPARE(monitor.count(), 0);

        // Texts that are no size leave their wall as it was.
        f.wire.startFresh();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Wall 1 keeps its screen size"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Wall 2 keeps its screen size"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Wall 3 keeps its screen size"));
        // "abc*720", a text with no '*' and a zero width are rejected, so walls 1 and 2 keep 1920
        // and 1280, and only walls 4 and 5 are sent.
        f.view->applyScreenResolutions({"abc*720", "1920", "0*720", "1280*720", "3840*2160"});
        QCOMPARE(f.view->openWindowScene(1)->screenWidth(), 1920);
        QCOMPARE(f.view->openWindowScene(2)->screenWidth(), 1280);
        const QByteArray kept("<#SIZE4,1280,720><#SIZE5,3840,2160>");
        QCOMPARE(f.sent(kept.size()), kept);
    }

    void rebuildOnlyTheFlaggedWalls()
    {
        startUp();
        for (int wall = 1; wall <= 5; ++wall)
            f.view->openWindowScene(wall)->openWindow(QRectF(0, 0, 40, 40), wall);
        CItemOpenWindowMgr *second = f.manager(2);
        f.wire.startFresh();
        const int rowsNow[5] = {4, 3, 3, 2, 1};
        const int columnsNow[5] = {4, 3, 5, 2, 2};
        // Only wall 3 is flagged, so only it is rebuilt, as 3 rows × 5 columns.
        f.view->rebuildWalls(rowsNow, columnsNow, {false, false, true, false, false});
        // The device closes the rebuilt wall's windows too; its echo of that
        // close-all is awaited as the console's own.
        const QByteArray closed("<#CLOSEALL3><#TitleRight3,5>");
        QCOMPARE(f.sent(closed.size()), closed);
        QVERIFY(f.wire.host->closeAllPending);
        // The pending flag is cleared by hand so later replies are not taken as the awaited echo.
        f.wire.host->closeAllPending = false;
        // The manager of an unflagged wall is the same object as before.
        QCOMPARE(f.manager(2), second);
        for (int wall : {1, 2, 4, 5})
            QCOMPARE(f.manager(wall)->windows().size(), 1);
        QVERIFY(f.manager(3)->windows().isEmpty());
        // 5 × 320 by 3 × 180 gives 1600 × 540.
        QCOMPARE(f.view->openWindowScene(3)->sceneRect(), QRectF(0, 0, 1600, 540));
        // Every direct-connect page follows the new grids.
        QCOMPARE(f.view->directConnectScene(8)->itemCount(), 15);
        QCOMPARE(f.view->directConnectScene(10)->itemCount(), 2);

        // Resolutions of flagged walls only, SIZE first.
        f.wire.startFresh();
        // Only wall 2 is flagged: it alone gets a SIZE and has its windows cleared, while wall 1
        // ignores 1920 and keeps 1280.
        f.view->applyScreenResolutionsAndFit({"1920*1080", "1920*1080", "1920*1080", "1920*1080", "1920*1080"},
                                             {false, true, false, false, false});
        QCOMPARE(f.sent(18), QByteArray("<#SIZE2,1920,1080>"));
        QVERIFY(f.manager(2)->windows().isEmpty());
        QCOMPARE(f.manager(1)->windows().size(), 1);
        QCOMPARE(f.view->openWindowScene(1)->screenWidth(), 1280);
    }

    // Saved, read back independently, and restored at the next start
    // without a command.
    void wallsSurviveARestart()
    {
        startUp();
        CSceneOpenWindow *two = f.view->openWindowScene(2);
        // The fractional x of 100.25 is kept by the real-valued columns.
        CItemOpenWindow *window = two->openWindow(QRectF(100.25, 40, 320, 180), 6);
        window->setLocked(true);
        window->setIsVideo(0);
        f.view->openWindowScene(1)->openWindow(QRectF(0, 0, 160, 90), 2);
        CSceneDirectConnect *page = f.view->directConnectScene(9);
        page->tiles().at(1)->m_bSelected = true;
        page->sl_mode_PowerOn();
        QVERIFY(save());

        // As the expected row shows, cowp_fTop holds x and cowp_fLeft holds y; each wall numbers
        // its windows from 1.
        QCOMPARE(rows("SELECT cowp_SceneID, cowp_wID, cowp_InputID, cowp_Level, cowp_fTop, cowp_fLeft, cowp_fWidth, "
                      "cowp_fHeight, cowp_IsVideo, cowp_IsLock FROM CCurOpenWindowItemProperty ORDER BY cowp_SceneID"),
                 (QStringList{"1|1|2|1|0|0|160|90|1|0", "2|1|6|1|100.25|40|320|180|0|1"}));
        // Wall 4 was saved with mode 2 and is stored with 0.
        QCOMPARE(rows("SELECT SP_ScreenWallNum, SP_Row, SP_Column, SP_IsOpenWindowModel FROM CScreenParameters "
                      "ORDER BY SP_ScreenWallNum"),
                 (QStringList{"1|4|4|1", "2|3|3|1", "3|2|2|1", "4|2|2|0", "5|1|1|1"}));
        // Tile 1 of page 9 is row 0, column 1 of wall 4's 2 × 2 grid.
        QCOMPARE(rows("SELECT SDC_ItemRow, SDC_ItemColumn FROM CScreenDirectConnection WHERE SDC_ScreenWallNum = 4 "
                      "AND SDC_ItemState = 1"),
                 QStringList{"0|1"});
        // The tiles of all walls: 16 + 9 + 4 + 4 + 1 = 34.
        QCOMPARE(rows("SELECT count(*) FROM CScreenDirectConnection"), QStringList{"34"});

        restart();
        f.wire.startFresh();
        QVERIFY(f.view->loadWallWindows());
        // Restoring from the project sends nothing to the device.
        QCOMPARE(f.sent(0, 30), QByteArray());
        CItemOpenWindow *back = f.manager(2)->windowWithId(1);
        QVERIFY(back);
        QCOMPARE(back->geometry(), QRectF(100.25, 40, 320, 180));
        QVERIFY(back->isLocked());
        // The restored window has an opacity of 0.5 and a video flag of 0.
        QCOMPARE(back->opacity(), 0.5);
        QCOMPARE(back->isVideo(), 0);
        QCOMPARE(f.view->directConnectScene(9)->tiles().at(1)->statusText(), QStringLiteral("Screen Status:[ON]"));
    }

    // Clamped into the wall; a damaged row is left out. Three windows over
    // one screen all come back although the limit before the device reports
    // is two layers: the load places nothing on the device, and a window
    // left out here would be erased from the project by the next save.
    void loadClampsAndChecks()
    {
        startUp();
        // Row 1 starts at x −5 and is 400 wide on the 320 × 180 wall 5, and the last row has ID 0.
        QVERIFY(exec("INSERT INTO CCurOpenWindowItemProperty (cowp_SceneID, cowp_wID, cowp_InputID, cowp_Level, "
                     "cowp_fTop, cowp_fLeft, cowp_fWidth, cowp_fHeight, cowp_IsVideo, cowp_IsLock) VALUES "
                     "('5','1','3','1','-5','0','400','100','1','0'),"
                     "('5','2','3','2','10','10','50','50','1','0'),"
                     "('5','3','3','3','20','20','50','50','1','0'),"
                     "('5','0','3','4','20','20','50','50','1','0')"));
        QVERIFY(f.view->loadWallWindows());
        CItemOpenWindowMgr *five = f.manager(5);
        QCOMPARE(five->windows().size(), 3); // no ID 0
        // x is moved to 0 and the width is cut to the wall's 320.
        QCOMPARE(five->windowWithId(1)->geometry(), QRectF(0, 0, 320, 100));
        QCOMPARE(five->topWindow()->windowId(), 3);
        // Clamping during the load does not mark the windows as changed.
        QVERIFY(!f.flags.openWindowsChanged);
    }

    // Rows of no size, stored so or left of no size by the clamp, are not
    // restored, and the project is due a save that leaves them out.
    void loadSkipsWindowsOfNoSize_data()
    {
        // Wall 5 is 320 × 180, so x 320 leaves no width after the clamp and y 400 leaves no
        // height.
        QTest::addColumn<QString>("geometry"); // x, y, width, height on wall 5 (320 x 180)
        QTest::newRow("height 0") << "0,0,100,0";
        QTest::newRow("negative height") << "0,0,100,-270";
        QTest::newRow("negative width") << "0,0,-480,100";
        QTest::newRow("right of the wall") << "320,0,100,100";
        QTest::newRow("below the wall") << "0,400,100,100";
    }
    void loadSkipsWindowsOfNoSize()
    {
        QFETCH(QString, geometry);
        startUp();
        const QStringList g = geometry.split(QLatin1Char(','));
        QVERIFY(exec(QStringLiteral("INSERT INTO CCurOpenWindowItemProperty (cowp_SceneID, cowp_wID, cowp_InputID, "
                                    "cowp_Level, cowp_fTop, cowp_fLeft, cowp_fWidth, cowp_fHeight, cowp_IsVideo, "
                                    "cowp_IsLock) VALUES ('5','1','3','1','%1','%2','%3','%4','1','0'),"
                                    "('5','2','4','2','10','10','50','50','1','0')")
                         .arg(g.at(0), g.at(1), g.at(2), g.at(3))));
        QTest::ignoreMessage(QtWarningMsg, "Stored window 1 of wall 5 has no size on the wall, not restored");
        QVERIFY(f.view->loadWallWindows());
        QCOMPARE(f.manager(5)->windows().size(), 1);
        QVERIFY(f.manager(5)->windowWithId(2));
        // The change flag means a save is due, and that save drops the skipped row, leaving only
        // ID 2.
        QVERIFY(f.flags.openWindowsChanged);
        QVERIFY(save());
        QCOMPARE(rows("SELECT cowp_wID FROM CCurOpenWindowItemProperty"), QStringList{"2"});
    }

    // A project file from before the real-valued window columns.
    void anOldProjectGainsTheColumns()
    {
        // The table is rebuilt with only the integer columns, as in an older project.
        QVERIFY(exec("DROP TABLE CCurOpenWindowItemProperty"));
        QVERIFY(exec("CREATE TABLE CCurOpenWindowItemProperty (ID INTEGER PRIMARY KEY AUTOINCREMENT, "
                     "cowp_SceneID INTERGER, cowp_wID INTERGER, cowp_InputID INTERGER, cowp_Level INTERGER, "
                     "cowp_Top INTERGER, cowp_Left INTERGER, cowp_Width INTERGER, cowp_Height INTERGER, "
                     "cowp_IsVideo INTERGER, cowp_IsLock BOOL)"));
        startUp();
        QVERIFY(f.view->loadWallWindows());
        // Loading adds the four cowp_f columns to the table.
        QCOMPARE(rows("SELECT count(*) FROM pragma_table_info('CCurOpenWindowItemProperty') WHERE name LIKE 'cowp_f%'"),
                 QStringList{"4"});
        f.view->openWindowScene(3)->openWindow(QRectF(10, 20, 100, 50), 4);
        QVERIFY(save());
        restart();
        QVERIFY(f.view->loadWallWindows());
        // The real-valued geometry survives a save and reload on the upgraded table.
        QCOMPARE(f.manager(3)->windows().value(0)->geometry(), QRectF(10, 20, 100, 50));
    }

    // A plan of two windows: re-applied on the wall in device pixels, and
    // written out as a script.
    void splicingPlanOfAWall()
    {
        startUp();
        // The plan's windows live in a local manager that the hook hands to the view.
        CItemOpenWindowMgr planWindows;
        const QList<QRectF> geometry{QRectF(0, 0, 320, 180), QRectF(320, 0, 160, 90)};
        for (int i = 0; i < 2; ++i) {
            auto *window = new CItemOpenWindow;
            window->setWindowId(i + 1);
            window->setInputPort(i + 5);
            window->setLayer(i + 1);
            window->setGeometry(geometry.at(i));
            planWindows.addWindow(window);
        }
        f.hooks.wallName = [](int wall) { return QStringLiteral("Wall %1").arg(wall); };
        f.hooks.selectedJointPlan = [&planWindows](int, JointPlanView &plan) {
            plan.rows = 2;
            plan.columns = 3;
            plan.zoom = 300;
            plan.margin = 4;
            plan.screenWidth = 1280;
            plan.screenHeight = 720;
            plan.windows = &planWindows;
            return true;
        };
        QList<int> applied;
        // The layout hook records wall, rows, columns and margin so the test can check them.
        f.hooks.wallLayoutApplied = [&applied](int wall, int rows, int columns, int margin, int, int) {
            applied = {wall, rows, columns, margin};
        };
        // The delay hook is a no-op so applying the plan does not wait.
        f.hooks.delayMsec = [](int) {};
        // The hooks are installed again so the view uses the changed ones.
        WallHooks::install(f.hooks);
        CScreenLayoutMgr::instance()->setRealRowsColumns(1, 2, 3);
        QSignalSpy left(f.view.get(), &CArrangeView::si_Change_MainWndLeftScreenLineEdit);
        f.wire.startFresh();

        f.view->applyCurrentPlanToWall();
        QCOMPARE(applied, (QList<int>{1, 2, 3, 4}));
        QCOMPARE(left.count(), 1);
        // 3 columns × 320 and 2 rows × 180 give 960 × 360.
        QCOMPARE(f.view->openWindowScene(1)->sceneRect(), QRectF(0, 0, 960, 360));
        QCOMPARE(f.manager(1)->windowWithId(2)->geometry(), QRectF(320, 0, 160, 90));
        // Scene rects are sent ×4: 320,0,160,90 becomes 1280,0,640,360.
        const QByteArray opens("<#OPEN1,1,5,1,0,0,1280,720><#OPEN1,2,6,2,1280,0,640,360>");
        QCOMPARE(f.sent(opens.size()), opens);

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("plan.txt"));
        QVERIFY(f.view->exportJointPlanScript(path));
        QFile script(path);
        QVERIFY(script.open(QIODevice::ReadOnly));
        // The script is the LOGICVIR line with wall, rows and columns, then each OPEN, one per
        // line.
        QCOMPARE(script.readAll(), QByteArray("<#LOGICVIR1,2,3>\n<#OPEN1,1,5,1,0,0,1280,720>\n"
                                              "<#OPEN1,2,6,2,1280,0,640,360>\n"));
        f.hooks.selectedJointPlan = nullptr;
        WallHooks::install(f.hooks);
        // Without a selected plan, the export fails.
        QVERIFY(!f.view->exportJointPlanScript(path));
        // The manager is emptied after the hook no longer points at it.
        planWindows.clearAll();
    }
};

QTEST_MAIN(tst_WallSetup)
#include "tst_wallsetup.moc"
