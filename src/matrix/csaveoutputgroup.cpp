#include "csaveoutputgroup.h"

CSaveOutputGroup *g_pSaveOutputGroup = nullptr;
