#pragma once

#include "platform/guid.h"

#include <cstdint>
#include <random>

// A pseudo-random stream that gives the same values for the same seed on every
// platform. The standard fixes mt19937_64 and seed_seq but not its
// distributions, so draws are reduced here by hand.
class SeededRandom {
public:
    SeededRandom(std::uint64_t seed, std::uint64_t salt);

    // A value in [0, bound); bound must not be 0.
    std::uint32_t Below(std::uint32_t bound) { return static_cast<std::uint32_t>(engine_() % bound); }
    // True in about percent of the draws.
    bool Percent(std::uint32_t percent) { return Below(100) < percent; }
    // A GUID shaped like a random (version 4) one.
    vx::com::Guid NewGuid();

private:
    std::mt19937_64 engine_;
};
