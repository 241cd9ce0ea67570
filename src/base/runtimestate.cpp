/*
 * Defines the global run-time state pointer, starting null.
 */
#include "runtimestate.h"

RuntimeState *g_pRuntimeState = nullptr;
