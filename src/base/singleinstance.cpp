#include "singleinstance.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSharedMemory>
#include <QSysInfo>
#include <QThread>

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace SingleInstance {

namespace {

constexpr int kCounterSize = 256;
constexpr int kLockRetryMs = 20;
// A lock file still empty this long after it was made lost its owner
// between making and naming it.
constexpr qint64 kUnnamedLockStaleMs = 5000;

// SysV segments outlive a copy that was killed, and their keys come from
// file inodes that the system reuses. A lock file tells for certain whether
// another copy is alive; the segments then keep the numbering they have
// always had.
//
// The file is Qt's lock file as earlier consoles made and honour it (made
// exclusively, locked with flock while its owner lives, naming the owner's
// process, program and host), without Qt's sync of the file to the disk at
// every start: the lock that counts is the flock, which the system drops
// when its owner ends however it ends, so a file nobody locks is stale.
class InstanceLock
{
public:
    bool isLocked() const { return m_descriptor >= 0; }

    bool tryLock(int timeoutMs)
    {
        if (isLocked())
            return true;
        const QDeadlineTimer deadline(timeoutMs);
        for (;;) {
            const Attempt attempt = tryCreate();
            if (attempt == Attempt::Locked)
                return true;
            if (attempt == Attempt::Failed)
                return false;
            if (removeIfStale())
                continue;
            if (deadline.hasExpired())
                return false;
            QThread::msleep(kLockRetryMs);
        }
    }

    void unlock()
    {
        if (!isLocked())
            return;
        // Removed while still held: nobody takes it for stale meanwhile.
        ::unlink(path().constData());
        ::close(m_descriptor);
        m_descriptor = -1;
    }

private:
    enum class Attempt { Locked, Taken, Failed };

    static QByteArray path()
    {
        return QFile::encodeName(QDir(QDir::tempPath()).filePath(QStringLiteral("Lumarion_4WP.instance.lock")));
    }

    // The file held open is the one under that name.
    static bool sameFile(int descriptor, const QByteArray &path)
    {
        struct stat held = {};
        struct stat named = {};
        return ::fstat(descriptor, &held) == 0 && ::stat(path.constData(), &named) == 0
               && held.st_dev == named.st_dev && held.st_ino == named.st_ino;
    }

    Attempt tryCreate()
    {
        const QByteArray file = path();
        // Never inherited: a copy started for a change of user must not
        // take the lock along.
        const int descriptor = ::open(file.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor < 0)
            return errno == EEXIST ? Attempt::Taken : Attempt::Failed;
        const QByteArray owner = QByteArray::number(QCoreApplication::applicationPid()) + '\n'
                                 + QFileInfo(QCoreApplication::applicationFilePath()).fileName().toUtf8() + '\n'
                                 + QSysInfo::machineHostName().toUtf8() + '\n';
        // Waits out another copy's look at the fresh file (removeIfStale
        // leaves an empty young file alone and lets go at once).
        if (::flock(descriptor, LOCK_EX) != 0
            || ::write(descriptor, owner.constData(), size_t(owner.size())) != owner.size()) {
            ::unlink(file.constData());
            ::close(descriptor);
            return Attempt::Failed;
        }
        m_descriptor = descriptor;
        return Attempt::Locked;
    }

    // True when the file was there, nobody held it and it is gone now.
    static bool removeIfStale()
    {
        const QByteArray file = path();
        const int descriptor = ::open(file.constData(), O_RDONLY | O_CLOEXEC);
        if (descriptor < 0)
            return errno == ENOENT;
        bool removed = false;
        struct stat held = {};
        if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0 && ::fstat(descriptor, &held) == 0) {
            // An empty file may be one its maker has not locked yet.
            const qint64 age = QDateTime::currentMSecsSinceEpoch() - qint64(held.st_mtime) * 1000;
            if ((held.st_size > 0 || age > kUnnamedLockStaleMs) && sameFile(descriptor, file))
                removed = ::unlink(file.constData()) == 0;
        }
        ::close(descriptor);
        return removed;
    }

    int m_descriptor = -1;
};

InstanceLock *instanceLock()
{
    static InstanceLock lock;
    return &lock;
}

bool holdsInstanceLock()
{
    return instanceLock()->tryLock(0);
}

// Creates the segment afresh, removing a left-over one first.
bool createFresh(QSharedMemory *segment, int size)
{
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (segment->attach())
            segment->detach();
        if (segment->create(size))
            return true;
    }
    return false;
}

} // namespace

int takeInstanceNumber(QSharedMemory *counter)
{
    if (holdsInstanceLock()) {
        if (createFresh(counter, kCounterSize) || counter->attach()) {
            counter->lock();
            auto *data = static_cast<char *>(counter->data());
            std::fill(data, data + kCounterSize, 0);
            data[0] = 1;
            counter->unlock();
        } else {
            qWarning() << "instance counter unavailable:" << counter->errorString();
        }
        return 0;
    }

    if (counter->attach()) {
        counter->lock();
        auto *data = static_cast<unsigned char *>(counter->data());
        int n = 0;
        while (n < kCounterSize && data[n] != 0)
            ++n;
        // The run keeps its terminating zero inside the segment; a full run
        // still yields a non-zero number, which refuses this copy.
        if (n < kCounterSize - 1)
            data[n] = static_cast<unsigned char>(n);
        counter->unlock();
        return n == 0 ? kCounterSize - 1 : n;
    }
    // Another copy holds the lock but no counter exists: that copy is on its
    // way out. Give it a moment to let go; otherwise carry on as the first.
    if (instanceLock()->tryLock(3000))
        return takeInstanceNumber(counter);
    qWarning() << "instance counter unavailable:" << counter->errorString();
    return 0;
}

bool createInstanceMarker(QSharedMemory *marker)
{
    if (createFresh(marker, 1))
        return true;
    // The lock says no other copy is alive: a marker that still cannot be
    // made is a stale key collision, not a running copy.
    if (holdsInstanceLock()) {
        qWarning() << "instance marker unavailable:" << marker->errorString();
        return true;
    }
    return false;
}

void releaseInstanceLock()
{
    instanceLock()->unlock();
}

} // namespace SingleInstance
