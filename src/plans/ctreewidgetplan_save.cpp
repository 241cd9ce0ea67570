#include "ctreewidgetplan.h"

#include "cdatabaseproject.h"
#include "cplanmgr.h"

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
