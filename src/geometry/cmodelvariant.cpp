/*
 * Creates the one CModelVariant on first call; the lock keeps two first callers from each creating
 * one.
 */
#include "cmodelvariant.h"

std::mutex CModelVariant::s_mutex;
CModelVariant *CModelVariant::s_instance = nullptr;

CModelVariant *CModelVariant::instance()
{
    std::lock_guard<std::mutex> lock(s_mutex);
    if (!s_instance)
        s_instance = new CModelVariant;
    return s_instance;
}
