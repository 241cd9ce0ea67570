#pragma once

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

class CDataMatrixOutput;
class CDlgOpenPjtProgress;
class CItemOpenWindowMgr;
class CPlanJointMgr;
class CSaveOutputGroupItemData;
class QTreeWidgetItem;

// One matrix plan: copies of the output records as the plan was saved, in
// `outputPorts` order, and the plan's output groups. Its name and number
// live in its tree item. It owns its records and group items; the
// destructor releases no pointee, CPlanMgr::deleteMatrixPlan does.
class CPlanMatrix : public QObject
{
    Q_OBJECT
public:
    explicit CPlanMatrix(QObject *parent = nullptr);

    QMap<int, CDataMatrixOutput *> outputs;
    QList<int> outputPorts;
    QString describe;
    bool selected = false;
    int delayTime = 5;
    QList<QTreeWidgetItem *> groupItems;
    QMap<QTreeWidgetItem *, CSaveOutputGroupItemData *> groupRecords;

    // Looking up an absent key adds no entry.
    CDataMatrixOutput *output(int port) const;
    // Returns the record replaced, which it does not delete; `outputPorts`
    // is the caller's to extend. Ports below 1 and null records: nothing.
    CDataMatrixOutput *setOutput(int port, CDataMatrixOutput *record);
    // Deletes the port's record; `outputPorts` unchanged.
    void removeOutput(int port);
    CSaveOutputGroupItemData *groupData(QTreeWidgetItem *item) const;
    CSaveOutputGroupItemData *setGroupData(QTreeWidgetItem *item, CSaveOutputGroupItemData *record);
    void removeGroupData(QTreeWidgetItem *item);
    // The first item, in key order, holding the record; null when none.
    QTreeWidgetItem *groupItemOf(const CSaveOutputGroupItemData *record) const;
};

// A wall's layout when a splicing plan was saved.
struct PlanWallLayout
{
    int wall = 0;
    int rows = 0;
    int columns = 0;
    int zoom = 0;
    int margin = 0;
    double screenWidth = 1280;
    double screenHeight = 720;
    QString wallName;
};

// One splicing plan: its own window manager holding copies of a wall's
// windows, and the wall's layout. The destructor releases no pointee: the
// plan's manager is cleared by clearWindows before the plan goes.
class CPlanJoint : public QObject
{
    Q_OBJECT
public:
    explicit CPlanJoint(QObject *parent = nullptr);
    ~CPlanJoint() override;

    CItemOpenWindowMgr *windowMgr = nullptr;
    PlanWallLayout layout;
    QString describe;
    bool selected = false;
    int delayTime = 5;

    // Deletes every window of the plan and frees its IDs and layers.
    void clearWindows();
};

// The one in-memory registry of matrix and splicing plans. It owns the
// splicing-plan managers and the matrix plans; the tree items belong to the
// matrix plan tree. Lookups of absent keys add no entry, and the destructor
// releases no pointee (the registry lives for the whole run).
class CPlanMgr : public QObject
{
    Q_OBJECT
public:
    explicit CPlanMgr(QObject *parent = nullptr) : QObject(parent) {}

    QMap<QString, CPlanJointMgr *> jointPlanMgrs;
    QMap<QTreeWidgetItem *, CPlanMatrix *> matrixPlans;
    // Matrix-plan tree items in tree order; read as a copy, assigned whole.
    QList<QTreeWidgetItem *> matrixPlanItems;
    // Names of the walls under which jointPlanMgrs holds managers.
    QStringList wallNames;

    // A splicing plan of a wall as the splicing plan tree lists it: its
    // label, name, number on the device and wall (1 to 5).
    struct JointPlanEntry
    {
        QString name;
        int number = 0;
        QString label;
        int wall = 0;
    };
    // Splicing plans per wall 1 to 5, in list order.
    QMap<int, QList<JointPlanEntry>> jointPlans;

    // Set by whoever fills the lists above from the project's plan tables
    // (CPlanOutMatrixName, CPlanJointName). The save rewrites a plan table
    // only from a list loaded from it: a rewrite from a list that never held
    // the table's rows would empty it, losing the plans the device copy put
    // there.
    bool matrixPlansLoaded = false;
    bool jointPlansLoaded = false;

    CPlanJointMgr *jointPlanMgr(const QString &wallName) const;
    CPlanJointMgr *setJointPlanMgr(const QString &wallName, CPlanJointMgr *mgr);
    void takeJointPlanMgr(const QString &wallName);
    void deleteJointPlanMgr(const QString &wallName);
    void removeWallName(const QString &wallName);
    void deleteAllJointPlanMgrs(CDlgOpenPjtProgress *progress = nullptr);

    CPlanMatrix *matrixPlan(QTreeWidgetItem *item) const;
    CPlanMatrix *setMatrixPlan(QTreeWidgetItem *item, CPlanMatrix *plan);
    void copyMatrixPlanKey(QTreeWidgetItem *newItem, QTreeWidgetItem *existing);
    void deleteMatrixPlan(QTreeWidgetItem *item);
    void removeMatrixPlanItem(QTreeWidgetItem *item);
    void deleteAllMatrixPlans(CDlgOpenPjtProgress *progress = nullptr);
};

extern CPlanMgr *g_pPlanMgr;
