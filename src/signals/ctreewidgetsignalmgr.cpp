#include "ctreewidgetsignalmgr.h"

CTreeWidgetSignalMgr *g_pTreeWidgetSignalMgr = nullptr;
