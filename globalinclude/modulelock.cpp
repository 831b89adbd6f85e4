/*
 * Counts locks atomically, with zero as the floor for Unlock.
 */
#include "globalinclude/modulelock.h"

std::int32_t ModuleLock::Lock()
{
    return ++count_;
}

std::int32_t ModuleLock::Unlock()
{
    std::int32_t current = count_.load();
    // A failed exchange reloads current, so the zero test is repeated before each new try.
    while (current > 0 && !count_.compare_exchange_weak(current, current - 1)) {
    }
    return current > 0 ? current - 1 : 0;
}
