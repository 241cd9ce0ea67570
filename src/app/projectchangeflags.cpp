/*
 * Holds the global change-flag pointer, null until start-up creates it.
 */
#include "projectchangeflags.h"

ProjectChangeFlags *g_pProjectChangeFlags = nullptr;
