#pragma once

#include <QStringList>
#include <QTreeWidget>

// The plan slots the device keeps in its own memory, as a list of fixed
// rows: each row is a slot, its picture and Qt::UserRole flag tell whether
// the console believes the slot is filled. Save and clear change a row only
// once their command went out. Nothing in the console places these lists.

// Twelve splicing-plan slots (0 to 11) of the current wall.
class CTreeWidgetJointPlanDev : public QTreeWidget
{
    Q_OBJECT

public:
    static constexpr int kRows = 12;

    explicit CTreeWidgetJointPlanDev(QWidget *parent = nullptr);
    ~CTreeWidgetJointPlanDev() override;

    void initList();
    // Marks the rows named by the entries (decimal row numbers) stored.
    // Entries that are not numbers, or name no row, are skipped.
    void markStoredPlans(const QStringList &rows);
    static void waitMs(int ms);
    // A recall sequence is under way (its waits keep the event loop running).
    bool recallRunning() const { return m_bRecalling; }

private slots:
    void sl_SaveJointPlan();
    void sl_RecallJointPlan();
    void sl_ClearJointPlan();

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    bool m_bRecalling = false;
};

// Ten matrix-plan slots (0 to 9).
class CTreeWidgetMatrixPlanDev : public QTreeWidget
{
    Q_OBJECT

public:
    static constexpr int kRows = 10;

    explicit CTreeWidgetMatrixPlanDev(QWidget *parent = nullptr);
    ~CTreeWidgetMatrixPlanDev() override;

    void initList();
    // Five narrow rows labelled tr("Matrix plan") + row, 180 to 220 px wide.
    void resetList();
    void markStoredPlans(const QStringList &rows);
    static void waitMs(int ms);

private slots:
    void sl_SaveJointPlan();
    void sl_RecallJointPlan();
    void sl_ClearJointPlan();

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void changeEvent(QEvent *event) override;
};
