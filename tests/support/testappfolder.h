#pragma once

#include <QMap>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>
#include <QVariant>

#include <sys/types.h>

// A throw-away application folder for one test: it holds a "Config.ini"
// whose device addresses point at loopback, and the process environment
// points the console (and any child process) at it. The real defaults name
// private addresses that tests must never reach.
class TestAppFolder
{
public:
    // Who must reach the folder. A test run as root drops to an unprivileged
    // user to see what root's rights hide; that user must pass through every
    // folder above this one, which a private TMPDIR (a 0700 folder, one
    // under a 0700 home) does not allow.
    enum class Reach { Owner, EveryUser };

    // devicePort 0 picks a free loopback port.
    explicit TestAppFolder(quint16 devicePort = 0, Reach reach = Reach::Owner);
    ~TestAppFolder();

    bool isValid() const { return m_error.isEmpty() && m_dir.isValid(); }
    // Why the folder is not valid, and what to change.
    QString errorString() const;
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

    // Gives the folder and everything in it to another user (needs root),
    // for a child started as that user.
    bool handTo(uid_t user, gid_t group) const;

    // The first candidate that every user can pass through: it and each
    // folder above it let others search them (o+x). None: an empty string,
    // and *why names the folder that blocks each candidate.
    static QString reachableByEveryUser(const QStringList &candidates, QString *why);

    static quint16 freeLoopbackPort();
    // Creates the project file with a CPreviewCardIP row naming loopback,
    // unless the file exists.
    static void seedPreviewCardAddress(const QString &projectPath);

private:
    static QString folderTemplate(Reach reach, QString *error);

    QString m_error;  // filled in while m_dir is made, so declared before it
    QTemporaryDir m_dir;
    quint16 m_devicePort = 0;
    QByteArray m_oldAppDir;
};
