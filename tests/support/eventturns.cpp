/*
 * Queues a zero-delay timer before the call and returns whether it fired before the call returned.
 */
#include "eventturns.h"

#include <QCoreApplication>
#include <QObject>
#include <QTimer>

#include <memory>

bool runsEvents(const std::function<void()> &call)
{
    auto inside = std::make_shared<bool>(true);
    auto fired = std::make_shared<bool>(false);
    QObject context;
    QTimer::singleShot(0, &context, [inside, fired] { *fired = *inside; });
    call();
    *inside = false;
    return *fired;
}
