#pragma once

#include <QString>

class QSettings;
class QTranslator;

// The start-up steps the entry function runs, in the order it runs them.
namespace Startup {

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
