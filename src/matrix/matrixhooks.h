#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class CDataMatrixOutput;
class CTreeWidgetGroup;
class QWidget;

// What the matrix page asks of the layers above it (the main window, the
// input tree, the port registry, the plan trees, the preview dialog). The
// main window installs the answers once while it is built. Until then, and
// in programs that install nothing, each answers as a console without that
// piece would: no user (level 0, no right), no link, no names, no records.
namespace MatrixHooks {

struct Hooks
{
    std::function<int()> userLevel;                       // Widget::updateUserLevel
    std::function<bool(int right)> hasRight;              // Widget::hasRight
    std::function<bool()> mainWindowConnected;            // Widget::isConnected
    std::function<void()> repaintMainWindow;              // Widget::repaint
    std::function<QString(int port)> inputName;           // CTreeWidgetSignal::inputName
    std::function<CDataMatrixOutput *(int port)> scannedOutput; // CUsablePortMgr::findOutput
    std::function<bool()> previewDecodersRestarting;     // the preview dialog's restart flag
    std::function<void(const QString &name)> recallMatrixPlanByName;
    std::function<void()> refreshMatrixPlanColors;
    std::function<void(int port)> openResolutionDialog;   // CDlgResolutionSettings for one output
    std::function<bool()> tourRunning;                    // CDlgPoll::isTourRunning
    std::function<void(int step)> stepTour;               // CDlgPoll::si_sliderRegularRoundTour
    std::function<CTreeWidgetGroup *()> groupTree;        // Widget::getGroupTreeWidget
    std::function<int()> currentInputPort;                // CTreeWidgetSignal::currentPort
    std::function<bool(int port)> inputKnown;             // CTreeWidgetSignalMgr::itemOfPort
    // The per-output dialogs of the output menu, which sit in the port,
    // signal and preview libraries; each runs its dialog for the output.
    std::function<QString(const QString &oldName)> askOutputName;  // CDlgOutputReName
    std::function<void(int port)> openOutputProperty;              // CDlgOutputProperty
    std::function<void(const QList<int> &ports)> openMultiOutputProperty; // CDlgMultiOutputProperty
    std::function<void(int port)> openOutputSignalAdjust;          // CDlgOutputSignalAdjust
    std::function<void(int port)> openNoSignalOutput;              // CDlgNoSignalOutput
    std::function<void(int port)> openTestPattern;                 // CDlgGraphicalTestMode
    // False when the input model lists no input; else the HDMI inputs' names.
    std::function<bool(QStringList &hdmiInputs)> edidSourceInputs;
    std::function<void(int port, const QStringList &hdmiInputs)> openOutputEdid; // CDlgEDIDWindws_Out
    std::function<void(int targetPort)> openEdidCopy;              // CDlgEDIDCopy
    std::function<void(int port, const QString &name)> openOutputHdbaset; // CDlgHDBasetSetting
    std::function<void(int port)> showIpCardSetting;               // Widget::getDlgIpCardSetting
    std::function<void()> deviceDataChanged;                       // Widget::addDeviceDataChanges(1)
    std::function<void()> showGroupPage;                           // Widget::getTabWidget()->setCurrentIndex(1)
};

void install(const Hooks &hooks);

int userLevel();
bool hasRight(int right);
// Matrix switching is allowed to administrators and to holders of right 6.
bool maySwitch();
bool mainWindowConnected();
void repaintMainWindow();
QString inputName(int port);
CDataMatrixOutput *scannedOutput(int port);
bool previewDecodersRestarting();
void recallMatrixPlanByName(const QString &name);
void refreshMatrixPlanColors();
void openResolutionDialog(int port);
bool tourRunning();
void stepTour(int step);
CTreeWidgetGroup *groupTree();
// The input tree's current input; 0 when none.
int currentInputPort();
// Whether the input-port model has the port.
bool inputKnown(int port);

// An empty name when nothing was entered (or nobody installed the dialog).
QString askOutputName(const QString &oldName);
void openOutputProperty(int port);
void openMultiOutputProperty(const QList<int> &ports);
void openOutputSignalAdjust(int port);
void openNoSignalOutput(int port);
void openTestPattern(int port);
bool edidSourceInputs(QStringList &hdmiInputs);
void openOutputEdid(int port, const QStringList &hdmiInputs);
void openEdidCopy(int targetPort);
void openOutputHdbaset(int port, const QString &name);
void showIpCardSetting(int port);
void deviceDataChanged();
void showGroupPage();

} // namespace MatrixHooks
