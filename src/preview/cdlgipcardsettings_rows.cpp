// The IP sources between the dialog and the project table CIPControlData.
// The source table widget comes with the video preview; the rows are kept
// here so that a project save writes back what the project held.

#include "cdlgipcardsettings.h"

#include "apppaths.h"
#include "cdatabaseproject.h"

#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>

void CDlgIPCardSettings::readSourceRows()
{
    m_sourceRows.clear();
    CDataBaseProject project(currentProjectPath);
    if (!project.query)
        return;
    if (project.execBound(QStringLiteral("SELECT ID, Name, URL FROM CIPControlData"))) {
        while (project.query->next()) {
            SourceRow row;
            row.id = project.query->value(0).toInt();
            row.name = project.query->value(1).toString();
            row.url = project.query->value(2).toString();
            m_sourceRows.append(row);
        }
    }
    project.database.commit();
    project.close();
}

int CDlgIPCardSettings::saveSourceList(CDataBaseProject &project)
{
    if (!project.execBound(QStringLiteral("DELETE FROM CIPControlData")))
        return -1;
    int failed = 0;
    for (const SourceRow &row : qAsConst(m_sourceRows)) {
        if (!project.execBound(QStringLiteral("INSERT INTO CIPControlData (ID,Name,URL) VALUES (?,?,?)"),
                               {QString::number(row.id), row.name, row.url})) {
            ++failed;
            qDebug() << "Failed to save an IP source:" << project.query->lastError().text();
        }
    }
    return failed;
}
