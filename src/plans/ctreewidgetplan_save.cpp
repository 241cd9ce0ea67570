#include "ctreewidgetplan.h"

#include "apppaths.h"
#include "cbasehost.h"
#include "cdatabaseproject.h"
#include "cplanmgr.h"
#include "runtimestate.h"

#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>
#include <QTreeWidgetItem>

namespace {

// Labels read "<prefix>：<name>" with a full-width colon; the table keeps
// the name alone.
QString planNameOfLabel(const QString &label)
{
    const int colon = label.indexOf(QChar(0xFF1A));
    return colon < 0 ? label : label.mid(colon + 1);
}

} // namespace

bool CTreeWidgetPlan::saveMatrixPlanAs()
{
    // The name dialog and the plan save come with the plans.
    return false;
}

void CTreeWidgetPlan::recallMatrixPlan(const QString &label)
{
    // The recall command needs the plan's number, which only the registry's
    // plans carry; they come with the plans.
    Q_UNUSED(label)
}

void CTreeWidgetPlan::recallMatrixPlanByName(const QString &name)
{
    int id = 0;
    {
        CDataBaseProject project(currentProjectPath);
        if (project.execBound(QStringLiteral("SELECT cpomn_ID FROM CPlanOutMatrixName WHERE cpomn_PlanName = ?"),
                              {name})
            && project.query->next())
            id = project.query->value(0).toInt();
        project.close();
    }
    if (id > 0)
        CBaseHost::instance()->SendRecall(uint(id));
}

void CTreeWidgetPlan::refreshMatrixPlanColors()
{
    if (!g_pPlanMgr)
        return;
    const QColor colour = g_pRuntimeState && g_pRuntimeState->planPreviewMode ? QColor(Qt::blue) : QColor(Qt::black);
    for (QTreeWidgetItem *item : qAsConst(g_pPlanMgr->matrixPlanItems)) {
        if (item)
            item->setForeground(0, colour);
    }
}

bool CTreeWidgetPlan::clearPlanNameTable(CDataBaseProject &project)
{
    return project.execBound(QStringLiteral("DELETE FROM CPlanOutMatrixName"));
}

bool CTreeWidgetPlan::savePlanNameTable(CDataBaseProject &project)
{
    if (!g_pPlanMgr)
        return true;
    const QList<QTreeWidgetItem *> items = g_pPlanMgr->matrixPlanItems;
    for (int i = 0; i < items.size(); ++i) {
        const QTreeWidgetItem *item = items.at(i);
        if (!item)
            continue;
        if (!project.execBound(QStringLiteral("INSERT INTO CPlanOutMatrixName(cpomn_ID,cpomn_PlanName,"
                                              "cpomn_PlanDescribe,cpomn_PlanSelect) VALUES(?,?,?,?)"),
                               {QString::number(i + 1), planNameOfLabel(item->text(0)), item->text(1),
                                QString::number(item->checkState(0) == Qt::Checked ? 1 : 0)})) {
            qDebug() << "Fail to exit Matrix Plan saving" << project.query->lastError().text();
            return false;
        }
    }
    return true;
}
