#pragma once

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

class QTreeWidgetItem;

// The one in-memory registry of matrix and splicing plans. The plans
// themselves (outputs, windows, managers per wall) come with the plans; so
// far it lists what the plan trees and the project save need.
class CPlanMgr : public QObject
{
    Q_OBJECT
public:
    explicit CPlanMgr(QObject *parent = nullptr) : QObject(parent) {}

    // Matrix-plan items of the plan tree, in tree order.
    QList<QTreeWidgetItem *> matrixPlanItems;

    // A splicing plan of a wall: its name and its number on the device.
    struct JointPlanEntry
    {
        QString name;
        int number = 0;
    };
    // Splicing plans per wall 1 to 5, in list order.
    QMap<int, QList<JointPlanEntry>> jointPlans;
    // Names of walls 1 to 5 under which the splicing plans are kept; empty
    // until the plans register them.
    QStringList wallNames;

    // Set by whoever fills the lists above from the project's plan tables
    // (CPlanOutMatrixName, CPlanJointName). The save rewrites a plan table
    // only from a list loaded from it: a rewrite from a list that never held
    // the table's rows would empty it, losing the plans the device copy put
    // there.
    bool matrixPlansLoaded = false;
    bool jointPlansLoaded = false;
};

extern CPlanMgr *g_pPlanMgr;
