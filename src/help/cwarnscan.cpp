#include "cwarnscan.h"

#include <QMutex>
#include <QMutexLocker>

CWarnScan *CWarnScan::instance()
{
    static QMutex mutex;
    static CWarnScan *tracker = nullptr;
    QMutexLocker lock(&mutex);
    if (!tracker)
        tracker = new CWarnScan();
    return tracker;
}

void CWarnScan::connectScanSignal()
{
}
