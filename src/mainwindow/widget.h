#pragma once

#include "cdlgfullscreentip.h"
#include "lazyform.h"
#include "sharedtypes.h"

#include <QByteArray>
#include <QColor>
#include <QDialog>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTranslator>

#include <atomic>
#include <functional>
#include <vector>

namespace MatrixHooks {
struct Hooks;
}

struct WidgetForms;
struct WidgetPanels;

class QCloseEvent;
class QGroupBox;
class QImage;
class QKeyEvent;
class QLabel;
class QLineEdit;
struct RibbonForms;
class QPropertyAnimation;
class QPushButton;
class QSharedMemory;
class QTabWidget;
class QTextCharFormat;
class QTimer;
class QToolBox;
class QWidget;

class CArrangeView;
class CDataBaseProject;
class CDataHelpDocumentNavigation;
class CDlgCenterControlSetting;
class CDlgChannel;
class CDlgCommandMonitor;
class CDlgCommunicate;
class CDlgGlobalGroupSetting;
class CDlgInputPWD;
class CDlgInputSignalSet;
class CDlgIPCardSettings;
class CDlgIpCardSetting;
class CDlgIPSetting;
class CDlgMatrixPlanSet;
class CDlgMatrixSetting;
class CDlgPoll;
class CDlgPreviewCardSetUp;
class CDlgProgrammable;
class CDlgSavePjtProgress;
class CDlgScreenGroupSetting;
class CDlgScreenWallShowSetting;
class CDlgSplice;
class CDlgSpliceCaptionSetting;
class CDlgSpliceSetResolution;
class CDlgUserManagement;
class CMainView;
class CPortReplyEffects;
class ProjectChangeFlags;
class CTcpEDIDServer;
class CTreeWidgetGroup;
class CTreeWidgetJointPlan;
class CTreeWidgetPlan;
class CTreeWidgetSignal;
class CVideoPreviewWidget;
class CWarnPop;
class UserUpdateInfLogManager;

// The console's one main window: a frameless dialog holding the whole form,
// the owner of every dialog and manager of the console, and the hub through
// which the other subsystems reach the views, trees and dialogs.
//
// The class is split by concern: widget.cpp builds it, widget_dialogs.cpp
// creates the owned dialogs, widget_chrome.cpp gives the window its look,
// its title buttons, full-screen mode and keys, widget_export.cpp exports
// the device status, widget_warnings.cpp serves the warning button, the
// volume, the scrolling caption and the help links,
// widget_access.cpp answers the other subsystems, widget_relay.cpp carries
// device state into the GUI thread, widget_connect.cpp runs the connection,
// the post-connect queries and the refresh, widget_device.cpp copies the
// device's database into the project, widget_walls.cpp keeps the screen-wall
// records, widget_wallselect.cpp the switch modes, the current wall and the
// wall names, widget_launch.cpp the tab pages' launch controls,
// widget_preview.cpp the preview panel and its repaint timer, widget_save.cpp
// the project save, the exit and the change of user, widget_language.cpp
// follows the language box, and widget_ribbon.cpp builds the toolbar pages'
// tiles.
class Widget : public QDialog
{
    Q_OBJECT

public:
    // OnFirstUse leaves the main form and the toolbar pages' tiles to the
    // first showing (or the first touch of one of their widgets): the entry
    // function's window stays hidden until a login, and they were the
    // dearest part of its construction. The panels that hold the project's
    // data (the trees and the views) are built at once either way.
    explicit Widget(QWidget *parent = nullptr, FormTiming formTiming = FormTiming::Now);
    ~Widget() override;

    // ---- start-up calls, in the order the entry function makes them ----
    void setInstanceIndex(int index);
    void initJointPlanTree();
    void setLanguageIndex(int language); // 0 Chinese, 1 English
    void setSharedMemory(QSharedMemory *seqMemory, QSharedMemory *instanceMemory);
    void initTitleLogo();
    void initStyleSheets();

    // ---- views, trees and dialogs for the other subsystems ----
    CTreeWidgetSignal *getSignalTreeWidget() const;
    CMainView *getMainView() const;
    CArrangeView *getJointView() const;
    CTreeWidgetPlan *getPlanTreeWidget() const;
    CTreeWidgetJointPlan *getJointTreeWidget() const;
    CTreeWidgetGroup *getGroupTreeWidget() const;
    QTabWidget *getTabWidget() const;
    QGroupBox *getPreviewGroupBox() const;
    QToolBox *getSignalPagingToolBox() const;
    int getSignalPagingIndex() const;
    CDlgPoll *getDlgPoll() const { return m_pDlgPoll; }
    CTcpEDIDServer *getEDIDServer() const { return m_pTcpEDIDServer; }
    CDlgInputSignalSet *getDlgInputSignalSet() const { return m_pDlgInputSignalSet; }
    CDlgIpCardSetting *getDlgIpCardSetting() const { return m_pDlgIpCardSetting; }
    CDlgIPCardSettings *getDlgIPCardSettings() const { return m_pDlgIPCardSettings; }
    CVideoPreviewWidget *getVideoPreviewWidget() const { return m_pVideoPreviewWidget; }
    // Built when first asked for: they listen to nothing while hidden, and
    // each built at start was paid for by every start.
    CDataHelpDocumentNavigation *helpNavigation();
    CDlgChannel *channelDialog();
    CDlgUserManagement *userManagementDialog();
    CDlgInputPWD *passwordDialog();
    CDlgMatrixPlanSet *matrixPlanModeDialog();
    CDlgGlobalGroupSetting *globalGroupDialog();
    CDlgMatrixSetting *matrixSettingDialog();
    CDlgProgrammable *programmableDialog();
    int getInstanceIndex() const { return m_nInstanceIndex; }

    // ---- walls, language and small operations ----
    int getCurrentScreenWall() const { return m_nCurrentWall; }
    // The text of the name edit of wall 1 to 5; tr("Unknown") for any other.
    QString getScreenWallName(int wall) const;
    QString getLanguageText() const;
    // The zoom slider takes the value truncated toward zero.
    void setScaleSliderValue(double v);
    void setWallMargins(int wall1, int wall2, int wall3, int wall4, int wall5);
    void setSystemButtonsEnabled(bool enabled);
    void connectDevice();
    void showPreviewPanel(bool show);
    // The port scan after a connection reported a preview card: the panel
    // comes up with its cells named, on its first page.
    void putUpPreviewPanel();
    void showWallPlans(int wall);
    void showFullScreenTip();

    // ---- connection and refresh (widget_connect.cpp) ----
    // Connect and disconnect buttons and tiles for the link state.
    void updateConnectButtons(bool connected);
    // Shows the title; the link state itself arrives through LinkEvents.
    void setWindowTitleText(const QString &text);
    void setCurrentIPLabel(const QString &ip, const QString &port);
    // After an offline login: the connect button stays disabled.
    void setConnectButtonConnected();
    // The last state the live link reported (connected or not).
    bool isConnected() const { return m_bConnected; }
    bool isRefreshing() const { return m_bRefreshing; }
    // Refresh lock-out period for an output count plus one (37, 73, 145,
    // 289; any other count 5000 ms).
    static int refreshLockoutMs(int outputCountPlusOne);

    // ---- device database copy (widget_device.cpp) ----
    // Copies the local copy of the device's database into the project and
    // the views, then imports the device's users. Refused, with nothing
    // copied, while a tour runs: the tour recalls the plans it replaces.
    void syncDeviceDatabase();
    // A refresh, or the information request after a connect, runs from its
    // start until its copy of the device's database: no tour may start.
    bool deviceCopyRunning() const { return m_nDeviceCopyRuns > 0; }
    // Replaces the project's users by the device's; false when the local
    // copy or its user table cannot be read or a user is refused.
    bool importDeviceUsers();
    // Adds increment to the local copy's version (nothing for 0). False
    // when the copy does not open or its version cannot be read or written.
    bool updateDatabaseVersion(int increment);
    // Every editor of data the device also holds counts its edits here.
    void addDeviceDataChanges(int count = 1) { m_nDeviceDataChanges += count; }
    int deviceDataChanges() const { return m_nDeviceDataChanges; }
    // Adds the edits counted since the last add to the local copy's version
    // and restarts the count; a copy that cannot be updated keeps the count
    // for the next add. The disconnect and the project save call it, so an
    // edit is counted once however often both run.
    void commitDeviceDataChanges();
    // Empties a project table through its own project handle; only tables
    // of the project schema are emptied.
    void clearTable(const QString &table);

    // ---- screen-wall records (widget_walls.cpp) ----
    // 1 open-window mode, 2 direct-connect mode; 0 for a wall outside 1 to 5.
    int wallMode(int wall) const;
    void setWallMode(int wall, int mode);
    // Writes the current wall's mode into the project.
    void saveCurrentWallMode();
    // Closes every open window of the wall (1 to 5) on the device.
    void closeWallWindows(int wall);
    void updateJointViewLayout(const int rows[5], const int columns[5], const QList<bool> &flags);
    void applyJointViewResolutions(const QStringList &resolutions, const QList<bool> &flags);

    // ---- wall selection, switch modes and views (widget_wallselect.cpp) ----
    // A mode button's or a wall button's object name; any other name
    // changes nothing.
    void setSendMode(const QString &name);
    // Index 0 to 4: the wall's button click (button slot, then wall slot).
    void selectScreenWall(int index);
    void reselectCurrentWall();
    void showMatrixView();
    void showWallView();
    // Puts the wall view's reset zoom on the slider; with all, every wall
    // goes back to open-window mode.
    void refreshJointView(bool all);
    void applyJointViewZoom();
    void onMainTabBarClicked(int index);
    void chooseAllowedWall();

    // ---- plans, tours and dialogs launched from the tabs (widget_launch.cpp) ----
    void recallMatrixPlan(const QString &planLabel);
    void recallJointPlan(const QString &planName, int wall);
    void openWindowAtCell(int wall, int input, int column, int row);
    // The label the background-picture upload counts down in; null until the
    // background-picture dialog was first opened.
    QLabel *mapSendTimeLabel() const { return m_pMapSendTimeLabel; }

    // ---- preview panel (widget_preview.cpp) ----
    void setLastPageText(int page);
    void setNextPageText(int page);
    void setLastPageEnabled(bool enabled);
    void setNextPageEnabled(bool enabled);
    // Frame sinks of the preview card dialog; false when the picture went nowhere.
    bool updateMatrixPreviewImage(const QImage &picture, int input);
    bool updateWallPreviewImage(const QImage &picture, int input);
    // Set by a press on an open-window scene, cleared by the release.
    bool wallPressed() const { return m_bWallPressed != 0; }
    void setWallPressed(bool pressed) { m_bWallPressed = pressed ? 1 : 0; }

    // ---- project save, exit and change of user (widget_save.cpp) ----
    // Runs one named step of a save (its work in the save's transaction);
    // false when the step failed.
    using SaveStep = std::function<bool(const char *, const std::function<bool()> &)>;
    // The six-step save with its progress dialog, on the save's project
    // handle and inside its transaction, each table a `rewrite` of the save;
    // false when a rewrite failed (its table keeps the rows it had).
    bool saveProjectData(CDataBaseProject &project, const SaveStep &rewrite);
    // The matrix and splicing plan-name tables, each as one rewrite of the
    // save (`run`); at every save, flags or not.
    bool savePlanTables(CDataBaseProject &project, const SaveStep &run);
    // The preview pages (CVideoPreview and its property rows); at every
    // save, flags or not.
    bool savePreviewPages(CDataBaseProject &project);
    // The tables a save writes, on the save's handle: the inputs, the
    // preview pages and the plan lists always, the outputs, the walls with
    // their windows and the groups when `flags` says they changed; each a
    // `rewrite`, with the steps shown on `progress` when there is one.
    bool writeProjectTables(CDataBaseProject &project, const SaveStep &rewrite,
                            const ProjectChangeFlags &flags, CDlgSavePjtProgress *progress);
    // Central control's rows and the IP sources, written at every save.
    void saveControlAndSources(CDataBaseProject &project, const SaveStep &run);
    void saveCameraChannelFiles();
    void saveWallNames();
    // Every row a save could write, taken from a scratch project: equal
    // for equal contents.
    QByteArray projectFingerprint();
    // Whether this session changed anything a save would store: for a
    // project kept read-only, which stores nothing, to tell whether a quit
    // loses anything.
    bool changedSinceLoad();
    // Saves, then quits (unless a failed save makes the user stay); true
    // when the program is quitting. `askFirst` asks whether to quit at all.
    bool askExit(bool askFirst);
    bool isQuitting() const { return m_bQuitting; }

    // Builds the form and the toolbar tiles first when they are not built
    // yet, and fits
    // their captions when a language change or a renamed wall left them
    // unfitted while the window was hidden.
    void setVisible(bool visible) override;
    // The program a change of user starts; this program's own file when empty.
    void setRestartProgram(const QString &program) { m_strRestartProgram = program; }

    // ---- command monitor (widget_relay.cpp) ----
    void showMonitorSendText(const QString &text);
    void showMonitorRecvData(const QByteArray &data);

    // ---- full screen and window chrome (widget_chrome.cpp) ----
    bool isFullScreenMode() const { return m_bFullScreen; }
    // Leaves full-screen mode for the tip's exit button.
    void exitFullScreen();
    // Slides the tip up out of sight (500 ms); run by the tip's timer.
    void slideOutFullScreenTip();

    // ---- device status export (widget_export.cpp) ----
    // Asks for the export file's path, given the suggested one; an empty
    // answer cancels. The save-file dialog by default; tests replace it.
    using ExportFileChooser = std::function<QString(const QString &defaultPath)>;
    void setExportFileChooser(ExportFileChooser chooser);
    // Starts diverting received chunks into m_strExportFile and sends the
    // status queries; the export time-out starts afresh.
    void startStatusExport();

    // ---- warnings, volume, caption and links (widget_warnings.cpp) ----
    // Called by the temperature warning tracker.
    void addWarning(const QString &text);
    void replaceWarning(int row, const QString &text);
    void removeWarning(int row);
    void updateWarnButton();
    void showWarnPop();
    void setLogoHoverGlow();
    void setLogoRestGlow();
    // 0 muted, 1 low, 2 high.
    int volumeState() const { return m_nVolumeState; }

    // ---- user and rights (widget_rights.cpp) ----
    // The logged-in user's level from the type: "Administrators" 3, "User"
    // and "Advanced User" 2, anything else 0. Stored and returned.
    int updateUserLevel();
    // Level 3 passes every right; otherwise the right must be granted.
    bool hasRight(int right) const;
    // Takes the user's record (limit lists as split from user_Limit,
    // user_TreeLimit and user_OutputLimit), keeps it as the current user and
    // disables what a user below level 3 may not use. Once per run.
    void applyUserRights(int id, const QString &name, const QString &type, QStringList limits,
                         QStringList inputs, QStringList outputs);
    int currentUserId() const { return m_nCurrentUserId; }
    QString currentUserName() const { return m_strCurrentUserName; }
    QString currentUserType() const { return m_strCurrentUserType; }
    QStringList currentInputLimits() const { return m_strInputLimits; }
    QStringList currentOutputLimits() const { return m_strOutputLimits; }

    // Waits ms milliseconds while the application keeps processing events.
    static void delayMsec(int ms);

    // The title bar is held, an exit runs or a device refresh runs: the
    // periodic wall view refresh skips its work meanwhile. Kept where the
    // title bar and the drag assist (built below this library) read it too.
    bool isBusy() const;
    void setBusy(bool busy);

signals:
    // Device state decoded from replies. The reply-analysis thread emits
    // them; connections made here are automatic, so their slots run queued
    // in the GUI thread.
    void si_reloadTreeSignal();
    void si_UpdatePreviewHDMIModel(int model);
    void si_updateVideoPreview();
    void si_updateMainView();
    void si_showVideoPreviewArea(bool show);
    void si_updateSliceStatus(QStringList sliceData);
    void si_updateOutInterface(int nIn, int nOut);
    void si_updateOutInterfaceAudio(int nIn, int nOut);
    void si_updatePortVolumnVal(int nPort, int nVolumeVal);
    void si_updatePjChannelModel(int nPort, int model);
    void si_updateDlgIPSettingPort(NetInfoType type, QString strPort);
    void si_updateDlgIPSettingNetIP(NetInfoType type, QString strNetIP);
    void si_updateDlgIPSettingNetSubnet(NetInfoType type, QString strNetSubnet);
    void si_updateDlgIPSettingNetGateway(NetInfoType type, QString strNetGateway);
    void si_updateDlgIPSettingNetHardwareMac(NetInfoType type, QString strNetHardwareMac);
    void si_updatePlanJointDevSaveStatus(int nSwallNum, QStringList lstPort);
    void si_updateDlgIpCardSettingLocalIp(QString strIp);
    void si_updateDlgIpCardSettingLocalSubnet(QString strSubnet);
    void si_updateDlgIpCardSettingLocalGateway(QString strGateway);
    void si_updateDlgIpCardSettingLocalHardwareMac(QString strHardwareMac);
    void si_updateDlgIpCardSettingLongDistanceNetIP(QString strIp);
    void si_updateDlgIpCardSettingLongDistanceNetSubnet(QString strSubnet);
    void si_updateDlgIpCardSettingLongDistanceNetGateway(QString strGateway);
    void si_updateDlgIpCardSettingLongDistanceNetGroupIP(QString strGroupIP);
    void si_updateDlgIpCardSettingLongDistanceNetGroupPort(QString strGroupPort);
    void si_updateDlgIpCardSettingLongDistanceAutoSearch();
    void si_updateDlgIpCardSettingLongDistanceProtocol(int protocol);
    void si_BaseMapPicSnapFullScreen(int value);
    void si_sendCommandGetInfo();
    void si_updateScreenWallType(int type);
    void si_updateScreenWallArray(QStringList array);
    void si_updateRowAndColumn(uint nSceneNum, uint nRow, uint nColumn);
    void si_updateRealRowAndColumn(uint nSceneNum, uint nRow, uint nColumn);
    void si_updateChildScreenSize(uint nSceneNum, uint nWidth, uint nHeight);
    void si_updateRealChildScreenSize(uint nSceneNum, uint nWidth, uint nHeight, SCREEN_TYPE screenType,
                                      LED_TYPE ledType, std::vector<int> vec_led_x, std::vector<int> vec_led_y);
    void si_updateInAndOutResolution(int nPort, int nInOrOut, int nResolution, QString strResolution);
    void si_updateMatrixPlanDev();
    void si_setMonitorSendCommand(QString strText);
    void si_setLblCurrentUser(QString strUserName);
    void si_updateBtnRefreshTimer();
    void si_updataFullPreviewOrDeviceList(bool previewCardPresent);
    void si_updateWallShowState(bool on);
    void si_updateWallRefrenshRate(int wallIndex, int refrenshRate);
    void si_updateColorSpace();
    void si_updateInputmodel();
    void si_updateDeviceType(MATRIXTYPE type);
    void si_restartVideoPlay();

public slots:
    // Shows or hides the plan panel on the right (the 20 x 100 side button).
    void shTabWidget();

    // ---- wall selection, switch modes and views (widget_wallselect.cpp) ----
    void sl_ScreenWall1();
    void sl_ScreenWall2();
    void sl_ScreenWall3();
    void sl_ScreenWall4();
    void sl_ScreenWall5();
    void sl_OpenWindow();
    void sl_DirectConnect();
    void sl_MatrixManager();
    void sl_OpenScreen();
    void sl_LEdtLeftScreen_Change(const QString &text);
    void sl_LEdtCenterScreen_Change(const QString &text);
    void sl_LEdtRightScreen_Change(const QString &text);
    void sl_LEdtOtherScreen_Change(const QString &text);

    // ---- launch controls (widget_launch.cpp) ----
    void sl_SetJointResolution();
    void sl_CommandMonitor();
    void sl_SaveJointPlan();
    void sl_SaveMatrixPlan();
    void sl_reloadTreeSignal();
    void sl_updateMainView();

    // ---- preview panel (widget_preview.cpp) ----
    void sl_restartVideoPlay();
    void sl_PreviewSwitch();
    void sl_UpdataJointViewTimer();

    // ---- project save (widget_save.cpp) ----
    // Writes the project; false when it fell short, and then `failure` says
    // why in the user's language. Shows nothing: the callers tell the user.
    bool save_project(QString *failure = nullptr);
    // The save of Ctrl+S: a save that falls short is told in a notice.
    void saveProjectAndTell();
    // A change a dialog wrote straight into the project did not get there:
    // the notice the project database hands over, shown once.
    void tellProjectWriteFailure(const QString &notice);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    // ---- exit (widget_save.cpp) ----
    void closeEvent(QCloseEvent *event) override;

private slots:

    // ---- full screen and window chrome (widget_chrome.cpp) ----
    void sl_animationFinished();

    // ---- language (widget_language.cpp) ----
    void sl_LanguageComboBox_activated(const QString &text);

    // ---- device status export (widget_export.cpp) ----
    void sl_exportTimeOut();

    // ---- warnings, volume, caption and links (widget_warnings.cpp) ----
    void sl_ChangeLabelScoll(QString text, QTextCharFormat *format, int direction, QColor fontColor,
                             QColor backgroundColor, int speed, bool showTime);
    void sl_openLogo();

    // ---- connection and refresh (widget_connect.cpp) ----
    void sl_sendCommandGetInfo();
    void sl_updateBtnRefreshTimer();
    void sl_btnRefreshTimerOut();
    void sl_linkConnectedChanged(bool connected);

    // ---- device state relays (widget_relay.cpp) ----
    void sl_UpdatePreviewHDMIModel(int model);
    void sl_showVideoPreviewArea(bool show);
    void sl_updateSliceStatus(const QStringList &sliceData);
    void sl_updatePjChannelModel(int nPort, int model);
    void sl_updatePlanJointDevSaveStatus(int nSwallNum, const QStringList &lstPort);
    void sl_updateDlgIpCardSettingLongDistanceProtocol(int protocol);
    void sl_updateInAndOutResolution(int nPort, int nInOrOut, int nResolution, const QString &strResolution);
    void sl_updateMatrixPlanDev();
    void sl_setMonitorSendCommand(const QString &strText);
    void sl_setLblCurrentUser(const QString &strUserName);
    void sl_updataFullPreviewOrDeviceList(bool previewCardPresent);
    void sl_updateWallShowState(bool on);
    void sl_updateDeviceType(MATRIXTYPE type);

    // ---- screen-wall records (widget_walls.cpp) ----
    void sl_updateRowAndColumn(uint nSceneNum, uint nRow, uint nColumn);
    void sl_updateRealRowAndColumn(uint nSceneNum, uint nRow, uint nColumn);
    void sl_updateChildScreenSize(uint nSceneNum, uint nWidth, uint nHeight);
    void sl_updateRealChildScreenSize(uint nSceneNum, uint nWidth, uint nHeight, SCREEN_TYPE screenType,
                                      LED_TYPE ledType, std::vector<int> vec_led_x, std::vector<int> vec_led_y);
    void sl_updateScreenWallArray(const QStringList &array);

private:
    // ---- the main form's handlers ----
    // Plain functions, not slots, for the same reason as the tiles' below;
    // connectTitleControls connects them when the form is built.
    void on_btnMinimize_clicked();
    void on_btnRestore_clicked();
    void on_btnFullScreen_clicked();
    void on_volumeButton_clicked();
    void on_volumeSlider_valueChanged(int value);
    void on_volumeSlider_sliderPressed();
    void on_btnRefresh_clicked();
    void on_scaleSlider_valueChanged(int value);
    void on_showHideVideoBtn_clicked();
    void on_btnClose_clicked();

    // ---- the toolbar tiles' handlers ----
    // Plain functions, not slots: connectRibbon connects them when the tiles
    // are built, and the main form's by-name connection would otherwise look
    // for tiles that do not exist yet (and warn about each).
    void on_languageComboBox_currentIndexChanged(int index);
    void on_exportDeviceStatus_clicked();
    void on_helpButton_clicked();
    void on_aboutButton_clicked();
    void on_connectCPUButton_clicked();
    void on_disconnectCPUButton_clicked();
    void on_SendModeV_clicked();
    void on_SendModeRS_clicked();
    void on_SendModeTS_clicked();
    void on_SendModeIR_clicked();
    void on_SendModeTR_clicked();
    void on_SendModeT_clicked();
    void on_SendAllMode_clicked();
    void on_SendModeA_clicked();
    void on_screenWall1Button_clicked();
    void on_screenWall2Button_clicked();
    void on_screenWall3Button_clicked();
    void on_screenWall4Button_clicked();
    void on_screenWall5Button_clicked();
    void on_m_pLEdtLeftScreen_editingFinished();
    void on_m_pLEdtCenterScreen_editingFinished();
    void on_m_pLEdtRightScreen_editingFinished();
    void on_m_pLEdtOtherScreen_editingFinished();
    void on_m_pLEdtFifthScreen_editingFinished();
    void on_screenGroupButton_clicked();
    void on_wallShowSetting_clicked();
    void on_centerControlButton_clicked();
    void on_firmwareUpgradeButton_clicked();
    void on_ipSettingButton_clicked();
    void on_globalGroupSetting_clicked();
    void on_userManagerButton_clicked();
    void on_planSettingButton_clicked();
    void on_btnPollJointPlan_clicked();
    void on_btnPollMatrixPlan_clicked();
    void on_btnSpliceCaption_clicked();
    void on_exitButton_clicked();
    void on_changeUser_clicked();

    // The trees' sheets, given at the window's first showing (widget.cpp).
    void styleTrees();
    // ---- construction steps, in the constructor's order (widget.cpp) ----
    void createPreviewPanel();
    void createLinkObjects();
    void createRefreshTimer();
    void prepareInputTreeArea();
    void prepareViews();
    // The wall library's hooks into this window (widget_wallhooks.cpp).
    void installWallHooks();
    void removeWallHooks();
    // The input tree's and the port dialogs' questions to this window (widget_signalhooks.cpp).
    void installSignalHooks();
    void removeSignalHooks();
    // The matrix page's questions to this window (widget_matrixhooks.cpp).
    void installMatrixHooks();
    void installOutputDialogHooks(MatrixHooks::Hooks &hooks);
    void removeMatrixHooks();
    // Opens the dialogs of the other libraries that the input tree's menu asks for.
    void connectInputTreeDialogs();
    void connectControls();
    void finishPanels();
    void startWarningTracker();
    void createViewAndExportTimers();
    void createWorkFolders();
    // The warning list under the title's warning button, made when first
    // needed (widget.cpp).
    CWarnPop *warnPop();
    bool warnPopShown() const;
    // ---- the main form and its part of the steps, in their order (widget.cpp) ----
    void buildForm(WidgetForms *form);
    void adjustFormAtStart();
    void createPlanToggleButton();
    void connectFormControls();
    void placeTitleNotices();
    // The title bar's, volume's and preview area's handlers (widget_chrome.cpp).
    void connectTitleControls();

    // ---- owned dialogs (widget_dialogs.cpp) ----
    void initDialogs();
    void readWallNames();
    void installSpliceHooks();
    void installSpliceResolutionHooks();
    // Filled in by the work that owns each of them.
    void loadScreenWalls();
    void loadMarqueeSettings();
    // ---- user and rights (widget_rights.cpp) ----
    // Wires the user management and network settings dialogs and the login.
    void connectUserLayer();

    // ---- chrome, language, export and title controls: their connections ----
    void connectChromeAndExtras();
    void applyWindowStyle();
    void enterFullScreen();
    void leaveFullScreen(bool showPlanToggle);
    // The map-send notice's place in the title for the window's width and
    // state.
    void placeWarnButton();
    void placeSendTimeLabel();
    void handleWindowStateChange();
    // Steps a running polling tour: 1 and 3 forward, 2 back.
    void stepPollingTour(int step);
    void retranslateMainWindow();
    // The form's texts (widget_language.cpp).
    void retranslateForm();
    void retranslateRibbon();
    // Sets the tiles up on their pages and gives them what start-up held
    // for them (widget_ribbon.cpp).
    void buildRibbon(RibbonForms *form);
    void connectRibbon(RibbonForms *form);
    void keepTabOrder();
    void applyRibbonPictures();
    // The form's sheets and the tab bar's font (widget_chrome.cpp); never
    // the tiles': the form is built first when a tile is touched first.
    void applyFormStyle();
    // Loads the translation of a language box index and keeps it for the
    // next start.
    void applyLanguage(int index);
    // The one disabled mode button marks the active send mode.
    void markActiveSendMode(const QString &name);
    // Puts the wall names of the list into the wall tiles' edits.
    void showWallNames();
    // The name edit of wall 1 to 5 on the splice page (builds the tiles).
    QLineEdit *wallNameEdit(int wall) const;
    // Widens the command tiles whose caption (or wall name) is longer than
    // the tile (widget_captions.cpp). refitTileCaptions fits them at once
    // while the window is shown and otherwise when it is next shown: text
    // metrics of a hidden window load fonts nobody sees yet.
    void fitTileCaptions();
    void refitTileCaptions();
    void rememberLinkTitle(const QString &title);
    QString linkStateCaption() const;

    // ---- device state into the GUI thread (widget_relay.cpp) ----
    void connectDeviceState();
    // The appliers of decoded replies raise this window's signals.
    void connectReplyAppliers();
    // ---- replies, echoes and the login to the views and dialogs (widget_wiring.cpp) ----
    void connectReplyReceivers();
    void connectLoginEvents();
    // ---- connection (widget_connect.cpp) ----
    void connectLinkEvents();
    // ---- screen-wall records (widget_walls.cpp) ----
    // Shows the wall view instead of the matrix view when it is hidden.
    void showJointViewForDirectConnect();
    // ---- wall selection (widget_wallselect.cpp) ----
    void connectWallSelection();
    void selectWall(int wall);
    void renameWall(int wall);
    // ---- launch controls, preview and save (widget_launch.cpp, widget_preview.cpp, widget_save.cpp) ----
    void connectLaunchControls();
    void connectPreviewControls();

    // The trees and views, from the start (widget_forms.h).
    WidgetPanels *panels = nullptr;
    // The rest of the form (widget_forms.h) and the toolbar pages' tiles
    // (widget_ribbon.h).
    LazyForm<WidgetForms> ui;
    LazyForm<RibbonForms> ribbon;
    // What start-up gave the form before it was built: the title's logo,
    // the form's sheets, its texts in the start's language.
    bool m_bTitleLogoWanted = false;
    bool m_bFormStyleWanted = false;
    bool m_bFormRetranslated = false;
    // What start-up gave the tiles before they were built: the language
    // box's index (-1: the form's own), the active send mode.
    int m_nHeldLanguageIndex = -1;
    QString m_strHeldSendMode;
    bool m_bRibbonPicturesWanted = false;
    bool m_bRibbonRetranslated = false;
    CDlgFullScreenTip m_fullScreenTip;
    QTranslator m_translator;
    // Qt's own texts (its file and colour dialogs) in Chinese; empty and
    // not installed for English.
    QTranslator m_qtTranslator;

    // Owned objects, in the order they are created.
    CVideoPreviewWidget *m_pVideoPreviewWidget = nullptr;
    CTcpEDIDServer *m_pTcpEDIDServer = nullptr;
    QTimer *m_pRefreshTimer = nullptr;
    UserUpdateInfLogManager *m_pUpdateLog = nullptr;
    CDlgCommunicate *m_pDlgCommunicate = nullptr;
    CDlgSplice *m_pDlgSplice = nullptr;
    CDlgScreenGroupSetting *m_pDlgScreenGroupSetting = nullptr;
    CDlgScreenWallShowSetting *m_pDlgScreenWallShowSetting = nullptr;
    CDlgChannel *m_pDlgChannel = nullptr;
    CDlgMatrixSetting *m_pDlgMatrixSetting = nullptr;
    CDlgProgrammable *m_pDlgProgrammable = nullptr;
    CDlgUserManagement *m_pDlgUserManagement = nullptr;
    CDlgPoll *m_pDlgPoll = nullptr;
    CDlgCenterControlSetting *m_pDlgCenterControlSetting = nullptr;
    CDlgInputPWD *m_pDlgInputPWD = nullptr;
    CDlgMatrixPlanSet *m_pDlgMatrixPlanSet = nullptr;
    CDlgGlobalGroupSetting *m_pDlgGlobalGroupSetting = nullptr;
    CDlgIPCardSettings *m_pDlgIPCardSettings = nullptr;
    CDlgIPSetting *m_pDlgIPSetting = nullptr;
    CDlgPreviewCardSetUp *m_pDlgPreviewCardSetUp = nullptr;
    CDataHelpDocumentNavigation *m_pHelpNavigation = nullptr;
    CDlgSpliceSetResolution *m_pDlgSpliceSetResolution = nullptr;
    CDlgInputSignalSet *m_pDlgInputSignalSet = nullptr;
    CDlgCommandMonitor *m_pDlgCommandMonitor = nullptr;
    CDlgIpCardSetting *m_pDlgIpCardSetting = nullptr;
    CDlgSpliceCaptionSetting *m_pDlgSpliceCaptionSetting = nullptr;
    QWidget *m_pWallTabs[5] = {};
    QPushButton *m_pBtnHidePlan = nullptr;
    QTimer *m_pJointViewTimer = nullptr;
    QTimer *m_pExportTimer = nullptr;
    CWarnPop *m_pWarnPop = nullptr;

    // State of the main window.
    int m_nCurrentWall = 1;
    int m_nWallMode[5] = {1, 1, 1, 1, 1};
    QStringList m_strWallNames;
    int m_nInstanceIndex = 0;
    QSharedMemory *m_pSeqMemory = nullptr;
    QSharedMemory *m_pInstanceMemory = nullptr;
    bool m_bQuitting = false;
    bool m_bTileCaptionsUnfitted = false;
    bool m_bTreesStyled = false;
    int m_nDeviceDataChanges = 0;
    bool m_bConnected = false;
    QString m_strCurrentUserName;
    // The device address the title shows since the login, worded again on a
    // language change.
    QString m_strCurrentIP;
    QString m_strCurrentPort;
    // Applies the port, port-scan, wall-show and preview replies.
    CPortReplyEffects *m_pPortReplyEffects = nullptr;

    // Start values of state whose meaning belongs to the connection, the
    // device database copy, the login, the export, full screen, the preview,
    // the volume and the user's rights.
    // The device-database flags (saved, check done, manual refresh, storage
    // refresh requested) and the login's verify text live in DeviceSession,
    // below this window, where the link and the gateway set them.
    bool m_bRefreshing = false;
    bool m_bRefreshRunning = false; // a refresh run is under way (its waits included)
    // Runs that end with a copy of the device's database, under way now.
    class DeviceCopyRun
    {
    public:
        explicit DeviceCopyRun(Widget *window);
        ~DeviceCopyRun();
        // The copy is over (also at the end of the scope).
        void end();

    private:
        QPointer<Widget> m_window;
    };
    int m_nDeviceCopyRuns = 0;
    // The export itself runs in the link (LinkEvents); the window keeps the
    // chosen file and how to choose it.
    QString m_strExportFile;
    ExportFileChooser m_exportFileChooser;
    // The tip's one slide-out animation, made on first use.
    QPropertyAnimation *m_pTipAnimation = nullptr;
    // The link state of the last title the link reported, as its untranslated
    // text ("(Connected)", ...); empty before the first one.
    QString m_strLinkState;
    bool m_bFullScreen = false;
    unsigned char m_bWallPressed = 0;
    // The repaint tick and the wall frame sink back off with a wait that
    // processes events; while one waits, neither may start another.
    bool m_bPreviewWaitRunning = false;
    // The queries after a connection asked for a port scan whose end has not
    // come yet: its end puts the preview panel up when it found the card,
    // however long the scan took.
    bool m_bPreviewPanelAwaited = false;
    bool m_bSaving = false;
    // projectFingerprint() once the login has loaded a project kept
    // read-only; null otherwise.
    QByteArray m_fingerprintAtLogin;
    // A write-failure notice is open: what fails meanwhile tells the same.
    bool m_bTellingWriteFailure = false;
    QString m_strRestartProgram;
    int m_nVolumeState = 1;
    QLabel *m_pMapSendTimeLabel = nullptr;
    int m_nUserLevel = 0;
    QStringList m_strFunctionLimits;
    QStringList m_strInputLimits;
    QStringList m_strOutputLimits;
    int m_nCurrentUserId = 0;
    QString m_strCurrentUserType;
};

// The same wait as Widget::delayMsec, for code that has no main window at hand.
void waitWithEvents(int ms);

// The main window of the run; null before the entry function sets it and
// while the window is being built.
extern Widget *g_pMainWidget;
