/*
 * Forwards the matrix page's requests to callbacks that the layer above supplies through
 * install(). One Hooks value lives in a function-local static. install() replaces it wholesale, so
 * a later install drops every callback that an earlier one set. Each forwarding function checks
 * its callback before calling it. When the callback is absent it returns a fixed default instead:
 * 0, false, nullptr, an empty string, or nothing at all. maySwitch() is built from two of these
 * forwarders, so with nothing installed it answers false.
 */
#include "matrixhooks.h"

#include <utility>

namespace {

// The static is built on its first call, so install() and the forwarders can run in any order
// relative to other static setup.
MatrixHooks::Hooks &installed()
{
    static MatrixHooks::Hooks hooks;
    return hooks;
}

constexpr int kHookAdministratorLevel = 3;
constexpr int kMatrixSwitchRight = 6;

} // namespace

namespace MatrixHooks {

void install(const Hooks &hooks)
{
    // Every std::function is copied over the stored set, empty ones included, so a caller that
    // wants to keep a hook must pass it again.
    installed() = hooks;
}

int userLevel()
{
    // With no hook, 0 means no user, which keeps maySwitch() false unless right 6 is granted.
    return installed().userLevel ? installed().userLevel() : 0;
}

bool hasRight(int right)
{
    return installed().hasRight ? installed().hasRight(right) : false;
}

bool maySwitch()
{
    // Level 3 alone is enough; otherwise the hasRight hook is asked about right 6, and with no
    // hooks the answer is false.
    return userLevel() == kHookAdministratorLevel || hasRight(kMatrixSwitchRight);
}

bool mainWindowConnected()
{
    return installed().mainWindowConnected ? installed().mainWindowConnected() : false;
}

void repaintMainWindow()
{
    if (installed().repaintMainWindow)
        installed().repaintMainWindow();
}

QString inputName(int port)
{
    // Ports start at 1, so 0 or a negative port gives an empty name without reaching the hook.
    if (port < 1 || !installed().inputName)
        return QString();
    return installed().inputName(port);
}

CDataMatrixOutput *scannedOutput(int port)
{
    return installed().scannedOutput ? installed().scannedOutput(port) : nullptr;
}

bool previewDecodersRestarting()
{
    return installed().previewDecodersRestarting ? installed().previewDecodersRestarting() : false;
}

void recallMatrixPlanByName(const QString &name)
{
    if (installed().recallMatrixPlanByName)
        installed().recallMatrixPlanByName(name);
}

void refreshMatrixPlanColors()
{
    if (installed().refreshMatrixPlanColors)
        installed().refreshMatrixPlanColors();
}

void openResolutionDialog(int port)
{
    if (installed().openResolutionDialog)
        installed().openResolutionDialog(port);
}

bool tourRunning()
{
    return installed().tourRunning ? installed().tourRunning() : false;
}

void stepTour(int step)
{
    if (installed().stepTour)
        installed().stepTour(step);
}

CTreeWidgetGroup *groupTree()
{
    return installed().groupTree ? installed().groupTree() : nullptr;
}

int currentInputPort()
{
    return installed().currentInputPort ? installed().currentInputPort() : 0;
}

bool inputKnown(int port)
{
    return installed().inputKnown ? installed().inputKnown(port) : false;
}

QString askOutputName(const QString &oldName)
{
    return installed().askOutputName ? installed().askOutputName(oldName) : QString();
}

// Runs an installed hook with its arguments; nothing when none is installed.
template <typename Hook, typename... Args>
static void callIfInstalled(const Hook &hook, Args &&...args)
{
    // An empty std::function tests false, so the forwarders below need no check of their own;
    // arguments pass through with their value category kept.
    if (hook)
        hook(std::forward<Args>(args)...);
}

void openOutputProperty(int port)
{
    callIfInstalled(installed().openOutputProperty, port);
}

void openMultiOutputProperty(const QList<int> &ports)
{
    callIfInstalled(installed().openMultiOutputProperty, ports);
}

void openOutputSignalAdjust(int port)
{
    callIfInstalled(installed().openOutputSignalAdjust, port);
}

void openNoSignalOutput(int port)
{
    callIfInstalled(installed().openNoSignalOutput, port);
}

void openTestPattern(int port)
{
    callIfInstalled(installed().openTestPattern, port);
}

bool edidSourceInputs(QStringList &hdmiInputs)
{
    // The hook fills hdmiInputs; with none installed the list is left as the caller gave it and
    // false comes back.
    return installed().edidSourceInputs ? installed().edidSourceInputs(hdmiInputs) : false;
}

void openOutputEdid(int port, const QStringList &hdmiInputs)
{
    callIfInstalled(installed().openOutputEdid, port, hdmiInputs);
}

void openEdidCopy(int targetPort)
{
    callIfInstalled(installed().openEdidCopy, targetPort);
}

void openOutputHdbaset(int port, const QString &name)
{
    callIfInstalled(installed().openOutputHdbaset, port, name);
}

void showIpCardSetting(int port)
{
    callIfInstalled(installed().showIpCardSetting, port);
}

void deviceDataChanged()
{
    callIfInstalled(installed().deviceDataChanged);
}

void showGroupPage()
{
    callIfInstalled(installed().showGroupPage);
}

} // namespace MatrixHooks
