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
