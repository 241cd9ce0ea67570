#include "ctreewidgetgroup.h"

#include "cdatabaseproject.h"

bool CTreeWidgetGroup::clearGroupTables(CDataBaseProject &project)
{
    return project.execBound(QStringLiteral("DELETE FROM CGroupItem"))
        && project.execBound(QStringLiteral("DELETE FROM CGroupItemData"));
}

bool CTreeWidgetGroup::saveGroupsToDb(CDataBaseProject &project)
{
    Q_UNUSED(project)
    // The groups with their colours and ports come with matrix switching;
    // until then the tree holds no group to write.
    return true;
}
