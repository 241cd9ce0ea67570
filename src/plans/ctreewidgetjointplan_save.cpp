// CPlanJointName: one row per splicing plan, with its name, its number
// within its wall, the wall's name and the wall's number.

#include "ctreewidgetjointplan.h"

#include "cdatabaseproject.h"
#include "cplanmgr.h"

#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>

namespace {

const QString kNumberColumn = QStringLiteral("cpjn_PlanJointID");

} // namespace

bool CTreeWidgetJointPlan::loadPlanEntries(QSqlQuery &query)
{
    if (!g_pPlanMgr)
        return false;
    // Both are emptied before any read, so a SELECT that fails part way leaves only the walls read
    // before it in jointPlans and in m_readWalls.
    g_pPlanMgr->jointPlans.clear();
    m_readWalls.clear();
    for (int wall = 1; wall <= 5; ++wall) {
        // The wall number is bound as text. The third selected column is never read: each entry
        // takes its wall from the loop counter instead.
        if (!CDataBaseProject::execBound(query,
                                         QStringLiteral("SELECT cpjn_PlanJointName,cpjn_PlanJointID,cpjn_SceneIndex"
                                                        "                          FROM 'CPlanJointName' "
                                                        "WHERE cpjn_SceneIndex = ?"),
                                         {QString::number(wall)}))
            return false;
        QList<CPlanMgr::JointPlanEntry> entries;
        while (query.next()) {
            CPlanMgr::JointPlanEntry entry;
            entry.name = query.value(0).toString();
            entry.number = query.value(1).toInt();
            entry.wall = wall;
            entry.label = planLabel(entry.number, entry.name);
            entries.append(entry);
        }
        // A wall with no rows still gets an empty list and still counts as read, so the save
        // deletes that wall's rows and writes none back.
        g_pPlanMgr->jointPlans.insert(wall, entries);
        m_readWalls.append(wall);
    }
    return true;
}

int CTreeWidgetJointPlan::planNumberOfLabel(const QString &label, int wall) const
{
    // Out-of-range walls and a missing plan manager both give 0, the same result as a label that
    // is not found.
    if (wall < 1 || wall > 5 || !g_pPlanMgr)
        return 0;
    for (const CPlanMgr::JointPlanEntry &entry : g_pPlanMgr->jointPlans.value(wall)) {
        if (entry.label == label)
            return entry.number;
    }
    return 0;
}

// Sorts a copy and returns the first index i whose value is not i + 1. For example, {3, 1} sorts
// to {1, 3} and gives 2. {1, 2} runs to the end and gives 3, and an empty list gives 1.
int CTreeWidgetJointPlan::nextPlanNumber(QList<int> used)
{
    std::sort(used.begin(), used.end());
    int candidate = 1;
    for (int i = 0; i < used.size(); ++i) {
        if (used.at(i) != i + 1) {
            candidate = i + 1;
            return candidate;
        }
        candidate = i + 2;
    }
    return candidate;
}

// Old project files lack the number column; it is added on first need.
bool CTreeWidgetJointPlan::ensureNumberColumn(CDataBaseProject &project)
{
    if (!project.execBound(QStringLiteral("PRAGMA table_info([CPlanJointName])")))
        return false;
    // The scan stops at the first matching column name. When no row matches, the column is added.
    while (project.query->next()) {
        if (project.query->record().value(QStringLiteral("name")).toString() == kNumberColumn)
            return true;
    }
    qDebug() << "Add Col";
    return project.execBound(QStringLiteral("alter table CPlanJointName add cpjn_PlanJointID INTERGER"));
}

bool CTreeWidgetJointPlan::savePlanNameTable(CDataBaseProject &project, const QStringList &wallNames)
{
    if (!project.query || !g_pPlanMgr)
        return false;
    // The column first: nothing is emptied that could not be written back.
    if (!ensureNumberColumn(project))
        return false;
    // Each read wall is deleted and then rewritten in turn. The first failed statement returns at
    // once, so walls before it are already rewritten and walls after it keep their old rows.
    for (int wall : qAsConst(m_readWalls)) {
        if (!project.execBound(QStringLiteral("DELETE FROM CPlanJointName WHERE cpjn_SceneIndex = ?"),
                               {QString::number(wall)}))
            return false;
        for (const CPlanMgr::JointPlanEntry &plan : g_pPlanMgr->jointPlans.value(wall)) {
            // QStringList::value gives an empty name for a wall beyond the end of wallNames.
            if (!project.execBound(QStringLiteral("INSERT INTO CPlanJointName (cpjn_PlanJointName, cpjn_PlanJointID,"
                                                  "cpjn_SceneName,cpjn_SceneIndex) VALUES (?,?,?,?)"),
                                   {plan.name, QString::number(plan.number), wallNames.value(wall - 1),
                                    QString::number(wall)})) {
                qDebug() << "Failed to save the plan to database. Failed command: "
                         << project.query->lastError().text();
                return false;
            }
        }
    }
    return true;
}
