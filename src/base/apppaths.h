#pragma once

#include <QString>

// Process-wide paths, empty until start-up fills them.
extern QString appDir;              // application folder, "/" separators, no trailing one
extern QString appDirNative;        // application folder with a trailing separator
extern QString currentProjectPath;  // the open project database (".VJM")
extern QString storageDatabasePath; // local copy of the device's database
extern QString logDirectory;        // folder of the daily application log

// The application folder's "Config.ini".
QString configFilePath();

// A file of the application folder: the logs and records that the console
// writes beside its executable ("Loginlog.txt", "IPSetting.txt", the receive
// logs) go there whatever folder it was started from.
QString appFilePath(const QString &name);
