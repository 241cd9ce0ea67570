#include "ownerfile.h"

#include <QFile>
#include <QFileInfo>

bool openOwnerOnlyForAppend(QFile &file)
{
    const bool existed = file.exists();
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        return false;
    if (!existed)
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return true;
}

bool appendToOwnerOnlyFile(const QString &path, const QByteArray &bytes, QString *error)
{
    QFile file(path);
    if (!openOwnerOnlyForAppend(file)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    file.write(bytes);
    file.flush();
    file.close();
    return true;
}
