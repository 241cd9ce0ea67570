#include "ctreewidgetplan.h"

CTreeWidgetPlan::CTreeWidgetPlan(QWidget *parent)
    : QTreeWidget(parent)
{
}
