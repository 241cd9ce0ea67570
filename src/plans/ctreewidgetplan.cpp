#include "ctreewidgetplan.h"

CTreeWidgetPlan::CTreeWidgetPlan(QWidget *parent)
    : QTreeWidget(parent)
{
}

void CTreeWidgetPlan::deleteAllPlans()
{
    clear();
}

void CTreeWidgetPlan::reloadPlans()
{
}

void CTreeWidgetPlan::removeAllPlanItems()
{
    clear();
}
