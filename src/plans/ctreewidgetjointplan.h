#pragma once

#include <QStringList>
#include <QTreeWidget>

class CDataBaseProject;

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
    // Shows the splicing plans of the current wall again.
    void reloadCurrentWall();

    // Names of the plans the tree lists (the current wall's), in tree order.
    QStringList planNames() const;
    // Asks for a name and saves the current wall's windows as a new plan;
    // the dialog and the save come with the plans.
    void saveJointPlanAs();
    // Recalls the wall's plan of that name on the device; nothing for a plan
    // the registry does not hold.
    void recallJointPlan(const QString &name, int wall);
    // The wall (1 to 5) got a new name: the registry and the project's plan
    // rows follow it. Sends nothing to the device.
    void renameSceneInPlans(int wall, const QString &name);
    // Empties CPlanJointName and writes one row per plan of every wall with
    // the wall's current name (wallNames: walls 1 to 5), on the caller's
    // handle. False when a statement fails.
    bool savePlanNameTable(CDataBaseProject &project, const QStringList &wallNames);
};
