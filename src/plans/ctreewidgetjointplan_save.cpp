#include "ctreewidgetjointplan.h"

#include "apppaths.h"
#include "cdatabaseproject.h"
#include "cplanmgr.h"

#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>

QStringList CTreeWidgetJointPlan::planNames() const
{
    QStringList names;
    for (int i = 0; i < topLevelItemCount(); ++i)
        names.append(topLevelItem(i)->text(0));
    return names;
}

void CTreeWidgetJointPlan::saveJointPlanAs()
{
    // The name dialog and the plan save come with the plans.
}

void CTreeWidgetJointPlan::recallJointPlan(const QString &name, int wall)
{
    // The recall command needs the plan's number, which only the registry's
    // plans carry; they come with the plans.
    Q_UNUSED(name)
    Q_UNUSED(wall)
}

void CTreeWidgetJointPlan::renameSceneInPlans(int wall, const QString &name)
{
    if (wall <= 0 || name.isEmpty() || !g_pPlanMgr)
        return;
    QStringList names = g_pPlanMgr->wallNames;
    const QString oldName = names.value(wall - 1);
    // Until the plans register the walls' names there is nothing to follow;
    // the next project save writes the wall's name into every plan row.
    if (oldName.isEmpty() || oldName == name)
        return;
    names.removeOne(oldName);
    names.insert(qMin(wall - 1, names.size()), name);
    g_pPlanMgr->wallNames = names;

    CDataBaseProject project(currentProjectPath);
    if (!project.query)
        return;
    if (!project.execBound(QStringLiteral("UPDATE CPlanJointName SET cpjn_SceneName=? WHERE cpjn_SceneName=?"),
                           {name, oldName}))
        qDebug() << "Wall rename in the plans failed:" << project.query->lastError().text();
    project.database.commit();
    project.close();
}

bool CTreeWidgetJointPlan::savePlanNameTable(CDataBaseProject &project, const QStringList &wallNames)
{
    if (!project.execBound(QStringLiteral("DELETE FROM CPlanJointName")))
        return false;
    if (!g_pPlanMgr)
        return true;
    for (int wall = 1; wall <= 5; ++wall) {
        const QList<CPlanMgr::JointPlanEntry> plans = g_pPlanMgr->jointPlans.value(wall);
        for (const CPlanMgr::JointPlanEntry &plan : plans) {
            // Every value was quoted in the file's statement: bound as text.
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
