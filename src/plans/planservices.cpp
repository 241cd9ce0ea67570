/*
 * Forwards each question the plan code asks of the main window to the hook installed for it. While
 * a hook is unset, the getters give null and the actions do nothing.
 */
#include "planservices.h"

#include "cdlgpoll.h"

namespace PlanServices {
namespace {

Hooks &hooks()
{
    // Created on first use, so install may come before or after the first query. A later install
    // replaces every hook at once, including the ones it leaves unset.
    static Hooks installed;
    return installed;
}

} // namespace

void install(const Hooks &newHooks)
{
    hooks() = newHooks;
}

CTreeWidgetPlan *planTree()
{
    return hooks().planTree ? hooks().planTree() : nullptr;
}

CTreeWidgetJointPlan *jointTree()
{
    return hooks().jointTree ? hooks().jointTree() : nullptr;
}

CDlgPoll *dlgPoll()
{
    return hooks().dlgPoll ? hooks().dlgPoll() : nullptr;
}

void repaintMatrixScene()
{
    if (hooks().repaintMatrixScene)
        hooks().repaintMatrixScene();
}

void recallMatrixPlan(const QString &label)
{
    if (hooks().recallMatrixPlan)
        hooks().recallMatrixPlan(label);
}

void recallJointPlan(const QString &label, int wall)
{
    if (hooks().recallJointPlan)
        hooks().recallJointPlan(label, wall);
}

bool tourRunning()
{
    CDlgPoll *poll = dlgPoll();
    return poll && poll->isTourRunning();
}

bool deviceCopyRunning()
{
    return hooks().deviceCopyRunning && hooks().deviceCopyRunning();
}

} // namespace PlanServices
