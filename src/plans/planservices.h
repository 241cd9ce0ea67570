#pragma once

#include <QString>

#include <functional>

class CDlgPoll;
class CTreeWidgetJointPlan;
class CTreeWidgetPlan;

// What the plan trees and dialogs ask of the main window, which is built in
// a library above this one: its one instance of each plan widget. The main
// window installs the answers while it is constructed; until then, and in
// programs that install nothing, each answer is null.
namespace PlanServices {

struct Hooks
{
    std::function<CTreeWidgetPlan *()> planTree;       // Widget::getPlanTreeWidget
    std::function<CTreeWidgetJointPlan *()> jointTree; // Widget::getJointTreeWidget
    std::function<CDlgPoll *()> dlgPoll;               // Widget::getDlgPoll
    std::function<void()> repaintMatrixScene;          // the matrix view's scene, whole
    // The tour steps' recalls: Widget::recallMatrixPlan and recallJointPlan.
    std::function<void(const QString &label)> recallMatrixPlan;
    std::function<void(const QString &label, int wall)> recallJointPlan;
    // A run that ends with the copy of the device's database is under way
    // (Widget::deviceCopyRunning).
    std::function<bool()> deviceCopyRunning;
};

void install(const Hooks &hooks);

CTreeWidgetPlan *planTree();
CTreeWidgetJointPlan *jointTree();
CDlgPoll *dlgPoll();
void repaintMatrixScene();
void recallMatrixPlan(const QString &label);
void recallJointPlan(const QString &label, int wall);
// A polling tour or a schedule runs: plans must not change.
bool tourRunning();
// The device's database is about to be copied: no tour may start.
bool deviceCopyRunning();

} // namespace PlanServices
