#pragma once

#include "cbasehost.h"
#include "devicereplyvalues.h"

// Puts the gateway's per-wall tables back to their start-up values, so that
// what one case's replies wrote into the single gateway never shows in the next.
inline void resetGateway()
{
    CBaseHost *host = CBaseHost::instance();
    for (int i = 0; i < kDeviceWallCount; ++i) {
        host->wallWidth[i] = 1920;
        host->wallHeight[i] = 1080;
        host->wallRows[i] = host->wallColumns[i] = 1;
        host->logicalRows[i] = host->logicalColumns[i] = 1;
        host->screenType[i] = 0;
        host->mappedCell[i] = host->mappedOutput[i] = 0;
    }
}
