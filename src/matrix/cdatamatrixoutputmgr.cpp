#include "cdatamatrixoutputmgr.h"

CDataMatrixOutputMgr *g_pDataMatrixOutputMgr = nullptr;
