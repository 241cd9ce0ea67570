#pragma once

#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

class CPlanJoint;

// The splicing plans of one wall: each plan's label mapped to its record,
// and the labels in the order the splicing plan tree shows them. The list
// and the map are not kept in step: a listed label may have no plan, and a
// plan may be stored under a label that is not listed. The manager deletes
// plans only through deletePlan and deleteAllPlans; its destructor deletes
// none.
class CPlanJointMgr : public QObject
{
    Q_OBJECT
public:
    explicit CPlanJointMgr(QObject *parent = nullptr);
    ~CPlanJointMgr() override;

    QMap<QString, CPlanJoint *> m_mapPlan;
    QStringList m_listPlanName;

    QStringList planNames() const { return m_listPlanName; }
    // Lists the label when its name part (after the first "：") is at most
    // 40 UTF-8 bytes; a label listed already is listed again.
    void addPlanName(const QString &label);
    // Drops from `labels` every entry over 40 UTF-8 bytes (the whole entry),
    // then makes the rest the list.
    void setPlanNames(QStringList &labels);
    // Stores the plan under exactly that label, over any plan stored there
    // before (not deleted). Returns what findPlanAliased gave before.
    CPlanJoint *insertPlan(const QString &label, CPlanJoint *plan);
    // The plan of the label, else of the same label under the other
    // language's prefix ("Plan" and "预案"); null when neither is stored.
    CPlanJoint *findPlanAliased(const QString &label) const;
    // Clears the plan's windows and deletes it; the list stays.
    void deletePlan(const QString &label);
    // deletePlan for every listed label. A plan listed under two labels (a
    // copied key) is deleted once.
    void deleteAllPlans();
    // Removes the label's entry and hands its plan back, not deleted.
    CPlanJoint *takePlan(const QString &label);
    // The new label refers to the existing label's plan (null when that
    // label has none, which then gets an empty entry).
    void copyPlanKey(const QString &newLabel, const QString &existingLabel);
};
