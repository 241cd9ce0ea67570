#include "ctreewidgetjointplan.h"

CTreeWidgetJointPlan::CTreeWidgetJointPlan(QWidget *parent)
    : QTreeWidget(parent)
{
}

void CTreeWidgetJointPlan::fillFromPlanMgr()
{
}

void CTreeWidgetJointPlan::showWallPlans(int wall)
{
    Q_UNUSED(wall)
    clear();
}

void CTreeWidgetJointPlan::reloadCurrentWall()
{
    clear();
    setStyleSheet(QStringLiteral("background:#F0F1EC"));
}
