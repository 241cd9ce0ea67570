#pragma once

#include "cplanmgr.h"

#include <QList>
#include <QStringList>
#include <QTreeWidget>

class CDataBaseProject;
class CDlgOpenPjtProgress;
class CPlanJointMgr;
class QSqlQuery;

// The splicing plan tree of the plan panel: the plans of the current wall,
// labelled tr("预案%1：") with the plan's number within its wall, followed
// by its name. The project keeps every wall's plan names and numbers in
// CPlanJointName (read into CPlanMgr::jointPlans); the device keeps the
// plans themselves, driven by five short commands written straight onto the
// link once the project row is committed.
class CTreeWidgetJointPlan : public QTreeWidget
{
    Q_OBJECT

public:
    explicit CTreeWidgetJointPlan(QWidget *parent = nullptr);
    ~CTreeWidgetJointPlan() override;

    // tr("预案%1：") with the number, then the name.
    static QString planLabel(int number, const QString &name);

    // Tree settings, the scene columns of old files, then every wall's
    // entries read again.
    void setupAndLoad();
    // Items from the entries of wall 1 to 5; none for another number.
    void showWallPlans(int wall);
    void reloadCurrentWall();
    // Items from the current wall's plan manager's labels, if it has one.
    void fillFromPlanMgr();
    CPlanJointMgr *currentWallPlanMgr() const;

    // The labels shown for the current wall, in tree order (the tour dialog,
    // the save and rename dialogs read them).
    QStringList planNames() const { return m_listShownLabels; }

    // Sends "<#RecallPJwall,number.>" for the label; the number is read
    // after "预案" or "Plan", and a label with neither sends nothing.
    void recallJointPlan(const QString &label, int wall);
    // Asks for a name and saves the current wall as a new plan.
    void saveJointPlanAs();
    // The wall (1 to 5) got a new name: a manager kept under the old name
    // follows it, and so do the table's rows.
    void renameSceneInPlans(int wall, const QString &name);

    // Reads walls 1 to 5 from CPlanJointName; false when a wall's read
    // failed (that wall and those after it stay empty).
    bool loadPlanEntries(QSqlQuery &query);
    // The number of the wall's entry with that label; 0 when none.
    int planNumberOfLabel(const QString &label, int wall) const;
    // The lowest number 1, 2, ... not among `used`.
    static int nextPlanNumber(QList<int> used);
    // The project save: one row per entry with the walls' names of now, on
    // the caller's handle. Rows of walls that were not read (no wall number,
    // or a failed read) are kept as they are.
    bool savePlanNameTable(CDataBaseProject &project, const QStringList &wallNames);

    // ---- the project-side plan windows (nothing in the console calls them) ----
    bool addPlanFromCurrentWall(const QString &label);
    bool snapshotWallIntoItem(QTreeWidgetItem *item);
    bool savePlanWindows(QSqlQuery &query, QTreeWidgetItem *item);
    bool savePlanWithWindows(QSqlQuery &query, const QString &label);
    int loadPlansWithWindows(QSqlQuery &query);
    void setupAndLoadWithWindows();
    bool loadPlansWithProgress(const QString &projectPath, CDlgOpenPjtProgress *progress);
    void reloadTreeFromTable(const QString &wallName, int wall);
    QTreeWidgetItem *findPlanItemByText(const QString &text);
    void clearPlanRegistry();
    void clearPlanRegistryWithProgress(CDlgOpenPjtProgress *progress);

signals:
    void si_DelTreeWidgetSeclctItem();

public slots:
    void sl_ReName();
    void sl_CallPlan();
    void sl_SaveProject();
    void sl_DelProject();

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    QMimeData *mimeData(const QList<QTreeWidgetItem *> items) const override;

private:
    bool refuseDuringTour();
    bool ensureNumberColumn(CDataBaseProject &project);
    // The copy of the current wall into a plan, and its windows' rows.
    CPlanJoint *copyCurrentWall() const;
    bool writePlanRows(QSqlQuery &query, const CPlanJoint *plan, const QString &key, int wall);
    bool readPlanLayout(QSqlQuery &query, CPlanJoint *plan, const QString &key, int wall);
    CItemOpenWindowMgr *readPlanWindows(QSqlQuery &query, const QString &key, int wall);

    QList<QTreeWidgetItem *> m_listShownItems;
    QStringList m_listShownLabels;
    // Walls whose rows the last load read; the save rewrites only those.
    QList<int> m_readWalls;
};
