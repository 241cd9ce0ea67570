/*
 * Builds the one SigManager on the first call to instance(), under a mutex so that concurrent
 * first calls still create a single object.
 */
#include "sigmanager.h"

#include <QDebug>
#include <QMutex>
#include <QMutexLocker>

namespace {
QBasicMutex s_creationMutex;
SigManager *s_instance = nullptr;
} // namespace

SigManager *SigManager::instance()
{
    QMutexLocker locker(&s_creationMutex);
    if (!s_instance)
        s_instance = new SigManager();
    return s_instance;
}

SigManager::~SigManager()
{
    qDebug() << "sigManager release";
}
