#include "ctreewidgetgroup.h"

CTreeWidgetGroup::CTreeWidgetGroup(QWidget *parent)
    : QTreeWidget(parent)
{
}
