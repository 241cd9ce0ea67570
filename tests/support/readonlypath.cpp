/*
 * Holds a path read-only while the object lives. On Linux as root, which ignores mode bits, it
 * sets the immutable attribute; otherwise it sets the owner mode bits. The destructor clears the
 * attribute if it was set and gives write back to the owner.
 */
#include "readonlypath.h"

#include <QFile>

#ifdef Q_OS_LINUX
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>
#endif

ReadOnlyPath::ReadOnlyPath(const QString &path, Kind kind)
    : m_path(path)
    , m_kind(kind)
{
#ifdef Q_OS_LINUX
    if (::geteuid() == 0) {
        m_immutable = setImmutable(true);
        m_ok = m_immutable;
        return;
    }
#endif
    // A folder keeps read and execute, so it can still be listed and entered; only creating
    // entries is refused.
    m_ok = QFile::setPermissions(path, kind == Folder ? QFile::ReadOwner | QFile::ExeOwner
                                                      : QFile::ReadOwner | QFile::ReadUser);
}

ReadOnlyPath::~ReadOnlyPath()
{
    if (m_immutable)
        setImmutable(false);
    QFile::setPermissions(m_path, m_kind == Folder
                                      ? QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                      : QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
}

bool ReadOnlyPath::setImmutable(bool on)
{
#ifdef Q_OS_LINUX
    const int fd = ::open(QFile::encodeName(m_path).constData(), m_kind == Folder ? O_RDONLY | O_DIRECTORY : O_RDONLY);
    if (fd < 0)
        return false;
    int flags = 0;
    bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    // Only the immutable bit changes; the other attribute flags, read just before, are written
    // back as they were.
    flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
    ok = ok && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    ::close(fd);
    return ok;
#else
    Q_UNUSED(on)
    return false;
#endif
}
