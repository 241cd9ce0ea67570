// The project-side form of splicing plans: a plan's windows and its wall's
// layout in CPlanJointOpenWindow, held in memory as CPlanJoint records in
// the wall's CPlanJointMgr. The device keeps every plan itself, so nothing
// in the console calls these; they keep the row formats of the table.

#include "ctreewidgetjointplan.h"

#include "apppaths.h"
#include "carrangeview.h"
#include "cbasehost.h"
#include "cdatabaseproject.h"
#include "cdlgopenpjtprogress.h"
#include "citemopenwindow.h"
#include "citemopenwindowtotalmgr.h"
#include "cplanjointmgr.h"
#include "csceneopenwindow.h"
#include "planlabel.h"
#include "projectchangeflags.h"
#include "runtimestate.h"
#include "signalservices.h"
#include "usercommands.h"
#include "wallhooks.h"

#include <QDebug>
#include <QSqlQuery>

namespace {

// Wall 1 is used when there is no runtime state.
int currentJointWall()
{
    return g_pRuntimeState ? g_pRuntimeState->currentWall() : 1;
}

// Seventeen significant digits let a double be read back from this text unchanged.
QString real(double value)
{
    return QString::number(value, 'g', 17);
}

} // namespace

// Returns nullptr when the joint view, the wall's scene or the wall's window manager is missing.
// Otherwise the caller owns the new plan. It holds the scene's grid, zoom, margin and screen size,
// plus a separate copy of every open window with the same id, input, layer, position and size.
CPlanJoint *CTreeWidgetJointPlan::copyCurrentWall() const
{
    const int wall = currentJointWall();
    CArrangeView *view = WallHooks::jointView();
    CSceneOpenWindow *scene = view ? view->openWindowScene(wall) : nullptr;
    CItemOpenWindowMgr *windows = g_pItemOpenWindowTotalMgr ? g_pItemOpenWindowTotalMgr->findWindowMgr(wall) : nullptr;
    if (!scene || !windows)
        return nullptr;
    auto *plan = new CPlanJoint();
    plan->layout.wall = wall;
    plan->layout.rows = scene->rowCount();
    plan->layout.columns = scene->columnCount();
    plan->layout.zoom = scene->zoom();
    plan->layout.margin = scene->margin();
    plan->layout.screenWidth = scene->screenWidth();
    plan->layout.screenHeight = scene->screenHeight();
    plan->layout.wallName = WallHooks::wallName(wall);
    plan->windowMgr = new CItemOpenWindowMgr();
    for (const CItemOpenWindow *source : windows->windows()) {
        auto *copy = new CItemOpenWindow();
        copy->setWindowId(source->windowId());
        copy->setInputPort(source->inputPort());
        copy->setLayer(source->layer());
        copy->setPos(source->pos());
        copy->setSize(source->width(), source->height());
        plan->windowMgr->addWindow(copy);
        // Each copied window's id and layer are also handed to the new manager's claim calls.
        plan->windowMgr->claimWindowId(source->windowId());
        plan->windowMgr->claimLayer(source->layer());
    }
    // The copy's window manager is marked changed before it is returned.
    plan->windowMgr->changed = true;
    return plan;
}

bool CTreeWidgetJointPlan::addPlanFromCurrentWall(const QString &label)
{
    if (label.isEmpty() || !g_pPlanMgr)
        return false;
    // The tree item is created before the wall is copied, so it stays in the tree even when the
    // copy fails and false is returned.
    new QTreeWidgetItem(this, QStringList(label));
    const QString wallName = WallHooks::wallName(currentJointWall());
    CPlanJointMgr *mgr = currentWallPlanMgr();
    if (!mgr)
        mgr = new CPlanJointMgr();
    // The manager is registered under the current wall's name before the copy. A new, empty
    // manager therefore stays registered even when the copy fails.
    g_pPlanMgr->setJointPlanMgr(wallName, mgr);
    CPlanJoint *plan = copyCurrentWall();
    if (!plan)
        return false;
    mgr->addPlanName(label);
    mgr->insertPlan(label, plan);
    expandAll();
    return true;
}

// Files a fresh copy of the current wall under the item's text in the wall's existing manager.
// Unlike addPlanFromCurrentWall, it creates no manager and no tree item.
bool CTreeWidgetJointPlan::snapshotWallIntoItem(QTreeWidgetItem *item)
{
    CPlanJointMgr *mgr = currentWallPlanMgr();
    if (!item || !mgr)
        return false;
    CPlanJoint *plan = copyCurrentWall();
    if (!plan)
        return false;
    mgr->addPlanName(item->text(0));
    mgr->insertPlan(item->text(0), plan);
    return true;
}

bool CTreeWidgetJointPlan::writePlanRows(QSqlQuery &query, const CPlanJoint *plan, const QString &key, int wall)
{
    // The column list names cpjow_wID twice; SQLite keeps the first value,
    // so the layout row reads back with ID 0.
    const bool layout = CDataBaseProject::execBound(
        query,
        QStringLiteral("INSERT INTO CPlanJointOpenWindow (cpjow_PlanJointName,cpjow_SceneID,cpjow_wID,cpjow_fTop,"
                       "cpjow_fLeft,cpjow_fWidth, cpjow_fHeight,cpjow_Zoom,cpjow_wID) VALUES(?,?,?,?,?,?,?,?,?)"),
        {key, QString::number(wall), QStringLiteral("0"), QString::number(plan->layout.rows),
         QString::number(plan->layout.columns), real(plan->layout.screenWidth), real(plan->layout.screenHeight),
         QString::number(plan->layout.zoom), QString::number(plan->layout.margin)});
    // A plan without a window manager gets only its layout row. The returned value reflects only
    // that layout insert.
    if (!plan->windowMgr)
        return layout;
    // One row per window, with fTop taken from pos().y() and fLeft from pos().x(). readPlanWindows
    // swaps them back when it sets the position. The result of each insert is not checked.
    for (const CItemOpenWindow *window : plan->windowMgr->windows()) {
        CDataBaseProject::execBound(
            query,
            QStringLiteral("INSERT INTO CPlanJointOpenWindow (cpjow_PlanJointName,cpjow_SceneID,cpjow_wID,cpjow_InputID,"
                           "cpjow_Level, cpjow_fTop,cpjow_fLeft, cpjow_fWidth, cpjow_fHeight) VALUES (?,?,?,?,?,?,?,?,?)"),
            {key, QString::number(wall), QString::number(window->windowId()), QString::number(window->inputPort()),
             QString::number(window->layer()), real(window->pos().y()), real(window->pos().x()), real(window->width()),
             window->height()});
    }
    return layout;
}

bool CTreeWidgetJointPlan::savePlanWindows(QSqlQuery &query, QTreeWidgetItem *item)
{
    CPlanJointMgr *mgr = currentWallPlanMgr();
    // The rows are keyed by the item's full text, prefix included. savePlanWithWindows keys them
    // by the name alone.
    CPlanJoint *plan = item && mgr ? mgr->findPlanAliased(item->text(0)) : nullptr;
    if (!plan)
        return false;
    return writePlanRows(query, plan, item->text(0), currentJointWall());
}

bool CTreeWidgetJointPlan::savePlanWithWindows(QSqlQuery &query, const QString &label)
{
    // The label is split into its prefix and name. The plan is looked up by the two joined again,
    // but its window rows and its CPlanJointName row carry only the name, with the number in its
    // own column.
    CPlanJointMgr *mgr = currentWallPlanMgr();
    const QString prefix = PlanLabel::prefix(label);
    const QString name = PlanLabel::name(label);
    CPlanJoint *plan = mgr ? mgr->findPlanAliased(prefix + name) : nullptr;
    if (!plan || !plan->windowMgr)
        return false;
    const int wall = currentJointWall();
    // The result of the window-row insert does not affect the outcome. Only the CPlanJointName
    // insert and the device name check can make this return false.
    writePlanRows(query, plan, name, wall);
    const QString number = PlanLabel::numberText(label);
    if (!CDataBaseProject::execBound(query,
                                     QStringLiteral("INSERT INTO CPlanJointName(cpjn_PlanJointName,cpjn_PlanJointID,"
                                                    "cpjn_SceneName,cpjn_SceneIndex) VALUES(?,?,?,?)"),
                                     {name, number, WallHooks::wallName(wall), QString::number(wall)})) {
        qDebug() << "DB table opr failed" << query.lastQuery();
        return false;
    }
    // The name check comes after both database writes. A name that fails it leaves its rows
    // written, sends nothing to the device and skips the change signal.
    if (!PlanLabel::fitsDevice(name))
        return false;
    // The two commands go out only while the host is connected, the name command first and then
    // the save command. The device-data change is signalled either way.
    if (CBaseHost::instance()->connected) {
        CBaseHost::instance()->writeBytes("<#PJPlan/" + QByteArray::number(wall) + '/' + number.toUtf8() + '/'
                                          + UserCommands::paddedField(name, PlanLabel::kMaxNameBytes) + '>');
        const QString save = QStringLiteral("<#SavePJ%1,%2.>").arg(wall).arg(number);
        CBaseHost::instance()->writeBytes(save.toUtf8());
        qDebug() << save << "StrPlanSeve ";
    }
    SignalServices::deviceDataChanged();
    return true;
}

// The layout is the row with window id 0 for the key and wall. The wall name comes from the plan
// manager's list at index wall − 1. When no row matches, the plan keeps its default layout and
// true is still returned.
bool CTreeWidgetJointPlan::readPlanLayout(QSqlQuery &query, CPlanJoint *plan, const QString &key, int wall)
{
    if (!CDataBaseProject::execBound(query,
                                     QStringLiteral("SELECT cpjow_fTop,cpjow_fLeft,cpjow_fWidth,cpjow_fHeight,cpjow_Zoom "
                                                    "FROM CPlanJointOpenWindow WHERE cpjow_PlanJointName = ? AND "
                                                    "cpjow_SceneID = ? AND cpjow_wID = ?"),
                                     {key, QString::number(wall), QStringLiteral("0")}))
        return false;
    plan->layout.wall = wall;
    plan->layout.wallName = g_pPlanMgr ? g_pPlanMgr->wallNames.value(wall - 1) : QString();
    if (query.next()) {
        plan->layout.rows = query.value(0).toInt();
        plan->layout.columns = query.value(1).toInt();
        plan->layout.screenWidth = query.value(2).toDouble();
        plan->layout.screenHeight = query.value(3).toDouble();
        plan->layout.zoom = query.value(4).toInt();
    }
    return true;
}

// Reads every row for the key and wall except the id-0 layout row. Returns nullptr only when the
// SELECT fails; otherwise it returns a new manager, which the caller owns and which may hold no
// windows.
CItemOpenWindowMgr *CTreeWidgetJointPlan::readPlanWindows(QSqlQuery &query, const QString &key, int wall)
{
    if (!CDataBaseProject::execBound(query,
                                     QStringLiteral("SELECT cpjow_wID,cpjow_InputID,cpjow_Level,cpjow_fTop,cpjow_fLeft,"
                                                    "cpjow_fWidth,cpjow_fHeight FROM CPlanJointOpenWindow WHERE "
                                                    "cpjow_PlanJointName = ? AND cpjow_SceneID = ? AND cpjow_wID != ?"),
                                     {key, QString::number(wall), QStringLiteral("0")}))
        return nullptr;
    auto *mgr = new CItemOpenWindowMgr();
    while (query.next()) {
        auto *window = new CItemOpenWindow();
        window->setWindowId(query.value(0).toInt());
        window->setInputPort(query.value(1).toInt());
        window->setLayer(query.value(2).toInt());
        window->setPos(query.value(4).toDouble(), query.value(3).toDouble());
        window->setSize(query.value(5).toDouble(), query.value(6).toDouble());
        mgr->addWindow(window);
        mgr->claimWindowId(window->windowId());
        mgr->claimLayer(window->layer());
    }
    mgr->changed = true;
    return mgr;
}

// Runs in two passes. The first builds one CPlanJointMgr per wall that has keys, filled with
// layout-only plans. The second looks each manager up again by wall name and attaches the plan's
// windows. Every key has the form planLabel builds, and the return value is 1 whenever the plan
// manager exists.
int CTreeWidgetJointPlan::loadPlansWithWindows(QSqlQuery &query)
{
    if (!g_pPlanMgr)
        return 0;
    QList<QStringList> keys;
    QStringList wallNames;
    for (int wall = 1; wall <= 5; ++wall) {
        QStringList wallKeys;
        if (CDataBaseProject::execBound(query,
                                        QStringLiteral("SELECT cpjn_PlanJointName,cpjn_SceneName,cpjn_PlanJointID FROM "
                                                       "CPlanJointName WHERE cpjn_SceneIndex=?"),
                                        {wall})) {
            bool first = true;
            while (query.next()) {
                // A wall's name is taken from its first row, or becomes "Screen Wall<n>" when the
                // wall has no rows. The size check caps the list at five names. A wall whose
                // SELECT fails adds no name.
                if (first && wallNames.size() <= 4)
                    wallNames.append(query.value(1).toString());
                first = false;
                wallKeys.append(tr("预案%1：").arg(query.value(2).toString()) + query.value(0).toString());
            }
            if (first && wallNames.size() <= 4)
                wallNames.append(tr("Screen Wall%1").arg(wall));
        }
        keys.append(wallKeys);
    }
    // When no wall has any keys, every non-empty plan name in the table is added to all five
    // walls' lists, and the project is flagged as changed.
    if (std::all_of(keys.cbegin(), keys.cend(), [](const QStringList &k) { return k.isEmpty(); })) {
        if (CDataBaseProject::execBound(query, QStringLiteral("SELECT cpjn_PlanJointName FROM CPlanJointName"))) {
            while (query.next()) {
                const QString name = query.value(0).toString();
                if (name.isEmpty())
                    continue;
                for (QStringList &wallKeys : keys)
                    wallKeys.append(name);
            }
        }
        if (g_pProjectChangeFlags)
            g_pProjectChangeFlags->jointPlansChanged = true;
    }
    g_pPlanMgr->wallNames = wallNames;
    for (int wall = 1; wall <= 5; ++wall) {
        const QStringList &wallKeys = keys.at(wall - 1);
        if (wallKeys.isEmpty())
            continue;
        const QString wallName = wallNames.value(wall - 1);
        auto *mgr = new CPlanJointMgr();
        g_pPlanMgr->setJointPlanMgr(wallName, mgr);
        for (const QString &key : wallKeys) {
            auto *plan = new CPlanJoint();
            // A plan whose layout SELECT fails is freed and skipped, so it never gets a manager
            // entry or a name.
            if (!readPlanLayout(query, plan, key, wall)) {
                delete plan;
                continue;
            }
            mgr->insertPlan(key, plan);
            mgr->addPlanName(key);
        }
        g_pPlanMgr->setJointPlanMgr(wallName, mgr);
    }
    for (int wall = 1; wall <= 5; ++wall) {
        // The manager is found by wall name. Walls with no keys, and so no manager, are skipped.
        CPlanJointMgr *mgr = g_pPlanMgr->jointPlanMgr(wallNames.value(wall - 1));
        if (!mgr)
            continue;
        for (const QString &key : keys.at(wall - 1)) {
            CPlanJoint *plan = mgr->findPlanAliased(key);
            if (!plan)
                continue;
            // Window rows are read only for plans that pass 1 registered. When a read fails, that
            // plan keeps no window manager.
            CItemOpenWindowMgr *windows = readPlanWindows(query, key, wall);
            if (!windows)
                continue;
            plan->windowMgr = windows;
            mgr->insertPlan(key, plan);
        }
    }
    return 1;
}

void CTreeWidgetJointPlan::setupAndLoadWithWindows()
{
    CDataBaseProject project(currentProjectPath);
    if (!project.query)
        return;
    // The scene columns are upgraded before the load, which selects cpjn_SceneName.
    project.upgradePlanJointNameSceneColumns();
    loadPlansWithWindows(*project.query);
    project.close();
}

bool CTreeWidgetJointPlan::loadPlansWithProgress(const QString &projectPath, CDlgOpenPjtProgress *progress)
{
    CDataBaseProject project(projectPath);
    if (!project.query) {
        project.close();
        return false;
    }
    // The progress range is 10. It is set to 1 before the load and to 10 after it, with no steps
    // in between.
    if (progress) {
        emit progress->si_OneProgressRange(10);
        emit progress->si_OneProgressValue(1);
    }
    loadPlansWithWindows(*project.query);
    if (progress)
        emit progress->si_OneProgressValue(10);
    project.close();
    return true;
}

void CTreeWidgetJointPlan::reloadTreeFromTable(const QString &wallName, int wall)
{
    if (wallName.isEmpty())
        return;
    // The tree is emptied before the project is opened, so a project that cannot be opened leaves
    // the tree empty.
    for (int i = topLevelItemCount() - 1; i >= 0; --i)
        delete topLevelItem(i);
    CDataBaseProject project(currentProjectPath);
    if (!project.query)
        return;
    QStringList labels;
    if (project.execBound(QStringLiteral("SELECT cpjn_PlanJointID,cpjn_PlanJointName FROM 'CPlanJointName' "
                                         "WHERE cpjn_SceneIndex = ?"),
                          {wall})) {
        while (project.query->next()) {
            const int number = project.query->value(0).toInt();
            const QString name = project.query->value(1).toString();
            // Rows with no number (a null value reads as 0) or with an empty name are skipped. The
            // labels kept are those planLabel builds, in query order.
            if (number == 0 || name.isEmpty())
                continue;
            labels.append(planLabel(number, name));
            new QTreeWidgetItem(this, QStringList(labels.last()));
        }
    }
    project.close();
    // The wall's manager, if one is registered under the name, gets exactly the labels now shown
    // in the tree.
    if (CPlanJointMgr *mgr = g_pPlanMgr ? g_pPlanMgr->jointPlanMgr(wallName) : nullptr)
        mgr->setPlanNames(labels);
}

QTreeWidgetItem *CTreeWidgetJointPlan::findPlanItemByText(const QString &text)
{
    QTreeWidgetItem *found = nullptr;
    // Every top-level item is reset to opaque black at normal weight, even after a match is found.
    // The first exact match is returned, or nullptr when there is none.
    for (int i = 0; i < topLevelItemCount(); ++i) {
        QTreeWidgetItem *item = topLevelItem(i);
        item->setForeground(0, QColor(0, 0, 0, 255));
        QFont font = item->font(0);
        font.setWeight(QFont::Normal);
        item->setFont(0, font);
        if (!found && item->text(0) == text)
            found = item;
    }
    return found;
}

void CTreeWidgetJointPlan::clearPlanRegistry()
{
    if (g_pPlanMgr)
        g_pPlanMgr->deleteAllJointPlanMgrs();
}

void CTreeWidgetJointPlan::clearPlanRegistryWithProgress(CDlgOpenPjtProgress *progress)
{
    // Without a progress dialog nothing is cleared: neither the managers nor the tree. With one,
    // the managers are deleted first and then every top-level item.
    if (!progress || !g_pPlanMgr)
        return;
    g_pPlanMgr->deleteAllJointPlanMgrs(progress);
    for (int i = topLevelItemCount() - 1; i >= 0; --i)
        delete topLevelItem(i);
}
