#pragma once

#include <atomic>

// Process-wide run-time state: which view and wall are shown, mode flags
// mirrored from the settings file, what the device reported about itself
// and a one-window clipboard. Created once at start-up, never destroyed.
//
// The reply-analysis thread writes spliceCardPresent and outputCountPlusOne
// while the GUI thread reads them, so those are atomic; every other field
// belongs to the GUI thread.
class RuntimeState
{
public:
    RuntimeState() = default;

    // 1 to 5.
    int currentWall() const { return m_currentWall; }
    void setCurrentWall(int wall) { m_currentWall = wall; }

    // 0 the matrix view is shown, 2 the screen-wall view.
    int viewMode = 0;

    // Mirrors of "MatrixPlan/Mode", "InputTree/HideNoVideo" and
    // "MatrixPlanGroup/IsGloabalUse".
    bool planPreviewMode = false;
    bool hideNoVideoInputs = false;
    bool globalGroupUse = false;

    // The device has a splicing card: splice-window commands may be sent.
    std::atomic<bool> spliceCardPresent{false};
    // Matrix outputs plus one: outputs are numbered 1 to this value minus 1.
    std::atomic<int> outputCountPlusOne{289};

    // Input copied from an open window; 0 when nothing is copied.
    int copiedWindowInput = 0;

    // A double-click on a plan recalls it.
    static constexpr bool matrixPlanRecallEnabled = true;
    static constexpr bool jointPlanRecallEnabled = true;

private:
    int m_currentWall = 1;
};

extern RuntimeState *g_pRuntimeState;
