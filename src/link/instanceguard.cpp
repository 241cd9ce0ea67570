/*
 * Takes a lock file named from a random number in the temporary folder when instanceGuard is first
 * called, and holds it until static destruction at process end. lockFilePath rebuilds the same
 * path that the constructor gave the lock.
 */
#include "instanceguard.h"

#include <QDebug>
#include <QDir>
#include <QLockFile>
#include <QRandomGenerator>

CInstanceGuard::CInstanceGuard()
    : mutexName(QStringLiteral("Lumarion%1").arg(QRandomGenerator::global()->bounded(1 << 30)))
    , m_lock(std::make_unique<QLockFile>(QDir(QDir::tempPath()).filePath(mutexName + QStringLiteral(".lock"))))
{
    // A zero timeout tries once and never waits for another holder.
    if (m_lock->tryLock(0))
        qDebug() << "CreateMutex succeed";
    else
        qDebug() << "CreateMutex fail";
}

CInstanceGuard::~CInstanceGuard() = default;

bool CInstanceGuard::isHeld() const
{
    return m_lock->isLocked();
}

QString CInstanceGuard::lockFilePath() const
{
    return QDir(QDir::tempPath()).filePath(mutexName + QStringLiteral(".lock"));
}

CInstanceGuard *instanceGuard()
{
    // Released (and its file removed) when the process ends normally.
    static CInstanceGuard guard;
    return &guard;
}

QString instanceGuardName()
{
    return instanceGuard()->mutexName;
}
