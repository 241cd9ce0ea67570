// The command rows between the dialog and the project table
// CCentralControlData. The table widget that shows and edits them comes with
// central control; the rows are kept here so that a project save writes back
// what the project held.

#include "cdlgcentercontrolsetting.h"

#include "apppaths.h"
#include "cdatabaseproject.h"

#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>

void CDlgCenterControlSetting::readCommandRows()
{
    m_commandRows.clear();
    CDataBaseProject project(currentProjectPath);
    if (!project.query)
        return;
    // The schema creates the table when it is missing; an empty table
    // leaves the list empty.
    if (project.execBound(QStringLiteral("SELECT ID, Type, Name, Cmd FROM CCentralControlData"))) {
        while (project.query->next()) {
            CommandRow row;
            row.id = project.query->value(0).toInt();
            row.type = project.query->value(1).toInt();
            row.name = project.query->value(2).toString();
            row.command = project.query->value(3).toString();
            m_commandRows.append(row);
        }
    }
    project.database.commit();
    project.close();
}

void CDlgCenterControlSetting::retranslateTexts()
{
    // The header, title, button and row texts come with the dialog's form.
}

bool CDlgCenterControlSetting::saveToProject(CDataBaseProject &project)
{
    if (!project.execBound(QStringLiteral("DELETE FROM CCentralControlData")))
        return false;
    for (const CommandRow &row : qAsConst(m_commandRows)) {
        // The file's statement quoted every value: they go in as text.
        if (!project.execBound(QStringLiteral("INSERT INTO CCentralControlData (ID, Type ,Name,Cmd) VALUES (?,?,?,?)"),
                               {QString::number(row.id), QString::number(row.type), row.name, row.command})) {
            qDebug() << "Failed to synchronize with local database - CCentralControlData  "
                     << project.query->lastError().text();
            return false;
        }
    }
    return true;
}
