/*
 * Holds one process-wide Hooks table and forwards each call to its installed function, or gives a
 * fixed answer when that function is empty. install replaces the whole table, and the set
 * functions at the end replace a single entry. jointView falls back to searching the registered
 * main window for a CArrangeView named "JointView", and delayMsec falls back to CBaseHost::waitMs.
 */
#include "wallhooks.h"

#include "carrangeview.h"
#include "cbasehost.h"
#include "mainwindowaccess.h"

#include <QWidget>

namespace WallHooks {

namespace {

Hooks &installed()
{
    // A function-local static built on first use; install, the setters and every forwarder all
    // work on this one object.
    static Hooks current;
    return current;
}

} // namespace

void install(const Hooks &hooks)
{
    installed() = hooks;
}

const Hooks &hooks()
{
    return installed();
}

CArrangeView *jointView()
{
    if (installed().jointView)
        return installed().jointView();
    // Without a hook, the view is found by object name; the result is null when no main window is
    // registered or it has no such child.
    QWidget *window = MainWindowAccess::window();
    return window ? window->findChild<CArrangeView *>(QStringLiteral("JointView")) : nullptr;
}

bool previewFramesSeen()
{
    return installed().previewFramesSeen ? installed().previewFramesSeen() : false;
}

void setScaleSliderValue(double value)
{
    if (installed().setScaleSliderValue)
        installed().setScaleSliderValue(value);
}

int userLevel()
{
    return installed().userLevel ? installed().userLevel() : 0;
}

bool hasRight(int right)
{
    return installed().hasRight ? installed().hasRight(right) : false;
}

bool mayWorkOnWindows()
{
    // Level 3 allows window work without asking for right 5; with no hooks installed the level is
    // 0 and the right is false, so the answer is no.
    return userLevel() == 3 || hasRight(5);
}

void setWallPressed(bool pressed)
{
    if (installed().setWallPressed)
        installed().setWallPressed(pressed);
}

int currentInputPort()
{
    return installed().currentInputPort ? installed().currentInputPort() : 0;
}

int firstInputPort()
{
    return installed().firstInputPort ? installed().firstInputPort() : 0;
}

QString inputName(int port)
{
    // A port below 1 gives an empty name without calling the hook.
    return port >= 1 && installed().inputName ? installed().inputName(port) : QString();
}

QList<int> previewCellPorts()
{
    return installed().previewCellPorts ? installed().previewCellPorts() : QList<int>();
}

bool twoLayerSplice()
{
    // A missing hook answers true, so layerLimit drops to 2 layers.
    return installed().twoLayerSplice ? installed().twoLayerSplice() : true;
}

bool eightLayerSplice()
{
    return installed().eightLayerSplice ? installed().eightLayerSplice() : false;
}

void revealWallView()
{
    if (installed().revealWallView)
        installed().revealWallView();
}

QString wallName(int wall)
{
    return installed().wallName ? installed().wallName(wall) : QString();
}

bool selectedJointPlan(int wall, JointPlanView &plan)
{
    return installed().selectedJointPlan ? installed().selectedJointPlan(wall, plan) : false;
}

void recallJointPlan(const QString &name, int wall)
{
    if (installed().recallJointPlan)
        installed().recallJointPlan(name, wall);
}

void connectWallNames()
{
    if (installed().connectWallNames)
        installed().connectWallNames();
}

void wallLayoutApplied(int wall, int rows, int columns, int margin, int width, int height)
{
    if (installed().wallLayoutApplied)
        installed().wallLayoutApplied(wall, rows, columns, margin, width, height);
}

void delayMsec(int ms)
{
    if (installed().delayMsec)
        installed().delayMsec(ms);
    else
        CBaseHost::waitMs(ms);
}

void showInputProperty(int port)
{
    if (installed().showInputProperty)
        installed().showInputProperty(port);
}

void setJointView(std::function<CArrangeView *()> hook)
{
    // Only this entry is replaced; the other hooks stay as they were.
    installed().jointView = std::move(hook);
}

void setPreviewFramesSeen(std::function<bool()> hook)
{
    installed().previewFramesSeen = std::move(hook);
}

void setScaleSlider(std::function<void(double)> hook)
{
    installed().setScaleSliderValue = std::move(hook);
}

} // namespace WallHooks
