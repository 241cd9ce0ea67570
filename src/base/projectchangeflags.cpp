/*
 * Defines the global pointer to the project's change flags, starting null.
 */
#include "projectchangeflags.h"

ProjectChangeFlags *g_pProjectChangeFlags = nullptr;

void ProjectChangeFlags::clear()
{
    *this = ProjectChangeFlags();
}

bool ProjectChangeFlags::any() const
{
    return inputsChanged || outputsChanged || openWindowsChanged || groupsChanged || matrixPlansChanged
        || jointPlansChanged;
}
