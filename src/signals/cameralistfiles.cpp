/*
 * Joins fixed relative names onto appDir with QDir::filePath, with the port written in decimal.
 */
#include "cameralistfiles.h"

#include "apppaths.h"

#include <QDir>

QString cameraChannelFilePath(int port)
{
    return QDir(appDir).filePath(QStringLiteral("camera/channel%1.xcel").arg(port));
}

QString cameraListFilePath()
{
    return QDir(appDir).filePath(QStringLiteral("camera.xcel"));
}
