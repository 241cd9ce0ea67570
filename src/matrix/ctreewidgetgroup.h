#pragma once

#include <QTreeWidget>

class CDataBaseProject;

// The matrix group tree of the plan panel. Its groups come with matrix
// switching.
class CTreeWidgetGroup : public QTreeWidget
{
    Q_OBJECT

public:
    explicit CTreeWidgetGroup(QWidget *parent = nullptr);

    // The project save runs both inside one transaction on its handle.
    bool clearGroupTables(CDataBaseProject &project);
    // One CGroupItem row per group and one CGroupItemData row per port.
    bool saveGroupsToDb(CDataBaseProject &project);
};
