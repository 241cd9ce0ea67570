/*
 * Shows the splicing plans of the current wall as a flat tree and carries out each plan operation
 * both in the project database and on the connected device. Entries come from the project file
 * through setupAndLoad into g_pPlanMgr->jointPlans, and showWallPlans displays them. Creating,
 * renaming or deleting a plan first changes the CPlanJointName table inside a transaction; only on
 * success is the device sent its commands and the tree reloaded. Recall and overwrite send device
 * commands only. The menu operations check the user's rights, a running tour and the device link
 * before acting, and reordering by drag and drop goes through the wall's CPlanJointMgr.
 */
#include "ctreewidgetjointplan.h"

#include "apppaths.h"
#include "cbasedlgrename.h"
#include "cbasehost.h"
#include "cdatabaseproject.h"
#include "cdlginputormessage.h"
#include "cdlgsavejointplan.h"
#include "cplanjointmgr.h"
#include "carrangeview.h"
#include "devicenamecheck.h"
#include "planlabel.h"
#include "plannamewindow.h"
#include "planservices.h"
#include "projectchangeflags.h"
#include "runtimestate.h"
#include "signalservices.h"
#include "treecolumnsizing.h"
#include "usercommands.h"
#include "wallhooks.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDebug>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QSqlError>
#include <QSqlQuery>

namespace {

// Format of the drag data built in mimeData; dragMoveEvent accepts only drags that carry it.
const QString kJointMimeType = QStringLiteral("QString/CTreeWidgetJointPlan-name");
const QString kTreeStyle = QStringLiteral("background:#F0F1EC");

bool editGate()
{
    // Gate for rename, overwrite, delete, the context menu and the F2 and Delete keys; recall has
    // its own, wider gate below.
    return SignalServices::userLevel() == 3 || SignalServices::hasRight(3);
}

bool recallGate()
{
    return SignalServices::userLevel() == 3 || SignalServices::hasRight(3) || SignalServices::hasRight(4);
}

bool jointLinkUp()
{
    // Read from the host on each call, so checks made before and after a modal dialog can give
    // different results.
    return CBaseHost::instance()->connected;
}

int currentJointPlanWall()
{
    // Wall 1 when there is no runtime state.
    return g_pRuntimeState ? g_pRuntimeState->currentWall() : 1;
}

void writeJointCommand(const QString &text)
{
    CBaseHost::instance()->writeBytes(text.toUtf8());
}

void writeNameCommand(int wall, int number, const QString &name)
{
    // Example: wall 2, number 4 and name N give "<#PJPlan/2/4/", then N padded to the device's
    // name width, then ">".
    CBaseHost::instance()->writeBytes("<#PJPlan/" + QByteArray::number(wall) + '/' + QByteArray::number(number) + '/'
                                      + UserCommands::paddedField(name, PlanLabel::kMaxNameBytes) + '>');
}

void markWindowsChanged()
{
    if (g_pProjectChangeFlags)
        g_pProjectChangeFlags->openWindowsChanged = true;
}

QString tourNotice()
{
    // Translated in the "QObject" context rather than in this class's context.
    return QCoreApplication::translate("QObject", "Matrix or Splicing Plan is under a state of round tour, can't do this!");
}

} // namespace

CTreeWidgetJointPlan::CTreeWidgetJointPlan(QWidget *parent)
    : QTreeWidget(parent)
{
    setupAndLoad();
    // The Delete key emits this signal, so deleting by key and by menu run the same slot.
    connect(this, &CTreeWidgetJointPlan::si_DelTreeWidgetSeclctItem, this, &CTreeWidgetJointPlan::sl_DelProject);
}

// The entries are values of the registry and the items the widget's own:
// nothing here is deleted by hand.
CTreeWidgetJointPlan::~CTreeWidgetJointPlan() = default;

QString CTreeWidgetJointPlan::planLabel(int number, const QString &name)
{
    // Example: number 3 and name "A" give "预案3：A" when untranslated; PlanLabel::name reads back
    // the part after the first "：".
    return tr("预案%1：").arg(number) + name;
}

void CTreeWidgetJointPlan::setupAndLoad()
{
    setDragEnabled(true);
    setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::InternalMove);
    setHeaderHidden(true);
    setIconSize(QSize(67, 13));
    setSelectionBehavior(QAbstractItemView::SelectItems);
    sizeColumnToContentsWhenShown(this);

    // Opens a fresh connection to the current project file on each call and closes it at the end.
    CDataBaseProject project(currentProjectPath);
    if (!project.query)
        return;
    // The table's columns are upgraded before the entries are read from it.
    project.upgradePlanJointNameSceneColumns();
    // jointPlansLoaded is set only after a successful load; a failed load leaves it as it was.
    if (loadPlanEntries(*project.query) && g_pPlanMgr)
        g_pPlanMgr->jointPlansLoaded = true;
    project.close();
}

void CTreeWidgetJointPlan::showWallPlans(int wall)
{
    // The tree and both shown lists are emptied first, so a wall outside 1 to 5 leaves them all
    // empty.
    clear();
    m_listShownItems.clear();
    m_listShownLabels.clear();
    if (wall < 1 || wall > 5 || !g_pPlanMgr)
        return;
    for (const CPlanMgr::JointPlanEntry &entry : g_pPlanMgr->jointPlans.value(wall)) {
        auto *item = new QTreeWidgetItem(this, QStringList(entry.label));
        m_listShownLabels.append(entry.label);
        // The two shown lists stay in step, index for index, with the tree's top-level items.
        m_listShownItems.append(item);
    }
}

void CTreeWidgetJointPlan::reloadCurrentWall()
{
    // Re-reads the project file, so the tree shows the rows just written rather than a stale list.
    setupAndLoad();
    showWallPlans(currentJointPlanWall());
    setStyleSheet(kTreeStyle);
}

CPlanJointMgr *CTreeWidgetJointPlan::currentWallPlanMgr() const
{
    return g_pPlanMgr ? g_pPlanMgr->jointPlanMgr(WallHooks::wallName(currentJointPlanWall())) : nullptr;
}

void CTreeWidgetJointPlan::fillFromPlanMgr()
{
    CPlanJointMgr *mgr = currentWallPlanMgr();
    if (!mgr)
        return;
    for (const QString &label : mgr->planNames()) {
        // Stops at the first empty label; the labels after it are not shown.
        if (label.isEmpty())
            break;
        new QTreeWidgetItem(this, QStringList(label));
    }
}

bool CTreeWidgetJointPlan::refuseDuringTour()
{
    if (!PlanServices::tourRunning())
        return false;
    showPlanNotice(this, tr("Information"), tourNotice());
    return true;
}

// ---- recall ----

void CTreeWidgetJointPlan::recallJointPlan(const QString &label, int wall)
{
    if (label.isEmpty()) {
        // An empty label sends nothing but still marks the open windows as changed.
        markWindowsChanged();
        return;
    }
    if (PlanLabel::name(label).isEmpty() || !jointLinkUp())
        return;
    // Read after either word: a tour step keeps the label it had before a
    // change of language.
    const QString number = PlanLabel::numberText(label);
    if (wall <= 0 || number.isEmpty())
        return;
    // Example: wall 2 and a label numbered 5 send "<#RecallPJ2,5.>".
    writeJointCommand(QStringLiteral("<#RecallPJ%1,%2.>").arg(wall).arg(number));
    markWindowsChanged();
}

void CTreeWidgetJointPlan::sl_CallPlan()
{
    // Checked in this order: rights, tour, link, current item, name. The first failure stops the
    // call, with its notice if it has one.
    if (!recallGate() || refuseDuringTour())
        return;
    if (!jointLinkUp()) {
        DeviceNameCheck::showNoLink(this);
        return;
    }
    QTreeWidgetItem *item = currentItem();
    if (!item)
        return;
    if (PlanLabel::name(item->text(0)).isEmpty()) {
        showPlanNotice(this, tr("Information"), tr("Wrong plan, the plan name is empty and cannot be operated!"));
        return;
    }
    recallJointPlan(item->text(0), currentJointPlanWall());
    markWindowsChanged();
}

void CTreeWidgetJointPlan::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The recall runs before the base class handles the double-click.
    sl_CallPlan();
    QTreeWidget::mouseDoubleClickEvent(event);
}

// ---- overwrite ----

void CTreeWidgetJointPlan::sl_SaveProject()
{
    if (!editGate() || !currentItem())
        return;
    if (!jointLinkUp()) {
        DeviceNameCheck::showNoLink(this);
        return;
    }
    const QString label = currentItem()->text(0);
    if (PlanLabel::name(label).isEmpty()) {
        showPlanNotice(this, tr("Information"), tr("Wrong plan, the plan name is empty and cannot be operated!"));
        return;
    }
    if (refuseDuringTour())
        return;
    if (isCurrentWallEmpty()) {
        showPlanNotice(this, tr("Warning"), tr("Open window number 0 can't save the patchwork plan, please try again!"));
        return;
    }
    {
        CDlgInputOrMessage question(CDlgInputOrMessage::Question, tr("Information"),
                                    tr("The current plan already exists, whether to cover!"), QString(), this);
        // The current item is read again after the modal question, because the tree may have
        // changed while the question was open.
        if (question.exec() != CDlgInputOrMessage::Confirmed || !currentItem())
            return;
    }
    const int wall = currentJointPlanWall();
    // Device plans start at 1: a label the wall's entries lack has none.
    const int number = planNumberOfLabel(currentItem()->text(0), wall);
    if (number < 1)
        return;
    // Only the device is told; an overwrite does not touch the project file.
    writeJointCommand(QStringLiteral("<#SavePJ%1,%2.>").arg(wall).arg(number));
}

// ---- save as new ----

void CTreeWidgetJointPlan::saveJointPlanAs()
{
    // Asked before the name: without the device nothing could be stored.
    if (!jointLinkUp()) {
        DeviceNameCheck::showNoLink(this);
        return;
    }
    QString name;
    {
        CDlgSaveJointPlan dialog(this);
        // Any result other than Accepted, including a closed dialog, leaves everything as it was.
        if (dialog.exec() != QDialog::Accepted)
            return;
        name = dialog.m_strPlanName;
    }
    if (name.isEmpty()) {
        showPlanNotice(nullptr, tr("Warning"), tr("Name Cannot be null"));
        return;
    }
    // The dialog refuses, with its notice, what the device cannot take.
    if (DeviceNameCheck::refuse(this, name))
        return;
    // Checked again, because the link may have dropped while the dialog was open.
    if (!jointLinkUp()) {
        DeviceNameCheck::showNoLink(this);
        return;
    }
    const int wall = currentJointPlanWall();
    int number = 0;
    {
        CDataBaseProject project(currentProjectPath);
        if (!project.query)
            return;
        if (!ensureNumberColumn(project))
            return;
        // The number is chosen and its row stored in one transaction; the
        // device hears of the plan only once the row is in the file.
        const bool stored = project.runInTransaction([&] {
            if (!project.execBound(
                    QStringLiteral("SELECT cpjn_PlanJointID FROM CPlanJointName WHERE cpjn_SceneIndex = ?"),
                    {QString::number(wall)}))
                return false;
            QList<int> used;
            // Collects the numbers already used on this wall, whatever the plans' names.
            while (project.query->next())
                used.append(project.query->value(0).toInt());
            number = nextPlanNumber(used);
            // Number and wall are bound as text, as in the delete and rename queries below.
            return project.execBound(QStringLiteral("INSERT INTO CPlanJointName (cpjn_PlanJointName, cpjn_PlanJointID,"
                                                    "cpjn_SceneName,cpjn_SceneIndex) VALUES (?,?,?,?)"),
                                     {name, QString::number(number), WallHooks::wallName(wall), QString::number(wall)});
        });
        project.close();
        // A failed transaction stops here, before the tree or the device is changed.
        if (!stored)
            return;
    }
    reloadCurrentWall();
    // The name command goes out before the save command for the same wall and number.
    writeNameCommand(wall, number, name);
    writeJointCommand(QStringLiteral("<#SavePJ%1,%2.>").arg(wall).arg(number));
    SignalServices::deviceDataChanged();
}

// ---- delete ----

void CTreeWidgetJointPlan::sl_DelProject()
{
    if (!editGate() || refuseDuringTour())
        return;
    QTreeWidgetItem *item = currentItem();
    if (!item)
        return;
    if (!jointLinkUp()) {
        DeviceNameCheck::showNoLink(this);
        return;
    }
    if (PlanLabel::name(item->text(0)).isEmpty()) {
        showPlanNotice(this, tr("Information"), tr("Wrong plan, the plan name is empty and cannot be operated!"));
        return;
    }
    const int wall = currentJointPlanWall();
    const int number = planNumberOfLabel(item->text(0), wall);
    if (number < 1)
        return;
    {
        CDataBaseProject project(currentProjectPath);
        if (!project.query)
            return;
        // Rows are matched by number and wall, so a plan with the same number on another wall
        // stays.
        const bool deleted = project.runInTransaction([&] {
            return project.execBound(
                QStringLiteral("DELETE FROM CPlanJointName WHERE cpjn_PlanJointID =? AND cpjn_SceneIndex =?"),
                {QString::number(number), QString::number(wall)});
        });
        project.close();
        if (!deleted)
            return;
    }
    // The device is told only once the row is gone from the file: first a clear, then the delete,
    // both for the same wall and number.
    writeJointCommand(QStringLiteral("<#ClearPJ%1,%2.>").arg(wall).arg(number));
    writeJointCommand(QStringLiteral("<#DelPJPlan/%1/%2>").arg(wall).arg(number));
    SignalServices::deviceDataChanged();
    reloadCurrentWall();
}

// ---- rename ----

void CTreeWidgetJointPlan::sl_ReName()
{
    if (!editGate() || refuseDuringTour())
        return;
    QTreeWidgetItem *item = currentItem();
    if (!item)
        return;
    const QString label = item->text(0);
    const QString oldName = PlanLabel::name(label);
    if (oldName.isEmpty()) {
        showPlanNotice(this, tr("Information"), tr("Wrong plan, the plan name is empty and cannot be operated!"));
        return;
    }
    // Asked before the new name, so nothing typed is lost to a missing link.
    if (!jointLinkUp()) {
        DeviceNameCheck::showNoLink(this);
        return;
    }
    QString newName;
    {
        CDlgJointPlanReName dialog(this);
        dialog.setOldName(oldName);
        // The dialog's result is not read; an empty m_strNewName is what leaves the plan
        // unchanged.
        dialog.exec();
        newName = dialog.m_strNewName;
    }
    // The dialog refuses, with its notice, what the device cannot take.
    if (newName.isEmpty() || DeviceNameCheck::refuse(this, newName))
        return;
    // Checked again, because the link may drop while the rename dialog is open.
    if (!jointLinkUp()) {
        DeviceNameCheck::showNoLink(this);
        return;
    }
    const int wall = currentJointPlanWall();
    const int number = planNumberOfLabel(label, wall);
    if (number < 1)
        return;
    {
        CDataBaseProject project(currentProjectPath);
        if (!project.query)
            return;
        const bool renamed = project.runInTransaction([&] {
            // Matched by number and wall rather than by the old name.
            return project.execBound(QStringLiteral("UPDATE CPlanJointName SET cpjn_PlanJointName = ? "
                                                    "WHERE cpjn_PlanJointID = ? AND cpjn_SceneIndex = ?"),
                                     {newName, QString::number(number), QString::number(wall)});
        });
        project.close();
        if (!renamed)
            return;
    }
    reloadCurrentWall();
    // Only the name command is sent; no save or clear follows.
    writeNameCommand(wall, number, newName);
    SignalServices::deviceDataChanged();
}

// ---- wall names ----

void CTreeWidgetJointPlan::renameSceneInPlans(int wall, const QString &name)
{
    if (wall <= 0 || name.isEmpty() || !g_pPlanMgr)
        return;
    QStringList names = g_pPlanMgr->wallNames;
    if (names.isEmpty())
        return;
    // wallNames is indexed from 0, so wall 1 reads entry 0. A wall past the end of the list gives
    // an empty name and returns.
    const QString oldName = names.value(wall - 1);
    if (oldName.isEmpty())
        return;
    CPlanJointMgr *mgr = g_pPlanMgr->jointPlanMgr(oldName);
    if (!mgr)
        return;
    // The manager is moved, not copied: it is taken from the old key and stored under the new one.
    g_pPlanMgr->takeJointPlanMgr(oldName);
    names.removeOne(oldName);
    // Keeps the wall's place in the list. Example: [A, B, C] with wall 2 renamed to X becomes [A,
    // C], then [A, X, C].
    names.insert(qMin(wall - 1, names.size()), name);
    g_pPlanMgr->wallNames = names;
    g_pPlanMgr->setJointPlanMgr(name, mgr);

    CDataBaseProject project(currentProjectPath);
    if (!project.query)
        return;
    // Rows are matched by the old wall name. The registry has already changed by this point, so a
    // failed update is only logged.
    if (!project.execBound(QStringLiteral("UPDATE CPlanJointName SET cpjn_SceneName=? WHERE cpjn_SceneName=?"),
                           {name, oldName}))
        qDebug() << "Wall rename in the plans failed:" << project.query->lastError().text();
    project.close();
}

// ---- keys, menu, drag and drop ----

void CTreeWidgetJointPlan::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Delete || event->key() == Qt::Key_F2) {
        // Without edit rights the key is swallowed: it is neither handled here nor passed to the
        // base class.
        if (!editGate())
            return;
        if (event->key() == Qt::Key_Delete)
            emit si_DelTreeWidgetSeclctItem();
        else
            sl_ReName();
    }
    QTreeWidget::keyPressEvent(event);
}

void CTreeWidgetJointPlan::contextMenuEvent(QContextMenuEvent *event)
{
    // No menu appears over empty space or without edit rights, so the recall entry here depends on
    // the edit gate, not the recall gate.
    if (!itemAt(event->pos()) || !editGate())
        return;
    QMenu menu;
    // Every entry is shown, but each is enabled only for user level 2 or higher.
    const bool enabled = SignalServices::userLevel() >= 2;
    const QList<QPair<QString, void (CTreeWidgetJointPlan::*)()>> entries{
        {tr("Rename(F2)"), &CTreeWidgetJointPlan::sl_ReName},
        {tr("lnvoke plan"), &CTreeWidgetJointPlan::sl_CallPlan},
        {tr("Save Plan"), &CTreeWidgetJointPlan::sl_SaveProject},
        {tr("Delete"), &CTreeWidgetJointPlan::sl_DelProject}};
    for (const auto &entry : entries) {
        QAction *action = menu.addAction(entry.first);
        action->setEnabled(enabled);
        connect(action, &QAction::triggered, this, entry.second);
    }
    menu.exec(event->globalPos());
    QTreeWidget::contextMenuEvent(event);
}

QMimeData *CTreeWidgetJointPlan::mimeData(const QList<QTreeWidgetItem *> items) const
{
    // The dragged items are ignored; the current item's label is what travels.
    Q_UNUSED(items)
    return PlanLabel::dragData(currentItem() ? currentItem()->text(0) : QString(), kJointMimeType);
}

void CTreeWidgetJointPlan::dragEnterEvent(QDragEnterEvent *event)
{
    // Accepted only over an item, so drops onto empty space are refused early.
    if (itemAt(event->pos()))
        event->accept();
    else
        event->ignore();
}

void CTreeWidgetJointPlan::dragMoveEvent(QDragMoveEvent *event)
{
    QTreeWidgetItem *target = itemAt(event->pos());
    // Refused over the dragged item itself and for data without this tree's format.
    if (target && target != currentItem() && event->mimeData()->hasFormat(kJointMimeType))
        event->accept();
    else
        event->ignore();
}

// The order lives in the wall's plan manager, which only the project-side
// plan operations create; without one a drop changes nothing.
void CTreeWidgetJointPlan::dropEvent(QDropEvent *event)
{
    QTreeWidgetItem *target = itemAt(event->pos());
    if (!target) {
        event->ignore();
        return;
    }
    CPlanJointMgr *mgr = currentWallPlanMgr();
    if (!mgr)
        return;
    QStringList names = mgr->planNames();
    if (names.isEmpty() || target == currentItem() || !currentItem())
        return;
    // Positions come from the manager's list, which must line up with the top-level items for the
    // text shifts below to be right.
    const int from = names.indexOf(currentItem()->text(0));
    const int to = names.indexOf(target->text(0));
    // The dragged label's plan must be found, either directly or under the other language's
    // prefix.
    if (from < 0 || to < 0 || !mgr->findPlanAliased(names.at(from)))
        return;
    // Neither accept() nor the base class's drop is called, so Qt moves no item; only the texts
    // change.
    const int step = from < to ? 1 : -1;
    // Each label between the two positions moves one step toward the start position. Example: [a,
    // b, c, d] dragged from 0 to 2 sets items 0 and 1 to b and c, then item 2 to a, which matches
    // names.move(0, 2) = [b, c, a, d].
    for (int i = from; i != to; i += step) {
        if (QTreeWidgetItem *item = topLevelItem(i))
            item->setText(0, names.at(i + step));
    }
    if (QTreeWidgetItem *item = topLevelItem(to))
        item->setText(0, names.at(from));
    names.move(from, to);
    if (g_pProjectChangeFlags)
        g_pProjectChangeFlags->jointPlansChanged = true;
    // setPlanNames drops any over-long labels from names before storing the list.
    mgr->setPlanNames(names);
}
