/*
 * Implements the plan registry and the two plan records. CPlanMatrix keeps output records by port
 * and group records by tree item. CPlanMgr keys splicing-plan managers by wall name and matrix
 * plans by tree item. Its set methods return the replaced pointer without deleting it, and its
 * delete methods free what the key held. The deleteAll methods walk a copy of the name or item
 * list, delete each entry and drop it from the list, reporting progress to an optional dialog.
 */
#include "cplanmgr.h"

#include "cdatamatrixoutput.h"
#include "cdlgopenpjtprogress.h"
#include "citemopenwindowtotalmgr.h"
#include "cplanjointmgr.h"
#include "csaveoutputgroup.h"

#include <QTreeWidgetItem>

// Null until a registry is assigned; each use shown tests it before reading.
CPlanMgr *g_pPlanMgr = nullptr;

// ---- CPlanMatrix ----

CPlanMatrix::CPlanMatrix(QObject *parent)
    : QObject(parent)
{
}

CDataMatrixOutput *CPlanMatrix::output(int port) const
{
    // Ports start at 1; value() with a default leaves the map unchanged for an absent port.
    return port < 1 ? nullptr : outputs.value(port, nullptr);
}

CDataMatrixOutput *CPlanMatrix::setOutput(int port, CDataMatrixOutput *record)
{
    if (port < 1 || !record)
        return nullptr;
    CDataMatrixOutput *before = outputs.value(port, nullptr);
    outputs.insert(port, record);
    return before;
}

void CPlanMatrix::removeOutput(int port)
{
    if (port < 1)
        return;
    // take() removes the entry and gives null for an absent port, and deleting null does nothing.
    delete outputs.take(port);
}

CSaveOutputGroupItemData *CPlanMatrix::groupData(QTreeWidgetItem *item) const
{
    return groupRecords.value(item, nullptr);
}

CSaveOutputGroupItemData *CPlanMatrix::setGroupData(QTreeWidgetItem *item, CSaveOutputGroupItemData *record)
{
    CSaveOutputGroupItemData *before = groupRecords.value(item, nullptr);
    groupRecords.insert(item, record);
    return before;
}

void CPlanMatrix::removeGroupData(QTreeWidgetItem *item)
{
    delete groupRecords.take(item);
}

QTreeWidgetItem *CPlanMatrix::groupItemOf(const CSaveOutputGroupItemData *record) const
{
    // A linear scan over all entries, so the cost grows with the number of groups.
    for (auto it = groupRecords.constBegin(); it != groupRecords.constEnd(); ++it) {
        if (it.value() == record)
            return it.key();
    }
    return nullptr;
}

// ---- CPlanJoint ----

CPlanJoint::CPlanJoint(QObject *parent)
    : QObject(parent)
{
}

CPlanJoint::~CPlanJoint() = default;

void CPlanJoint::clearWindows()
{
    // A plan with no window manager has nothing to clear.
    if (windowMgr)
        windowMgr->clearAll(layout.wall);
}

// ---- CPlanMgr: splicing-plan managers ----

CPlanJointMgr *CPlanMgr::jointPlanMgr(const QString &wallName) const
{
    return wallName.isEmpty() ? nullptr : jointPlanMgrs.value(wallName, nullptr);
}

CPlanJointMgr *CPlanMgr::setJointPlanMgr(const QString &wallName, CPlanJointMgr *mgr)
{
    if (wallName.isEmpty() || !mgr)
        return nullptr;
    CPlanJointMgr *before = jointPlanMgrs.value(wallName, nullptr);
    // The replaced manager is neither deleted nor cleared; the caller keeps it.
    jointPlanMgrs.insert(wallName, mgr);
    return before;
}

void CPlanMgr::takeJointPlanMgr(const QString &wallName)
{
    // Drops the entry without deleting the manager, so the manager can be stored again under
    // another name.
    if (!wallName.isEmpty())
        jointPlanMgrs.remove(wallName);
}

void CPlanMgr::deleteJointPlanMgr(const QString &wallName)
{
    if (wallName.isEmpty())
        return;
    CPlanJointMgr *mgr = jointPlanMgrs.take(wallName);
    if (!mgr)
        return;
    // The plans are deleted first, because the manager's destructor deletes none.
    mgr->deleteAllPlans();
    delete mgr;
}

void CPlanMgr::removeWallName(const QString &wallName)
{
    if (!wallName.isEmpty())
        wallNames.removeAll(wallName);
}

void CPlanMgr::deleteAllJointPlanMgrs(CDlgOpenPjtProgress *progress)
{
    // A copy is needed because removeWallName, called below, removes from wallNames while the loop
    // runs.
    const QStringList names = wallNames;
    if (progress) {
        emit progress->si_OneProgressRange(names.size());
        emit progress->si_OneProgressValue(0);
    }
    int handled = 0;
    for (const QString &name : names) {
        if (name.isEmpty())
            continue;
        deleteJointPlanMgr(name);
        removeWallName(name);
        if (progress)
            emit progress->si_OneProgressValue(++handled);
    }
}

// ---- CPlanMgr: matrix plans ----

CPlanMatrix *CPlanMgr::matrixPlan(QTreeWidgetItem *item) const
{
    return item ? matrixPlans.value(item, nullptr) : nullptr;
}

CPlanMatrix *CPlanMgr::setMatrixPlan(QTreeWidgetItem *item, CPlanMatrix *plan)
{
    if (!item || !plan)
        return nullptr;
    CPlanMatrix *before = matrixPlans.value(item, nullptr);
    matrixPlans.insert(item, plan);
    return before;
}

void CPlanMgr::copyMatrixPlanKey(QTreeWidgetItem *newItem, QTreeWidgetItem *existing)
{
    if (!newItem || !existing)
        return;
    matrixPlans.insert(newItem, matrixPlans.value(existing, nullptr));
}

void CPlanMgr::deleteMatrixPlan(QTreeWidgetItem *item)
{
    if (!item)
        return;
    CPlanMatrix *plan = matrixPlans.take(item);
    if (!plan)
        return;
    // Only the ports listed in outputPorts have their records deleted.
    const QList<int> ports = plan->outputPorts;
    for (int port : ports)
        plan->removeOutput(port);
    plan->outputPorts.clear();
    const QList<QTreeWidgetItem *> groups = plan->groupItems;
    for (QTreeWidgetItem *group : groups) {
        if (!group)
            continue;
        // Each group's record is deleted before its tree item, because the record is found by the
        // item pointer.
        plan->removeGroupData(group);
        delete group;
    }
    plan->groupItems.clear();
    delete plan;
}

void CPlanMgr::removeMatrixPlanItem(QTreeWidgetItem *item)
{
    if (item)
        matrixPlanItems.removeAll(item);
}

void CPlanMgr::deleteAllMatrixPlans(CDlgOpenPjtProgress *progress)
{
    const QList<QTreeWidgetItem *> items = matrixPlanItems;
    if (progress) {
        if (items.isEmpty()) {
            // An empty list still reports a range of one at value one, so the bar shows complete.
            emit progress->si_OneProgressRange(1);
            emit progress->si_OneProgressValue(1);
            return;
        }
        emit progress->si_OneProgressRange(items.size());
        emit progress->si_OneProgressValue(0);
    }
    int handled = 0;
    for (QTreeWidgetItem *item : items) {
        if (!item)
            continue;
        deleteMatrixPlan(item);
        removeMatrixPlanItem(item);
        // The tree item is deleted only after its plan and its list entry are gone, so neither
        // still holds it.
        delete item;
        if (progress)
            emit progress->si_OneProgressValue(++handled);
    }
}
