// The operator's standing choices on the main window: the eight switch
// modes, the wall buttons with their rights, the open-window and
// direct-connect scenes of each wall, the tab handler and the wall names.

#include "mainwindowfixture.h"

#include "carrangeview.h"
#include "cdatabaseproject.h"
#include "cmainview.h"

#include <QLineEdit>
#include <QSlider>
#include <QSqlQuery>
#include <QStackedWidget>

// Each slot runs on a window that init builds fresh and cleanup tears down. Some slots call
// f.build again, with a changed host or with config keys. Walls are numbered 1 to 5 in
// getCurrentScreenWall, wallMode and getScreenWallName, but selectScreenWall takes a zero-based
// index. So selectScreenWall(3) makes wall 4 current.
class TestWidgetModes : public QObject
{
    Q_OBJECT

private:
    // Holds the window, the fake device, the app folder and the run registries that every slot
    // reaches through f. build reports failure as false, so each call is wrapped in QVERIFY.
    MainWindowFixture f;

    // The wall scenes live in JointView and the matrix in mainView. The mode tests check that
    // exactly one of the two is visible.
    CArrangeView *wallView() const { return f.child<CArrangeView>("JointView"); }
    CMainView *matrixView() const { return f.child<CMainView>("mainView"); }

    // Opens the project database, runs the bound statement and returns the first column of the
    // first row. It returns an invalid QVariant when the statement fails or yields no row. next()
    // is only called after a successful execBound, and the project is closed before returning.
    QVariant projectValue(const QString &statement, const QVariantList &values = {})
    {
        CDataBaseProject project(currentProjectPath);
        const bool ran = project.execBound(statement, values) && project.query->next();
        const QVariant value = ran ? project.query->value(0) : QVariant();
        project.close();
        return value;
    }

    // The user's rights as the login applies them: a six-digit rights text.
    void logIn(const QString &type, const QString &rights)
    {
        // The rights text goes in as a one-element list, and the three remaining lists are passed
        // empty.
        f.window->applyUserRights(1, QStringLiteral("operator"), type, {rights}, {}, {});
    }

private slots:
    void initTestCase() { MainWindowFixture::initResources(); }
    void init() { QVERIFY(f.build()); }
    void cleanup() { f.tearDown(); }

    // The host is first set to mode 5, so a second build that reads 1 proves that building resets
    // the mode. The previous value cannot simply survive the rebuild. The current mode's button
    // and label are disabled, while the others, such as audio, stay enabled.
    void startsInVideoMode()
    {
        CBaseHost::instance()->sendMode = 5;
        QVERIFY(f.build());
        QCOMPARE(CBaseHost::instance()->sendMode, 1);
        QVERIFY(!f.child("SendModeV")->isEnabled());
        QVERIFY(!f.child("SendModeVLabel")->isEnabled());
        QVERIFY(f.child("SendModeA")->isEnabled());
    }

    // Send modes are numbered 1 to 8 in button order. The audio label is named SendModeAudio,
    // unlike the other labels, so both names are listed per row.
    void modeButtons_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("mode");
        QTest::newRow("video") << "SendModeV" << "SendModeVLabel" << 1;
        QTest::newRow("serial +") << "SendModeRS" << "SendModeRSLabel" << 2;
        QTest::newRow("serial -") << "SendModeTS" << "SendModeTSLabel" << 3;
        QTest::newRow("infrared +") << "SendModeIR" << "SendModeIRLabel" << 4;
        QTest::newRow("infrared -") << "SendModeTR" << "SendModeTRLabel" << 5;
        QTest::newRow("serial and infrared") << "SendModeT" << "SendModeTLabel" << 6;
        QTest::newRow("all") << "SendAllMode" << "SendAllModeLabel" << 7;
        QTest::newRow("audio") << "SendModeA" << "SendModeAudio" << 8;
    }
    void modeButtons()
    {
        QFETCH(QString, button);
        QFETCH(QString, label);
        QFETCH(int, mode);
        const QStringList buttons{"SendModeV", "SendModeRS", "SendModeTS", "SendModeIR",
                                  "SendModeTR", "SendModeT",  "SendAllMode", "SendModeA"};
        const QStringList labels{"SendModeVLabel", "SendModeRSLabel", "SendModeTSLabel", "SendModeIRLabel",
                                 "SendModeTRLabel", "SendModeTLabel", "SendAllModeLabel", "SendModeAudio"};
        // From another mode, so that the clicked one really changes state.
        f.child<QPushButton>(mode == 7 ? "SendModeV" : "SendAllMode")->click();
        // Clicking the row's button must set sendMode to the row's number.
        f.window->findChild<QPushButton *>(button)->click();

        QCOMPARE(CBaseHost::instance()->sendMode, mode);
        // Only the clicked button and its own label end up disabled. For example, SendModeIR gives
        // mode 4 with SendModeIR and SendModeIRLabel disabled, and the other fourteen widgets
        // enabled.
        for (int i = 0; i < buttons.size(); ++i) {
            const bool active = buttons.at(i) == button;
            QCOMPARE(f.window->findChild<QWidget *>(buttons.at(i))->isEnabled(), !active);
            QCOMPARE(f.window->findChild<QWidget *>(labels.at(i))->isEnabled(), labels.at(i) != label);
        }
    }

    // setSendMode goes by exact object name. A name in the wrong case, a wall button's name and an
    // empty string all leave mode 6 from the SendModeT click in place.
    void otherNamesChangeNothing()
    {
        f.child<QPushButton>("SendModeT")->click();
        f.window->setSendMode(QStringLiteral("sendmodea"));
        f.window->setSendMode(QStringLiteral("screenWall6Button"));
        f.window->setSendMode(QString());
        QCOMPARE(CBaseHost::instance()->sendMode, 6);
        QVERIFY(!f.child("SendModeT")->isEnabled());
        QVERIFY(f.child("SendModeA")->isEnabled());
    }

    // In these rows an open-window wall shows the scene with its own number, and a direct-connect
    // wall shows its number plus five. Wall 3 therefore gives scene 3 or scene 8.
    void wallSelectionFollowsTheWallsMode_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("scene");
        QTest::addColumn<int>("currentWall");
        // Direct-connect leaves the run-time current wall where it was.
        QTest::newRow("open-window") << 1 << 3 << 3;
        QTest::newRow("direct-connect") << 2 << 8 << 1;
    }
    void wallSelectionFollowsTheWallsMode()
    {
        QFETCH(int, mode);
        QFETCH(int, scene);
        QFETCH(int, currentWall);
        // Administrator rights, so wall 3's button may be used whatever the rights digits say.
        logIn(QStringLiteral("Administrators"), QStringLiteral("ffff03"));
        f.run->state.setCurrentWall(1);
        f.window->setWallMode(3, mode);

        // The wall button switches to the wall view (viewMode 2) and hides the matrix. It then
        // disables its own button and re-enables the other four.
        f.child<QPushButton>("screenWall3Button")->click();

        QCOMPARE(wallView()->currentSceneNumber(), scene);
        QCOMPARE(f.run->state.currentWall(), currentWall);
        QCOMPARE(f.window->getCurrentScreenWall(), 3);
        QCOMPARE(f.run->state.viewMode, 2);
        QVERIFY(!wallView()->isHidden());
        QVERIFY(matrixView()->isHidden());
        for (int wall = 1; wall <= 5; ++wall) {
            const QString name = QStringLiteral("screenWall%1Button").arg(wall);
            QCOMPARE(f.window->findChild<QWidget *>(name)->isEnabled(), wall != 3);
        }
    }

    // selectScreenWall(3) picks wall 4. Wall 1's button has no right behind it, so it stays as it
    // was rather than being re-enabled.
    void wallButtonsWithoutTheRightKeepTheirState()
    {
        // Walls 4 and 5 only (rights 16 and 17).
        logIn(QStringLiteral("User"), QStringLiteral("000003"));
        auto *wall1 = f.child<QPushButton>("screenWall1Button");
        auto *wall5 = f.child<QPushButton>("screenWall5Button");
        const bool wall1Before = wall1->isEnabled();
        f.window->selectScreenWall(3);
        QCOMPARE(wall1->isEnabled(), wall1Before);
        QVERIFY(!f.child("screenWall4Button")->isEnabled());
        QVERIFY(wall5->isEnabled());

        // Indexes outside 0..4 select nothing.
        f.window->selectScreenWall(5);
        f.window->selectScreenWall(-1);
        // Both out-of-range calls are ignored, so wall 4 from the earlier call is still current.
        QCOMPARE(f.window->getCurrentScreenWall(), 4);
    }

    // Index 4 selects wall 5, so the mode slots below act on wall 5. The project's
    // SP_IsOpenWindowModel column records 1 for open-window and 0 for direct-connect.
    void modeSwitchesOfTheCurrentWall()
    {
        f.window->selectScreenWall(4);
        QCOMPARE(f.window->getCurrentScreenWall(), 5);

        // Direct-connect on wall 5 gives scene 10 and writes 0 for wall 5 only, while wall 4 keeps
        // 1.
        f.window->sl_DirectConnect();
        QCOMPARE(wallView()->currentSceneNumber(), 10);
        QCOMPARE(f.window->wallMode(5), 2);
        QCOMPARE(projectValue("SELECT SP_IsOpenWindowModel FROM CScreenParameters WHERE SP_ScreenWallNum = ?", {5})
                     .toInt(),
                 0);
        QCOMPARE(projectValue("SELECT SP_IsOpenWindowModel FROM CScreenParameters WHERE SP_ScreenWallNum = ?", {4})
                     .toInt(),
                 1);

        // The run-time current wall is set to 2 here, but sl_OpenWindow still acts on the selected
        // wall 5. It also moves the run-time current wall back to 5.
        f.run->state.setCurrentWall(2);
        f.window->sl_OpenWindow();
        QCOMPARE(wallView()->currentSceneNumber(), 5);
        QCOMPARE(f.run->state.currentWall(), 5);
        QCOMPARE(projectValue("SELECT SP_IsOpenWindowModel FROM CScreenParameters WHERE SP_ScreenWallNum = ?", {5})
                     .toInt(),
                 1);

        // The matrix slot leaves the wall view and sets viewMode 0.
        f.window->sl_MatrixManager();
        QVERIFY(!matrixView()->isHidden());
        QVERIFY(wallView()->isHidden());
        QCOMPARE(f.run->state.viewMode, 0);
    }

    // Wall 1 is made direct-connect by index and wall 4 by setWallMode. After the refresh all five
    // walls read mode 1. The current wall is 2, whose open-window scene is number 2.
    void refreshJointViewPutsEveryWallBackToOpenWindow()
    {
        f.window->selectScreenWall(1);
        f.window->sl_DirectConnect();
        f.window->setWallMode(4, 2);
        f.window->refreshJointView(true);
        for (int wall = 1; wall <= 5; ++wall)
            QCOMPARE(f.window->wallMode(wall), 1);
        // The slider shows the zoom the wall's scene is shown at.
        QCOMPARE(f.child<QSlider>("scaleSlider")->value(), wallView()->zoomValue());
        QCOMPARE(wallView()->currentSceneNumber(), 2);
    }

    // The slider zooms whichever view is shown. The 120 set in the wall view leaves the matrix at
    // its earlier 200.
    void sliderZoomsTheVisibleView()
    {
        auto *slider = f.child<QSlider>("scaleSlider");
        f.window->showMatrixView();
        slider->setValue(200);
        QCOMPARE(matrixView()->zoom(), 200);
        f.window->showWallView();
        slider->setValue(120);
        QCOMPARE(wallView()->zoomValue(), 120);
        QCOMPARE(matrixView()->zoom(), 200);
    }

    // Rights 000003 move the current wall from 1 to 4, the first wall the user may use. Rights
    // ff0000 grant no wall, so the wall page stays hidden and the current wall stays 1. An
    // administrator with empty rights keeps wall 1 and sees the wall page.
    void splicingTabRespectsWallRights_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("rights");
        QTest::addColumn<int>("currentWall");
        QTest::addColumn<bool>("wallViewShown");
        QTest::newRow("walls 4 and 5 only") << "User" << "000003" << 4 << true;
        QTest::newRow("no wall") << "User" << "ff0000" << 1 << false;
        QTest::newRow("administrator") << "Administrators" << "" << 1 << true;
    }
    void splicingTabRespectsWallRights()
    {
        QFETCH(QString, type);
        QFETCH(QString, rights);
        QFETCH(int, currentWall);
        QFETCH(bool, wallViewShown);
        logIn(type, rights);
        f.run->state.setCurrentWall(1);
        f.window->onMainTabBarClicked(2);
        QCOMPARE(f.run->state.currentWall(), currentWall);
        QCOMPARE(!wallView()->isHidden(), wallViewShown);
        QCOMPARE(matrixView()->isHidden(), wallViewShown);
        // Page 1 of the stack goes with the wall view and page 0 with the matrix. Tab 1 always
        // returns to page 0.
        QCOMPARE(f.child<QStackedWidget>("stackedWidget")->currentIndex(), wallViewShown ? 1 : 0);

        f.window->onMainTabBarClicked(1);
        QVERIFY(!matrixView()->isHidden());
        QCOMPARE(f.child<QStackedWidget>("stackedWidget")->currentIndex(), 0);
    }

    // Every refused name brings up the same warning, whether it is empty or a duplicate of another
    // wall's name.
    void renameRefusals_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("empty") << QString();
        QTest::newRow("wall 4's name") << QStringLiteral("Hall D");
        QTest::newRow("wall 1's name") << QStringLiteral("Hall A");
    }
    void renameRefusals()
    {
        QFETCH(QString, typed);
        // Walls 1, 2 and 4 get names from the config, while walls 3 and 5 keep their default
        // names.
        QVERIFY(f.build({{"MenuJointScreen/Left", "Hall A"},
                         {"MenuJointScreen/Center", "Hall B"},
                         {"MenuJointScreen/Other", "Hall D"}}));
        // The plan rows follow a wall's name only through the registry.
        f.run->plans.wallNames = QStringList{"Hall A", "Hall B", "Screen Wall3", "Hall D", "Screen Wall5"};
        auto *edit = f.child<QLineEdit>("m_pLEdtCenterScreen");
        ModalAnswer answer;
        answer.arm();
        edit->setText(typed);
        emit edit->editingFinished();

        QCOMPARE(answer.seen.size(), 1);
        QCOMPARE(answer.seen.first().title, QStringLiteral("Warning"));
        QCOMPARE(answer.seen.first().text, QStringLiteral("The button name cannot be empty!"));
        // After a refusal the edit goes back to the wall's accepted name, and the registry entry
        // is left unchanged.
        QCOMPARE(edit->text(), QStringLiteral("Hall B"));
        QCOMPARE(f.run->plans.wallNames.at(1), QStringLiteral("Hall B"));

        // The old name stays the wall's: it still refuses others.
        auto *fifth = f.child<QLineEdit>("m_pLEdtFifthScreen");
        answer.arm();
        fifth->setText(QStringLiteral("Hall B"));
        emit fifth->editingFinished();
        QCOMPARE(answer.seen.size(), 2);
        QCOMPARE(fifth->text(), QStringLiteral("Screen Wall5"));
    }

    // The hook passed to build writes a splicing plan whose scene is wall 2's name, Hall B, at
    // index 2. The rename test then follows that name into the table.
    void renameFollowsIntoThePlans()
    {
        QVERIFY(f.build({{"MenuJointScreen/Center", "Hall B"}}, [] {
            CDataBaseProject project(currentProjectPath);
            QVERIFY(project.execBound("INSERT INTO CPlanJointName (cpjn_PlanJointName, cpjn_PlanJointID, "
                                      "cpjn_SceneName, cpjn_SceneIndex) VALUES (?, ?, ?, ?)",
                                      {"morning", 1, "Hall B", 2}));
            project.database.commit();
            project.close();
        }));
        f.run->plans.wallNames = QStringList{"Screen Wall1", "Hall B", "Screen Wall3", "Screen Wall4", "Screen Wall5"};
        auto *edit = f.child<QLineEdit>("m_pLEdtCenterScreen");
        ModalAnswer answer;
        answer.arm(true, 1, 300);
        // Quotes and placeholders reach the table as they are.
        const QString name = QStringLiteral("'B' %1 大厅");
        edit->setText(name);
        emit edit->editingFinished();
        // The wait gives any notice time to appear before checking that none did.
        QTest::qWait(350);

        QVERIFY(answer.seen.isEmpty());
        QCOMPARE(edit->text(), name);
        // The wall's plans take its new name with the project save, which
        // writes the wall names into every plan row of a wall.
        f.window->save_project();
        QCOMPARE(projectValue("SELECT cpjn_SceneName FROM CPlanJointName WHERE cpjn_PlanJointName = 'morning'")
                     .toString(),
                 name);
        // The accepted name is now the one other walls may not take.
        answer.arm();
        auto *left = f.child<QLineEdit>("m_pLEdtLeftScreen");
        left->setText(name);
        emit left->editingFinished();
        QCOMPARE(answer.seen.size(), 1);
        QCOMPARE(left->text(), QStringLiteral("Screen Wall1"));
    }

    // The Other edit is wall 4's, in the order Left, Center, Right, Other, Fifth for walls 1 to 5.
    void wallViewSignalsSetTheNameEdits()
    {
        f.window->sl_LEdtOtherScreen_Change(QStringLiteral("Lobby"));
        QCOMPARE(f.window->getScreenWallName(4), QStringLiteral("Lobby"));
    }
};

QTEST_MAIN(TestWidgetModes)
#include "tst_widgetmodes.moc"
