/*
 * Two fixed lists of device plan slots, one for splicing plans of the current wall and one for
 * matrix plans, share the helpers above. Each row's text is a translated label plus its 0-based
 * row number, and its picture and Qt::UserRole value hold whether the slot is stored. Save, clear
 * and recall act on the current item and send the row index as the slot number through the
 * CBaseHost instance. Double click recalls, the context menu offers all three actions, and a
 * language change relabels rows without touching their stored state.
 */
#include "ctreewidgetplandev.h"

#include "carrangeview.h"
#include "cbasehost.h"
#include "runtimestate.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QIcon>
#include <QMenu>

namespace {

// The specified spelling without "/" names the same resources.
const QString kStoredPicture = QStringLiteral(":images/JointPlanSave.png");
const QString kEmptyPicture = QStringLiteral(":images/JointPlanNoSave.png");
// Pause in milliseconds after each splicing-plan recall, before the follow-up query is sent.
constexpr int kRecallWaitMs = 1000;

// Shared look of both lists: no header, a column sized to its text, single-cell selection and 20
// px rows with room for the 67x13 slot picture.
void applyListSettings(QTreeWidget *list)
{
    list->setHeaderHidden(true);
    list->setIconSize(QSize(67, 13));
    list->setSelectionBehavior(QAbstractItemView::SelectItems);
    list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    list->header()->setStretchLastSection(false);
    list->setStyleSheet(QStringLiteral("QTreeWidget::item{ margin: 2px 0px; padding: 0px; height: 20px;}"));
}

// The picture shows the state to the user, while the UserRole bool is what recall and the context
// menu read, so the two are always set together here.
void setStored(QTreeWidgetItem *item, bool stored)
{
    item->setIcon(0, QIcon(stored ? kStoredPicture : kEmptyPicture));
    item->setData(0, Qt::UserRole, stored);
}

// Rows are numbered from 0, so row index equals slot number: twelve rows read label + "0" to label
// + "11", and every new row starts unstored.
void addRows(QTreeWidget *list, int count, const QString &label)
{
    for (int row = 0; row < count; ++row) {
        auto *item = new QTreeWidgetItem(list, QStringList(label + QString::number(row)));
        setStored(item, false);
    }
}

void markRows(QTreeWidget *list, const QStringList &rows)
{
    for (const QString &entry : rows) {
        bool ok = false;
        const int row = entry.toInt(&ok, 10);
        if (!ok)
            continue;
        // topLevelItem gives null for a negative or too-large row, such as "12" in the twelve-row
        // splice list, so such an entry changes nothing.
        if (QTreeWidgetItem *item = list->topLevelItem(row))
            setStored(item, true);
    }
}

// Only the text is rewritten, so pictures and stored flags survive a relabel.
void relabel(QTreeWidget *list, const QString &label)
{
    for (int row = 0; row < list->topLevelItemCount(); ++row)
        list->topLevelItem(row)->setText(0, label + QString::number(row));
}

int currentSpliceWall()
{
    // Without a runtime state the wall number is 1.
    return g_pRuntimeState ? g_pRuntimeState->currentWall() : 1;
}

} // namespace

// ---- splicing-plan slots ----

CTreeWidgetJointPlanDev::CTreeWidgetJointPlanDev(QWidget *parent)
    : QTreeWidget(parent)
{
    initList();
}

CTreeWidgetJointPlanDev::~CTreeWidgetJointPlanDev() = default;

void CTreeWidgetJointPlanDev::initList()
{
    applyListSettings(this);
    addRows(this, kRows, tr("Splice plan(device)"));
}

void CTreeWidgetJointPlanDev::markStoredPlans(const QStringList &rows)
{
    markRows(this, rows);
}

void CTreeWidgetJointPlanDev::waitMs(int ms)
{
    CBaseHost::waitMs(ms);
}

void CTreeWidgetJointPlanDev::sl_SaveJointPlan()
{
    QTreeWidgetItem *item = currentItem();
    if (!item)
        return;
    // A result of 0 or less leaves the row's picture and flag as they were.
    if (CBaseHost::instance()->SendSavePJ(currentSpliceWall(), indexOfTopLevelItem(item)) > 0)
        setStored(item, true);
}

void CTreeWidgetJointPlanDev::sl_ClearJointPlan()
{
    QTreeWidgetItem *item = currentItem();
    if (!item)
        return;
    // Same rule as save: the row turns unstored only on a positive result.
    if (CBaseHost::instance()->SendClearPJ(currentSpliceWall(), indexOfTopLevelItem(item)) > 0)
        setStored(item, false);
}

void CTreeWidgetJointPlanDev::sl_RecallJointPlan()
{
    QTreeWidgetItem *item = currentItem();
    // The waits run the event loop: a second recall started meanwhile would
    // interleave its commands with this one's on the device.
    if (!item || !item->data(0, Qt::UserRole).toBool() || m_bRecalling)
        return;
    // Set before the first wait, so a double click or menu recall that arrives during a wait
    // returns early; it is cleared only after the final query.
    m_bRecalling = true;
    // Row and wall are read once here, so both recall commands target the same slot even if the
    // current item changes during the waits.
    const int row = indexOfTopLevelItem(item);
    const int wall = currentSpliceWall();
    CBaseHost *host = CBaseHost::instance();
    // The sequence runs twice: resetWallWindows, recall, a one-second wait, then a query; the
    // first round ends with SendGetQueryJOINT and the second with the index query for the wall.
    resetWallWindows(currentSpliceWall());
    host->SendRecallPJ(wall, row);
    waitMs(kRecallWaitMs);
    host->SendGetQueryJOINT();
    resetWallWindows(currentSpliceWall());
    host->SendRecallPJ(wall, row);
    waitMs(kRecallWaitMs);
    host->SendGetQueryJOINTIndex(wall);
    m_bRecalling = false;
}

void CTreeWidgetJointPlanDev::mouseDoubleClickEvent(QMouseEvent *event)
{
    sl_RecallJointPlan();
    // The default double-click handling still runs after the recall.
    QTreeWidget::mouseDoubleClickEvent(event);
}

void CTreeWidgetJointPlanDev::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu menu(this);
    QAction *save = menu.addAction(tr("Save plan"), this, &CTreeWidgetJointPlanDev::sl_SaveJointPlan);
    QAction *call = menu.addAction(tr("Call plan"), this, &CTreeWidgetJointPlanDev::sl_RecallJointPlan);
    QAction *clear = menu.addAction(tr("Clear plan"), this, &CTreeWidgetJointPlanDev::sl_ClearJointPlan);
    Q_UNUSED(save)
    if (QTreeWidgetItem *item = currentItem()) {
        const bool stored = item->data(0, Qt::UserRole).toBool();
        call->setEnabled(stored);
        clear->setEnabled(stored);
        // exec blocks in a nested event loop until an action runs or the menu closes.
        menu.exec(QCursor::pos());
    }
    QTreeWidget::contextMenuEvent(event);
}

void CTreeWidgetJointPlanDev::changeEvent(QEvent *event)
{
    // Language changes stop here and do not reach QTreeWidget; every other change event does.
    if (event->type() == QEvent::LanguageChange) {
        relabel(this, tr("Splice plan(device)"));
        return;
    }
    QTreeWidget::changeEvent(event);
}

// ---- matrix-plan slots ----

CTreeWidgetMatrixPlanDev::CTreeWidgetMatrixPlanDev(QWidget *parent)
    : QTreeWidget(parent)
{
    initList();
}

CTreeWidgetMatrixPlanDev::~CTreeWidgetMatrixPlanDev() = default;

void CTreeWidgetMatrixPlanDev::initList()
{
    applyListSettings(this);
    addRows(this, kRows, tr("Matrix plan(device)"));
}

// Rebuilds the list as five rows, 0 to 4, under the shorter label; every stored mark is lost
// because new rows start unstored.
void CTreeWidgetMatrixPlanDev::resetList()
{
    clear();
    setHeaderHidden(true);
    setMinimumWidth(180);
    setMaximumWidth(220);
    applyListSettings(this);
    addRows(this, 5, tr("Matrix plan"));
}

void CTreeWidgetMatrixPlanDev::markStoredPlans(const QStringList &rows)
{
    markRows(this, rows);
}

void CTreeWidgetMatrixPlanDev::waitMs(int ms)
{
    CBaseHost::waitMs(ms);
}

void CTreeWidgetMatrixPlanDev::sl_SaveJointPlan()
{
    QTreeWidgetItem *item = currentItem();
    // Matrix commands carry only the slot number, no wall.
    if (item && CBaseHost::instance()->SendSaveNumber(indexOfTopLevelItem(item)) > 0)
        setStored(item, true);
}

void CTreeWidgetMatrixPlanDev::sl_RecallJointPlan()
{
    // Unlike the splice list, recall here ignores the stored flag and sends one command with no
    // wait and no guard against repeats.
    if (QTreeWidgetItem *item = currentItem())
        CBaseHost::instance()->SendRecallNumber(indexOfTopLevelItem(item));
}

void CTreeWidgetMatrixPlanDev::sl_ClearJointPlan()
{
    QTreeWidgetItem *item = currentItem();
    if (item && CBaseHost::instance()->SendClearNumber(indexOfTopLevelItem(item)) > 0)
        setStored(item, false);
}

void CTreeWidgetMatrixPlanDev::mouseDoubleClickEvent(QMouseEvent *event)
{
    sl_RecallJointPlan();
    QTreeWidget::mouseDoubleClickEvent(event);
}

void CTreeWidgetMatrixPlanDev::contextMenuEvent(QContextMenuEvent *event)
{
    // All three actions stay enabled whatever the stored flag says.
    if (currentItem()) {
        QMenu menu(this);
        menu.addAction(tr("Save plan"), this, &CTreeWidgetMatrixPlanDev::sl_SaveJointPlan);
        menu.addAction(tr("Call plan"), this, &CTreeWidgetMatrixPlanDev::sl_RecallJointPlan);
        menu.addAction(tr("Clear plan"), this, &CTreeWidgetMatrixPlanDev::sl_ClearJointPlan);
        menu.exec(QCursor::pos());
    }
    QTreeWidget::contextMenuEvent(event);
}

void CTreeWidgetMatrixPlanDev::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        relabel(this, tr("Matrix plan(device)"));
        return;
    }
    QTreeWidget::changeEvent(event);
}
