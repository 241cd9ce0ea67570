#pragma once

#include <QSettings>
#include <memory>

// "Config.ini" in the application folder, INI format, "gb2312" codec.
// Accessors open it, read or write, and drop it at the end of the scope.
std::unique_ptr<QSettings> openSettings();

// Empties "ProjectPath/Path" and syncs the file, so that the next start
// opens the default project (after a project that could not be read).
void forgetProjectPath();
