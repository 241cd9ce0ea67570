/*
 * Keeps one wall's splicing plans: a map from label to plan record, and a list giving the tree's
 * order. Plans enter through insertPlan or copyPlanKey. They leave through takePlan, which hands
 * the plan back, or through deletePlan and deleteAllPlans, which clear the plan's windows and then
 * delete it. findPlanAliased lets a label saved under either language's prefix find its plan.
 */
#include "cplanjointmgr.h"

#include "cplanmgr.h"
#include "planlabel.h"

#include <QSet>

#include <algorithm>

CPlanJointMgr::CPlanJointMgr(QObject *parent)
    : QObject(parent)
{
}

CPlanJointMgr::~CPlanJointMgr() = default;

void CPlanJointMgr::addPlanName(const QString &label)
{
    if (!PlanLabel::fitsDevice(PlanLabel::name(label)))
        return;
    m_listPlanName.append(label);
}

void CPlanJointMgr::setPlanNames(QStringList &labels)
{
    // The caller's list is filtered in place as well, so afterwards it matches the stored list.
    labels.erase(std::remove_if(labels.begin(), labels.end(),
                                [](const QString &label) { return !PlanLabel::fitsDevice(label); }),
                 labels.end());
    m_listPlanName = labels;
}

CPlanJoint *CPlanJointMgr::insertPlan(const QString &label, CPlanJoint *plan)
{
    if (label.isEmpty() || !plan)
        return nullptr;
    // Read before the insert, so a plan stored only under the other prefix is reported. With
    // "Plan3：A" stored, inserting "预案3：A" returns that plan, which also stays under its old label.
    CPlanJoint *before = findPlanAliased(label);
    m_mapPlan.insert(label, plan);
    return before;
}

CPlanJoint *CPlanJointMgr::findPlanAliased(const QString &label) const
{
    if (label.isEmpty() || m_mapPlan.isEmpty())
        return nullptr;
    const auto exact = m_mapPlan.constFind(label);
    if (exact != m_mapPlan.constEnd())
        return exact.value();
    // The other language's prefix: labels saved under one language are
    // found again after a change of language.
    const QString prefix = PlanLabel::prefix(label);
    // The four letters of "Plan", or the two characters of "预案", are cut from the prefix, and the
    // other word is put before what remains.
    const QString alias = prefix.contains(QLatin1String("Plan")) ? QStringLiteral("预案") + prefix.mid(4)
                                                                 : QStringLiteral("Plan") + prefix.mid(2);
    return m_mapPlan.value(alias + PlanLabel::name(label), nullptr);
}

void CPlanJointMgr::deletePlan(const QString &label)
{
    if (label.isEmpty())
        return;
    CPlanJoint *plan = m_mapPlan.take(label);
    if (!plan)
        return;
    plan->clearWindows();
    delete plan;
}

void CPlanJointMgr::deleteAllPlans()
{
    // A plan reachable under two listed labels is deleted with the first;
    // the second label's entry is only removed.
    QSet<CPlanJoint *> deleted;
    // Walks a copy of the list; labels stored in the map but not listed are left alone.
    const QStringList labels = m_listPlanName;
    for (const QString &label : labels) {
        if (label.isEmpty())
            continue;
        const auto it = m_mapPlan.find(label);
        if (it == m_mapPlan.end())
            continue;
        CPlanJoint *plan = it.value();
        m_mapPlan.erase(it);
        if (!plan || deleted.contains(plan))
            continue;
        deleted.insert(plan);
        plan->clearWindows();
        delete plan;
    }
    // Labels left in the map may still name a plan deleted above.
    for (auto it = m_mapPlan.begin(); it != m_mapPlan.end(); ++it) {
        if (deleted.contains(it.value()))
            it.value() = nullptr;
    }
}

CPlanJoint *CPlanJointMgr::takePlan(const QString &label)
{
    if (label.isEmpty())
        return nullptr;
    return m_mapPlan.take(label);
}

void CPlanJointMgr::copyPlanKey(const QString &newLabel, const QString &existingLabel)
{
    if (newLabel.isEmpty() || existingLabel.isEmpty())
        return;
    CPlanJoint *plan = m_mapPlan.value(existingLabel, nullptr);
    // value() adds no entry, so the existing label gets an explicit null entry. Both labels then
    // share one plan pointer.
    if (!m_mapPlan.contains(existingLabel))
        m_mapPlan.insert(existingLabel, nullptr);
    m_mapPlan.insert(newLabel, plan);
}
