#pragma once

#include <QGraphicsView>
#include <QList>
#include <QStringList>

class CDataBaseProject;
class CDlgOpenPjtProgress;
class CDlgSavePjtProgress;
class CItemOpenWindow;
class CSceneDirectConnect;
class CSceneOpenWindow;

// The splice work area of the main window ("JointView"): one view showing
// one of ten scenes, 1 to 5 the walls in open-window mode, 6 to 10 the same
// walls as direct-connect pages. It owns the scenes, scales the shown one
// (steps, slider, Ctrl + wheel, two-finger pinch, fit) and keeps a zoom per
// scene in the scene itself.
class CArrangeView : public QGraphicsView
{
    Q_OBJECT

public:
    static constexpr int kDefaultZoom = 145;

    explicit CArrangeView(QWidget *parent = nullptr);
    // The window managers outlive the view: they must not keep listing
    // windows that go with its scenes.
    ~CArrangeView() override;

    // ---- scenes ----
    // The open-window scene of wall 2 to 5; any other value gives wall 1's.
    CSceneOpenWindow *openWindowScene(int wall) const;
    // Direct-connect scene 7 to 10 for n = 7 to 10; any other value gives scene 6.
    CSceneDirectConnect *directConnectScene(int n) const;
    // Shows scene 1 to 10 (any other value: scene 1) at its stored zoom,
    // read as scale × 1000, and puts that zoom on the main window's slider.
    void setCurrentScene(int scene);
    int currentSceneNumber() const { return m_currentScene; }

    // Margin in pixels of the open-window scenes of walls 1 to 5.
    void setScreenMargins(int wall1, int wall2, int wall3, int wall4, int wall5);
    // 0 for a wall outside 1 to 5.
    int screenMargin(int wall) const;

    // ---- zoom (carrangeview_zoomsave.cpp) ----
    // Scale within 0.2 to 1.2 for the steps, fit and re-apply.
    double scaleFactor() const { return m_scale; }
    // Re-applies the scale: clamped, the view sized to the scene, and the
    // scale × 1000 stored as the shown scene's zoom.
    void applyZoom();
    void fitToView();
    // One step of 0.01 up or down (the argument is not used); marks the
    // open windows as changed.
    void zoomIn(int unused = 0);
    void zoomOut(int unused = 0);
    // The zoom slider's value (at least 10): scale 2 ^ ((value - 150) / 50)
    // without clamping, stored as the shown scene's zoom.
    void setZoomPercent(int value);
    void applySliderZoom();
    void storeSliderZoom();
    // With the flag: every staged zoom back to 145 and the current wall's
    // open-window scene shown; without it: scene 7 shown at its staged
    // zoom. Returns the zoom value now in use.
    int resetZooms(bool all);
    int zoomValue() const { return m_zoomValue; }
    // Stored zoom of scene 1 to 10; 0 for any other number.
    int sceneZoom(int scene) const;
    // The zooms staged from the project at construction (entries 0 to 4 the
    // open-window scenes, 5 to 9 the direct-connect ones).
    int stagedZoom(int index) const { return index >= 0 && index < 10 ? m_stagingZooms[index] : 0; }
    // Writes every scene's stored zoom into CScreenParameters.
    bool saveZooms(CDataBaseProject &project);

    // ---- walls ----
    // The start-up build of every wall from its rows and columns (walls 1
    // to 5): windows cleared, cells rebuilt, the device told to close every
    // window of the wall, a fresh window manager per wall, wall 1 current,
    // the direct-connect pages rebuilt.
    void initWalls(const int rows[5], const int columns[5]);
    // The flagged walls rebuilt with their new grids (their windows cleared,
    // "<#CLOSEALL" and "<#TitleRight" sent, a new manager each); every
    // direct-connect page rebuilt; the view fitted.
    void rebuildWalls(const int rows[5], const int columns[5], const QList<bool> &flags);
    // Per wall a "%1*%2" screen size: set, windows cleared, cells rebuilt and
    // "<#SIZE" sent. A text that is not two positive numbers leaves its wall
    // as it was (logged).
    void applyScreenResolutions(const QStringList &resolutions);
    // The same for the flagged walls only ("<#SIZE" first), then the view
    // fitted.
    void applyScreenResolutionsAndFit(const QStringList &resolutions, const QList<bool> &flags);
    // Re-creates the windows the project stores for every wall (clamped into
    // the wall, within the layer limit); sends nothing. False when the
    // project did not open.
    bool loadWallWindows();
    // Deletes every window of the wall (1 to 5) without telling the device
    // and drops the wall's screen cells.
    void clearWallWindows(int wall);
    void clearAllWalls();
    void clearAllWallsWithProgress(CDlgOpenPjtProgress *progress);

    // ---- splicing plans of a wall ----
    // The splice plan tree's recall ("<#RecallPJ%1,%2.>").
    void recallJointPlanByName(const QString &name, int wall);
    // The plan selected in the splice plan tree laid on the current wall:
    // its grid and screen size, "<#CLOSEALL", then each window within the
    // layer limit restored and opened on the device.
    void applyCurrentPlanToWall();
    // The selected plan of the current wall as a command script: one
    // "<#LOGICVIR" line and one "<#OPEN" line per window, in device pixels,
    // Latin-1. False without a plan or when the file does not open.
    bool exportJointPlanScript(const QString &path);

    // Every screen of the shown wall's direct-connect page marked on (off),
    // in the page and the project.
    void powerOnCurrentWall();
    void powerOffCurrentWall();
    // Deletes the tiles of direct-connect scene 7 to 10 (any other: 6).
    void clearDirectConnectScene(int scene);
    // Tells the main window a wall's new name: 1 left, 2 center, 3 right, 4
    // and 5 other; nothing for other walls.
    void emitWallNameChanged(int wall, const QString &name);
    // The preview panel's hand-overs to the current wall's scene.
    void bindPreviewInput(int input, int previewIndex);
    void dropInputsShownOnCurrentWall(const QList<int> &shown, const QList<int> &inputs);

    // The project save runs both inside one transaction on its handle:
    // CCurOpenWindowItemProperty, CScreenParameters and
    // CScreenDirectConnection emptied, then one row per wall (with the mode
    // the main window keeps for it: 1 open-window, 2 direct-connect), one
    // per open window and one per direct-connect screen. False when a
    // statement fails.
    bool clearWallTables(CDataBaseProject &project);
    bool saveWallsToProject(CDataBaseProject &project, CDlgSavePjtProgress *progress, const int wallModes[5]);

signals:
    void si_Change_MainWndLeftScreenLineEdit(const QString &strName);
    void si_Change_MainWndCenterScreenLineEdit(const QString &strName);
    void si_Change_MainWndRightScreenLineEdit(const QString &strName);
    void si_Change_MainWndOtherScreenLineEdit(const QString &strName);

public slots:
    // Deletes a window that has been closed (its manager let it go).
    void sl_DelItem(CItemOpenWindow *pItem);
    // Closes every window of wall 1 to 5 on the device and deletes them.
    void sl_DelAllItem(int nSceneID);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // Every direct-connect page rebuilt with the walls' grids, from the
    // project.
    void loadDirectConnectScreens(const int rows[5], const int columns[5]);
    void loadZooms();
    void createScenes();
    // Steps 2 to 4 of the re-apply, with the scale as it is.
    void showScale();
    // The direct-connect scene of the wall of the shown scene.
    CSceneDirectConnect *currentDirectScene() const;

    int m_margins[5] = {0, 0, 0, 0, 0};
    CSceneOpenWindow *m_openScenes[5] = {};
    CSceneDirectConnect *m_directScenes[5] = {};
    int m_currentScene = 1;
    int m_zoomValue = kDefaultZoom;
    int m_stagingZooms[10] = {};
    double m_scale = 1.0;
    double m_pinchDistance = 0;
};

// True when the run-time current wall has no window manager or no window.
bool isCurrentWallEmpty();
// Deletes the windows of wall 1 to 5 (no device command).
void resetWallWindows(int wall);
