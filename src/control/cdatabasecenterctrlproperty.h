#pragma once

#include <QObject>
#include <QSqlDatabase>
#include <QString>

class QSqlQuery;

// The registry of imported central-control projects: an SQLite file of its
// own holding, per project name, the host (device) address and the device
// ID. A handle lives for one piece of work: built on the file, used, closed.
// Every handle shares the connection "CenterCtrlDBConnection", so a later
// handle points earlier ones at its own file too.
class CDataBaseCenterCtrlProperty : public QObject
{
    Q_OBJECT

public:
    static const char *const kConnectionName;

    // Opens (or creates) the file and makes sure the table exists. No
    // transaction is open afterwards: every write takes effect at once.
    explicit CDataBaseCenterCtrlProperty(const QString &path);
    // A handle without database or query: every operation returns false.
    explicit CDataBaseCenterCtrlProperty(QObject *parent);
    ~CDataBaseCenterCtrlProperty() override;

    // False when the name is already registered (the row stays) or the
    // statement failed.
    bool addProject(const QString &projectName, const QString &hostIP, const QString &deviceID);
    // True when the statement ran, also when no row carries the name.
    bool deleteProject(const QString &projectName);
    bool setProjectHostIP(const QString &projectName, const QString &hostIP);
    bool setProjectDeviceID(const QString &projectName, const QString &deviceID);
    void close();

    QSqlDatabase database;
    QSqlQuery *query = nullptr;

private:
    bool write(const QString &statement, const QVariantList &values);
};
