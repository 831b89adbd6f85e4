#pragma once

#include <cstdint>

// The number of automation wrappers of the class store and its items alive
// now; a test reads it to see that released wrappers were freed.
class CoCSInstances {
public:
    static std::int32_t Live() { return live_; }

    CoCSInstances(const CoCSInstances&) = delete;
    CoCSInstances& operator=(const CoCSInstances&) = delete;

protected:
    CoCSInstances() { ++live_; }
    ~CoCSInstances() { --live_; }

private:
    // Wrappers live on the one automation thread.
    static inline std::int32_t live_ = 0;
};
