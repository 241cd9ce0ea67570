#pragma once

#include <QTreeWidget>

// The splicing plan tree of the plan panel: the plans of the current wall.
// The plans themselves come with the plans; until then the tree stays empty.
class CTreeWidgetJointPlan : public QTreeWidget
{
    Q_OBJECT

public:
    explicit CTreeWidgetJointPlan(QWidget *parent = nullptr);

    // Adds one item per splicing plan of the current wall.
    void fillFromPlanMgr();
    // Clears the tree and shows the splicing plans of wall 1 to 5.
    void showWallPlans(int wall);
};
