#pragma once

#include <QSettings>
#include <memory>

// "Config.ini" in the application folder, INI format, "gb2312" codec.
// Accessors open it, read or write, and drop it at the end of the scope.
std::unique_ptr<QSettings> openSettings();
