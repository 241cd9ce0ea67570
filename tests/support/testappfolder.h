#pragma once

#include <QMap>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>
#include <QVariant>

// A throw-away application folder for one test: it holds a "Config.ini"
// whose device addresses point at loopback, and the process environment
// points the console (and any child process) at it. The real defaults name
// private addresses that tests must never reach.
class TestAppFolder
{
public:
    // devicePort 0 picks a free loopback port.
    explicit TestAppFolder(quint16 devicePort = 0);
    ~TestAppFolder();

    bool isValid() const { return m_dir.isValid(); }
    QString path() const { return m_dir.path(); }
    QString filePath(const QString &name) const;
    QString configPath() const;
    QString documentsPath() const;   // what the child sees as its Documents folder
    quint16 devicePort() const { return m_devicePort; }

    // Writes keys ("Group/key") into Config.ini, keeping the others.
    void setConfig(const QMap<QString, QVariant> &values);
    QVariant config(const QString &key, const QVariant &fallback = QVariant()) const;

    // Points this process's globals (appDir, appDirNative, currentProjectPath…)
    // at the folder, for tests that run the console's classes in-process. A
    // new project file gets the preview card address 127.0.0.1.
    void applyToProcess() const;

    // Environment for starting the real program as a child: its own HOME,
    // TMPDIR (so its shared-memory keys are its own), app folder and display.
    QProcessEnvironment childEnvironment() const;

    static quint16 freeLoopbackPort();
    // Creates the project file with a CPreviewCardIP row naming loopback,
    // unless the file exists.
    static void seedPreviewCardAddress(const QString &projectPath);

private:
    QTemporaryDir m_dir;
    quint16 m_devicePort = 0;
    QByteArray m_oldAppDir;
};
