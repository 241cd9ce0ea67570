#pragma once

#include <QList>
#include <QString>

#include <functional>

class CArrangeView;
class CItemOpenWindowMgr;

// A splicing plan of a wall as the wall view reads it: its grid, stored
// zoom, margin, screen size in device pixels and its own windows (scene
// units), held by the plan.
struct JointPlanView
{
    int rows = 0;
    int columns = 0;
    int zoom = 0;
    int margin = 0;
    double screenWidth = 0;
    double screenHeight = 0;
    CItemOpenWindowMgr *windows = nullptr;
};

// What the wall needs of the layers above it (the main window, the input
// tree, the preview panel, the usable-port registry). The main window
// installs the hooks when it is built and removes them when it goes; an
// absent hook answers as a console without that piece would.
namespace WallHooks {

struct Hooks
{
    // The main window's wall view ("JointView").
    std::function<CArrangeView *()> jointView;
    // Set once a preview decoder delivered its first frame.
    std::function<bool()> previewFramesSeen;
    // Widget::setScaleSliderValue.
    std::function<void(double)> setScaleSliderValue;
    // Widget::updateUserLevel and Widget::hasRight.
    std::function<int()> userLevel;
    std::function<bool(int)> hasRight;
    // The main window's wall-pressed flag.
    std::function<void(bool)> setWallPressed;
    // The input tree: its current input's port and its first input's port
    // (0 when none), and the name of a port's input (empty when none).
    std::function<int()> currentInputPort;
    std::function<int()> firstInputPort;
    std::function<QString(int)> inputName;
    // The input ports of the preview panel's cells, in display order.
    std::function<QList<int>()> previewCellPorts;
    // The usable-port registry's two-layer and eight-layer flags.
    std::function<bool()> twoLayerSplice;
    std::function<bool()> eightLayerSplice;
    // Shows the wall view once if it never was (so its scenes have a size).
    std::function<void()> revealWallView;
    // Widget::getScreenWallName.
    std::function<QString(int)> wallName;
    // The plan selected in the splice plan tree, in the plan registry of the
    // wall's name; false when there is none.
    std::function<bool(int wall, JointPlanView &plan)> selectedJointPlan;
    // The splice plan tree's recall of a plan by its label.
    std::function<void(const QString &name, int wall)> recallJointPlan;
    // Connects the view's wall-name signals to the main window's name edits.
    std::function<void()> connectWallNames;
    // Tells the splice, resolution and screen-group dialogs a wall's grid,
    // margin and screen size.
    std::function<void(int wall, int rows, int columns, int margin, int width, int height)> wallLayoutApplied;
    // Widget::delayMsec.
    std::function<void(int)> delayMsec;
    // Runs the input property dialog of a port modally.
    std::function<void(int port)> showInputProperty;
};

// Replaces every hook at once; an empty Hooks removes them.
void install(const Hooks &hooks);
const Hooks &hooks();

// The wall view; by default looked up under the registered main window.
CArrangeView *jointView();
bool previewFramesSeen();
void setScaleSliderValue(double value);
// 0 without a main window.
int userLevel();
bool hasRight(int right);
// Window work on a wall: level 3, or right 5.
bool mayWorkOnWindows();
void setWallPressed(bool pressed);
int currentInputPort();
int firstInputPort();
QString inputName(int port);
QList<int> previewCellPorts();
// True and false, as the registry starts, without one.
bool twoLayerSplice();
bool eightLayerSplice();

void revealWallView();
QString wallName(int wall);
bool selectedJointPlan(int wall, JointPlanView &plan);
void recallJointPlan(const QString &name, int wall);
void connectWallNames();
void wallLayoutApplied(int wall, int rows, int columns, int margin, int width, int height);
// Waits while processing events (CBaseHost::waitMs without a main window).
void delayMsec(int ms);
// Nothing without a main window.
void showInputProperty(int port);

// Single hooks, for tests that need only one.
void setJointView(std::function<CArrangeView *()> hook);
void setPreviewFramesSeen(std::function<bool()> hook);
void setScaleSlider(std::function<void(double)> hook);

} // namespace WallHooks
