#include "citemopenwindowtotalmgr.h"

CItemOpenWindowTotalMgr *g_pItemOpenWindowTotalMgr = nullptr;
