#include "singleinstance.h"

#include <QDebug>
#include <QDir>
#include <QLockFile>
#include <QSharedMemory>

#include <algorithm>

namespace SingleInstance {

namespace {

constexpr int kCounterSize = 256;

// SysV segments outlive a copy that was killed, and their keys come from
// file inodes that the system reuses. A lock file that records its owner's
// process tells for certain whether another copy is alive; the segments
// then keep the numbering they have always had.
QLockFile *instanceLock()
{
    static QLockFile *lock = [] {
        auto *file = new QLockFile(QDir(QDir::tempPath()).filePath(QStringLiteral("Lumarion_4WP.instance.lock")));
        file->setStaleLockTime(0);
        return file;
    }();
    return lock;
}

bool holdsInstanceLock()
{
    QLockFile *lock = instanceLock();
    return lock->isLocked() || lock->tryLock(0);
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
    if (instanceLock()->isLocked())
        instanceLock()->unlock();
}

} // namespace SingleInstance
