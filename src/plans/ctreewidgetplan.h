#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QTreeWidget>

class CDataBaseProject;
class CDataMatrixOutput;
class CDlgProgress;
class CPlanMatrix;

// The matrix plan tree of the plan panel: one top-level item per plan,
// labelled tr("预案%1：") with the plan's number followed by its name. Each
// item keeps its plan's number in memory (a pasted plan has none: it has no
// slot on the device), and the registry CPlanMgr holds its plan. The tree
// recalls, overwrites, creates, deletes, renames, copies, pastes and
// reorders plans, on the device and in the project's plan tables.
class CTreeWidgetPlan : public QTreeWidget
{
    Q_OBJECT

public:
    // Item data: the plan's number on the device (0: none), whether the
    // plan was pasted (its rows then carry its whole label as plan name) and,
    // for a pasted plan, the number its name row is stored under in the
    // project (0: none yet), which names no slot on the device.
    static constexpr int kNumberRole = Qt::UserRole + 1;
    static constexpr int kPastedRole = Qt::UserRole + 2;
    static constexpr int kRowRole = Qt::UserRole + 3;

    explicit CTreeWidgetPlan(QWidget *parent = nullptr);
    ~CTreeWidgetPlan() override;

    // tr("预案%1：") with the number, then the name.
    static QString planLabel(int number, const QString &name);
    // The lowest number 1, 2, ... not among `used`.
    static int nextPlanNumber(QList<int> used);

    QTreeWidgetItem *currentPlanItem() const { return currentItem(); }
    void recallMatrixPlanByName(const QString &name);
    // The landed entry of the tours: the name after the first "：".
    void recallMatrixPlan(const QString &label);
    void refreshMatrixPlanColors();
    // Asks for a name and saves the current routing as a new plan; true on
    // success.
    bool saveMatrixPlanAs();
    bool createMatrixPlan(const QString &name);
    bool pasteMatrixPlan();
    bool addCopyPlan(const QString &label);
    void highlightRunningPlan(const QString &previousLabel, const QString &label);
    // The drop of `from` onto `to`: every item between takes its neighbour's
    // plan, label and number, and `to` takes the moved ones, so every label
    // keeps naming its own plan. The order reaches the project at the save.
    void moveItemPlan(QTreeWidgetItem *from, QTreeWidgetItem *to);

    // Drops the items and their plans; the tables stay (a language change
    // rebuilds the tree with reloadPlans).
    void removeAllPlanItems();
    // Drops every plan and its name row (the device copy rewrites them).
    void deleteAllPlans();
    // Loads the plans of the project again, after the items present.
    void reloadPlans();
    bool loadPlans(CDataBaseProject &project);

    // The project save runs both inside one transaction on its handle:
    // CPlanOutMatrixName emptied, then one row per plan item in tree order,
    // under the item's own number.
    bool clearPlanNameTable(CDataBaseProject &project);
    bool savePlanNameTable(CDataBaseProject &project);

    // The overwrite's rows: the stored output rows of the plan's ports take
    // the plan's records, and its group rows are replaced. With a progress
    // dialog, each port is one of its steps, shown before the rows are
    // written. All rows or none: false, and nothing changed, when a
    // statement failed.
    bool updateOutputRows(const CPlanMatrix *plan, const QString &name, CDlgProgress *progress);

    // The copy plan and its label (sl_Copy, sl_Past).
    CPlanMatrix *m_pCopyPlan = nullptr;
    QString m_strCopyLabel;
    QList<QPair<QString, QString>> m_listPlanIdName;

signals:
    void si_DelTreeWidgetSeclctItem();
    void si_CenterTreeItem(QTreeWidgetItem *pItem);

public slots:
    void sl_ReName();
    void sl_CallPlan();
    void sl_SaveProject();
    void sl_DelProject();
    void sl_PlanPreview(bool flag);
    void sl_Copy();
    void sl_Past();
    void sl_CenterTreeItem(QTreeWidgetItem *pItem);

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    QMimeData *mimeData(const QList<QTreeWidgetItem *> items) const override;

private:
    void setupAndLoad();
    QTreeWidgetItem *newPlanItem(const QString &label);
    void removePlan(QTreeWidgetItem *item);
    bool refuseDuringTour();
    void centerItemVertically(QTreeWidgetItem *item);
    // The name its rows carry in the plan tables.
    static QString rowName(const QTreeWidgetItem *item);
    // An output record as a plan keeps it: never drawn, so its picture timer
    // stays stopped.
    static CDataMatrixOutput *newPlanOutput();
    // A copy of `source` as a plan keeps it: picture values only for the
    // cards whose pictures the device adjusts.
    static CDataMatrixOutput *copyOutput(const CDataMatrixOutput &source, bool withPictures);
    static void copyGroups(CPlanMatrix *plan, const CPlanMatrix *source);
    static void snapshotGroups(CPlanMatrix *plan);

    bool insertNameRow(int number, const QString &name);
    QString numberOfName(const QString &name);
    QList<int> usedNumbers();
    void savePlanIpCardRows(const QString &name);
    bool insertMatrixPlanRows(const QString &label);
    bool writeGroupRows(CDataBaseProject &project, const CPlanMatrix *plan, const QString &name);
    bool deletePlanRows(const QTreeWidgetItem *item);
    bool renamePlanRows(const QString &oldName, const QString &newName, int *number);
    void updateOutputRowsWithProgress(const CPlanMatrix *plan, const QString &name);
};
