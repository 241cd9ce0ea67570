#pragma once

#include <mutex>

// The console's model variant, one record for the whole run. The variant is
// 0, the standard model, from creation on: nothing sets another value. The
// readers ask it each time instead of keeping a copy.
class CModelVariant
{
public:
    // The one instance, created on first use under the class mutex.
    static CModelVariant *instance();

    // Written only by the constructor, so read without a lock.
    int variant() const { return m_variant; }

private:
    CModelVariant() = default;

    int m_variant = 0;

    static std::mutex s_mutex;
    static CModelVariant *s_instance;
};
