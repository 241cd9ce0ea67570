#include "cmodelvariant.h"

CModelVariant *CModelVariant::instance()
{
    // A function-local static is created once, under the runtime's own lock.
    static CModelVariant variant;
    return &variant;
}

int CModelVariant::variant() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_values[0];
}

int CModelVariant::secondValue() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_values[1];
}

void CModelVariant::setValues(int first, int second)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_values[0] = first;
    m_values[1] = second;
}
