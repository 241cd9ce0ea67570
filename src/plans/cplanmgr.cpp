#include "cplanmgr.h"

CPlanMgr *g_pPlanMgr = nullptr;
