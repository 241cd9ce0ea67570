/*
 * Opens the INI configuration file, reading and writing it as GB2312 text when that codec exists.
 */
#include "settings.h"

#include "apppaths.h"

#include <QTextCodec>

std::unique_ptr<QSettings> openSettings()
{
    auto settings = std::make_unique<QSettings>(configFilePath(), QSettings::IniFormat);
    if (QTextCodec *codec = QTextCodec::codecForName("gb2312"))
        settings->setIniCodec(codec);
    return settings;
}
