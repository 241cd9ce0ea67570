/*
 * Shows the project's matrix plans as top-level rows of a tree and keeps three things in step: the
 * plan manager's item list and plan data, the project tables, and the connected device. Each row's
 * label joins a number prefix to a name. Its item data holds the device slot number, a pasted flag
 * and a row value. Creating a plan copies the live output records and output groups into a new
 * CPlanMatrix, adds the project row, and only then sends the name and Save commands. Recall,
 * overwrite, delete and rename likewise turn the current row into device commands through
 * CBaseHost. Copy fills the m_pCopyPlan buffer, and paste builds from it a row with slot 0 that
 * never reaches the device. Drag and drop rotates labels and plans between existing rows instead
 * of moving items.
 */
#include "ctreewidgetplan.h"

#include "cbasedlgrename.h"
#include "cbasehost.h"
#include "cdatabaseproject.h"
#include "cdatamatrixoutput.h"
#include "cdatamatrixoutputmgr.h"
#include "cdlginputormessage.h"
#include "cdlgpoll.h"
#include "cdlgsaveplan.h"
#include "cplanmgr.h"
#include "csaveoutputgroup.h"
#include "devicenamecheck.h"
#include "planlabel.h"
#include "planservices.h"
#include "projectchangeflags.h"
#include "runtimestate.h"
#include "settings.h"
#include "settingskeys.h"
#include "signalservices.h"
#include "treecolumnsizing.h"
#include "usercommands.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDebug>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QScrollBar>
#include <QTextCharFormat>
#include <QTimer>

namespace {

// Drag format written by mimeData and required by dragMoveEvent, so a drop is only accepted when
// the drag carries this format.
const QString kMimeType = QStringLiteral("QString/CTreeWidgetPlan-name");

// Gate for editing actions: user level 3 or right 7. callRight below also accepts right 8, so more
// users can recall a plan than can change one.
bool settingsRight()
{
    return SignalServices::userLevel() == 3 || SignalServices::hasRight(7);
}

bool callRight()
{
    return SignalServices::userLevel() == 3 || SignalServices::hasRight(7) || SignalServices::hasRight(8);
}

// Every path that writes to the device checks this flag first and shows the no-link notice
// instead.
bool linkUp()
{
    return CBaseHost::instance()->connected;
}

void writeCommand(const QByteArray &bytes)
{
    CBaseHost::instance()->writeBytes(bytes);
}

// Builds "<#JZPlan/N/…>" with the name padded by UserCommands::paddedField to
// PlanLabel::kMaxNameBytes; for slot 3 the text starts "<#JZPlan/3/". createMatrixPlan and
// sl_ReName send it.
QByteArray nameCommand(int number, const QString &name)
{
    return "<#JZPlan/" + QByteArray::number(number) + '/'
           + UserCommands::paddedField(name, PlanLabel::kMaxNameBytes) + '>';
}

// Normal text colour of a plan row: blue in preview mode, black otherwise. refreshMatrixPlanColors
// and highlightRunningPlan restore rows to it.
QBrush itemBrush()
{
    return QBrush(g_pRuntimeState && g_pRuntimeState->planPreviewMode ? Qt::blue : Qt::black);
}

} // namespace

// Preview mode is read from the settings before setupAndLoad runs reloadPlans, so the flag is
// already set while rows are built. The Delete key's signal is routed to sl_DelProject.
CTreeWidgetPlan::CTreeWidgetPlan(QWidget *parent)
    : QTreeWidget(parent)
{
    if (g_pRuntimeState) {
        auto settings = openSettings();
        g_pRuntimeState->planPreviewMode = settings->value(SettingsKeys::MatrixPlanMode, false).toBool();
    }
    setupAndLoad();
    connect(this, &CTreeWidgetPlan::si_DelTreeWidgetSeclctItem, this, &CTreeWidgetPlan::sl_DelProject);
    m_pCopyPlan = new CPlanMatrix();
}

// The copy buffer owns its output records and its parentless group items, so both are released
// here. Each loop walks a copy of the list, so removal cannot change the list being iterated.
CTreeWidgetPlan::~CTreeWidgetPlan()
{
    if (m_pCopyPlan) {
        const QList<int> ports = m_pCopyPlan->outputPorts;
        for (int port : ports)
            m_pCopyPlan->removeOutput(port);
        const QList<QTreeWidgetItem *> groups = m_pCopyPlan->groupItems;
        for (QTreeWidgetItem *group : groups) {
            m_pCopyPlan->removeGroupData(group);
            delete group;
        }
        delete m_pCopyPlan;
    }
}

// Label format of a normal plan row. PlanLabel::name and PlanLabel::prefix split a label back into
// these two parts.
QString CTreeWidgetPlan::planLabel(int number, const QString &name)
{
    return tr("预案%1：").arg(number) + name;
}

// For distinct positive numbers, returns the smallest one missing. [3,1,2,5] sorts to [1,2,3,5],
// and k=4 meets 5, giving 4. [1,2,3] has no gap and gives 4. An empty list gives 1.
int CTreeWidgetPlan::nextPlanNumber(QList<int> used)
{
    std::sort(used.begin(), used.end());
    for (int k = 1; k <= used.size(); ++k) {
        if (used.at(k - 1) != k)
            return k;
    }
    return used.isEmpty() ? 1 : used.last() + 1;
}

// InternalMove lets drags start inside the tree, but dropEvent takes over the move itself.
// UniqueConnection keeps a repeated call from connecting the centring slot twice.
void CTreeWidgetPlan::setupAndLoad()
{
    setDragEnabled(true);
    setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::InternalMove);
    setHeaderHidden(true);
    setIconSize(QSize(67, 13));
    setSelectionBehavior(QAbstractItemView::SelectItems);
    sizeColumnToContentsWhenShown(this);
    setAutoScroll(true);
    connect(this, &CTreeWidgetPlan::si_CenterTreeItem, this, &CTreeWidgetPlan::sl_CenterTreeItem,
            Qt::UniqueConnection);
    reloadPlans();
}

// The item is created top-level in this tree. Outside preview mode it keeps the default
// foreground.
QTreeWidgetItem *CTreeWidgetPlan::newPlanItem(const QString &label)
{
    auto *item = new QTreeWidgetItem(this, QStringList(label));
    if (g_pRuntimeState && g_pRuntimeState->planPreviewMode)
        item->setForeground(0, QBrush(Qt::blue));
    return item;
}

// Name under which the project tables know a row. A pasted row was stored under its full label
// (see pasteMatrixPlan), so its whole text is returned; other rows use only the name part.
QString CTreeWidgetPlan::rowName(const QTreeWidgetItem *item)
{
    const QString label = item->text(0);
    return item->data(0, kPastedRole).toBool() ? label : PlanLabel::name(label);
}

// Returns true after showing the notice while a tour runs; callers return at once.
bool CTreeWidgetPlan::refuseDuringTour()
{
    if (!PlanServices::tourRunning())
        return false;
    showPlanNotice(this, tr("Information"),
                   QCoreApplication::translate("QObject",
                                               "Matrix or Splicing Plan is under a state of round tour, can't do this!"));
    return true;
}

// The manager looks plans up by item pointer, so both manager calls must come before the item is
// deleted.
void CTreeWidgetPlan::removePlan(QTreeWidgetItem *item)
{
    g_pPlanMgr->deleteMatrixPlan(item);
    g_pPlanMgr->removeMatrixPlanItem(item);
    delete item;
}

// ---- recall ----

void CTreeWidgetPlan::recallMatrixPlanByName(const QString &name)
{
    // numberOfName maps a name to its slot as text; an empty result means no plan has that name
    // and nothing is sent. Slot 3 sends "Recall3.".
    if (name.isEmpty())
        return;
    const QString number = numberOfName(name);
    if (number.isEmpty())
        return;
    writeCommand("Recall" + number.toUtf8() + '.');
}

void CTreeWidgetPlan::recallMatrixPlan(const QString &label)
{
    recallMatrixPlanByName(PlanLabel::name(label));
}

// Checks run in order: rights, tour, link, selection, name. A row whose name part is empty gets a
// notice instead of a recall.
void CTreeWidgetPlan::sl_CallPlan()
{
    if (!callRight() || refuseDuringTour())
        return;
    if (!linkUp()) {
        DeviceNameCheck::showNoLink(this);
        return;
    }
    QTreeWidgetItem *item = currentItem();
    if (!item)
        return;
    const QString name = PlanLabel::name(item->text(0));
    if (name.isEmpty()) {
        showPlanNotice(this, tr("Information"), tr("Wrong plan, the plan name is empty and cannot be operated!"));
        return;
    }
    recallMatrixPlanByName(name);
}

// Same checks as sl_CallPlan, plus a hit test at the click point. When any check fails, the base
// handler is not reached either.
void CTreeWidgetPlan::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (!callRight() || !itemAt(event->pos()) || refuseDuringTour())
        return;
    if (!linkUp()) {
        DeviceNameCheck::showNoLink(this);
        return;
    }
    if (QTreeWidgetItem *item = currentItem()) {
        const QString name = PlanLabel::name(item->text(0));
        if (name.isEmpty()) {
            showPlanNotice(this, tr("Information"), tr("Wrong plan, the plan name is empty and cannot be operated!"));
            return;
        }
        recallMatrixPlanByName(name);
    }
    QTreeWidget::mouseDoubleClickEvent(event);
}

// ---- save as new and create ----

bool CTreeWidgetPlan::saveMatrixPlanAs()
{
    // Asked before the name: without the device nothing could be stored.
    if (!linkUp()) {
        DeviceNameCheck::showNoLink(this);
        return false;
    }
    CDlgSavePlan dialog(this);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // The dialog refuses, with its notice, what the device cannot take.
    const QString name = dialog.m_strPlanName;
    if (DeviceNameCheck::refuse(this, name))
        return false;
    // Checked again because the link may have dropped while the modal dialog was open.
    if (!linkUp()) {
        DeviceNameCheck::showNoLink(this);
        return false;
    }
    if (!createMatrixPlan(name)) {
        // The code text ends in a fixed "0" after "0x" and is passed through
        // CDataBaseProject::withWriteFailure.
        showPlanNotice(this, tr("Error"),
                       CDataBaseProject::withWriteFailure(tr("Matrix plan name: ") + name + tr(" save failed!0x")
                                                          + QLatin1Char('0')));
        return false;
    }
    // Runs only after createMatrixPlan has succeeded, so the extra rows always belong to a stored
    // plan.
    savePlanIpCardRows(name);
    if (CDlgPoll *poll = PlanServices::dlgPoll())
        emit poll->si_AddTabWidgetRow(name);
    return true;
}

CDataMatrixOutput *CTreeWidgetPlan::newPlanOutput()
{
    // Every output record ticks twice a second for the pictures of its cell.
    // A plan's records have no cell, and a large installation keeps tens of
    // thousands of them: running, their timers alone kept the GUI thread
    // busy, and every other timer took that long to schedule.
    auto *record = new CDataMatrixOutput();
    record->pictureTimer()->stop();
    return record;
}

// Gives a detached copy with its own timer stopped. Brightness, contrast, saturation, sharpness
// and colour gains are copied only when withPictures is set; every caller sets it for card types 4
// and 9. The font is also set on the text format so drawing uses the copied font.
CDataMatrixOutput *CTreeWidgetPlan::copyOutput(const CDataMatrixOutput &source, bool withPictures)
{
    CDataMatrixOutput *copy = newPlanOutput();
    copy->m_strName = source.m_strName;
    copy->m_nPortOut = source.m_nPortOut;
    copy->m_nPortIn = source.m_nPortIn;
    copy->m_nPlanPortIn = source.m_nPlanPortIn;
    copy->m_colorCur = source.m_colorCur;
    copy->m_colorPre = source.m_colorPre;
    copy->m_font = source.m_font;
    copy->m_pTextFormat->setFont(source.m_font);
    copy->m_nCardType = source.m_nCardType;
    copy->m_strResolution = source.m_strResolution;
    copy->m_fTemperature = source.m_fTemperature;
    copy->m_strMCUVersion = source.m_strMCUVersion;
    copy->m_strFPGAVersion = source.m_strFPGAVersion;
    if (withPictures) {
        copy->m_nBright = source.m_nBright;
        copy->m_nContrast = source.m_nContrast;
        copy->m_nSaturation = source.m_nSaturation;
        copy->m_nSharp = source.m_nSharp;
        copy->m_nRed = source.m_nRed;
        copy->m_nGreen = source.m_nGreen;
        copy->m_nBlue = source.m_nBlue;
    }
    return copy;
}

namespace {

// A plan keeps its own copy of each output group: the live groups and a
// copied plan's groups change after the plan is taken.
void appendGroupCopy(CPlanMatrix *plan, const QTreeWidgetItem *group, const CSaveOutputGroupItemData *record)
{
    if (!group || !record)
        return;
    auto *item = new QTreeWidgetItem(QStringList(group->text(0)));
    auto *copy = new CSaveOutputGroupItemData();
    copy->m_listPorts = record->m_listPorts;
    copy->m_colorCur = record->m_colorCur;
    copy->m_colorPre = record->m_colorPre;
    copy->m_strName = record->m_strName;
    plan->groupItems.append(item);
    plan->setGroupData(item, copy);
}

} // namespace

// Deep-copies every group of source into plan; the two plans share no items or records afterwards.
void CTreeWidgetPlan::copyGroups(CPlanMatrix *plan, const CPlanMatrix *source)
{
    for (QTreeWidgetItem *group : source->groupItems)
        appendGroupCopy(plan, group, source->groupData(group));
}

// Takes the live output groups; without g_pSaveOutputGroup the plan keeps no groups.
void CTreeWidgetPlan::snapshotGroups(CPlanMatrix *plan)
{
    if (!g_pSaveOutputGroup)
        return;
    for (QTreeWidgetItem *group : g_pSaveOutputGroup->m_listItems)
        appendGroupCopy(plan, group, g_pSaveOutputGroup->groupData(group));
}

// Rejects an empty name, a name PlanLabel::fitsDevice refuses, or a missing manager. The slot is
// the lowest free number, so slots freed by deletion are reused.
bool CTreeWidgetPlan::createMatrixPlan(const QString &name)
{
    if (name.isEmpty() || !PlanLabel::fitsDevice(name) || !g_pPlanMgr)
        return false;
    const int number = nextPlanNumber(usedNumbers());
    QTreeWidgetItem *item = newPlanItem(planLabel(number, name));
    item->setData(0, kNumberRole, number);

    auto *plan = new CPlanMatrix();
    const bool preview = g_pRuntimeState && g_pRuntimeState->planPreviewMode;
    if (g_pDataMatrixOutputMgr) {
        const auto cells = g_pDataMatrixOutputMgr->itemList();
        for (CItemMatrix *cell : cells) {
            const CDataMatrixOutput *live = g_pDataMatrixOutputMgr->dataOfItem(cell);
            if (!live)
                continue;
            // Cells whose port is below 1 are skipped. When two cells share a port, only the first
            // is kept, so each port appears once in outputPorts.
            const bool pictures = live->m_nCardType == 4 || live->m_nCardType == 9;
            if (plan->outputs.contains(live->m_nPortOut) || live->m_nPortOut < 1)
                continue;
            CDataMatrixOutput *record = copyOutput(*live, pictures);
            // In preview mode the plan keeps the live record's planned input; otherwise it takes
            // the input currently routed to the port.
            record->m_nPlanPortIn = preview ? live->m_nPlanPortIn : live->m_nPortIn;
            plan->setOutput(record->m_nPortOut, record);
            plan->outputPorts.append(record->m_nPortOut);
        }
    }
    snapshotGroups(plan);
    g_pPlanMgr->setMatrixPlan(item, plan);
    // The manager's list is read, extended and assigned back as a whole.
    QList<QTreeWidgetItem *> items = g_pPlanMgr->matrixPlanItems;
    items.append(item);
    g_pPlanMgr->matrixPlanItems = items;
    expandAll();

    // The row first: a plan the project does not hold must not reach the
    // device, or the two would disagree on the plan's slot.
    if (!insertNameRow(number, name)) {
        // Rolls back the item and plan so the tree never shows a plan the project lacks.
        removePlan(item);
        return false;
    }
    // The name goes first so the slot is named before Save stores the routing in it.
    writeCommand(nameCommand(number, name));
    writeCommand("Save" + QByteArray::number(number) + '.');
    SignalServices::deviceDataChanged();
    return true;
}

// ---- overwrite ----

void CTreeWidgetPlan::sl_SaveProject()
{
    if (!settingsRight() || refuseDuringTour())
        return;
    if (!linkUp()) {
        DeviceNameCheck::showNoLink(this);
        return;
    }
    {
        CDlgInputOrMessage question(CDlgInputOrMessage::Question, tr("Information"),
                                    tr("The current plan already exists, whether to cover!"), QString(), this);
        if (question.exec() != CDlgInputOrMessage::Confirmed)
            return;
    }
    QTreeWidgetItem *item = currentItem();
    if (!item)
        return;
    const QString name = PlanLabel::name(item->text(0));
    if (name.isEmpty()) {
        showPlanNotice(this, tr("Information"), tr("Wrong plan, the plan name is empty and cannot be operated!"));
        return;
    }
    const int number = item->data(0, kNumberRole).toInt();
    if (number < 1) {
        showPlanNotice(nullptr, tr("Warning"), tr("同步到设备失败:未能获取到ID"));
        return;
    }
    // Save is sent to the device before the stored records are refreshed, so a refresh that ends
    // early has no effect on what the device keeps.
    writeCommand("Save" + QByteArray::number(number) + '.');
    qDebug() << QStringLiteral("Save%1.").arg(number) << "StrSave";

    CPlanMatrix *plan = g_pPlanMgr ? g_pPlanMgr->matrixPlan(item) : nullptr;
    if (!plan || plan->outputPorts.isEmpty())
        return;
    // Only ports already in the plan are refreshed; outputs added since the plan was made are not
    // added. The picture adjustments keep their earlier values.
    for (int port : qAsConst(plan->outputPorts)) {
        const CDataMatrixOutput *live = g_pDataMatrixOutputMgr ? g_pDataMatrixOutputMgr->dataOfPort(port) : nullptr;
        CDataMatrixOutput *stored = plan->output(port);
        if (port == 0 || !live || !stored)
            continue;
        stored->m_strName = live->m_strName;
        stored->m_nPortOut = live->m_nPortOut;
        stored->m_nPortIn = live->m_nPortIn;
        stored->m_nPlanPortIn = live->m_nPlanPortIn;
        stored->m_colorCur = live->m_colorCur;
        stored->m_colorPre = live->m_colorPre;
        stored->m_font = live->m_font;
        stored->m_pTextFormat->setFont(live->m_font);
        stored->m_nCardType = live->m_nCardType;
        stored->m_strResolution = live->m_strResolution;
        stored->m_fTemperature = live->m_fTemperature;
        stored->m_strMCUVersion = live->m_strMCUVersion;
        stored->m_strFPGAVersion = live->m_strFPGAVersion;
    }
    // The old group copies are deleted and replaced by a fresh snapshot of the live groups.
    const QList<QTreeWidgetItem *> oldGroups = plan->groupItems;
    for (QTreeWidgetItem *group : oldGroups) {
        plan->removeGroupData(group);
        delete group;
    }
    plan->groupItems.clear();
    snapshotGroups(plan);
    // rowName is passed so a pasted row is matched under its full label.
    updateOutputRowsWithProgress(plan, rowName(item));
}

// ---- delete ----

void CTreeWidgetPlan::sl_DelProject()
{
    // Only the rights check comes before the selection; a missing item returns before any tour
    // notice.
    if (!settingsRight())
        return;
    QTreeWidgetItem *item = currentItem();
    if (!item || refuseDuringTour())
        return;
    if (!linkUp()) {
        DeviceNameCheck::showNoLink(this);
        return;
    }
    const QString label = item->text(0);
    if (label.isEmpty())
        return;
    const QString name = PlanLabel::name(label);
    if (name.isEmpty()) {
        showPlanNotice(this, tr("Information"), tr("Wrong plan, the plan name is empty and cannot be operated!"));
        return;
    }
    const bool pasted = item->data(0, kPastedRole).toBool();
    const int number = item->data(0, kNumberRole).toInt();
    // A pasted plan has no slot of its own: its label names the copied
    // plan's, which must stay.
    if (!pasted) {
        if (number < 1)
            return;
        // Clear comes before the delete command, which carries the same slot number.
        writeCommand("Clear" + QByteArray::number(number) + '.');
        writeCommand("<#DelJZPlan/" + QByteArray::number(number) + '>');
        SignalServices::deviceDataChanged();
    }
    // The row result only decides the log line: the item and plan are removed and the poll row
    // dropped even when the tables could not be updated.
    const bool rowsGone = deletePlanRows(item);
    removePlan(item);
    if (CDlgPoll *poll = PlanServices::dlgPoll())
        emit poll->si_DelTabWidgetRow(name);
    if (!rowsGone)
        qDebug() << "Matrix Plan delete failed" << label;
}

// ---- rename ----

void CTreeWidgetPlan::sl_ReName()
{
    // Keeps the label's prefix and swaps only the name part. Tables are renamed first; the tree,
    // the poll dialog and then the device follow.
    if (!settingsRight())
        return;
    QTreeWidgetItem *item = currentItem();
    if (!item || refuseDuringTour())
        return;
    const QString label = item->text(0);
    if (label.isEmpty())
        return;
    const QString prefix = PlanLabel::prefix(label);
    const QString oldName = PlanLabel::name(label);
    if (oldName.isEmpty()) {
        showPlanNotice(this, tr("Information"), tr("Wrong plan, the plan name is empty and cannot be operated!"));
        return;
    }
    // Asked before the new name, so nothing typed is lost to a missing link.
    if (!linkUp()) {
        DeviceNameCheck::showNoLink(this);
        return;
    }
    QString newName;
    {
        CDlgMatrixPlanReName dialog(this);
        dialog.setOldName(oldName);
        dialog.exec();
        // The dialog's result is not checked: an empty m_strNewName is treated as a cancel.
        newName = dialog.m_strNewName;
    }
    // The dialog refuses, with its notice, what the device cannot take.
    if (newName.isEmpty() || DeviceNameCheck::refuse(this, newName))
        return;
    if (!linkUp()) {
        DeviceNameCheck::showNoLink(this);
        return;
    }
    const bool pasted = item->data(0, kPastedRole).toBool();
    // Taken before the label changes, because rowName reads the item's current text.
    const QString oldRowName = rowName(item);
    // A pasted row is stored under its full label, so its new row name keeps the prefix.
    const QString newRowName = pasted ? prefix + newName : newName;
    int rowNumber = 0;
    if (!renamePlanRows(oldRowName, newRowName, &rowNumber))
        return;
    // Relabelled only once the tables carry the new name.
    item->setText(0, prefix + newName);
    if (CDlgPoll *poll = PlanServices::dlgPoll())
        emit poll->si_UpdateTabWidgetRowName(oldName, newName);
    const int number = item->data(0, kNumberRole).toInt();
    // Pasted rows, rows without a slot and renames that reported no row number change only the
    // local name.
    if (pasted || number < 1 || rowNumber < 1)
        return;
    writeCommand(nameCommand(number, newName));
    SignalServices::deviceDataChanged();
}

// ---- copy and paste ----

void CTreeWidgetPlan::sl_Copy()
{
    // Fills the copy buffer with deep copies of the current plan's outputs, settings and groups,
    // so later edits to the source do not reach a paste.
    if (!settingsRight())
        return;
    QTreeWidgetItem *item = currentItem();
    if (!item)
        return;
    const QList<int> ports = m_pCopyPlan->outputPorts;
    for (int port : ports)
        m_pCopyPlan->removeOutput(port);
    m_pCopyPlan->outputPorts.clear();
    // The label is recorded before the source lookup, and pasteMatrixPlan only requires the label
    // to be non-empty.
    m_strCopyLabel = item->text(0);
    CPlanMatrix *source = g_pPlanMgr ? g_pPlanMgr->matrixPlan(item) : nullptr;
    if (!source)
        return;
    for (int port : qAsConst(source->outputPorts)) {
        const CDataMatrixOutput *record = source->output(port);
        if (!record)
            continue;
        m_pCopyPlan->setOutput(port, copyOutput(*record, record->m_nCardType == 4 || record->m_nCardType == 9));
        m_pCopyPlan->outputPorts.append(port);
    }
    m_pCopyPlan->describe = source->describe;
    m_pCopyPlan->selected = source->selected;
    m_pCopyPlan->delayTime = source->delayTime;
    const QList<QTreeWidgetItem *> groups = m_pCopyPlan->groupItems;
    for (QTreeWidgetItem *group : groups) {
        m_pCopyPlan->removeGroupData(group);
        delete group;
    }
    m_pCopyPlan->groupItems.clear();
    copyGroups(m_pCopyPlan, source);
    // Marks outputs and groups as changed so the project knows to save them.
    if (g_pProjectChangeFlags) {
        g_pProjectChangeFlags->outputsChanged = true;
        g_pProjectChangeFlags->groupsChanged = true;
    }
}

void CTreeWidgetPlan::sl_Past()
{
    if (settingsRight())
        pasteMatrixPlan();
}

// Builds a label that no row has yet. From "Copy by L", a clash gives "Copy(2) to Copy by L", and
// a further clash prefixes the clashing label again with the next counter. Each change restarts
// the scan from the first row.
bool CTreeWidgetPlan::pasteMatrixPlan()
{
    if (m_strCopyLabel.isEmpty())
        return false;
    QString candidate = tr("Copy by ") + m_strCopyLabel;
    int counter = 1;
    for (bool clash = true; clash;) {
        clash = false;
        for (const QTreeWidgetItem *item : qAsConst(g_pPlanMgr->matrixPlanItems)) {
            if (item && item->text(0) == candidate) {
                ++counter;
                candidate = tr("Copy") + tr("(") + QString::number(counter) + tr(") to ") + item->text(0);
                clash = true;
                break;
            }
        }
    }
    // The buffer label takes the new name, so the next paste starts from "Copy by " plus this
    // label.
    m_strCopyLabel = candidate;
    const bool ok1 = addCopyPlan(candidate);
    // Rows are inserted only when the item was made; they are stored under the full label (see
    // rowName).
    const bool ok2 = ok1 && insertMatrixPlanRows(candidate);
    if (CDlgPoll *poll = PlanServices::dlgPoll())
        emit poll->si_AddTabWidgetRow(candidate);
    if (!(ok1 && ok2)) {
        // The two digits after "0x" are ok1 and ok2, so "10" means the row was added to the tree
        // but the tables were not written.
        showPlanNotice(this, tr("Error"),
                       CDataBaseProject::withWriteFailure(tr("Paste matrix plan name: ") + candidate
                                                          + tr(" save fialed!0x") + QString::number(ok1)
                                                          + QString::number(ok2)));
    }
    return ok1 && ok2;
}

// Pasted rows get slot 0 and the pasted flag. Delete and rename then skip device commands, and
// overwrite refuses them.
bool CTreeWidgetPlan::addCopyPlan(const QString &label)
{
    if (label.isEmpty() || !g_pPlanMgr)
        return false;
    QTreeWidgetItem *item = newPlanItem(label);
    item->setData(0, kNumberRole, 0);
    item->setData(0, kPastedRole, true);
    auto *plan = new CPlanMatrix();
    // Copies again from the buffer, so repeated pastes never share records.
    for (int port : qAsConst(m_pCopyPlan->outputPorts)) {
        const CDataMatrixOutput *record = m_pCopyPlan->output(port);
        if (!record)
            continue;
        plan->setOutput(port, copyOutput(*record, record->m_nCardType == 4 || record->m_nCardType == 9));
        plan->outputPorts.append(port);
    }
    copyGroups(plan, m_pCopyPlan);
    g_pPlanMgr->setMatrixPlan(item, plan);
    QList<QTreeWidgetItem *> items = g_pPlanMgr->matrixPlanItems;
    items.append(item);
    g_pPlanMgr->matrixPlanItems = items;
    expandAll();
    return true;
}

// ---- preview mode, colours, highlight ----

void CTreeWidgetPlan::sl_PlanPreview(bool flag)
{
    // Sets the mode flag, recolours the rows and repaints the matrix scene, then stores the flag
    // under the key the constructor reads.
    if (!settingsRight())
        return;
    if (g_pRuntimeState)
        g_pRuntimeState->planPreviewMode = flag;
    refreshMatrixPlanColors();
    PlanServices::repaintMatrixScene();
    auto settings = openSettings();
    settings->setValue(SettingsKeys::MatrixPlanMode, flag);
    settings->sync();
}

// Applies the normal colour to every row in the manager's list, including one highlighted red by
// highlightRunningPlan.
void CTreeWidgetPlan::refreshMatrixPlanColors()
{
    if (!g_pPlanMgr)
        return;
    const QBrush brush = itemBrush();
    for (QTreeWidgetItem *item : qAsConst(g_pPlanMgr->matrixPlanItems)) {
        if (item)
            item->setForeground(0, brush);
    }
}

// One pass restores the row labelled previousLabel and marks the row labelled label in red,
// centring it. An empty label counts as found, and the loop stops once both are handled. Both rows
// get normal weight.
void CTreeWidgetPlan::highlightRunningPlan(const QString &previousLabel, const QString &label)
{
    bool previousDone = previousLabel.isEmpty();
    bool currentDone = label.isEmpty();
    for (int i = 0; i < topLevelItemCount() && !(previousDone && currentDone); ++i) {
        QTreeWidgetItem *item = topLevelItem(i);
        QFont font = item->font(0);
        font.setWeight(QFont::Normal);
        if (!previousDone && item->text(0) == previousLabel) {
            item->setForeground(0, itemBrush());
            item->setFont(0, font);
            previousDone = true;
        } else if (!currentDone && item->text(0) == label) {
            item->setForeground(0, QBrush(Qt::red));
            item->setFont(0, font);
            centerItemVertically(item);
            currentDone = true;
        }
    }
}

// Invoked through si_CenterTreeItem; a null item is ignored.
void CTreeWidgetPlan::sl_CenterTreeItem(QTreeWidgetItem *pItem)
{
    if (pItem)
        centerItemVertically(pItem);
}

void CTreeWidgetPlan::centerItemVertically(QTreeWidgetItem *item)
{
    // Centring a label wider than the panel would also scroll it sideways
    // to its middle, hiding the plan number it starts with.
    const int horizontal = horizontalScrollBar()->value();
    scrollToItem(item, QAbstractItemView::PositionAtCenter);
    horizontalScrollBar()->setValue(horizontal);
}

// ---- rebuilding ----

void CTreeWidgetPlan::removeAllPlanItems()
{
    // Removes every row that has a label, dropping its plan and its poll row.
    if (!g_pPlanMgr)
        return;
    // During a tour the items stay, and so does every plan; the reload that
    // follows a language change then relabels them in place (reloadPlans).
    if (refuseDuringTour())
        return;
    // Walks a copy, since removePlan changes the manager's list.
    const QList<QTreeWidgetItem *> items = g_pPlanMgr->matrixPlanItems;
    for (QTreeWidgetItem *item : items) {
        if (!item || item->text(0).isEmpty())
            continue;
        const QString name = PlanLabel::name(item->text(0));
        removePlan(item);
        if (CDlgPoll *poll = PlanServices::dlgPoll())
            emit poll->si_DelTabWidgetRow(name);
    }
}

// ---- keys, menu, drag and drop ----

void CTreeWidgetPlan::keyPressEvent(QKeyEvent *event)
{
    // Keys not in this set go straight to the base handler. Set keys are swallowed, base handling
    // included, for users without settings rights.
    const int key = event->key();
    const bool planKey = key == Qt::Key_Delete || key == Qt::Key_F2 || key == Qt::Key_Space || key == Qt::Key_Left
                         || key == Qt::Key_Up || key == Qt::Key_Right || key == Qt::Key_Down;
    if (!planKey) {
        QTreeWidget::keyPressEvent(event);
        return;
    }
    if (!settingsRight())
        return;
    CDlgPoll *poll = PlanServices::dlgPoll();
    const bool touring = poll && poll->isTourRunning();
    // During a tour, Space sends 3, Left and Up send 2, and Right and Down send 1 to the tour
    // slider. The base handler still runs afterwards, so arrows also move the selection.
    switch (key) {
    case Qt::Key_Delete:
        emit si_DelTreeWidgetSeclctItem();
        break;
    case Qt::Key_F2:
        sl_ReName();
        break;
    case Qt::Key_Space:
        if (touring)
            emit poll->si_sliderRegularRoundTour(3);
        break;
    case Qt::Key_Left:
    case Qt::Key_Up:
        if (touring)
            emit poll->si_sliderRegularRoundTour(2);
        break;
    default:
        if (touring)
            emit poll->si_sliderRegularRoundTour(1);
        break;
    }
    QTreeWidget::keyPressEvent(event);
}

// Shown only over a row and to users with settings rights. Below user level 2 the entries appear
// disabled.
void CTreeWidgetPlan::contextMenuEvent(QContextMenuEvent *event)
{
    if (!itemAt(event->pos()) || !settingsRight())
        return;
    QMenu menu(this);
    const bool enabled = SignalServices::userLevel() >= 2;
    const QList<QPair<QString, void (CTreeWidgetPlan::*)()>> entries{{tr("Rename(F2)"), &CTreeWidgetPlan::sl_ReName},
                                                                      {tr("lnvoke plan"), &CTreeWidgetPlan::sl_CallPlan},
                                                                      {tr("Save plan"), &CTreeWidgetPlan::sl_SaveProject},
                                                                      {tr("Delete(D)"), &CTreeWidgetPlan::sl_DelProject}};
    for (const auto &entry : entries) {
        QAction *action = menu.addAction(entry.first);
        action->setEnabled(enabled);
        connect(action, &QAction::triggered, this, entry.second);
    }
    menu.exec(event->globalPos());
    QTreeWidget::contextMenuEvent(event);
}

// Without settings rights, move events never reach the base class, so no drag can start.
void CTreeWidgetPlan::mouseMoveEvent(QMouseEvent *event)
{
    if (!settingsRight())
        return;
    QTreeWidget::mouseMoveEvent(event);
}

// Ignores items and carries only the current row's label in kMimeType.
QMimeData *CTreeWidgetPlan::mimeData(const QList<QTreeWidgetItem *> items) const
{
    Q_UNUSED(items)
    return PlanLabel::dragData(currentItem() ? currentItem()->text(0) : QString(), kMimeType);
}

void CTreeWidgetPlan::dragEnterEvent(QDragEnterEvent *event)
{
    if (settingsRight() && itemAt(event->pos()))
        event->accept();
    else
        event->ignore();
}

// A drop onto the row being dragged, or a drag without this widget's format, is refused.
void CTreeWidgetPlan::dragMoveEvent(QDragMoveEvent *event)
{
    QTreeWidgetItem *target = itemAt(event->pos());
    if (settingsRight() && target && target != currentItem() && event->mimeData()->hasFormat(kMimeType))
        event->accept();
    else
        event->ignore();
}

// Setting IgnoreAction stops the base class from moving or removing items; moveItemPlan has
// already rearranged the data.
void CTreeWidgetPlan::dropEvent(QDropEvent *event)
{
    QTreeWidgetItem *target = itemAt(event->pos());
    if (!settingsRight() || !target || !g_pPlanMgr) {
        event->ignore();
        return;
    }
    moveItemPlan(currentItem(), target);
    event->setDropAction(Qt::IgnoreAction);
    event->accept();
}

// Items stay in place while labels, roles and plan entries shift one step toward from and from's
// land on to. In [A,B,C,D], moving A onto C gives [B,C,A,D]. from's plan is read first, because
// the loop overwrites from's entry.
void CTreeWidgetPlan::moveItemPlan(QTreeWidgetItem *from, QTreeWidgetItem *to)
{
    if (!g_pPlanMgr || !from || !to)
        return;
    const QList<QTreeWidgetItem *> items = g_pPlanMgr->matrixPlanItems;
    const int fromIndex = items.indexOf(from);
    const int toIndex = items.indexOf(to);
    if (fromIndex < 0 || toIndex < 0 || fromIndex == toIndex)
        return;
    CPlanMatrix *moved = g_pPlanMgr->matrixPlan(from);
    if (!moved)
        return;
    const QString label = from->text(0);
    const QVariant number = from->data(0, kNumberRole);
    const QVariant pasted = from->data(0, kPastedRole);
    const QVariant row = from->data(0, kRowRole);
    const int step = fromIndex < toIndex ? 1 : -1;
    for (int i = fromIndex; i != toIndex; i += step) {
        QTreeWidgetItem *item = items.at(i);
        QTreeWidgetItem *next = items.at(i + step);
        item->setText(0, next->text(0));
        item->setData(0, kNumberRole, next->data(0, kNumberRole));
        item->setData(0, kPastedRole, next->data(0, kPastedRole));
        item->setData(0, kRowRole, next->data(0, kRowRole));
        // Gives item the plan entry of its neighbour, so each plan follows its label.
        g_pPlanMgr->copyMatrixPlanKey(item, next);
    }
    to->setText(0, label);
    to->setData(0, kNumberRole, number);
    to->setData(0, kPastedRole, pasted);
    to->setData(0, kRowRole, row);
    g_pPlanMgr->setMatrixPlan(to, moved);
    // Marks the plan order as changed for the project.
    if (g_pProjectChangeFlags)
        g_pProjectChangeFlags->matrixPlansChanged = true;
}
