/*
 * Shows the project's output groups as a tree and keeps them in step with the group registry
 * g_pSaveOutputGroup and the CGroupItem and CGroupItemData tables. The registry maps each item to
 * its name, colours and ports, and m_listItems holds the items in order. Building the tree loads
 * the registry from the tables. Menu entries, keys and clicks then delete, rename or apply groups,
 * changing the registry, the tables or the change flags as each case needs. A project save writes
 * the registry back through clearGroupTables followed by saveGroupsToDb.
 */
#include "ctreewidgetgroup.h"

#include "apppaths.h"
#include "cdatabaseproject.h"
#include "cdatamatrixoutput.h"
#include "cdatamatrixoutputmgr.h"
#include "cdlginputormessage.h"
#include "citemmatrix.h"
#include "cmainview.h"
#include "csaveoutputgroup.h"
#include "cscenematrix.h"
#include "mainwindowaccess.h"
#include "matrixhooks.h"
#include "projectchangeflags.h"
#include "runtimestate.h"
#include "settings.h"
#include "settingskeys.h"
#include "treecolumnsizing.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QSettings>
#include <QSqlQuery>
#include <QTextCharFormat>

namespace {

// The colours an output gets back when its group is deleted, one by one or all at once.
const QColor kGroupDefaultCurrent(199, 221, 235);
const QColor kGroupDefaultPreview(235, 245, 251);
constexpr int kPortsPerLine = 20;
// The lowest user level that may use the menu entries and the Delete and F2 keys.
constexpr int kMenuLevel = 2;

// A function-local static, so one dialog serves every tree. It stays empty until setRenameDialog
// runs, and while it is empty sl_ReName does nothing.
std::function<QString(const QString &)> &renameDialog()
{
    static std::function<QString(const QString &)> dialog;
    return dialog;
}

// Finds the view by its object name under the main window. It is null when either is missing, and
// the click handler then skips clearing the scene's selection.
CSceneMatrix *matrixScene()
{
    QWidget *window = MainWindowAccess::window();
    auto *view = window ? window->findChild<CMainView *>(QStringLiteral("mainView")) : nullptr;
    return view ? view->matrixScene() : nullptr;
}

// The port list of the missing-ports question: a comma after each port, a
// line break after every twentieth, none after the last.
QString portListText(const QList<quint32> &ports)
{
    QString text;
    for (int i = 0; i < ports.size(); ++i) {
        // With 45 ports, the separators before index 20 and index 40 are line breaks, giving lines
        // of 20, 20 and 5 ports.
        if (i > 0)
            text += i % kPortsPerLine == 0 ? QStringLiteral("\n") : QStringLiteral(",");
        text += QString::number(ports.at(i));
    }
    return text;
}

} // namespace

CTreeWidgetGroup::CTreeWidgetGroup(QWidget *parent)
    : QTreeWidget(parent)
{
    initTree();
    // The stored flag defaults to false and is applied only when the runtime state exists.
    if (g_pRuntimeState)
        g_pRuntimeState->globalGroupUse = openSettings()->value(SettingsKeys::GlobalGroupUse, false).toBool();
}

CTreeWidgetGroup::~CTreeWidgetGroup()
{
    if (!g_pSaveOutputGroup)
        return;
    // Registry entries go before the QTreeWidget base deletes the items, so the registry keeps no
    // pointer to a deleted item.
    for (int i = 0; i < topLevelItemCount(); ++i) {
        QTreeWidgetItem *item = topLevelItem(i);
        g_pSaveOutputGroup->removeGroup(item);
        g_pSaveOutputGroup->m_listItems.removeAll(item);
    }
}

void CTreeWidgetGroup::setRenameDialog(std::function<QString(const QString &)> dialog)
{
    renameDialog() = std::move(dialog);
}

void CTreeWidgetGroup::initTree()
{
    setDragEnabled(true);
    setHeaderHidden(true);
    setIconSize(QSize(67, 13));
    setSelectionBehavior(QAbstractItemView::SelectItems);
    sizeColumnToContentsWhenShown(this);
    // Runs during construction, so currentProjectPath must already name the project.
    loadGroupsFromDb();
}

void CTreeWidgetGroup::loadGroupsFromDb()
{
    if (!g_pSaveOutputGroup)
        return;
    CDataBaseProject project(currentProjectPath);
    // After a failed read the tables are created and the tree stays empty, with no port reads.
    if (!project.execBound(QStringLiteral("SELECT cgi_Name,cgi_CurColor,cgi_PreColor FROM CGroupItem "))) {
        project.execBound(QStringLiteral("CREATE TABLE IF NOT EXISTS CGroupItem (cgi_ID INTEGER PRIMARY KEY "
                                         "AUTOINCREMENT,cgi_Name VCHAR,cgi_CurColor VCHAR,cgi_PreColor VCHAR)"));
        project.execBound(QStringLiteral("CREATE TABLE IF NOT EXISTS CGroupItemData (cgid_ID INTEGER PRIMARY KEY "
                                         "AUTOINCREMENT,cgid_Name VCHAR,cgid_InPort INTERGER,cgid_OutPort INTERGER)"));
        project.close();
        return;
    }
    // Each port query reuses project.query, so every group row is read first. The items join
    // m_listItems together, in row order.
    QList<QTreeWidgetItem *> loaded;
    while (project.query->next()) {
        const QString name = project.query->value(0).toString();
        auto *item = new QTreeWidgetItem(this, 0);
        item->setText(0, name);
        auto *data = new CSaveOutputGroupItemData;
        // Colours are stored as colour names; a string QColor cannot parse gives an invalid
        // colour.
        data->m_colorCur = QColor(project.query->value(1).toString());
        data->m_colorPre = QColor(project.query->value(2).toString());
        data->m_strName = name;
        g_pSaveOutputGroup->insertGroup(item, data);
        loaded.append(item);
    }
    g_pSaveOutputGroup->m_listItems += loaded;
    for (QTreeWidgetItem *item : qAsConst(loaded)) {
        CSaveOutputGroupItemData *data = g_pSaveOutputGroup->groupData(item);
        // A failed port read leaves that group with no ports and goes on to the next group.
        if (!project.execBound(
                QStringLiteral("SELECT cgid_InPort,cgid_OutPort FROM CGroupItemData WHERE cgid_Name = ?"),
                {item->text(0)}))
            continue;
        while (project.query->next())
            data->m_listPorts.append(project.query->value(1).toUInt());
    }
    project.close();
}

QTreeWidgetItem *CTreeWidgetGroup::createGroup(const QString &name, const QList<quint32> &ports,
                                               const QColor &current, const QColor &preview)
{
    auto *item = new QTreeWidgetItem(this, 0);
    item->setText(0, name);
    // Without a registry the item is still added, but it carries no data, so clicks and deletes
    // ignore it.
    if (g_pSaveOutputGroup) {
        auto *data = new CSaveOutputGroupItemData;
        data->m_listPorts = ports;
        data->m_colorCur = current;
        data->m_colorPre = preview;
        data->m_strName = name;
        g_pSaveOutputGroup->insertGroup(item, data);
        g_pSaveOutputGroup->m_listItems.append(item);
    }
    expandAll();
    viewport()->update();
    return item;
}

bool CTreeWidgetGroup::updateGroupColors(const QStringList &names, const QColor &current, const QColor &preview)
{
    if (names.isEmpty())
        return true;
    // The names are the users' own: one bound value each.
    QStringList marks;
    // The two colour names bind to the SET marks first, then one name per mark. For example, names
    // {"A","B"} give "in (?,?)" and the values [current, preview, "A", "B"].
    QVariantList values{current.name(), preview.name()};
    for (const QString &name : names) {
        marks.append(QStringLiteral("?"));
        values.append(name);
    }
    bool stored = false;
    {
        CDataBaseProject project(currentProjectPath);
        stored = project.execBound(QStringLiteral("UPDATE CGroupItem SET cgi_CurColor = ?, cgi_PreColor = ? "
                                                  "WHERE cgi_Name in (%1)")
                                       .arg(marks.join(QLatin1Char(','))),
                                   values);
        project.close();
    }
    // The records follow, or the next save of the groups would bring the
    // old colours back.
    if (g_pSaveOutputGroup) {
        // The records change even if the UPDATE failed, and the return value reports only the
        // database write.
        for (CSaveOutputGroupItemData *data : g_pSaveOutputGroup->groups()) {
            if (names.contains(data->m_strName)) {
                data->m_colorCur = current;
                data->m_colorPre = preview;
            }
        }
    }
    return stored;
}

void CTreeWidgetGroup::deleteTreeItem(QTreeWidgetItem *item)
{
    // Deletes the tree item only; the registry entries stay as they are.
    delete item;
}

void CTreeWidgetGroup::removeGroup(QTreeWidgetItem *item)
{
    // The registry holds the pointer both in its map and in m_listItems, so both must drop it
    // before the item is deleted.
    if (g_pSaveOutputGroup) {
        g_pSaveOutputGroup->removeGroup(item);
        g_pSaveOutputGroup->m_listItems.removeAll(item);
    }
    delete item;
}

void CTreeWidgetGroup::markChanged()
{
    // A deletion changes the outputs' colours as well as the group list, so both flags are set.
    if (g_pProjectChangeFlags) {
        g_pProjectChangeFlags->outputsChanged = true;
        g_pProjectChangeFlags->groupsChanged = true;
    }
}

void CTreeWidgetGroup::deleteGroup(QTreeWidgetItem *item)
{
    // A null item, for example Delete pressed with no current item, or an item without registry
    // data returns here with nothing changed.
    const CSaveOutputGroupItemData *data = item && g_pSaveOutputGroup ? g_pSaveOutputGroup->groupData(item) : nullptr;
    if (!data)
        return;
    if (g_pDataMatrixOutputMgr) {
        for (quint32 port : data->m_listPorts) {
            CItemMatrix *cell = g_pDataMatrixOutputMgr->itemOfPort(int(port));
            CDataMatrixOutput *output = g_pDataMatrixOutputMgr->dataOfPort(int(port));
            // Ports with no cell or no output data are skipped. The rest go back to the default
            // colours and their cells repaint.
            if (!cell || !output)
                continue;
            output->m_colorCur = kGroupDefaultCurrent;
            output->m_colorPre = kGroupDefaultPreview;
            cell->update();
        }
    }
    removeGroup(item);
    markChanged();
}

bool CTreeWidgetGroup::clearGroupTables(CDataBaseProject &project)
{
    // The && stops at the first failure, so CGroupItemData is not cleared if clearing CGroupItem
    // fails.
    return project.execBound(QStringLiteral("DELETE FROM CGroupItem"))
        && project.execBound(QStringLiteral("DELETE FROM CGroupItemData"));
}

bool CTreeWidgetGroup::saveGroupsToDb(CDataBaseProject &project)
{
    if (!g_pSaveOutputGroup)
        return true;
    // Rows go in m_listItems order, which is the order loadGroupsFromDb reads them back in.
    for (QTreeWidgetItem *item : qAsConst(g_pSaveOutputGroup->m_listItems)) {
        const CSaveOutputGroupItemData *data = g_pSaveOutputGroup->groupData(item);
        if (!data)
            continue;
        // Values the file's statements quoted go in as text.
        if (!project.execBound(
                QStringLiteral("INSERT INTO CGroupItem(cgi_Name,cgi_CurColor,cgi_PreColor) VALUES(?,?,?)"),
                {item->text(0), data->m_colorCur.name(), data->m_colorPre.name()}))
            return false;
        for (quint32 port : data->m_listPorts) {
            if (!project.execBound(
                    QStringLiteral("INSERT INTO CGroupItemData(cgid_Name,cgid_InPort,cgid_OutPort) VALUES(?,?,?)"),
                    {item->text(0), QStringLiteral("0"), QString::number(port)}))
                return false;
        }
    }
    return true;
}

void CTreeWidgetGroup::sl_DelGroup()
{
    if (QTreeWidgetItem *item = currentItem())
        deleteGroup(item);
}

void CTreeWidgetGroup::sl_ReName()
{
    QTreeWidgetItem *item = currentItem();
    // Needs a current item with a non-empty name and an installed dialog.
    if (!item || item->text(0).isEmpty() || !renameDialog())
        return;
    const QString oldName = item->text(0);
    const QString newName = renameDialog()(oldName);
    if (newName.isEmpty())
        return;
    // The item and its record take the new name. The CGroupItem row is renamed at once, and every
    // row with the old name changes.
    item->setText(0, newName);
    if (CSaveOutputGroupItemData *data = g_pSaveOutputGroup ? g_pSaveOutputGroup->groupData(item) : nullptr)
        data->m_strName = newName;
    if (g_pProjectChangeFlags)
        g_pProjectChangeFlags->groupsChanged = true;
    CDataBaseProject project(currentProjectPath);
    project.execBound(QStringLiteral("UPDATE CGroupItem SET cgi_Name = ? WHERE cgi_Name = ?"), {newName, oldName});
    project.close();
}

void CTreeWidgetGroup::sl_DelAllGroup()
{
    // A current item is required even though every group is removed.
    if (!currentItem() || !g_pSaveOutputGroup)
        return;
    CDlgInputOrMessage box(CDlgInputOrMessage::Question, tr("Delete all group"), tr("Are you sure to delete all group?"),
                           QString(), this);
    box.exec();
    if (!box.confirmed)
        return;
    // Outputs also lose their text styling: the translated family name at 12 points.
    const QFont defaultFont(tr("song typeface"), 12, QFont::Normal, false);
    // A copy, because removeGroup removes entries from m_listItems during the loop.
    const QList<QTreeWidgetItem *> items = g_pSaveOutputGroup->m_listItems;
    for (QTreeWidgetItem *item : items) {
        if (const CSaveOutputGroupItemData *data = g_pSaveOutputGroup->groupData(item)) {
            for (quint32 port : data->m_listPorts) {
                CItemMatrix *cell = g_pDataMatrixOutputMgr ? g_pDataMatrixOutputMgr->itemOfPort(int(port)) : nullptr;
                // The output is only looked up when a cell exists, so both are non-null past the
                // check.
                CDataMatrixOutput *output = cell ? g_pDataMatrixOutputMgr->dataOfPort(int(port)) : nullptr;
                if (!output)
                    continue;
                output->m_colorCur = kGroupDefaultCurrent;
                output->m_colorPre = kGroupDefaultPreview;
                QTextCharFormat format;
                format.setFont(defaultFont);
                *output->m_pTextFormat = format;
                cell->update();
            }
        }
        removeGroup(item);
    }
    markChanged();
}

void CTreeWidgetGroup::sl_GlobalUseGroup(bool flag)
{
    if (g_pRuntimeState)
        g_pRuntimeState->globalGroupUse = flag;
    // Synced at once; the constructor reads this key back into the runtime state.
    auto settings = openSettings();
    settings->setValue(SettingsKeys::GlobalGroupUse, flag);
    settings->sync();
}

void CTreeWidgetGroup::mouseReleaseEvent(QMouseEvent *event)
{
    // A release over empty space does nothing, not even the base handling.
    if (!itemAt(event->pos()))
        return;
    CSceneMatrix *scene = matrixScene();
    if (scene) {
        // Clears the scene's selection first, so only the group's cells end up selected.
        for (QGraphicsItem *selected : scene->selectedItems())
            selected->setSelected(false);
    }
    // The current item is the one the preceding press made current.
    QTreeWidgetItem *item = currentItem();
    const CSaveOutputGroupItemData *data = item && g_pSaveOutputGroup ? g_pSaveOutputGroup->groupData(item) : nullptr;
    if (data) {
        QList<quint32> missing;
        for (quint32 port : data->m_listPorts) {
            CItemMatrix *cell = g_pDataMatrixOutputMgr ? g_pDataMatrixOutputMgr->itemOfPort(int(port)) : nullptr;
            if (!cell) {
                missing.append(port);
                continue;
            }
            cell->setSelected(true);
            if (CDataMatrixOutput *output = g_pDataMatrixOutputMgr->dataOfPort(int(port))) {
                output->m_colorCur = data->m_colorCur;
                output->m_colorPre = data->m_colorPre;
            }
        }
        // Suppose a group has ports 1 to 25 and ports 3 and 7 have no cell. The text then lists
        // all 25 ports on two lines, then "3,7", and confirming deletes the group.
        if (!missing.isEmpty()) {
            const QString text = tr("All the output port of the partition:\n") + portListText(data->m_listPorts)
                                 + tr("There does not exist the output port of:\n") + portListText(missing)
                                 + tr("Whether to remove the partition?");
            CDlgInputOrMessage box(CDlgInputOrMessage::Question, tr("Information"), text, QString(), this);
            box.exec();
            if (box.confirmed)
                deleteGroup(item);
        }
    }
    QTreeWidget::mouseReleaseEvent(event);
}

void CTreeWidgetGroup::keyPressEvent(QKeyEvent *event)
{
    // The keys follow the menu's rule: a user whose menu entries are
    // disabled must not delete or rename by key either.
    if (MatrixHooks::userLevel() < kMenuLevel)
        return;
    // With no current item, Delete reaches deleteGroup with null, which returns at once.
    if (event->key() == Qt::Key_Delete)
        deleteGroup(currentItem());
    else if (event->key() == Qt::Key_F2)
        sl_ReName();
}

QMenu *CTreeWidgetGroup::buildContextMenu()
{
    auto *menu = new QMenu(this);
    menu->addAction(tr("Delete Group"), this, &CTreeWidgetGroup::sl_DelGroup);
    menu->addAction(tr("Rename(F2)"), this, &CTreeWidgetGroup::sl_ReName);
    menu->addAction(tr("Delete List"), this, &CTreeWidgetGroup::sl_DelAllGroup);
    QAction *global = menu->addAction(tr("The global partition management"));
    global->setCheckable(true);
    // The check mirrors the runtime flag, and toggling it calls sl_GlobalUseGroup with the new
    // state.
    global->setChecked(g_pRuntimeState && g_pRuntimeState->globalGroupUse);
    connect(global, &QAction::triggered, this, &CTreeWidgetGroup::sl_GlobalUseGroup);
    // All four entries are enabled or disabled together by the user level.
    const bool allowed = MatrixHooks::userLevel() >= kMenuLevel;
    for (QAction *action : menu->actions())
        action->setEnabled(allowed);
    return menu;
}

void CTreeWidgetGroup::contextMenuEvent(QContextMenuEvent *event)
{
    // A right-click on empty space shows no menu.
    if (!itemAt(event->pos()))
        return;
    QMenu *menu = buildContextMenu();
    menu->exec(QCursor::pos());
    // The menu has this tree as its parent, so it is deleted here after exec returns rather than
    // left to pile up until the tree goes.
    delete menu;
}
