#pragma once

#include <QString>

#include <memory>

class QLockFile;

// A process-wide guard held under a random name ("Lumarion" and a number),
// created on first use and held until the process ends. Linux has no named
// mutexes; the guard is a lock file in the temporary folder, which records its
// owner, so a file left by a killed process never blocks a later holder.
// Nothing in the console depends on it yet.
class CInstanceGuard
{
public:
    CInstanceGuard();
    ~CInstanceGuard();

    QString mutexName;

    // The lock was taken.
    bool isHeld() const;
    QString lockFilePath() const;

private:
    std::unique_ptr<QLockFile> m_lock;
};

// The guard, created on first use.
CInstanceGuard *instanceGuard();
// A copy of its name, creating the guard on first use.
QString instanceGuardName();
