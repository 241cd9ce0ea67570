#pragma once

// Which parts of the project changed since the last save; the save writes
// the outputs, the open windows and the groups only when their flag is set.
// Touched by the GUI thread only. Not persisted: a new run starts clean.
class ProjectChangeFlags
{
public:
    ProjectChangeFlags() = default;

    // Clears all six flags (after a save).
    void clear();
    // Whether any flag is set, i.e. whether a full project save is due.
    bool any() const;

    bool inputsChanged = false;
    bool outputsChanged = false;
    bool openWindowsChanged = false;
    bool groupsChanged = false;
    bool matrixPlansChanged = false;
    bool jointPlansChanged = false;
};

extern ProjectChangeFlags *g_pProjectChangeFlags;
