// The device's own database, copied into the project: port names into the
// input tree and the matrix cells, plans, central-control commands, IP
// sources and users into the project tables, and the local copy's version
// kept in step with the console's own edits of device-held data.
//
// All project writes of one copy run in one transaction with bound values,
// so names with quotes are kept and a copy cut short by a failed table
// leaves the project as it was for every table it did not reach.

#include "widget.h"
#include "widget_forms.h"

#include "apppaths.h"
#include "cbasehost.h"
#include "cdatabaseproject.h"
#include "cdlgcentercontrolsetting.h"
#include "cdlginputormessage.h"
#include "cdlgipcardsettings.h"
#include "cdlgpoll.h"
#include "ctreewidgetjointplan.h"
#include "ctreewidgetplan.h"
#include "ctreewidgetsignal.h"
#include "devicedatabasecopy.h"
#include "devicesession.h"
#include "matrixoutputnames.h"

#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>

namespace {

void showWarning(QWidget *parent, const QString &text)
{
    CDlgInputOrMessage box(CDlgInputOrMessage::Notice, Widget::tr("Warning"), text, QString(), parent);
    box.exec();
}

} // namespace

void Widget::syncDeviceDatabase()
{
    // Here, not at file scope: the sources built with this one in a unit
    // would see every name of the copy.
    using namespace DeviceDatabaseCopy;
    // The device keeps what it copies here and hands it over again at the
    // next refresh: a project that takes none of it is left to the log.
    const CDataBaseProject::QuietWrites quiet;
    DeviceSession::instance()->clearDatabaseSaved();
    // Checked before anything changes: the tour recalls plans from the tree,
    // which must go on agreeing with the project's plan tables.
    if (m_pDlgPoll && m_pDlgPoll->isTourRunning()) {
        CDlgInputOrMessage box(CDlgInputOrMessage::Notice, tr("Information"),
                               QObject::tr("Matrix or Splicing Plan is under a state of round tour, can't do this!"),
                               QString(), this);
        box.exec();
        return;
    }
    const Contents device = DeviceDatabaseCopy::read(storageDatabasePath);
    if (device.failed == Table::LocalCopy)
        return;

    if (!device.has(Table::Inputs)) {
        showWarning(this, tr("INPUT_MSG SQL ERROR "));
        return;
    }
    const QStringList entries = CBaseHost::instance()->portEntries;
    for (const PortName &input : inputNames(entries, device.inputs))
        panels->signalTreeWidget->setInputItemName(input.row.name, input.row.id.toInt(), input.index);

    if (!device.has(Table::Outputs)) {
        showWarning(this, tr("OUTPUT_MSG SQL ERROR "));
        return;
    }
    for (const PortName &output : outputNames(entries, device.outputs))
        setMatrixOutputName(output.row.name, output.row.id.toInt(), output.index);

    if (!device.has(Table::MatrixPlans)) {
        showWarning(this, tr("MATRIX_PLAN SQL ERROR "));
        return;
    }
    // The views drop what they hold before the project is rewritten; they
    // reload from it afterwards.
    panels->planTreeWidget->deleteAllPlans();
    const bool controlRead = device.has(Table::ControlCommands);
    const bool ipSourcesRead = device.has(Table::IpSources);
    if (controlRead)
        m_pDlgCenterControlSetting->clearCommandTable();
    if (ipSourcesRead)
        m_pDlgIPCardSettings->clearSourceTable();

    bool usersImported = false;
    bool written = false;
    {
        CDataBaseProject project(currentProjectPath);
        if (project.query) {
            written = project.runInTransaction([&] {
                if (!writeMatrixPlans(project, device.matrixPlans))
                    return false;
                if (!device.has(Table::SplicePlans))
                    return true;
                if (!writeSplicePlans(project, device.splicePlans, [this](int wall) { return getScreenWallName(wall); }))
                    return false;
                // Without the central-control commands or the IP sources the
                // copy ends there, users included.
                if (!controlRead)
                    return true;
                if (!writeControlCommands(project, device.controlCommands))
                    return false;
                if (!ipSourcesRead)
                    return true;
                if (!writeIpSources(project, device.ipSources))
                    return false;
                // A refused user leaves the project's users as they were;
                // the rest of the copy stands.
                usersImported = device.has(Table::Users) && importUsers(project, device.users);
                return true;
            });
            if (!written)
                qWarning() << "Device database not copied into the project:" << project.query->lastError().text();
            project.close();
        }
    }

    panels->planTreeWidget->reloadPlans();
    panels->planTreeWidget->setStyleSheet(QStringLiteral("background:#F0F1EC"));
    if (device.has(Table::SplicePlans))
        panels->jointTreeWidget->reloadCurrentWall();
    // An open tour dialog lists what the copy left: a tour started from it
    // never steps through a plan that is gone. A closed one fills its table
    // when it opens.
    if (m_pDlgPoll->isVisible())
        m_pDlgPoll->reloadPlans();
    if (!device.has(Table::SplicePlans)) {
        showWarning(this, device.failedStatement);
        return;
    }
    if (controlRead)
        m_pDlgCenterControlSetting->loadFromProject();
    if (ipSourcesRead)
        m_pDlgIPCardSettings->loadSourceList();
    if (written && ipSourcesRead && !usersImported)
        qDebug() << "Device users not imported: the project keeps its users";
}

bool Widget::importDeviceUsers()
{
    QList<DeviceDatabaseCopy::DeviceUser> users;
    if (!DeviceDatabaseCopy::readUsers(storageDatabasePath, &users))
        return false;
    const CDataBaseProject::QuietWrites quiet;
    CDataBaseProject project(currentProjectPath);
    if (!project.query)
        return true;
    const bool imported = DeviceDatabaseCopy::importUsers(project, users);
    project.close();
    return imported;
}

bool Widget::updateDatabaseVersion(int increment)
{
    using DeviceDatabaseCopy::VersionUpdate;
    switch (DeviceDatabaseCopy::addToVersion(storageDatabasePath, increment)) {
    case VersionUpdate::Unchanged:
    case VersionUpdate::Updated:
        return true;
    case VersionUpdate::Unreadable:
        showWarning(this, tr("Cannot obtain version infomation from the database"));
        return false;
    case VersionUpdate::NotOpened:
        break;
    }
    return false;
}

void Widget::commitDeviceDataChanges()
{
    if (updateDatabaseVersion(m_nDeviceDataChanges))
        m_nDeviceDataChanges = 0;
}

void Widget::clearTable(const QString &table)
{
    CDataBaseProject project(currentProjectPath);
    if (!project.query)
        return;
    DeviceDatabaseCopy::clearTable(*project.query, table);
    project.close();
}
