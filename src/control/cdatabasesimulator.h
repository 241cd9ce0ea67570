#pragma once

#include <QObject>
#include <QSqlDatabase>
#include <QString>

class QSqlQuery;

// Reads a panel simulator's project file (SQLite): its host address and
// device ID, and the pictures of its pages and controls, which it exports
// as PNG files, one folder per page:
//   <base>/<page>/<page>_1.png         the page's own picture
//   <base>/<page>/obj/<control>_<n>.png the n-th picture of a control
// The file is foreign input: a page or control id that does not read as an
// integer never becomes part of a path, so every file lands under the base.
// Every handle shares the connection "SimulatorDBConnection".
class CDataBaseSimulator : public QObject
{
    Q_OBJECT

public:
    static const char *const kConnectionName;

    // Opens the file and begins a transaction, which the first write that
    // succeeds commits.
    explicit CDataBaseSimulator(const QString &path);
    // A handle without database or query: readers return false, writers
    // change nothing.
    explicit CDataBaseSimulator(QObject *parent);
    ~CDataBaseSimulator() override;

    void close();

    // The first ProjectEx row's two values; false (arguments untouched)
    // without a row or when the statement fails.
    bool readProjectAddress(QString &hostIP, QString &deviceID);
    // Set the value in every ProjectEx row. The result is always 0.
    int setHostIP(const QString &hostIP);
    int setDeviceID(const QString &deviceID);
    // Empties every stored picture (ListResources NULL).
    bool clearImageResources();
    // Writes the picture tree under `baseFolder`; false only when the page
    // list could not be read (then nothing is written).
    bool exportPageImages(const QString &baseFolder);

    QSqlDatabase database;
    QSqlQuery *query = nullptr;

private:
    bool write(const QString &statement, const QVariant &value);
};
