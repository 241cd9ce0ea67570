#pragma once

#include "cdlgfullscreentip.h"
#include "sharedtypes.h"

#include <QDialog>
#include <QString>
#include <QStringList>
#include <QTranslator>

#include <vector>

namespace Ui {
class Widget;
}

class QGroupBox;
class QKeyEvent;
class QLabel;
class QPushButton;
class QSharedMemory;
class QTabWidget;
class QTimer;
class QToolBox;
class QWidget;

class CArrangeView;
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
class CDlgScreenGroupSetting;
class CDlgScreenWallShowSetting;
class CDlgSplice;
class CDlgSpliceCaptionSetting;
class CDlgSpliceSetResolution;
class CDlgUserManagement;
class CMainView;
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
// widget_access.cpp answers the other subsystems, widget_relay.cpp carries
// device state into the GUI thread and widget_language.cpp follows the
// language box.
class Widget : public QDialog
{
    Q_OBJECT

public:
    explicit Widget(QWidget *parent = nullptr);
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
    void showWallPlans(int wall);
    void showFullScreenTip();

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

protected:
    void keyPressEvent(QKeyEvent *event) override;

private slots:
    void on_languageComboBox_currentIndexChanged(int index);

private:
    // ---- construction steps, in the constructor's order (widget.cpp) ----
    void createPreviewPanel();
    void adjustFormAtStart();
    void createLinkObjects();
    void createRefreshTimer();
    void prepareInputTreeArea();
    void prepareViews();
    void createPlanToggleButton();
    void connectControls();
    void finishPanels();
    void placeTitleNotices();
    void startWarningTracker();
    void createViewAndExportTimers();
    void selectStartPages();
    void createWorkFolders();
    void createWarningPopup();

    // ---- owned dialogs (widget_dialogs.cpp) ----
    void initDialogs();
    void readWallNames();
    // Filled in by the work that owns each of them.
    void loadScreenWalls();
    void loadScrollingCaption();

    // ---- device state into the GUI thread (widget_relay.cpp) ----
    void connectDeviceState();

    Ui::Widget *ui = nullptr;
    CDlgFullScreenTip m_fullScreenTip;
    QTranslator m_translator;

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
    int m_nDeviceDataChanges = 0;

    // Start values of state whose meaning belongs to the connection, the
    // device database copy, the login, the export, full screen, the preview,
    // the volume and the user's rights.
    bool m_bDeviceDbDone = false;
    bool m_bDeviceDbAnswered = false;
    bool m_bRefreshing = false;
    bool m_bStorageRefresh = true;
    bool m_bRefreshDbCheck = false;
    QString m_strVerifyReply;
    bool m_bExporting = false;
    bool m_bFullScreen = false;
    bool m_bPreviewFramesSeen = false;
    int m_nVolumeState = 1;
    QLabel *m_pMapSendTimeLabel = nullptr;
    int m_nUserLevel = 0;
    QStringList m_strFunctionLimits;
    QStringList m_strInputLimits;
    QStringList m_strOutputLimits;
};

// The same wait as Widget::delayMsec, for code that has no main window at hand.
void waitWithEvents(int ms);

// The main window of the run; null before the entry function sets it and
// while the window is being built.
extern Widget *g_pMainWidget;
