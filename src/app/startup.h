#pragma once

#include <QSqlError>
#include <QString>

#include <functional>

class CDlgLogin;
class QSettings;
class QTranslator;
class Widget;

// The start-up steps the entry function runs, in the order it runs them.
namespace Startup {

// Plays the user in place of the main loop once the login window is up (a
// test run of the whole program); returns the exit code.
using Drive = std::function<int(Widget &mainWindow, CDlgLogin &login)>;

// The whole run, from the application object to its teardown: the entry
// function is this call. With `drive`, the main loop is left to it;
// `beforeMainWindow` runs once the project file's checks are done, right
// before the main window loads the project (a test run of the whole
// program).
int runConsole(int &argc, char **argv, const Drive &drive = {},
               const std::function<void()> &beforeMainWindow = {});

void createGlobalManagers();

// Sets appDirNative and currentProjectPath from "ProjectPath/Path", or the
// default "Project/vjm<instance>.VJM" (its folder created when missing).
void initProjectPath(int instance);
QString defaultProjectPath(int instance);

// What the start learns of the project file before anything opens it.
struct ProjectFileCheck
{
    QString damage; // empty for a sound file (or none at all)
    // Why a sound file could not be read just now: another program's lock,
    // an I/O error, an interrupted save that only a writable connection can
    // roll back.
    QSqlError unreadable;
    // The write probe of a sound file that its owner may write; the others
    // are probed by checkProjectFileWritable.
    bool writeProbed = false;
    QSqlError writeRefusal;

    // Another program holds the file: neither sound and writable nor
    // damaged, and the start waits for it.
    bool inUse() const;
};
// Any thread: opens nothing but its own connections, removed afterwards.
ProjectFileCheck examineProjectFile(const QString &path);

// Waits while another program holds the project file, with a notice the
// user may cancel. Returns the file's check once it is free; cancelled, the
// project is kept read-only, the user is told why, and `check` comes back.
ProjectFileCheck waitWhileProjectInUse(const ProjectFileCheck &check);

// A project file that is no sound database: the user is told, it is left
// as it is, and "ProjectPath/Path" is cleared. False when the start must end.
bool checkProjectFileIntact(const ProjectFileCheck &check);

// Offers to make a read-only project writable. Declined, or still refusing
// writes, the project is kept read-only (CDataBaseProject::setReadOnlyProject):
// loaded whole, never written.
void checkProjectFileWritable(const ProjectFileCheck &check);

// A project kept read-only that cannot even be read (an interrupted save,
// which only a writable file can roll back): the user is told why and what
// to do. True when told.
bool tellUnreadableProject(const ProjectFileCheck &check);


// Language: 1 English, 0 Chinese; loads the matching translation into the
// start-up translator and settles "FirstBoot/result".
// mayWrite false leaves an unreadable settings file exactly as it is.
int chooseLanguage(QTranslator *translator, QSettings *settings, bool mayWrite = true);

void probeHardwareDecoders();
void redirectStderrToFile(const QString &path);

} // namespace Startup
