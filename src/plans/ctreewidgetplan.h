#pragma once

#include <QTreeWidget>

class CDataBaseProject;

// The matrix plan tree of the plan panel. Its plans come with the plans.
class CTreeWidgetPlan : public QTreeWidget
{
    Q_OBJECT

public:
    explicit CTreeWidgetPlan(QWidget *parent = nullptr);

    // Deletes every matrix plan; rebuilds the tree from the project. The
    // plans come with the plans; until then the tree stays empty.
    void deleteAllPlans();
    void reloadPlans();
    // Drops the items only; the plans stay in the project (a language change
    // rebuilds the tree with reloadPlans).
    void removeAllPlanItems();

    // Asks for a name and saves the current routing as a new matrix plan;
    // true on success. The dialog and the save come with the plans.
    bool saveMatrixPlanAs();
    // Recalls the plan of that label ("<prefix>：<name>") on the device;
    // nothing for a plan the registry does not hold.
    void recallMatrixPlan(const QString &label);
    // Sends "Recall<ID>." for the plan of that name in CPlanOutMatrixName;
    // nothing for a name the table does not hold.
    void recallMatrixPlanByName(const QString &name);
    // Matrix plan texts are blue while preSwitch mode is on, black otherwise.
    void refreshMatrixPlanColors();
    // The project save runs both inside one transaction on its handle:
    // CPlanOutMatrixName emptied, then one row per matrix-plan item.
    bool clearPlanNameTable(CDataBaseProject &project);
    bool savePlanNameTable(CDataBaseProject &project);
};
