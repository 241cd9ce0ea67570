#pragma once

// Which parts of the project changed since the last save.
class ProjectChangeFlags
{
public:
    bool inputsChanged = false;
    bool outputsChanged = false;
    bool openWindowsChanged = false;
    bool groupsChanged = false;
    bool matrixPlansChanged = false;
    bool splicePlansChanged = false;
};

extern ProjectChangeFlags *g_pProjectChangeFlags;
