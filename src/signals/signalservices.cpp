/*
 * Keeps the installed hooks in one function-local static and answers each query through them:
 * level 0, no right, or nothing done while a hook is empty.
 */
#include "signalservices.h"

namespace SignalServices {
namespace {

Hooks &hooks()
{
    static Hooks installed;
    return installed;
}

} // namespace

void install(const Hooks &newHooks)
{
    hooks() = newHooks;
}

int userLevel()
{
    return hooks().userLevel ? hooks().userLevel() : 0;
}

bool hasRight(int right)
{
    return hooks().hasRight ? hooks().hasRight(right) : false;
}

void deviceDataChanged()
{
    if (hooks().deviceDataChanged)
        hooks().deviceDataChanged();
}

CPortReports *portReports()
{
    static CPortReports relay;
    return &relay;
}

} // namespace SignalServices
