#pragma once

#include <mutex>

// The process-wide model variant of the device: two values, both 0 until
// something sets them. Created on first use.
class CModelVariant
{
public:
    static CModelVariant *instance();

    // The first value; 0 asks the main window for the wall-show queries
    // after a connect.
    int variant() const;
    int secondValue() const;
    void setValues(int first, int second);

private:
    CModelVariant() = default;

    mutable std::mutex m_mutex;
    int m_values[2] = {0, 0};
};
