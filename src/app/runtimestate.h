/*
 * Declares one process-wide set of run-time settings, reached through a global pointer that
 * start-up fills once.
 */
#pragma once

#include <atomic>

// Process-wide run-time state; created once at start-up.
class RuntimeState
{
public:
    RuntimeState() = default;

    int viewMode = 0;
    int currentWall = 1;
    bool planPreviewMode = false;
    bool hideNoVideoInputs = false;
    bool globalGroupUse = false;
    // Atomic, so threads may share it without a data race.
    std::atomic<bool> spliceCardPresent{false};
    std::atomic<int> outputCountPlusOne{289};
    int copiedWindowInput = 0;
};

extern RuntimeState *g_pRuntimeState;
