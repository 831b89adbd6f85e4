#pragma once

#include <atomic>
#include <cstdint>

// The application lock: every outstanding automation object, application and
// document object holds one, and the shell may end an automation run only when
// the count is back at zero.
class ModuleLock {
public:
    // Both return the new count.
    std::int32_t Lock();
    // An unlock without a matching lock leaves the count at zero rather than
    // letting it go negative and keep the application alive for ever.
    std::int32_t Unlock();

    std::int32_t GetCount() const { return count_.load(); }

private:
    std::atomic<std::int32_t> count_{0};
};
