#include "cdatadirectconnecttotalmgr.h"

CDataDirectConnectTotalMgr *g_pDataDirectConnectTotalMgr = nullptr;
