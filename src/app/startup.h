#pragma once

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
// function is this call. With `drive`, the main loop is left to it.
int runConsole(int &argc, char **argv, const Drive &drive = {});

void createGlobalManagers();

// Sets appDirNative and currentProjectPath from "ProjectPath/Path", or the
// default "Project/vjm<instance>.VJM" (its folder created when missing).
void initProjectPath(int instance);
QString defaultProjectPath(int instance);

// Offers to make a read-only project writable; falls back to the default project.
void checkProjectFileWritable(int instance);


// Language: 1 English, 0 Chinese; loads the matching translation into the
// start-up translator and settles "FirstBoot/result".
// mayWrite false leaves an unreadable settings file exactly as it is.
int chooseLanguage(QTranslator *translator, QSettings *settings, bool mayWrite = true);

void probeHardwareDecoders();
void redirectStderrToFile(const QString &path);

} // namespace Startup
