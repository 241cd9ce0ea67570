#pragma once

#include <QColor>
#include <QList>
#include <QStringList>
#include <QTreeWidget>

#include <functional>

class CDataBaseProject;
class QMenu;

// The output groups ("partitions") of the plan panel, one item per group in
// the order of the group registry. It loads the project's groups when it is
// built, deletes and renames groups from its menu, and a click on a group
// selects the group's cells in the matrix view in the group's colours. It
// holds every statement on the two group tables.
class CTreeWidgetGroup : public QTreeWidget
{
    Q_OBJECT

public:
    explicit CTreeWidgetGroup(QWidget *parent = nullptr);
    // Takes its groups out of the registry: the items go with the tree.
    ~CTreeWidgetGroup() override;

    void initTree();
    // Fills the tree and the registry from CGroupItem and CGroupItemData;
    // creates both tables when the first read fails.
    void loadGroupsFromDb();

    // Adds a group at the end; writes nothing and sets no flag.
    QTreeWidgetItem *createGroup(const QString &name, const QList<quint32> &ports, const QColor &current,
                                 const QColor &preview);
    // Stores new colours for the named groups, in CGroupItem at once and in
    // their records. Nothing for an empty list.
    bool updateGroupColors(const QStringList &names, const QColor &current, const QColor &preview);
    void deleteTreeItem(QTreeWidgetItem *item);
    // Removes one group, its outputs back in the default colours.
    void deleteGroup(QTreeWidgetItem *item);

    // The project save runs both inside one transaction on its handle.
    bool clearGroupTables(CDataBaseProject &project);
    // One CGroupItem row per group, then its CGroupItemData rows.
    bool saveGroupsToDb(CDataBaseProject &project);

    // The four-entry menu as the current user may use it (built apart
    // from its run so its state can be read).
    QMenu *buildContextMenu();

    // Asks for a group's new name (the rename dialog, which sits in a
    // library above); empty: nothing to rename. Installed by the main window.
    static void setRenameDialog(std::function<QString(const QString &oldName)> dialog);

protected slots:
    void sl_DelGroup();
    void sl_ReName();
    void sl_DelAllGroup();
    void sl_GlobalUseGroup(bool flag);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    // Removes the group by the registry's protocol.
    void removeGroup(QTreeWidgetItem *item);
    void markChanged();
};
