#pragma once

#include <QString>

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

} // namespace MatrixHooks
