/*
 * Each type is registered under the exact name that signal signatures spell, which Qt matches when
 * it queues their arguments.
 */
#include "sharedtypes.h"

void registerSharedMetaTypes()
{
    qRegisterMetaType<QVector<int>>("QVector<int>");
    qRegisterMetaType<SCREEN_TYPE>("SCREEN_TYPE");
    qRegisterMetaType<LED_TYPE>("LED_TYPE");
    qRegisterMetaType<std::vector<int>>("std::vector<int>");
    qRegisterMetaType<NetInfoType>("NetInfoType");
    qRegisterMetaType<MATRIXTYPE>("MATRIXTYPE");
}
