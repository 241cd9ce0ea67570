#pragma once

#include <QGraphicsView>
#include <QStringList>

class CDataBaseProject;
class CDlgSavePjtProgress;
class CItemOpenWindow;
class CSceneDirectConnect;
class CSceneOpenWindow;

// The splice wall view of the main window. It shows one of ten scenes:
// 1 to 5 the walls in open-window mode, 6 to 10 the same walls in
// direct-connect mode. So far it holds the scenes with their grids, screen
// sizes and margins; window editing, zoom storage and plans come with the
// screen-wall view.
class CArrangeView : public QGraphicsView
{
    Q_OBJECT

public:
    explicit CArrangeView(QWidget *parent = nullptr);
    // The window managers outlive the view: they must not keep listing
    // windows that go with its scenes.
    ~CArrangeView() override;

    // Margin in pixels of the open-window scenes of walls 1 to 5.
    void setScreenMargins(int wall1, int wall2, int wall3, int wall4, int wall5);
    // 0 for a wall outside 1 to 5.
    int screenMargin(int wall) const;

    // Shows scene 1 to 10; any other value shows scene 1.
    void setCurrentScene(int scene);
    int currentSceneNumber() const { return m_currentScene; }

    // The open-window scene of wall 2 to 5; any other value gives wall 1's.
    CSceneOpenWindow *openWindowScene(int wall) const;
    // Direct-connect scene 7 to 10 for n = 7 to 10; any other value gives scene 6.
    CSceneDirectConnect *directConnectScene(int n) const;

    // The start-up build of every wall from its rows and columns (walls 1
    // to 5): windows cleared, cells rebuilt, the device told to close every
    // window of the wall, a fresh window manager per wall, the
    // direct-connect scenes rebuilt.
    void initWalls(const int rows[5], const int columns[5]);
    // A new layout of all walls: grids rebuilt, then the view fitted.
    void rebuildWalls(const int rows[5], const int columns[5], const QStringList &list);
    // Per wall a "%1*%2" screen size: set, windows cleared, cells rebuilt and
    // the size sent to the device. Texts that are no size leave their wall.
    void applyScreenResolutions(const QStringList &resolutions);
    void applyScreenResolutionsAndFit(const QStringList &resolutions, const QStringList &list);
    // Re-creates the windows the project stores for every wall; the stored
    // windows come with the screen-wall view, until then there are none.
    void loadWallWindows();
    // Deletes every window of the wall (1 to 5) without telling the device
    // and drops the wall's screen cells.
    void clearWallWindows(int wall);

    // Scale within 0.2 to 1.2.
    double scaleFactor() const { return m_scale; }
    void applyZoom();
    void fitToView();

    // ---- zoom steps, stored zooms and the project save (carrangeview_zoomsave.cpp) ----
    // One step of 0.01 up or down within 0.2 to 1.2 (the argument is not
    // used); marks the open windows as changed.
    void zoomIn(int unused = 0);
    void zoomOut(int unused = 0);
    // The zoom slider's value (at least 10): scale 2 ^ ((value - 150) / 50),
    // stored as the shown scene's zoom.
    void setZoomPercent(int value);
    // With all: every stored zoom back to 145 and the current wall's
    // open-window scene shown. Returns the zoom value now in use.
    int resetZooms(bool all);
    int zoomValue() const { return m_zoomValue; }
    // Stored zoom of scene 1 to 10; 0 for any other number.
    int sceneZoom(int scene) const;
    // Writes every scene's stored zoom into CScreenParameters.
    bool saveZooms(CDataBaseProject &project);
    // Switches every screen of the shown wall on in its direct-connect scene
    // and stores that in the project.
    void powerOnCurrentWall();

    // The project save runs both inside one transaction on its handle:
    // CCurOpenWindowItemProperty, CScreenParameters and
    // CScreenDirectConnection emptied, then one row per wall (with the mode
    // the main window keeps for it: 1 open-window, 2 direct-connect), one
    // per open window and one per direct-connect screen. False when a
    // statement fails.
    bool clearWallTables(CDataBaseProject &project);
    bool saveWallsToProject(CDataBaseProject &project, CDlgSavePjtProgress *progress, const int wallModes[5]);

public slots:
    // Deletes a window that has been closed (its manager let it go).
    void sl_DelItem(CItemOpenWindow *pItem);

private:
    int m_margins[5] = {0, 0, 0, 0, 0};
    CSceneOpenWindow *m_openScenes[5] = {};
    CSceneDirectConnect *m_directScenes[5] = {};
    int m_currentScene = 1;
    double m_scale = 1.0;
    int m_zoomValue = 145;
    int m_sceneZooms[10] = {145, 145, 145, 145, 145, 145, 145, 145, 145, 145};
};

// True when the run-time current wall has no window manager or no window.
bool isCurrentWallEmpty();
