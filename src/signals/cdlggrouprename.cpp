/*
 * Checks an output group's new name before accepting it: an empty text, or one equal to the
 * first-column text of any item in the saved output groups, is refused with a warning, and the
 * dialog stays open with the text.
 */
#include "cdlggrouprename.h"

#include "cdlginputormessage.h"
#include "csaveoutputgroup.h"

#include <QLineEdit>
#include <QTreeWidgetItem>

CDlgGroupReName::CDlgGroupReName(QWidget *parent)
    : CBaseDlgReName(parent)
{
}

void CDlgGroupReName::sl_Ok()
{
    const QString text = m_pEdtName->text();
    const auto warn = [this](const QString &message) {
        CDlgInputOrMessage box(CDlgInputOrMessage::Notice, tr("Warning"), message, QString(), this);
        box.exec();
    };
    if (text.isEmpty()) {
        warn(tr(" group name cannot be empty!"));
        return;
    }
    // Without the group registry the list is empty, so only the empty check applies.
    const QList<QTreeWidgetItem *> items = g_pSaveOutputGroup ? g_pSaveOutputGroup->m_listItems
                                                              : QList<QTreeWidgetItem *>();
    for (const QTreeWidgetItem *item : items) {
        if (item && item->text(0) == text) {
            warn(tr("Group name is a duplication name, please rename again."));
            return;
        }
    }
    acceptName(text);
}
