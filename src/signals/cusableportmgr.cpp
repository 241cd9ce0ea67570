#include "cusableportmgr.h"

CUsablePortMgr *g_pUsablePortMgr = nullptr;
